#pragma once

#include <string>
#include <string_view>

#include "model/FailureSink.h"
#include "ui/platform/ControlSurface.h"

// The main window's surface; a surface that keeps nothing until one is set.
ControlSurface& MainWindow();
// Sets the surface (not owned) and, while there is one, installs into the
// model the hero's drawing into it and the window's failure form for the
// model's operations; nullptr takes both out again.
void SetMainWindow(ControlSurface* surface);

// The failure form shared by the database handlers: hide the main window,
// show the fixed message, ask the application to terminate, return normally.
void FailWithMessage(const std::string& text);

// The main window's form for a failure the model reports.
class WindowFailureSink final : public FailureSink {
public:
    void fail(std::string_view message) override;
};
