#pragma once
// Items read through a query with update statements, with helpers to fill the table, walk the
// rows and ask the monitoring tables about this attachment.
#include <algorithm>

#include "DatasetFixture.h"

class ReadingTest : public DatasetTest {
  protected:
    ReadingTest() {
        update.InsertSQL().SetText(
            "insert into ITEM (CODIGO, DESCRICAO, QTD) values (:CODIGO, :DESCRICAO, :QTD)");
        update.ModifySQL().SetText(
            "update ITEM set CODIGO = :CODIGO, DESCRICAO = :DESCRICAO, QTD = :QTD "
            "where CODIGO = :OLD_CODIGO");
        update.DeleteSQL().SetText("delete from ITEM where CODIGO = :OLD_CODIGO");
        items.SQL().Add("select * from ITEM");
        items.SetUpdateObject(&update);
    }

    // Items 1 to n, in one statement.
    void Fill(int n) {
        db.Execute(
            "execute block as declare i integer = 1; begin while (i <= " + std::to_string(n) +
            ") do begin insert into ITEM (CODIGO) values (:i); i = i + 1; end end");
    }

    // The codes from the current row to the end.
    static std::vector<int> ReadOn(dataset::Query& query) {
        std::vector<int> codes;
        for (; !query.Eof(); query.Next()) codes.push_back(query.FieldByName("CODIGO").AsInteger());
        return codes;
    }

    static std::vector<int> Sorted(std::vector<int> codes) {
        std::sort(codes.begin(), codes.end());
        return codes;
    }

    void AppendItem(int codigo) {
        items.Append();
        items.FieldByName("CODIGO").SetAsInteger(codigo);
        items.Post();
    }

    int64_t Scalar(const std::string& sql) {
        return std::get<int64_t>(connection.Execute(sql, {}).rows.at(0).at(0));
    }
    // Transactions of this attachment, the one that asks included.
    int64_t OpenTransactions() {
        return Scalar(
            "select count(*) from mon$transactions where mon$attachment_id = current_connection");
    }
    int64_t RecordsRead() {
        return Scalar(
            "select r.mon$record_seq_reads from mon$attachments a join mon$record_stats r "
            "on r.mon$stat_id = a.mon$stat_id where a.mon$attachment_id = current_connection");
    }

    dataset::UpdateSQL update;
    dataset::Query items{connection, "qrCompraItem"};
};
