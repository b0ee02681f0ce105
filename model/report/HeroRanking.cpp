/*
 * Builds one row per listed hero, pairing a pointer to the hero with its figure cells, optionally
 * orders the rows by one figure column, and writes them as JSON. The rows point into the caller's
 * vector, so that vector must outlive them and stay unchanged.
 */
#include "model/report/HeroRanking.h"

#include <algorithm>

#include "model/RecordFields.h"
#include "model/report/JsonWriter.h"
#include "model/report/RecordText.h"

// Linear search of kFigureColumns by key. The position found is the form RankHeroes takes as its
// sort column.
std::optional<std::size_t> FigureColumnIndex(std::string_view key) {
    const auto found =
        std::find_if(kFigureColumns.begin(), kFigureColumns.end(),
                     [&](const FigureColumn& column) { return column.key == key; });
    if (found == kFigureColumns.end()) return std::nullopt;
    return static_cast<std::size_t>(found - kFigureColumns.begin());
}

std::vector<RankedHero> RankHeroes(const std::vector<ListedHero>& listed,
                                   std::optional<std::size_t> sortColumn) {
    std::vector<RankedHero> rows;
    for (const ListedHero& hero : listed) rows.push_back({&hero, FigureCells(hero.evaluation)});
    if (sortColumn) {
        const std::size_t column = *sortColumn;
        // Sorts highest first with undefined values last: a row goes first only if its value is
        // defined and the other's is undefined or smaller. stable_sort keeps input order among
        // ties. Example: values 3, none, 5, 3 become 5, 3, 3, none, with the two 3s still in input
        // order.
        std::stable_sort(rows.begin(), rows.end(), [column](const RankedHero& a, const RankedHero& b) {
            const std::optional<double>& x = a.figures[column].value;
            const std::optional<double>& y = b.figures[column].value;
            return x && (!y || *x > *y);
        });
    }
    return rows;
}

std::string HeroRankingJson(const std::vector<RankedHero>& rows, const Build& build) {
    JsonWriter json;
    json.beginArray();
    for (const RankedHero& row : rows) {
        const ListedHero& listed = *row.hero;
        json.beginObject();
        json.key("HeroSN");
        json.integer(listed.hero->HeroSN);
        json.key("HeroName");
        json.text(listed.hero->HeroName);
        json.key("hero");
        // A hero without an evaluation gets null for "hero" but still gets "derived", written from
        // a default DerivedFigures.
        if (listed.evaluation) {
            json.beginObject();
            WriteFields(json, HeroShowing(*listed.hero, build, *listed.evaluation), kHeroFields);
            json.endObject();
        } else {
            json.null();
        }
        json.key("derived");
        WriteDerivedFigures(json,
                            listed.evaluation ? listed.evaluation->derived : DerivedFigures{});
        json.endObject();
    }
    json.endArray();
    return json.result() + "\n";
}
