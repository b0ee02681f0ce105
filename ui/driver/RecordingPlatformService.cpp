/*
 * Each override appends to a record instead of showing anything; messages and errors carry the
 * application title, and file dialogs take the queued answers first in, first out.
 */
#include "ui/driver/RecordingPlatformService.h"

#include "ui/platform/ApplicationTitle.h"
#include "ui/platform/QtPlatformService.h"

void RecordingPlatformService::showMessage(const std::string& text) {
    m_messages.push_back({"message", text, ApplicationTitle()});
}

void RecordingPlatformService::reportError(const std::string& text) {
    m_messages.push_back({"error", text, ApplicationTitle()});
}

std::string RecordingPlatformService::askFileName(FileDialog, const std::string& title,
                                                  const std::string&) {
    // With no answer queued, the dialog counts as cancelled: it returns an empty path and keeps
    // its title for the driver to report.
    if (m_fileAnswers.empty()) {
        m_unansweredDialogs.push_back(title);
        return {};
    }
    std::string answer = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    return answer;
}

void RecordingPlatformService::openUrl(const std::string& url) {
    if (IsWebAddress(url)) m_openedUrls.push_back(url);
}
