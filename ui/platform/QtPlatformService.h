#pragma once

#include "model/PlatformService.h"

// The platform of the real program: modal boxes with the application title
// and one OK button, a posted quit, web pages through the desktop.
class QtPlatformService : public PlatformService {
public:
    void showMessage(const std::string& text) override;
    void reportError(const std::string& text) override;
    void requestTerminate() override;
    void openUrl(const std::string& url) override;
};

// Only web addresses are handed to the desktop; anything else is refused.
bool IsWebAddress(const std::string& url);
