/*
 * Shared option handling for the search commands. AddSearchOptions declares hero, level, extras,
 * keep, exclude, min/max limits and data, and ReadSearchOptions turns them into SearchOptions
 * after parsing. SearchSession then loads the data tree and the offered hero and builds the
 * evaluator that the searches run on. The remaining helpers turn lower-level parse errors into
 * UsageError, report progress on a terminal, and format inventories and values as text.
 */
#include "tools/SearchOptions.h"

#include <unistd.h>

#include <cstdio>

#include "model/OpenedRecords.h"
#include "model/builds/BuildCheck.h"
#include "model/optimizer/GoldAmounts.h"
#include "tools/BuildOptions.h"
#include "tools/CliArguments.h"

namespace {

std::vector<std::int32_t> itemList(const std::optional<std::string>& text, const char* what) {
    return text ? ParseInt32List(*text, what) : std::vector<std::int32_t>{};
}

// All --min limits come before all --max limits, each group in command-line order, however the
// options were interleaved. Shortfall indexes count in this order.
std::vector<FigureLimit> limits(const CommandLine& line) {
    std::vector<FigureLimit> all;
    for (const bool atLeast : {true, false}) {
        for (const std::string& text : line.values(atLeast ? "min" : "max")) {
            try {
                all.push_back(ParseFigureLimit(text, atLeast));
            } catch (const GoalError& e) {
                // The GoalError text is kept, with the option prefixed, e.g. "--min: " followed by
                // the message.
                throw UsageError(std::string(atLeast ? "--min" : "--max") + ": " + e.what());
            }
        }
    }
    return all;
}

// Only a hero the taverns offer, as for a build code.
CHero loadOfferedHero(CliData& data, std::int32_t heroSN) {
    // The offer check runs before loadHero, so a hero the taverns do not offer is refused without
    // being loaded.
    CheckOffered(Build{.heroSN = heroSN});
    return data.loadHero(heroSN);
}

}  // namespace

void AddSearchOptions(CommandLine& line) {
    AddHeroOption(line);
    line.addOption("level", "L", "a level from 1 to 25");
    AddExtraOption(line);
    line.addOption("keep", "a,b,...", "items that must be in the result");
    line.addOption("exclude", "a,b,...", "items never bought");
    line.addOption("min", "FIGURE=V",
                   "only inventories whose figure is at least V (repeatable; figures as goals)");
    line.addOption("max", "FIGURE=V", "only inventories whose figure is at most V (repeatable)");
    AddDataOption(line);
}

SearchOptions ReadSearchOptions(const CommandLine& line) {
    const std::optional<std::string> hero = line.value("hero");
    const std::optional<std::string> level = line.value("level");
    // --hero and --level are required, and search commands take no positional words.
    if (!line.positional().empty() || !hero || !level) throw line.usageError();
    SearchOptions options;
    options.heroSN = ParseInt32(*hero, "--hero");
    options.level = ParseLevel(*level);
    if (const std::optional<std::string> extras = line.value("extra"))
        options.extras = ParseExtras(*extras);
    options.request.keep = itemList(line.value("keep"), "--keep");
    options.request.exclude = itemList(line.value("exclude"), "--exclude");
    options.request.limits = limits(line);
    options.dataDirectory = line.value("data").value_or(DefaultDataDirectory());
    return options;
}

// Zero is accepted and negatives are refused. The value is parsed as a 32-bit integer, then
// widened.
std::int64_t ParseGold(const std::string& text, const std::string& what) {
    const std::int32_t gold = ParseInt32(text, what);
    if (gold < 0) throw UsageError(what + " must not be negative");
    return gold;
}

SearchOutput ReadSearchOutput(const CommandLine& line) {
    if (line.isSet("json") && line.isSet("csv"))
        throw UsageError("--json and --csv exclude each other");
    return line.isSet("json")  ? SearchOutput::Json
           : line.isSet("csv") ? SearchOutput::Csv
                               : SearchOutput::Listing;
}

// The invalid_argument message is prefixed with the option, e.g. "--checkpoints " followed by the
// message.
std::vector<std::int64_t> ParseGoldList(const std::string& text, const std::string& what) {
    try {
        return ParseGoldAmounts(text);
    } catch (const std::invalid_argument& e) {
        throw UsageError(what + " " + e.what());
    }
}

Goal ParseGoalOption(const std::string& text) {
    try {
        return ParseGoal(text);
    } catch (const GoalError& e) {
        throw UsageError(e.what());
    }
}

// The initialisers use m_data to load m_hero and m_hero to build the evaluator, which works only
// if the members are declared in that order.
SearchSession::SearchSession(const SearchOptions& options)
    : m_data(options.dataDirectory),
      m_hero(loadOfferedHero(m_data, options.heroSN)),
      m_request(options.request),
      m_evaluator(OpenedGameRecords(), HeroBaseOf(m_hero), options.level, options.extras) {
    // The offered items come from the data tree and replace whatever the copied request held.
    m_request.offered = m_data.offeredItems();
}

// When stderr is not a terminal, an empty callback is returned, so redirected output gets no
// carriage-return progress lines.
OptimizerProgress TerminalProgress() {
    if (!isatty(STDERR_FILENO)) return {};
    return [](double done) {
        // E.g. done 0.425 prints "searching  42%". The carriage return rewrites the same line, and
        // the callback always returns true.
        std::fprintf(stderr, "\rsearching %3d%%", static_cast<int>(done * 100));
        if (done >= 1) std::fputs("\n", stderr);
        return true;
    };
}

// Empty slots are kept as 0, e.g. {3,0,0} gives "3,0,0". ItemList below gives just "3" for the
// same slots.
std::string SlotList(const InventorySlots& inventory) {
    std::string text;
    for (std::int32_t sn : inventory) text += (text.empty() ? "" : ",") + std::to_string(sn);
    return text;
}

std::string ItemList(const InventorySlots& inventory, const std::string& separator) {
    std::string text;
    for (std::int32_t sn : inventory) {
        if (sn != 0) text += (text.empty() ? "" : separator) + std::to_string(sn);
    }
    return text;
}

// An empty value prints "undefined". Otherwise %.17Lg prints up to 17 significant digits with no
// trailing zeros, so 180 prints as "180".
std::string ValueText(const std::optional<long double>& value) {
    if (!value) return "undefined";
    char text[64];
    std::snprintf(text, sizeof text, "%.17Lg", *value);
    return text;
}
