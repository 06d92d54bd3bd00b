#pragma once
// A data module on a fresh embedded database as the main window leaves it after the login (the
// purchase search open, the chosen cost centres read), an NF-e component with a loaded document,
// and the import's log and summary recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FiscalNFe.h"
#include "PurchaseImport.h"
#include "dataset/Connection.h"
#include "dataset/Query.h"
#include "import/LoginState.h"
#include "rtl/DateTime.h"
#include "rtl/Text.h"
#include "support/TempDatabase.h"
#include "untDM.h"

namespace import_test {

class RecordedOutput : public ImportOutput {
  public:
    void ClearLog() override { log.clear(); }
    void Log(const std::u16string& line) override { log.push_back(line); }
    void Summary(const std::u16string& line) override { summary.push_back(line); }

    // A line that stands for what the window showed before the import.
    std::vector<std::u16string> log{u"(earlier text)"};
    std::vector<std::u16string> summary;
};

inline std::string FixtureText(const std::string& name) {
    std::ifstream file(std::string(ARDENTIA_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Every occurrence of `from` replaced; a missing one is a fault of the test.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("not in the fixture: " + from);
    for (; at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The text with everything from `begin` up to and including the last `end` removed.
inline std::string Without(std::string text, const std::string& begin, const std::string& end) {
    const size_t from = text.find(begin), to = text.rfind(end);
    if (from == std::string::npos || to == std::string::npos)
        throw std::logic_error("not in the fixture: " + begin);
    return text.erase(from, to + end.size() - from);
}

inline int64_t CountRows(dataset::Connection& connection, const std::string& table) {
    return std::get<int64_t>(
        connection.Execute("select count(*) from " + table, {}).rows.at(0).at(0));
}

inline const std::string completeInvoice = "import-nfe-completa.xml";

class ImportFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareDatabase();
        database_.Configure(dm_.BcoDados);
        dm_.BcoDados.Connect();
        OpenAsAfterLogin(dm_);
    }

    // Schema changes of a test (triggers), made before the data module connects.
    virtual void PrepareDatabase() {}

    // Loads an invoice's bytes into the component, as the window's file choice does.
    void Load(const std::string& bytes) {
        std::istringstream stream(bytes);
        component_.NotasFiscais().Clear();
        component_.NotasFiscais().LoadFromStream(stream);
    }
    nfe::TNFe& Document() { return component_.NotasFiscais().Items(0).NFe(); }

    ImportResult Import(const ImportAccount& account = chosenAccount, int leuXml = 1) {
        return ImportPurchase(dm_, leuXml, component_.NotasFiscais(), account, output_);
    }

    // Runs SQL committed at once, outside the data module's datasets.
    void Exec(const std::string& sql) { dm_.BcoDados.Execute(sql, {}); }
    int64_t Count(const std::string& table) {
        return std::get<int64_t>(
            dm_.BcoDados.Execute("select count(*) from " + table, {}).rows.at(0).at(0));
    }
    // A query of its own over the same connection, open on the statement's result.
    std::unique_ptr<dataset::Query> Select(const std::string& sql) {
        auto query = std::make_unique<dataset::Query>(dm_.BcoDados, "check");
        query->SQL().Add(sql);
        query->Open();
        return query;
    }

    // Cost centres chosen as the selection window leaves them, and read again by the window.
    void ChooseCostCentres(const std::vector<std::pair<int, int>>& codeAndLevel) {
        for (const auto& [code, level] : codeAndLevel) {
            const std::string values = std::to_string(code) + ", 'Centro " + std::to_string(code) +
                                       "', " + std::to_string(level);
            Exec("insert into CentroCusto (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (" + values +
                 ")");
            Exec("insert into TempCentroCusto (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (" +
                 values + ")");
        }
        dm_.qrTempCentroCusto.Close();
        dm_.qrTempCentroCusto.Open();
    }

    test_support::TempDatabase database_{ARDENTIA_SCHEMA_SQL};
    TDM dm_{"/nonexistent"};
    nfe::TFiscalNFe component_;
    RecordedOutput output_;
};

}  // namespace import_test
