#include "model/UnusableValues.h"

#include <cmath>
#include <limits>
#include <optional>

#include "data/NumberFormat.h"
#include "model/Calculation.h"
#include "model/CommonItem.h"
#include "model/LevelAttribute.h"
#include "model/RecordFields.h"

namespace {

using NumberFormat::general;

// Integers that convert but that the model cannot use.
struct IntegerRule {
    const char* column;
    std::int32_t min, max;
    const char* broken;  // what the finding says of a value outside
};
constexpr IntegerRule kIntegerRules[] = {
    {"HeroQuality", 1, 3, "is not 1, 2 or 3"},
    {"ItemPrice", 0, std::numeric_limits<std::int32_t>::max(), "is negative"},
};

// Each attribute's growth and the initial value it grows from.
constexpr std::pair<const char*, const char*> kGrowths[] = {
    {"StrengthGrow", "initialStrength"},
    {"AgilityGrow", "initialAgility"},
    {"IntelligenceGrow", "initialIntelligence"},
};

// The model's figures of a hero at one level without items or extras.
struct Figures {
    Statistics stats;
    double armour = 0;
    DerivedFigures derived;
};

struct FigureRule {
    const char* column;  // the cell that the finding names
    bool (*unusable)(const Figures&);
    std::string (*figure)(const Figures&);  // what the cell gives
    const char* meaning;                    // after the level, when the figure needs it
};

constexpr FigureRule kRules[] = {
    {"initialHP", [](const Figures& f) { return f.stats.HP <= 0; },
     [](const Figures& f) { return "leaves " + std::to_string(f.stats.HP) + " hit points"; }, ""},
    // No attacks per second, nor damage per second, unless the interval is positive.
    {"BaseAttackTime", [](const Figures& f) { return !f.derived.attacksPerSecond; },
     [](const Figures& f) {
         return "gives an attack interval of " + general(f.stats.AttackInterval);
     },
     ""},
    // At or below −50/3 the reduction's curve has passed its pole: it shows
    // more than 100 %, and EHP has no value.
    {"initialDef", [](const Figures& f) { return !f.derived.ehp; },
     [](const Figures& f) { return "gives armour " + general(f.armour); },
     ", where damage reduction has no meaning"},
};

std::optional<CHero> heroOf(const std::map<std::string, Variant>& cells) {
    CHero hero;
    for (const HeroField& field : kHeroFields) {
        if (field.column.empty() || std::holds_alternative<std::string CHero::*>(field.member))
            continue;
        const auto cell = cells.find(std::string(field.column));
        if (cell == cells.end()) return std::nullopt;
        AssignLoadedField(hero, field, cell->second);
    }
    return hero;
}

Figures figuresAt(const HeroBase& hero, std::int32_t level) {
    Figures f;
    f.stats = CalculateStatistics(hero, level, Extras{}, CItem{});
    f.armour = TotalArmorOf(hero, f.stats.Agility, Extras{}, CItem{});
    f.derived = DeriveFigures(f.stats, f.armour);
    return f;
}

// A hero's figures that the model has no sensible value for.
void addUnusableFigures(const std::map<std::string, Variant>& cells,
                        std::vector<std::string>& findings) {
    const std::optional<CHero> hero = heroOf(cells);
    if (!hero) return;
    const HeroBase base = HeroBaseOf(*hero);
    const std::pair<std::int32_t, Figures> levels[] = {{1, figuresAt(base, 1)},
                                                       {kMaxLevel, figuresAt(base, kMaxLevel)}};
    for (const FigureRule& rule : kRules) {
        for (const auto& [level, figures] : levels) {
            if (!rule.unusable(figures)) continue;
            findings.push_back(std::string(rule.column) + ": " + cells.at(rule.column).toText() +
                               " " + rule.figure(figures) + " at level " + std::to_string(level) +
                               rule.meaning);
            break;  // one finding a cell
        }
    }
}

}  // namespace

std::vector<std::string> UnusableValues(const std::map<std::string, Variant>& cells, bool heroRow) {
    std::vector<std::string> findings;
    for (const auto& [column, value] : cells)
        if (value.kind() == Variant::Kind::Real)
            if (const std::optional<std::string> bad = NonFiniteReal(value))
                findings.push_back(column + ": " + *bad);
    for (const IntegerRule& rule : kIntegerRules) {
        const auto value = cells.find(rule.column);
        if (value == cells.end()) continue;
        if (const std::int32_t v = value->second.toInt(); v < rule.min || v > rule.max)
            findings.push_back(std::string(rule.column) + ": " + std::to_string(v) + " " +
                               rule.broken);
    }
    // A growth whose attribute leaves the game's 32-bit integers by the
    // highest level, by the model's own formula.
    for (const auto& [growColumn, initialColumn] : kGrowths) {
        const auto grow = cells.find(growColumn);
        const auto initial = cells.find(initialColumn);
        if (grow == cells.end() || initial == cells.end()) continue;
        const double top =
            std::trunc(LevelAttribute(kMaxLevel, grow->second.toReal(), initial->second.toInt()));
        if (!(top >= std::numeric_limits<std::int32_t>::min() &&
              top <= std::numeric_limits<std::int32_t>::max()))
            findings.push_back(std::string(growColumn) + ": " + grow->second.toText() +
                               " per level overflows at level " + std::to_string(kMaxLevel));
    }
    if (heroRow) addUnusableFigures(cells, findings);
    return findings;
}

std::optional<std::string> NonFiniteReal(const Variant& value) {
    if (std::isfinite(value.toReal())) return std::nullopt;
    return value.toText() + " is not a finite number";
}
