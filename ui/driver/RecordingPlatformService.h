#pragma once

#include <string>
#include <vector>

#include "model/PlatformService.h"

// A platform that never blocks: it records every box, error report, quit
// request and opened web address in order, for the headless driver and the tests.
class RecordingPlatformService : public PlatformService {
public:
    struct Message {
        std::string kind;  // "message" or "error"
        std::string text;
        std::string title;
    };

    void showMessage(const std::string& text) override;
    void reportError(const std::string& text) override;
    void requestTerminate() override { m_terminateRequested = true; }
    // Records only what the real platform hands to the browser.
    void openUrl(const std::string& url) override;

    const std::vector<Message>& messages() const { return m_messages; }
    bool terminateRequested() const { return m_terminateRequested; }
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

private:
    std::vector<Message> m_messages;
    bool m_terminateRequested = false;
    std::vector<std::string> m_openedUrls;
};
