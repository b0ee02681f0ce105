#include "ui/driver/RecordingPlatformService.h"

#include "ui/platform/ApplicationTitle.h"

void RecordingPlatformService::showMessage(const std::string& text) {
    m_messages.push_back({"message", text, ApplicationTitle()});
}

void RecordingPlatformService::reportError(const std::string& text) {
    m_messages.push_back({"error", text, ApplicationTitle()});
}
