/*
 * Parses the shared search options plus budget, goal, free slots and a ranked count, then runs
 * OptimizeBuild under a session that owns the data, the hero and the evaluator. A found inventory
 * is evaluated again as a full Build, so the output can show the hero's stats next to the result.
 * Output is one JSON object, or else an aligned summary, a rank table when more than one inventory
 * is ranked, and the stats listing. When nothing is found it explains why and exits 1.
 */
#include <cstdio>

#include "model/CommonHero.h"
#include "model/analysis/HeroList.h"
#include "tools/CliArguments.h"
#include "model/report/OptimizerJson.h"
#include "model/report/RecordText.h"
#include "tools/SearchOptions.h"
#include "tools/TableText.h"

namespace {

// goalText is kept as typed so the output repeats the goal in the user's own words, while the
// parsed Goal goes into options.request.
struct Request {
    SearchOptions options;
    std::string goalText;
    bool json = false;
};

// Nullopt when --help or --version has been answered.
std::optional<Request> parse(const Arguments& args) {
    CommandLine line("vexlo-cli optimize",
                     "--hero SN --level L --budget GOLD --goal GOAL [--extra S,A,I,ARM,PCT,DMG] "
                     "[--keep a,b,...] [--exclude a,b,...] [--slots N] [--min FIGURE=V]... "
                     "[--max FIGURE=V]... [--top K] [--data DIR] [--json]",
                     "Finds the items (up to six, repeats allowed) whose prices fit the budget "
                     "and whose goal is highest, and proves it. GOAL is dps, ehp, hp, mp, armor, "
                     "attackspeed, attackinterval (smaller is better), damage, hpregen, mpregen, "
                     "movespeed, or a weighted sum such as dps=1,ehp=0.05. With --min and --max "
                     "only inventories meeting every limit count; when none does, the command "
                     "names the limit out of reach and exits 1.");
    AddSearchOptions(line);
    line.addOption("budget", "GOLD", "the most the items may cost together");
    line.addOption("goal", "GOAL", "the figure to maximise, or a weighted sum of figures");
    line.addOption("slots", "N", "free slots to fill beside the kept items, 1 to 6");
    line.addOption("top", "K", "the K best distinct inventories, 1 to 50 (default: 1)");
    line.addFlag("json", "print one JSON object instead of a listing");
    if (!line.parse(args)) return std::nullopt;
    const std::optional<std::string> budget = line.value("budget");
    const std::optional<std::string> goal = line.value("goal");
    if (!budget || !goal) throw line.usageError();
    // ReadSearchOptions fills options.request first. Budget, goal, slots and count are written
    // into it afterwards, so they are not overwritten.
    Request request{ReadSearchOptions(line), *goal, line.isSet("json")};
    OptimizerRequest& search = request.options.request;
    search.budget = ParseGold(*budget, "--budget");
    search.goal = ParseGoalOption(*goal);
    // Without --slots, freeSlots keeps the value that ReadSearchOptions left.
    if (const std::optional<std::string> freeSlots = line.value("slots"))
        search.freeSlots = ParseInt32(*freeSlots, "--slots");
    if (const std::optional<std::string> top = line.value("top")) {
        search.count = ParseInt32(*top, "--top");
        // --top 0 and anything above kMostRanked are refused here, before any data is loaded.
        if (search.count < 1 || search.count > kMostRanked)
            throw UsageError("--top must be 1 to " + std::to_string(kMostRanked));
    }
    return request;
}

// E.g. budget 3000 and a second at-least limit (index 1) whose best reached value is 180 gives "no
// inventory within the budget 3000 has FIGURE at least V while meeting the limits before it; the
// most reached is 180".
std::string shortfallText(std::int64_t budget, const LimitShortfall& shortfall) {
    const FigureLimit& limit = shortfall.limit;
    std::string text = "no inventory within the budget " + std::to_string(budget) + " has " +
                       std::string(FigureName(limit.figure)) +
                       (limit.atLeast ? " at least " : " at most ") + LimitValueText(limit.value);
    // Limits are checked in order, so a shortfall at index 1 or later is only relative to the
    // limits that come before it.
    if (shortfall.index > 0) text += " while meeting the limits before it";
    // No reached value means no inventory had a value for this figure, so there is no best to
    // report.
    if (!shortfall.reached) return text + "; none has a value for it";
    return text + "; the " + (limit.atLeast ? "most" : "least") + " reached is " +
           ValueText(*shortfall.reached);
}

void writeListing(const Request& request, const OptimizerResult& result, const ShownBuild& shown) {
    const std::vector<NamedValue> summary = {
        {"inventory", SlotList(result.inventory)},
        {"price", std::to_string(result.price)},
        {"goal", request.goalText},
        {"value", ValueText(result.value)},
        {"proven", result.proven ? "true" : "false"},
        {"evaluations", std::to_string(result.evaluations)},
    };
    std::string out = AlignedListing(summary) + "\n";
    // A rank table appears only for more than one ranked inventory, numbered from 1. A single
    // result is already covered by the summary.
    if (result.ranked.size() > 1) {
        TableRows rows;
        for (std::size_t i = 0; i < result.ranked.size(); ++i) {
            const RankedInventory& r = result.ranked[i];
            rows.push_back({std::to_string(i + 1), ValueText(r.value), std::to_string(r.price),
                            ItemList(r.inventory, ",")});
        }
        out += AlignedTable({"rank", "value", "price", "items"}, rows) + "\n";
    }
    std::fputs((out + StatsListing(shown.hero, shown.evaluation.items)).c_str(), stdout);
}

int optimize(const Arguments& args) {
    const std::optional<Request> parsed = parse(args);
    if (!parsed) return 0;
    const Request& request = *parsed;
    SearchSession session(request.options);
    const OptimizerRequest& search = session.request();
    const OptimizerResult result = Searching(
        [&] { return OptimizeBuild(session.evaluator(), search, TerminalProgress()); });
    // Every output form exits 1 when nothing is found. JSON gets a null shown build, because there
    // is no winner to evaluate.
    if (!result.found) {
        if (request.json)
            std::puts(OptimizerResultJson(request.goalText, result, nullptr).c_str());
        else if (result.shortfall)
            std::puts(shortfallText(search.budget, *result.shortfall).c_str());
        else
            std::puts("no inventory within the budget meets the limits (the search is not proven)");
        return 1;
    }
    // The build is rebuilt from the options and the winning inventory, then evaluated again, to
    // get the full stats that the search result does not carry.
    const Build build{.heroSN = request.options.heroSN,
                      .level = request.options.level,
                      .slots = result.inventory,
                      .extras = request.options.extras};
    const Evaluation evaluation = session.data().evaluate(build);
    const ShownBuild shown{HeroShowing(session.hero(), build, evaluation), evaluation};
    if (request.json)
        std::puts(OptimizerResultJson(request.goalText, result, &shown).c_str());
    else
        writeListing(request, result, shown);
    return 0;
}

}  // namespace

int RunOptimize(const Arguments& args) {
    return RunReportingFailures("optimize", optimize, args);
}
