/*
 * Gives each derived test its own temporary database, filled from the schema, and a connection set
 * up for it in the constructor before the test body runs. PessoaStatements fills an UpdateSQL with
 * PESSOA's insert, update and delete, and the update and delete find the row by its old key.
 * Committed reads through a second connection, while Exec runs a statement on the test's own
 * connection.
 */
#pragma once
// A fresh embedded database with two small tables and a connection configured for it.
#include <gtest/gtest.h>

#include <string>

#include "dataset/Connection.h"
#include "dataset/Query.h"
#include "dataset/UpdateSQL.h"
#include "support/ErrorMessage.h"
#include "support/TempDatabase.h"

class DatasetTest : public ::testing::Test {
  protected:
    // PESSOA's primary key is a text and ITEM's an integer. OBS is a text blob, so it can take
    // texts longer than either varchar column.
    static constexpr const char* schema = R"(
create table PESSOA (
    PESDOCUMENTO varchar(20) not null primary key,
    PESNOME varchar(10),
    FORCODIGO integer,
    VALOR double precision,
    DATA timestamp,
    OBS blob sub_type text);
create table ITEM (
    CODIGO integer not null primary key,
    DESCRICAO varchar(5),
    QTD double precision);
)";

    DatasetTest() {
        db.RunScript(schema);
        db.Configure(connection);
    }

    // The update statements of PESSOA, keyed by PESDOCUMENTO.
    static void PessoaStatements(dataset::UpdateSQL& update) {
        update.InsertSQL().SetText(
            "INSERT INTO PESSOA\n  (PESDOCUMENTO, PESNOME, FORCODIGO, VALOR, DATA, OBS)\nVALUES\n"
            "  (:PESDOCUMENTO, :PESNOME, :FORCODIGO, :VALOR, :DATA, :OBS)");
        update.ModifySQL().SetText(
            "UPDATE PESSOA SET\n  PESDOCUMENTO = :PESDOCUMENTO,\n  PESNOME = :PESNOME,\n"
            "  FORCODIGO = :FORCODIGO,\n  VALOR = :VALOR,\n  DATA = :DATA,\n  OBS = :OBS\n"
            "WHERE\n  PESSOA.PESDOCUMENTO = :OLD_PESDOCUMENTO");
        update.DeleteSQL().SetText(
            "DELETE FROM PESSOA\nWHERE\n  PESSOA.PESDOCUMENTO = :OLD_PESDOCUMENTO");
    }

    // A value read by a connection of its own, so that only committed rows count.
    std::u16string Committed(const std::string& sql) {
        dataset::Connection other;
        db.Configure(other);
        dataset::Query query(other, "qrCheck");
        query.SQL().Add(sql);
        query.Open();
        // An empty result gives the text (none), which keeps no rows apart from a null value,
        // which reads as an empty text.
        return query.IsEmpty() ? u"(none)" : query.Fields(0).AsString();
    }

    void Exec(const std::string& sql) {
        dataset::Query query(connection, "qrExec");
        query.SQL().Add(sql);
        query.ExecSQL();
    }

    // db is declared before connection, so it is built first, ready for Configure in the
    // constructor, and destroyed last.
    test_support::TempDatabase db;
    dataset::Connection connection;
};
