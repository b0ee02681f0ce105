/*
 * Accepts a decoded bundle only when the model can use every hero and item it offers. LoadBundle
 * builds the hero records, item records and item catalogue from the two tables. It checks each
 * offered hero by loading its cells into a scratch hero, and each offered item by summing it
 * alone. Findings adds every fault as one line to a shared list. Any finding stops the load with a
 * BundleError naming the first one and counting the rest, so records are returned only for a
 * bundle with none.
 */
#include "model/bundle/BundleLoad.h"

#include <map>
#include <vector>

#include "data/DataError.h"
#include "data/GameTables.h"
#include "model/Calculation.h"
#include "model/FailureSink.h"
#include "model/RecordFields.h"
#include "model/UnusableValues.h"
#include "model/bundle/BundleError.h"
#include "model/bundle/BundleFormat.h"

namespace {

// The faults of an offered row, each "TABLE SN COLUMN: what is wrong" or
// "TABLE SN: what is wrong".
class Findings {
public:
    Findings(const DataTable& table, std::int32_t sn, std::vector<std::string>& all)
        : m_where(table.name() + " " + std::to_string(sn)), m_all(all) {}

    // m_all belongs to the caller, so the Findings made for each row all add to the one list that
    // LoadBundle reports from.
    void cell(std::string_view column, const std::string& what) {
        m_all.push_back(m_where + " " + std::string(column) + ": " + what);
    }
    void row(const std::string& what) { m_all.push_back(m_where + ": " + what); }
    // The values that convert but that the model cannot use. A value that
    // does not convert where a rule reads it is a fault of its own.
    void unusable(const std::map<std::string, Variant>& cells, bool heroRow) {
        try {
            for (const std::string& finding : UnusableValues(cells, heroRow))
                m_all.push_back(m_where + " " + finding);
        } catch (const DataError& e) {
            row(e.what());
        }
    }

private:
    std::string m_where;
    std::vector<std::string>& m_all;
};

// An offered hero's cells, read into a hero as selecting it reads them.
void checkHero(const DataTable& heroes, std::int32_t sn, std::vector<std::string>& all) {
    Findings findings(heroes, sn, all);
    const int row = heroes.keyRows().at(sn);
    std::map<std::string, Variant> cells;
    CHero scratch;
    for (const HeroField& field : kHeroFields) {
        // Fields with no column are not read from the table and get no check here.
        if (field.column.empty()) continue;
        try {
            // A cell that fails to read or convert is recorded against its column and left out of
            // cells, so UnusableValues judges only values that converted.
            const Variant& value = heroes.value(row, ColumnName(field.column));
            AssignLoadedField(scratch, field, value);
            cells.emplace(field.column, value);
        } catch (const DataError& e) {
            findings.cell(field.column, e.what());
        }
    }
    findings.unusable(cells, true);
}

// An offered item, summed alone as a purchase sums it, and its cells.
void checkItem(const DataTable& items, const ItemRecords& records, std::int32_t sn,
               std::vector<std::string>& all) {
    Findings findings(items, sn, all);
    RecordingFailureSink failures;
    try {
        // A failure reported through the sink and one thrown as DataError both end up in
        // failures.messages, so both become row findings.
        SumItems(records, InventorySlots{sn}, failures);
    } catch (const DataError& e) {
        failures.fail(e.what());
    }
    for (const std::string& message : failures.messages) findings.row(message);

    const int row = items.keyRows().at(sn);
    std::map<std::string, Variant> cells;
    for (std::size_t c = 0; c < items.columns().size(); ++c)
        cells.emplace(items.columns()[c], items.cell(row, static_cast<int>(c)));
    findings.unusable(cells, false);
}

void checkTableNames(const GameBundle& bundle) {
    if (bundle.heroes.name() != GameTables::kHeroes || bundle.items.name() != GameTables::kItems)
        throw BundleError("数据包中的表不对 / the data bundle holds the tables " +
                          bundle.heroes.name() + " and " + bundle.items.name() + ", not " +
                          GameTables::kHeroes + " and " + GameTables::kItems);
}

}  // namespace

LoadedBundle LoadBundle(std::string_view bytes) {
    GameBundle content = BundleFormat::Decode(bytes);
    // The names are checked before any records are built from the tables.
    checkTableNames(content);
    auto heroes = std::make_shared<const HeroRecords>(content.heroes);
    auto items = std::make_shared<const ItemRecords>(content.items);
    auto catalogue = std::make_shared<const ItemCatalogue>(content.items);

    std::vector<std::string> findings;
    for (const HeroRecords::Entry& entry : heroes->entries())
        if (heroes->offers(entry.hero.HeroSN))
            checkHero(content.heroes, entry.hero.HeroSN, findings);
    for (const ItemCatalogue::Item& item : catalogue->offered())
        checkItem(content.items, *items, item.sn, findings);
    if (!findings.empty()) {
        std::string more;
        // With three findings, the message names the first and adds " (and 2 more)".
        if (findings.size() > 1) more = " (and " + std::to_string(findings.size() - 1) + " more)";
        throw BundleError(
            "数据包中有无法使用的数值 / the data bundle holds a value the model "
            "cannot use: " +
            findings.front() + more);
    }
    return {std::move(content), {GameRecords(std::move(heroes), std::move(items)), catalogue}};
}
