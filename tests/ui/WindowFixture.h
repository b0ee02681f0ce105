#pragma once

#include "tests/model/ModelFixture.h"
#include "tests/ui/RecordingPlatform.h"
#include "tests/ui/RecordingSurface.h"
#include "ui/windows/MainWindowSurface.h"

// The model's globals under a recording main window and platform: the
// hero's drawing and the window's failure form installed, as the main window
// installs them.
class WindowFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        SetMainWindow(&window);
        SetPlatform(&platform);
    }

    void TearDown() override {
        SetMainWindow(nullptr);
        SetPlatform(nullptr);
        ModelFixture::TearDown();
    }

    // The window's failure form, once per failure: the window hidden, the
    // message, a quit request.
    void expectWindowFailures(int count) {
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
};
