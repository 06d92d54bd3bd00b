/*
 * Gives each test its own temporary database and attachment; Run executes one statement in its own
 * transaction and commits before returning the rows.
 */
#pragma once
// A fresh embedded database with one attachment to it.
#include <gtest/gtest.h>

#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "support/TempDatabase.h"

class DatabaseTest : public ::testing::Test {
  protected:
    fb::ClientLibrary& library = fb::ClientLibrary::Load(test_support::ClientLibraryPath());
    test_support::TempDatabase db;
    // Members start in declaration order, so the library and database exist before this attach.
    std::unique_ptr<fb::Attachment> attachment =
        fb::Attachment::Attach(library, db.ConnectString(), {"SYSDBA", ""});

    std::vector<fb::Row> Run(const std::string& sql, const std::vector<fb::Value>& params = {}) {
        fb::Transaction transaction(*attachment, 10);
        auto rows = fb::Statement(transaction, sql).Execute(transaction, params);
        transaction.Commit();
        return rows;
    }
};
