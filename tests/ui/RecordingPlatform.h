/*
 * Stands in for the platform in tests: each message, error report and opened address is appended
 * to its own list in call order, and terminate requests are only counted, so tests can read back
 * what was asked.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/platform/PlatformService.h"

// Keeps what the window asked of the platform instead of showing boxes.
class RecordingPlatform : public PlatformService {
public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void reportError(const std::string& text) override { errorReports.push_back(text); }
    void requestTerminate() override { ++terminateRequests; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }

    std::vector<std::string> messages;
    std::vector<std::string> errorReports;
    int terminateRequests = 0;
    std::vector<std::string> openedUrls;
};
