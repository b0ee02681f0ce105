#pragma once

#include <string_view>

#include "tools/Commands.h"

// Runs a command that draws in vexlo-cli-draw, which lies beside this tool,
// in this process's place: the helper's output and exit code are the
// command's. Returns only when the helper cannot be started, with exit code 2
// and one line on standard error.
int RunInDrawingHelper(std::string_view command, const Arguments& args);
