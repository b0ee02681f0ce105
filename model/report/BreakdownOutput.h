#pragma once

#include <string>
#include <vector>

#include "model/analysis/Breakdown.h"
#include "model/report/JsonWriter.h"

// The breakdown as the command-line tool prints it. Each step's value is
// written as its field holds it (an integer, a single with 9 digits, a
// double with 17), the way stats prints that field, so a field's last step
// reads exactly as its value in stats.

// Per field: its name and Chinese name, a line per step, and a closing
// "= value" line.
std::string BreakdownText(const std::vector<FieldBreakdown>& fields);
// An object in the open object: field name → array of {text, value}.
void WriteBreakdown(JsonWriter& json, const std::vector<FieldBreakdown>& fields);
