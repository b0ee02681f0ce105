#include "ui/driver/RecordingPlatformService.h"

#include "ui/platform/ApplicationTitle.h"
#include "ui/platform/QtPlatformService.h"

void RecordingPlatformService::showMessage(const std::string& text) {
    m_messages.push_back({"message", text, ApplicationTitle()});
}

void RecordingPlatformService::reportError(const std::string& text) {
    m_messages.push_back({"error", text, ApplicationTitle()});
}

void RecordingPlatformService::openUrl(const std::string& url) {
    if (IsWebAddress(url)) m_openedUrls.push_back(url);
}
