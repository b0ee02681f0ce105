#pragma once

#include "ui/platform/PlatformService.h"

// The platform of the real program: modal boxes with the application title
// and one OK button, Qt's file dialogs, a posted quit, web pages through the
// desktop.
class QtPlatformService : public PlatformService {
public:
    void showMessage(const std::string& text) override;
    void reportError(const std::string& text) override;
    void requestTerminate() override;
    void openUrl(const std::string& url) override;
    std::string askFileName(FileDialog kind, const std::string& title,
                            const std::string& filter) override;
};

// Only web addresses are handed to the desktop; anything else is refused.
bool IsWebAddress(const std::string& url);
