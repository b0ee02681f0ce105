#include "tools/sampledata/HeroFigureCheck.h"

#include <optional>

#include "data/NumberFormat.h"
#include "model/Calculation.h"
#include "model/CommonItem.h"
#include "model/LevelAttribute.h"
#include "model/RecordFields.h"

namespace {

using NumberFormat::general;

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
     [](const Figures& f) { return "gives an attack interval of " + general(f.stats.AttackInterval); },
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

}  // namespace

std::vector<std::string> UnusableHeroFigures(const std::map<std::string, Variant>& cells) {
    const std::optional<CHero> hero = heroOf(cells);
    if (!hero) return {};
    const HeroBase base = HeroBaseOf(*hero);
    const std::pair<std::int32_t, Figures> levels[] = {{1, figuresAt(base, 1)},
                                                       {kMaxLevel, figuresAt(base, kMaxLevel)}};
    std::vector<std::string> findings;
    for (const FigureRule& rule : kRules) {
        for (const auto& [level, figures] : levels) {
            if (!rule.unusable(figures)) continue;
            findings.push_back(std::string(rule.column) + ": " + cells.at(rule.column).toText() +
                               " " + rule.figure(figures) + " at level " + std::to_string(level) +
                               rule.meaning);
            break;  // one finding a cell
        }
    }
    return findings;
}
