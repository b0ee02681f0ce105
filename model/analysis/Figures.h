#pragma once

// The figures the analysis shows for a build, one column each, shared by the
// growth table, the hero list and vexlo-cli heroes. Texts are the ones the
// main window's statistics area shows for the same figure (StatsText), with
// "—" where the figure is undefined; the numbers behind them are what a plot
// draws and a sort orders by.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Calculation.h"

struct FigureCell {
    std::string text;
    std::optional<double> value;  // none where undefined
};

using FigureRow = std::vector<FigureCell>;

struct FigureColumn {
    const char* header;       // the window's column title
    const char* key;          // the command-line tool's name for it
    const char* shortHeader;  // where the columns are many and narrow (the hero list)
    // A difference of two builds' figures, as the comparisons show it: its
    // decimals (whole numbers plain; the damage per hit may end in .5; the
    // total armour and the figures shown with two decimals keep two; DPS and
    // EHP one), and whether a smaller figure is the better one.
    int differenceDecimals;
    bool lessIsBetter = false;
};

inline constexpr std::array<FigureColumn, 15> kFigureColumns = {{
    {"生命", "HP", "生命", 0},
    {"魔法", "MP", "魔法", 0},
    {"力量", "Strength", "力量", 0},
    {"敏捷", "Agility", "敏捷", 0},
    {"智力", "Intelligence", "智力", 0},
    {"攻击", "Damage", "攻击", 1},
    {"护甲", "Armor", "护甲", 2},
    {"伤害减少", "DamageReduction", "减伤", 0},
    {"攻击速度", "AttackSpeed", "攻速", 0},
    {"攻击间隔", "AttackInterval", "间隔", 2, true},
    {"生命回复", "HpRegain", "回血", 2},
    {"魔法回复", "MpRegain", "回魔", 2},
    {"移动速度", "MoveSpeed", "移速", 0},
    {"每秒伤害", "DPS", "秒伤", 1},
    {"有效生命", "EHP", "有效血", 1},
}};

// Shown for a figure that is not defined: no damage without a primary
// attribute, no DPS without a positive attack interval, no EHP at or past the
// armour curve's pole, nothing for a build that does not evaluate.
inline constexpr const char* kUndefinedText = "—";

// One cell per column of kFigureColumns; all undefined without an evaluation.
FigureRow FigureCells(const std::optional<Evaluation>& evaluation);

// DPS and EHP as shown: one decimal, or "—".
std::string OneDecimal(const std::optional<Extended>& value);
