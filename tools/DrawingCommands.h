#pragma once

#include "tools/Commands.h"

// The commands of vexlo-cli that draw, and so need Qt's GUI and widget
// libraries: they live in vexlo-cli-draw, which vexlo-cli starts in its
// place. Same contract as the commands of Commands.h.
int RunBuildData(const Arguments& args);
int RunCheckData(const Arguments& args);
int RunUi(const Arguments& args);
