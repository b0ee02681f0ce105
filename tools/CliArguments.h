#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "tools/Commands.h"

// A whole decimal 32-bit integer, or a UsageError naming `what`.
std::int32_t ParseInt32(std::string_view text, std::string_view what);
// Comma-separated integers ("" is no value at all).
std::vector<std::int32_t> ParseInt32List(std::string_view text, std::string_view what);

// Runs a command's body and turns its failures into the command contract:
// one line "vexlo-cli NAME: message" on standard error and exit code 2 for a
// UsageError or a DataError; the body's own code otherwise.
int RunReportingFailures(std::string_view command, int (*body)(const Arguments&),
                         const Arguments& args);
