#pragma once

// A small but complete game world for driving the main window's handlers:
// every hero 1 … 108 and every item 1 … 144 has a row and all its pictures
// unless the test changes that, so start-up's random selection succeeds for
// any seed. Tests edit the rows and the file set, then start the program
// through the headless driver and play clicks and typing on it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/FirstSelection.h"
#include "tests/support/FixtureDataTree.h"
#include "tests/support/GameTables.h"
#include "ui/driver/HeadlessDriver.h"

class HandlerTest : public ::testing::Test {
protected:
    HandlerTest();
    ~HandlerTest() override;
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes the database and the files, then starts the program.
    void start(std::optional<std::uint64_t> seed = 1);
    // Another run of the program over the same data, from its start.
    void restart(std::uint64_t seed);
    // What start-up will draw with the given seed.
    static FirstSelection drawnWith(std::uint64_t seed);

    // A user's click; a failure that escapes goes to the error report.
    void click(const std::string& control);
    // A click where a user sees something to click: empty slots and places
    // nobody offers are hidden, and a user's random walk passes them by.
    void clickIfShown(const std::string& control);
    void clickTimes(const std::string& control, int times);
    // Replaces the whole text of an input, as typing does.
    void type(const std::string& input, const std::string& text);

    Control& control(const std::string& name);
    std::string caption(const std::string& name);
    // Shown within its window, whether or not the window itself is shown.
    bool shown(const std::string& name);
    const std::vector<RecordingPlatformService::Message>& messages();
    bool terminateRequested();
    // Counts the statistics redraws from here on (each run of ShowStats).
    int redraws() const;
    void countRedraws();

    std::map<int, RowValues> heroes;  // by serial number; erase one to drop its row
    std::map<int, RowValues> items;
    std::set<std::string> missingFiles;              // Data-tree paths (DataPaths) not written
    std::map<std::string, std::string> brokenFiles;  // path → bytes written instead
    bool withHeroTable = true;
    FixtureDataTree tree;
    std::unique_ptr<HeadlessDriver> driver;

private:
    std::unique_ptr<class RedrawCounter> m_counter;
};

// Bytes of a tiny picture in each format the window reads.
std::string TinyJpeg();
std::string TinyGif();
