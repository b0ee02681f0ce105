#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Calculation.h"
#include "model/CommonHero.h"
#include "model/optimizer/BuildOptimizer.h"
#include "model/report/JsonWriter.h"

// The optimizer's answers as the search commands and the WebAssembly core
// print them.

// "inventory": [the six slots] in the open object.
void WriteInventory(JsonWriter& json, const InventorySlots& inventory);
// A value with 17 significant digits, or null.
void WriteValue(JsonWriter& json, const std::optional<long double>& value);
// "proven" and "evaluations" in the open object.
void WriteProof(JsonWriter& json, bool proven, std::uint64_t evaluations);
// "inventory", "price" and "value" in the open object.
void WriteRanked(JsonWriter& json, const RankedInventory& ranked);

// The build a result chose, as the main window would show it.
struct ShownBuild {
    CHero hero;
    Evaluation evaluation;
};

// `vexlo-cli optimize --json` without its closing line break: whether and
// what was found, the goal's text as given, the search's proof (and
// "cancelled" when a progress callback stopped it), count and ranking, the
// limit out of reach, and the chosen build shown.
std::string OptimizerResultJson(std::string_view goalText, const OptimizerResult& result,
                                const ShownBuild* shown);
