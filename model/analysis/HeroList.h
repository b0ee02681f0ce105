#pragma once

#include <optional>
#include <vector>

#include "model/Calculation.h"

class CHero;
class GameRecords;

// Every hero a tavern offers, each with the build's level, items and extras.
struct ListedHero {
    int tavern = 0;                        // 1 … 9
    int place = 0;                         // 1 … 12 in the tavern's grid
    const CHero* hero = nullptr;           // the database values (name, primary attribute)
    std::optional<Evaluation> evaluation;  // empty where the hero's row does not evaluate
};

// In serial-number order; places without a row, or whose hero is not
// offered, are left out, as the tavern's grid leaves them empty. The build's
// own hero does not matter. The records must outlive the result.
std::vector<ListedHero> EvaluateAllHeroes(const GameRecords& records, const Build& build);

// The hero as the main window would hold it showing this build: the loaded
// database values, the build's level and extras, the evaluation's
// statistics and total armour.
CHero HeroShowing(const CHero& loaded, const Build& build, const Evaluation& evaluation);
