/*
 * Records a build's calculation as readable lines per field and traces a figure back to the item
 * contributions behind it. Evaluate drives a BreakdownRecorder through step and note calls. A
 * field is created on first mention, with its Chinese label and an item-total flag. Each step line
 * shows the formula filled with its terms, then the exact result, then the stored value and
 * rounding kind when storing changes it. Each line's sources link fields to each other, and
 * ItemsBehind follows them down to the item totals. BreakDown runs the evaluation and returns the
 * recorded fields.
 */
#include "model/analysis/Breakdown.h"

#include <algorithm>
#include <tuple>

#include "model/Calculation.h"
#include "model/FailureSink.h"
#include "model/RecordFields.h"
#include "data/NumberFormat.h"

namespace {

struct Label {
    std::string_view field, label;
};

// The item totals, the statistics in the order of the statistics area, then
// the figures beyond it.
constexpr Label kLabels[] = {
    {"StrengthAdd", "物品力量"},
    {"AgilityAdd", "物品敏捷"},
    {"IntelligenceAdd", "物品智力"},
    {"AttackAddA", "物品攻击"},
    {"DamagePercent", "物品攻击百分比"},
    {"HPAdd", "物品生命"},
    {"MPAdd", "物品魔法"},
    {"ArmorAdd", "物品护甲"},
    {"MoveSpeedAdd", "物品移动速度"},
    {"MoveSpeedPercent", "物品移动速度百分比"},
    {"PriceTotal", "物品总价"},
    {"AttackSpeedAdd", "物品攻击速度"},
    {"HPRegainA", "物品生命回复"},
    {"MPRegainA", "物品魔法回复百分比"},
    {"MPRegainAura", "光环魔法回复"},
    {"LevelStrength", "等级力量"},
    {"LevelAgility", "等级敏捷"},
    {"LevelIntelligence", "等级智力"},
    {"Strength", "力量"},
    {"Agility", "敏捷"},
    {"Intelligence", "智力"},
    {"BonusStrength", "附加力量"},
    {"BonusAgility", "附加敏捷"},
    {"BonusIntelligence", "附加智力"},
    {"HP", "生命"},
    {"MP", "魔法"},
    {"BaseArmor", "基础护甲"},
    {"BonusArmor", "附加护甲"},
    {"DamageMin", "最小攻击"},
    {"DamageMax", "最大攻击"},
    {"DamageBonus", "附加攻击"},
    {"AttackSpeed", "攻击速度"},
    {"AttackInterval", "攻击间隔"},
    {"HpRegain", "生命回复"},
    {"MpRegain", "魔法回复"},
    {"TotalMoveSpeed", "移动速度"},
    {"TotalArmor", "总护甲"},
    {"DamageReduction", "伤害减少"},
    {"damagePerHit", "平均每击伤害"},
    {"attacksPerSecond", "每秒攻击次数"},
    {"dps", "每秒伤害"},
    {"ehp", "有效生命"},
};

// The Chinese wording placed after a stored value to say how it was rounded.
const char* roundingWords(Rounding rounding) {
    switch (rounding) {
        case Rounding::None:
            return "";
        case Rounding::ToDouble:
            return "存为双精度";
        case Rounding::ToSingle:
            return "存为单精度";
        case Rounding::Truncate:
            return "取整";
        case Rounding::NearestEven:
            return "四舍六入五成双";
        case Rounding::Saturate:
            return "限于32位整数";
        case Rounding::Clamp:
            return "限于上下限";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

// The formula with each "{}" replaced by the next term.
std::string filledIn(std::string_view formula, std::initializer_list<StepTerm> terms) {
    std::string text;
    auto term = terms.begin();
    for (std::size_t i = 0; i < formula.size(); ++i) {
        if (formula.substr(i, 2) == "{}" && term != terms.end()) {
            text += NumberFormat::general((term++)->value);
            ++i;
        } else {
            text += formula[i];
        }
    }
    return text;
}

std::vector<FieldBreakdown::Source> sourcesOf(std::initializer_list<StepTerm> terms) {
    std::vector<FieldBreakdown::Source> sources;
    for (const StepTerm& term : terms) {
        // Terms without a field name are constants and are skipped. A field repeated in the
        // formula keeps only its first occurrence and value.
        if (term.field.empty() ||
            std::any_of(sources.begin(), sources.end(),
                        [&](const auto& s) { return s.field == term.field; }))
            continue;
        sources.push_back({std::string(term.field), term.value});
    }
    return sources;
}

bool isItemTotal(std::string_view field) {
    return std::any_of(kItemFields.begin(), kItemFields.end(),
                       [&](const ItemField& f) { return f.name == field; });
}

// Linear search by name that also returns the index through `at`. On a miss, `at` is left equal to
// fields.size().
const FieldBreakdown* findField(const std::vector<FieldBreakdown>& fields, std::string_view name,
                                std::size_t& at) {
    for (at = 0; at < fields.size(); ++at)
        if (fields[at].field == name) return &fields[at];
    return nullptr;
}

// Depth-first walk. A visited flag per field index stops repeats and loops. An item total adds all
// of its lines and ends the descent there. Any other field recurses into the sources of each of
// its lines. Unknown names add nothing.
void collectItems(const std::vector<FieldBreakdown>& fields, std::string_view name,
                  std::vector<bool>& visited, std::vector<ItemContribution>& items) {
    std::size_t at = 0;
    const FieldBreakdown* field = findField(fields, name, at);
    if (field == nullptr || visited[at]) return;
    visited[at] = true;
    if (field->itemTotal) {
        for (std::size_t line = 0; line < field->lines.size(); ++line) items.push_back({at, line});
        return;
    }
    for (const FieldBreakdown::Line& line : field->lines)
        for (const FieldBreakdown::Source& source : line.sources)
            collectItems(fields, source.field, visited, items);
}

}  // namespace

std::vector<ItemContribution> ItemsBehind(const std::vector<FieldBreakdown>& fields,
                                          std::string_view field) {
    std::vector<bool> visited(fields.size(), false);
    std::vector<ItemContribution> items;
    collectItems(fields, field, visited, items);
    // Sorting by field index, then line, gives the breakdown's order of first storage rather than
    // the order the walk found them.
    std::sort(items.begin(), items.end(), [](const ItemContribution& a, const ItemContribution& b) {
        return std::tie(a.field, a.line) < std::tie(b.field, b.line);
    });
    return items;
}

std::string FieldLabel(std::string_view field) {
    for (const Label& label : kLabels)
        if (label.field == field) return std::string(label.label);
    return std::string(field);
}

FieldBreakdown& BreakdownRecorder::fieldNamed(std::string_view field) {
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [&](const FieldBreakdown& f) { return f.field == field; });
    if (found != m_fields.end()) return *found;
    // The field list grows here, which can reallocate it, so a reference from an earlier call is
    // not kept across a call that adds a field.
    return m_fields.emplace_back(
        FieldBreakdown{std::string(field), FieldLabel(field), {}, isItemTotal(field)});
}

void BreakdownRecorder::step(const CalculationStep& step) {
    FieldBreakdown& field = fieldNamed(step.field);
    std::string text = field.label + " = " + filledIn(step.formula, step.terms);
    const std::string exact = NumberFormat::general(step.exact);
    const std::string stored = NumberFormat::general(step.stored);
    if (step.formula != "{}") text += " = " + exact;  // a lone term already shows it
    // The check compares formatted text, so a stored value shows only when it prints differently.
    // For exact 87.8 stored as 87 by truncation, the line ends "= 87.8 → 87，取整".
    if (stored != exact) {
        text += " → " + stored;
        if (step.rounding != Rounding::None)
            text += "，" + std::string(roundingWords(step.rounding));
    }
    field.lines.push_back({std::move(text), step.stored, sourcesOf(step.terms)});
}

void BreakdownRecorder::note(std::string_view fieldName, std::string_view text) {
    FieldBreakdown& field = fieldNamed(fieldName);
    // A note repeats the last line's value so that the field's final value stays the last
    // calculated one. A note on a field with no lines yet carries 0 and no sources.
    const Extended value = field.lines.empty() ? 0 : field.lines.back().value;
    field.lines.push_back({field.label + "：" + std::string(text), value});
}

std::vector<FieldBreakdown> BreakDown(const GameRecords& records, const Build& build) {
    BreakdownRecorder recorder;
    RecordingFailureSink failures;
    // Failures go to a local sink and are dropped.
    if (!Evaluate(records, build, failures, &recorder)) return {};
    return recorder.fields();
}
