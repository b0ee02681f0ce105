#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "model/optimizer/BuildOptimizer.h"
#include "model/report/OptimizerJson.h"  // the answers' JSON pieces, shared with the core
#include "tools/CliData.h"

// What the search commands (optimize, frontier, curve, plan) share: the
// hero and its level and extras, the items that may be bought, the limits,
// the data, and the game opened to search.

// --hero, --level, --extra, --keep, --exclude, --min, --max, --data.
void AddSearchOptions(CommandLine& line);

struct SearchOptions {
    std::int32_t heroSN = 0;
    std::int32_t level = 1;
    Extras extras{};
    OptimizerRequest request;  // all but the offered items, which the session adds
    std::string dataDirectory;
};

// Throws UsageError naming the option at fault; the hero and the level are
// required.
SearchOptions ReadSearchOptions(const CommandLine& line);

// --json or --csv or neither; a UsageError for both.
enum class SearchOutput { Listing, Json, Csv };
SearchOutput ReadSearchOutput(const CommandLine& line);

// Gold for --budget and the like: a whole number, not negative.
std::int64_t ParseGold(const std::string& text, const std::string& what);
// Gold amounts "FIRST:LAST:STEP" (from FIRST to LAST by STEP) or
// "a,b,c"; a UsageError naming `what` for any other text.
std::vector<std::int64_t> ParseGoldList(const std::string& text, const std::string& what);
// A goal's text, or a UsageError with its fault.
Goal ParseGoalOption(const std::string& text);

// The game opened for a search: the hero checked to be offered (as build
// codes are) and loaded, the options' request with the items on offer.
class SearchSession {
public:
    explicit SearchSession(const SearchOptions& options);

    const BuildEvaluator& evaluator() const { return m_evaluator; }
    const OptimizerRequest& request() const { return m_request; }
    CliData& data() { return m_data; }
    const CHero& hero() const { return m_hero; }

private:
    CliData m_data;
    CHero m_hero;
    OptimizerRequest m_request;
    BuildEvaluator m_evaluator;
};

// Runs a search, turning an OptimizerError into the command's one line.
template <typename Search>
auto Searching(Search search) {
    try {
        return search();
    } catch (const OptimizerError& e) {
        throw UsageError(e.what());
    }
}

// A line on standard error that rewrites itself, only where someone watches.
OptimizerProgress TerminalProgress();

// "12,40,40,0,0,0": the six slots.
std::string SlotList(const InventorySlots& inventory);
// The held items alone, ascending, joined by `separator`.
std::string ItemList(const InventorySlots& inventory, const std::string& separator);
// A value with 17 significant digits, or "undefined".
std::string ValueText(const std::optional<long double>& value);
