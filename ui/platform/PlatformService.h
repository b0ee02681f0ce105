#pragma once

#include <string>

// What the program asks of its surroundings beyond its own windows: message
// boxes, file dialogs, the standard error report, termination and opening
// web pages. The real program shows boxes and posts a quit; the headless
// driver and the tests install a recorder instead.
class PlatformService {
public:
    virtual ~PlatformService() = default;
    // A modal box with the application title, the text ("\r" breaks lines)
    // and one OK button.
    virtual void showMessage(const std::string& text) = 0;
    // The standard report of a failure nobody handled: the failure's text in
    // a box with the application title; the program goes on.
    virtual void reportError(const std::string& text) = 0;
    // Posts a quit request and returns; the current event runs to its end.
    virtual void requestTerminate() = 0;
    // Opens a web address in the user's browser; failures are not reported.
    virtual void openUrl(const std::string& url) = 0;
    // A modal file dialog with a title and a filter such as "配装列表 (*.json)":
    // the file the user chose to open or to save to, empty when they
    // cancelled. Where there is no one to ask, every dialog is cancelled.
    enum class FileDialog { Open, Save };
    virtual std::string askFileName(FileDialog kind, const std::string& title,
                                    const std::string& filter);
};

PlatformService& Platform();
// Installs a service (not owned); nullptr restores the default, which writes
// messages and reports to standard error and has nothing to terminate.
void SetPlatform(PlatformService* service);
