#include "ui/platform/PlatformService.h"

#include <cstdio>

namespace {

// Used until a window or a test installs its own service: there is no one to
// show a box to, so texts go to standard error.
class StandardErrorService : public PlatformService {
public:
    void showMessage(const std::string& text) override { write(text); }
    void reportError(const std::string& text) override { write(text); }
    void requestTerminate() override {}
    void openUrl(const std::string&) override {}

private:
    static void write(const std::string& text) {
        // "\r" breaks lines in a box; on a terminal it would overwrite them.
        for (char c : text) std::fputc(c == '\r' ? '\n' : c, stderr);
        std::fputc('\n', stderr);
    }
};

StandardErrorService g_standardService;
PlatformService* g_installed = nullptr;

}  // namespace

std::string PlatformService::askFileName(FileDialog, const std::string&, const std::string&) {
    return {};
}

PlatformService& Platform() {
    return g_installed != nullptr ? *g_installed : g_standardService;
}

void SetPlatform(PlatformService* service) {
    g_installed = service;
}
