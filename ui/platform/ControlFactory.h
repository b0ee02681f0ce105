#pragma once

#include <vector>

#include "ui/platform/ControlRegistry.h"
#include "ui/platform/ControlSpec.h"

class QWidget;

// Builds a window's controls from its layout table, in table order (later
// rows stack above earlier ones), registers each under its name and routes
// its widget's signals to the handlers bound in the registry.
void CreateControls(QWidget* window, const std::vector<ControlSpec>& layout,
                    ControlRegistry& registry);
