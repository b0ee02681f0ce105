#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/platform/PlatformService.h"

// A platform that never blocks: it records every box, error report, quit
// request and opened web address in order, and answers file dialogs with
// the answers given beforehand, for the headless driver and the tests.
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
    // The next dialog's answer, or cancelled (a dialog with no answer given
    // is cancelled, and its title recorded as left unanswered).
    std::string askFileName(FileDialog kind, const std::string& title,
                            const std::string& filter) override;

    // Answers for the file dialogs to come, in order: a path, or "" to cancel.
    void answerFileDialog(const std::string& path) { m_fileAnswers.push_back(path); }
    const std::vector<std::string>& unansweredDialogs() const { return m_unansweredDialogs; }

    const std::vector<Message>& messages() const { return m_messages; }
    bool terminateRequested() const { return m_terminateRequested; }
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

private:
    std::vector<Message> m_messages;
    bool m_terminateRequested = false;
    std::vector<std::string> m_openedUrls;
    std::deque<std::string> m_fileAnswers;
    std::vector<std::string> m_unansweredDialogs;
};
