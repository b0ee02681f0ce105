#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/GameLimits.h"
#include "model/OpenedRecords.h"
#include "model/analysis/HeroList.h"
#include "model/optimizer/BuildOptimizer.h"
#include "tools/BuildOptions.h"
#include "tools/CliArguments.h"
#include "tools/CliData.h"
#include "tools/Commands.h"
#include "tools/RecordText.h"

namespace {

using GameLimits::kMinLevel;

// Some seconds of work, far beyond what the sample data needs (a few
// hundred thousand); a search that reaches it answers unproven.
constexpr std::uint64_t kEvaluationLimit = 20'000'000;

struct Request {
    std::int32_t heroSN = 0;
    std::int32_t level = kMinLevel;
    Extras extras{};
    std::string goalText;
    OptimizerRequest search;
    std::string dataDirectory;
    bool json = false;
};

std::vector<std::int32_t> itemList(const std::optional<std::string>& text, const char* what) {
    return text ? ParseInt32List(*text, what) : std::vector<std::int32_t>{};
}

// Nullopt when --help or --version has been answered.
std::optional<Request> parse(const Arguments& args) {
    CommandLine line("vexlo-cli optimize",
                     "--hero SN --level L --budget GOLD --goal GOAL [--extra S,A,I,ARM,PCT,DMG] "
                     "[--keep a,b,...] [--exclude a,b,...] [--slots N] [--data DIR] [--json]",
                     "Finds the items (up to six, repeats allowed) whose prices fit the budget "
                     "and whose goal is highest, and proves it. GOAL is dps, ehp, hp, mp, armor, "
                     "attackspeed, attackinterval (smaller is better), damage, hpregen, mpregen, "
                     "movespeed, or a weighted sum such as dps=1,ehp=0.05.");
    AddHeroOption(line);
    line.addOption("level", "L", "a level from 1 to 25");
    line.addOption("budget", "GOLD", "the most the items may cost together");
    line.addOption("goal", "GOAL", "the figure to maximise, or a weighted sum of figures");
    AddExtraOption(line);
    line.addOption("keep", "a,b,...", "items that must be in the result");
    line.addOption("exclude", "a,b,...", "items never bought");
    line.addOption("slots", "N", "free slots to fill beside the kept items, 1 to 6");
    AddDataOption(line);
    line.addFlag("json", "print one JSON object instead of a listing");
    if (!line.parse(args)) return std::nullopt;
    Request request;
    const std::optional<std::string> hero = line.value("hero");
    const std::optional<std::string> level = line.value("level");
    const std::optional<std::string> budget = line.value("budget");
    const std::optional<std::string> goal = line.value("goal");
    const std::optional<std::string> extras = line.value("extra");
    const std::optional<std::string> freeSlots = line.value("slots");
    request.dataDirectory = line.value("data").value_or(DefaultDataDirectory());
    request.json = line.isSet("json");
    if (!line.positional().empty() || !hero || !level || !budget || !goal) throw line.usageError();

    request.heroSN = ParseInt32(*hero, "--hero");
    request.level = ParseLevel(*level);
    request.search.budget = ParseInt32(*budget, "--budget");
    if (request.search.budget < 0) throw UsageError("--budget must not be negative");
    try {
        request.search.goal = ParseGoal(*goal);
    } catch (const GoalError& e) {
        throw UsageError(e.what());
    }
    request.goalText = *goal;
    if (extras) request.extras = ParseExtras(*extras);
    request.search.keep = itemList(line.value("keep"), "--keep");
    request.search.exclude = itemList(line.value("exclude"), "--exclude");
    if (freeSlots) request.search.freeSlots = ParseInt32(*freeSlots, "--slots");
    request.search.evaluationLimit = kEvaluationLimit;
    return request;
}

// A line that rewrites itself, only where someone watches.
OptimizerProgress terminalProgress() {
    if (!isatty(STDERR_FILENO)) return {};
    return [](double done) {
        std::fprintf(stderr, "\rsearching %3d%%", static_cast<int>(done * 100));
        if (done >= 1) std::fputs("\n", stderr);
        return true;
    };
}

std::string slotList(const InventorySlots& inventory) {
    std::string text;
    for (std::int32_t sn : inventory) text += (text.empty() ? "" : ",") + std::to_string(sn);
    return text;
}

std::string valueText(const std::optional<long double>& value) {
    if (!value) return "undefined";
    char text[64];
    std::snprintf(text, sizeof text, "%.17Lg", *value);
    return text;
}

// The result's hero as the main window would show it.
struct Shown {
    CHero hero;
    Evaluation evaluation;
};

void writeJson(const Request& request, const OptimizerResult& result, const Shown& shown) {
    JsonWriter json;
    json.beginObject();
    json.key("inventory");
    json.beginArray();
    for (std::int32_t sn : result.inventory) json.integer(sn);
    json.endArray();
    json.key("price");
    json.integer(result.price);
    json.key("goal");
    json.text(request.goalText);
    json.key("value");
    if (result.value)
        json.real(static_cast<double>(*result.value), 17);
    else
        json.null();
    json.key("proven");
    json.boolean(result.proven);
    json.key("evaluations");
    json.integer(static_cast<std::int64_t>(result.evaluations));
    WriteHeroAndItems(json, shown.hero, "hero", shown.evaluation.items, "items");
    json.endObject();
    std::puts(json.result().c_str());
}

void writeListing(const Request& request, const OptimizerResult& result, const Shown& shown) {
    const std::vector<NamedValue> summary = {
        {"inventory", slotList(result.inventory)},
        {"price", std::to_string(result.price)},
        {"goal", request.goalText},
        {"value", valueText(result.value)},
        {"proven", result.proven ? "true" : "false"},
        {"evaluations", std::to_string(result.evaluations)},
    };
    std::fputs(
        (AlignedListing(summary) + "\n" + StatsListing(shown.hero, shown.evaluation.items)).c_str(),
        stdout);
}

int optimize(const Arguments& args) {
    const std::optional<Request> parsed = parse(args);
    if (!parsed) return 0;
    const Request& request = *parsed;
    CliData gameData(request.dataDirectory);
    const CHero loaded = gameData.loadHero(request.heroSN);
    OptimizerRequest search = request.search;
    search.offered = gameData.offeredItems();

    const BuildEvaluator evaluator(OpenedGameRecords(), HeroBaseOf(loaded), request.level,
                                   request.extras);
    OptimizerResult result;
    try {
        result = OptimizeBuild(evaluator, search, terminalProgress());
    } catch (const OptimizerError& e) {
        throw UsageError(e.what());
    }
    const Build build{.heroSN = request.heroSN,
                      .level = request.level,
                      .slots = result.inventory,
                      .extras = request.extras};
    const Evaluation evaluation = gameData.evaluate(build);
    const Shown shown{HeroShowing(loaded, build, evaluation), evaluation};
    if (request.json)
        writeJson(request, result, shown);
    else
        writeListing(request, result, shown);
    return 0;
}

}  // namespace

int RunOptimize(const Arguments& args) {
    return RunReportingFailures("optimize", optimize, args);
}
