#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The figures a build can be judged by, as the model computes them: the
// statistics fields and the derived damage and survival figures.
enum class Figure {
    kDps,
    kEhp,
    kHp,
    kMp,
    kArmor,
    kAttackSpeed,
    kAttackInterval,
    kDamage,
    kHpRegen,
    kMpRegen,
    kMoveSpeed,
};

inline constexpr std::size_t kFigureCount = 11;

// The name a goal uses: "dps", "ehp", "hp", "mp", "armor", "attackspeed",
// "attackinterval", "damage", "hpregen", "mpregen", "movespeed".
std::string_view FigureName(Figure figure);
// The figure of a name, or nullopt.
std::optional<Figure> FigureNamed(std::string_view name);

// One build's figures; an undefined one (EHP beyond the armour pole, DPS
// with a zero attack interval) is nullopt.
using FigureValues = std::array<std::optional<long double>, kFigureCount>;
