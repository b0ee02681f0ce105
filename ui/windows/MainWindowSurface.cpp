/*
 * Keeps the surface the model draws on, and the failure path that goes with it. MainWindow() falls
 * back to a surface that drops every write while none is set. SetMainWindow installs or removes
 * the hero view and the failure sink together with the surface. FailWithMessage hides the window,
 * shows the message and asks for termination.
 */
#include "ui/windows/MainWindowSurface.h"

#include "ui/platform/PlatformService.h"
#include "ui/windows/HeroDisplay.h"

namespace {

// Stands in for the window where there is none (the command line, the
// benchmarks): every write is dropped and every caption reads empty.
class NullSurface : public ControlSurface {
public:
    void setCaption(std::string_view, const std::string&) override {}
    std::string caption(std::string_view) const override { return {}; }
    void setHint(std::string_view, const std::string&) override {}
    void setShowHint(std::string_view, bool) override {}
    void setFontColor(std::string_view, Rgb) override {}
    void setVisible(std::string_view, bool) override {}
    void setLines(std::string_view, const std::vector<std::string>&) override {}
};

// File-scope singletons: the fallback surface, the current surface (not owned), and the hero view
// and failure sink that SetMainWindow hands to the model.
NullSurface g_nullSurface;
ControlSurface* g_mainWindow = nullptr;
MainWindowHeroView g_heroView;
WindowFailureSink g_failures;

}  // namespace

ControlSurface& MainWindow() {
    // The fallback means callers never need to check for null.
    return g_mainWindow != nullptr ? *g_mainWindow : g_nullSurface;
}

void SetMainWindow(ControlSurface* surface) {
    g_mainWindow = surface;
    // The drawing and the failure form are installed only while there is a real surface, and
    // passing nullptr removes both.
    SetHeroView(surface != nullptr ? &g_heroView : nullptr);
    SetProcedureFailures(surface != nullptr ? &g_failures : nullptr);
}

void FailWithMessage(const std::string& text) {
    // Hides the window first, so the message box is the only thing on screen before termination is
    // requested.
    MainWindow().setVisible("Form1", false);
    Platform().showMessage(text);
    Platform().requestTerminate();
}

void WindowFailureSink::fail(std::string_view message) {
    FailWithMessage(std::string(message));
}
