#include "model/ControlSurface.h"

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

NullSurface g_nullSurface;
ControlSurface* g_mainWindow = nullptr;

}  // namespace

ControlSurface& MainWindow() {
    return g_mainWindow != nullptr ? *g_mainWindow : g_nullSurface;
}

void SetMainWindow(ControlSurface* surface) {
    g_mainWindow = surface;
}
