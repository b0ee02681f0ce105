#pragma once

#include <vector>

#include "model/Calculation.h"
#include "model/CommonHero.h"
#include "model/analysis/Breakdown.h"
#include "model/report/JsonWriter.h"

// One build's record as `vexlo-cli stats --json` prints it: the hero as the
// main window holds it showing the build, the build's item totals, the
// derived figures and, where given, the calculation's steps per field.
void WriteStatsRecord(JsonWriter& json, const CHero& shown, const Evaluation& evaluation,
                      const std::vector<FieldBreakdown>* breakdown);
