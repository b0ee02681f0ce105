#pragma once

#include <QImage>
#include <QString>
#include <array>

// What the generated hero pictures show of a hero.
struct HeroLook {
    int serialNumber = 0;
    bool offered = false;
    int quality = 0;  // HeroQuality: 1 strength, 2 agility, 3 intelligence
    QString name;
    std::array<QString, 4> skillNames;
};

// Sizes: the portrait fills 49×49 and 57×57 places and the 64×64 picture of
// the skill-list window; the skill icons 41×41; the figure 120×120.
constexpr int kPortraitSize = 64;
constexpr int kSkillIconSize = 41;
constexpr int kFigureSize = 120;

QImage HeroPortrait(const HeroLook& hero);
// skill: 1 … 4
QImage HeroSkillIcon(const HeroLook& hero, int skill);
QImage HeroFigure(const HeroLook& hero);
