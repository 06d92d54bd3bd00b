#pragma once
// Window tests over a data module connected to a fresh embedded database with the application's
// schema. Message boxes are answered and recorded; the window globals start empty.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "UserStandIn.h"
#include "support/TempDatabase.h"
#include "ui/Forms.h"
#include "untDM.h"
#include "untLogin.h"
#include "untPrincipal.h"

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dm_ = std::make_unique<TDM>();
        DM = dm_.get();
        database_.Configure(DM->BcoDados);
        DM->BcoDados.Connect();
        acesso = 0;
        contador = 0;
        frmLogin = nullptr;
        frmPrincipal = nullptr;
    }

    void TearDown() override {
        ui::FreeForms();
        dm_.reset();
        DM = nullptr;
    }

    // Runs SQL on the data module's connection (committed at once).
    void Exec(const std::string& sql, const std::vector<fb::Value>& params = {}) {
        DM->BcoDados.Execute(sql, params);
    }

    void AddUser(const char* code, const char* name, std::optional<std::string> password) {
        Exec("insert into usuarios (CODIGO, NOME, SENHA) values (?, ?, ?)",
             {std::string(code), std::string(name), password ? fb::Value(*password) : fb::Value()});
    }

    // Waits, handling events, until the condition holds; false after twenty seconds (a loaded
    // machine).
    static bool WaitUntil(const std::function<bool()>& condition) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!condition()) {
            if (elapsed.elapsed() > 20000) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    test_support::TempDatabase database_{ARDENTIA_SCHEMA_SQL};
    testing_ui::MessageBoxRecorder boxes_;
    std::unique_ptr<TDM> dm_;
};

// A timestamp literal for the database, days from today at a time of day.
inline std::string Stamp(int days, const char* time) {
    return (QDate::currentDate().addDays(days).toString(Qt::ISODate) + " " + time).toStdString();
}
