#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/DataAccess.h"
#include "data/store/GameDatabase.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/FailureSink.h"
#include "tests/support/FixtureDataTree.h"
#include "tests/support/GameTables.h"

// Fresh model globals, the failures of the model's operations recorded, and
// on request a data module over a database of the given rows with both
// tables open.
class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentHero = CHero{};
        ItemTotals = CItem{};
        Inventory = {};
        SetProcedureFailures(&failures);
    }

    void TearDown() override {
        DataMo = nullptr;
        SetProcedureFailures(nullptr);
    }

    void openDatabase(std::vector<std::vector<Variant>> heroRows,
                      std::vector<std::vector<Variant>> itemRows) {
        tree.writeDatabase({HeroTable(std::move(heroRows)), ItemTable(std::move(itemRows))});
        dataModule = std::make_unique<TDataMo>([](const std::string&) {}, OpenGameDatabase);
        DataMo = dataModule.get();
        DataMo->ADODataSetHero.Open();
        DataMo->ADODataSetItem.Open();
    }

    // The database failure, reported once per failing operation.
    void expectDatabaseFailures(int count) {
        ASSERT_EQ(failures.messages.size(), static_cast<std::size_t>(count));
        for (const std::string& m : failures.messages) {
            EXPECT_EQ(m,
                      "数据库错误，请检查data\\hsdata.mdb是否可用\r您不恰当的修改可能会导致此问题");
        }
    }

    RecordingFailureSink failures;
    FixtureDataTree tree;
    std::unique_ptr<TDataMo> dataModule;
};
