#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Build.h"
#include "model/CalculationSteps.h"

class GameRecords;

// A figure as the calculation formed it: one line per step in the order the
// calculation took them ("力量 = 23 + (25 − 1) × 2.7 = 87.8 → 87，取整"),
// the item rules' notes among them. The last step's value is the field's.
struct FieldBreakdown {
    std::string field;  // the record's field name (HP, ArmorAdd, …)
    std::string label;  // its Chinese name
    // A term of a line that is another field's value: the link from a figure
    // to the fields it is formed from, and through them to the items.
    struct Source {
        std::string field;
        Extended value = 0;  // as the line used it
    };
    struct Line {
        std::string text;
        Extended value = 0;           // the field after this line; the last one for a note
        std::vector<Source> sources = {};  // in the formula's order, each field once
    };
    std::vector<Line> lines;
    bool itemTotal = false;  // one of the item totals: its lines are the items' contributions
};

// A line of an item total, by its field's place in a breakdown.
struct ItemContribution {
    std::size_t field, line;
};

// The item totals' lines a field is formed from, following its lines'
// sources down through the fields between (生命 → 附加力量 → 物品力量's
// items), each once, in the order calculated. An item total's own lines for
// an item total. Empty for a field not in the breakdown or formed without
// items (力量 from the level alone).
std::vector<ItemContribution> ItemsBehind(const std::vector<FieldBreakdown>& fields,
                                          std::string_view field);

// Collects the steps of one calculation, the fields in the order they were
// first stored.
class BreakdownRecorder : public StepRecorder {
public:
    void step(const CalculationStep& step) override;
    void note(std::string_view field, std::string_view text) override;
    const std::vector<FieldBreakdown>& fields() const { return m_fields; }

private:
    FieldBreakdown& fieldNamed(std::string_view field);
    std::vector<FieldBreakdown> m_fields;
};

// The breakdown of a build: the item totals, the statistics, the total
// armour and the derived figures. Empty when the build does not evaluate;
// the failures are not shown (the main window reports them itself).
std::vector<FieldBreakdown> BreakDown(const GameRecords& records, const Build& build);

// The Chinese name of a field in the breakdown; the field's own name when it
// has none.
std::string FieldLabel(std::string_view field);
