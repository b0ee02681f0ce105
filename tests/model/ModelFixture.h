#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/DataAccess.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/model/RecordingPlatform.h"
#include "tests/model/RecordingSurface.h"
#include "tests/support/FixtureDataTree.h"
#include "tests/support/GameTables.h"

// Fresh model globals, a recording window and platform, and on request a
// data module over a database of the given rows with both tables open.
class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentHero = CHero{};
        ItemTotals = CItem{};
        Inventory = {};
        SetMainWindow(&window);
        SetPlatform(&platform);
    }

    void TearDown() override {
        DataMo = nullptr;
        SetMainWindow(nullptr);
        SetPlatform(nullptr);
    }

    void openDatabase(std::vector<std::vector<Variant>> heroRows,
                      std::vector<std::vector<Variant>> itemRows) {
        tree.writeDatabase({HeroTable(std::move(heroRows)), ItemTable(std::move(itemRows))});
        dataModule = std::make_unique<TDataMo>(
            [this](const std::string& text) { platform.reportError(text); });
        DataMo = dataModule.get();
        DataMo->ADODataSetHero.Open();
        DataMo->ADODataSetItem.Open();
    }

    // The database failure form: the window hidden, the message, a quit request.
    void expectDatabaseFailures(int count) {
        ASSERT_EQ(platform.messages.size(), static_cast<std::size_t>(count));
        for (const std::string& m : platform.messages) {
            EXPECT_EQ(m,
                      "数据库错误，请检查data\\hsdata.mdb是否可用\r您不恰当的修改可能会导致此问题");
        }
        EXPECT_EQ(platform.terminateRequests, count);
        if (count > 0) {
            EXPECT_FALSE(window.visibility.at("Form1"));
        }
    }

    RecordingSurface window;
    RecordingPlatform platform;
    FixtureDataTree tree;
    std::unique_ptr<TDataMo> dataModule;
};
