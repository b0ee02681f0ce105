/*
 * Lists the hero of each tavern place, evaluated with one build's level, items and extras, and
 * rebuilds a hero record as it looks with a build applied. EvaluateAllHeroes goes through taverns,
 * then places, putting each place's serial number into a copy of the build; each listed entry
 * points into the records' hero table.
 */
#include "model/analysis/HeroList.h"

#include "model/BuildRules.h"
#include "model/CommonHero.h"
#include "model/FailureSink.h"
#include "model/GameLimits.h"
#include "model/OpenedRecords.h"

using namespace GameLimits;

CHero HeroShowing(const CHero& loaded, const Build& build, const Evaluation& evaluation) {
    CHero hero = loaded;
    hero.Level = build.level;
    SetExtras(hero, build.extras);
    ApplyStatistics(hero, evaluation.stats);
    hero.TotalArmor = evaluation.TotalArmor;
    return hero;
}

std::vector<ListedHero> EvaluateAllHeroes(const GameRecords& records, const Build& build) {
    std::vector<ListedHero> list;
    Build hero = build;
    for (int tavern = 1; tavern <= kTaverns; ++tavern) {
        for (int place = 1; place <= kPlaces; ++place) {
            hero.heroSN = BuildRules::SerialAt(tavern, place);
            const HeroRecords::Entry* entry = records.heroes().find(hero.heroSN);
            // No row, or a hero that is not offered, skips the place, so the list can be shorter
            // than taverns times places.
            if (entry == nullptr || !entry->offered) continue;
            RecordingFailureSink failures;
            list.push_back({tavern, place, &entry->hero, Evaluate(records, hero, failures)});
        }
    }
    return list;
}
