#pragma once

#include "model/optimizer/BuildFigures.h"

// The figures the optimizer judges builds by, with the words a player uses,
// in the order the optimizer tab lists them.
struct FigureChoice {
    Figure figure;
    const char* label;
};

inline constexpr FigureChoice kFigureChoices[] = {
    {Figure::kDps, "每秒伤害"},
    {Figure::kEhp, "有效生命"},
    {Figure::kHp, "生命"},
    {Figure::kMp, "魔法"},
    {Figure::kArmor, "护甲"},
    {Figure::kAttackSpeed, "攻击速度"},
    {Figure::kAttackInterval, "攻击间隔（越短越好）"},
    {Figure::kDamage, "每次攻击伤害"},
    {Figure::kHpRegen, "生命回复"},
    {Figure::kMpRegen, "魔法回复"},
    {Figure::kMoveSpeed, "移动速度"},
};
