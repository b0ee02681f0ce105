/*
 * Implements the stats command, which parses its options into a Request, opens the game data and
 * prints a hero's figures for one build, for a run of levels, or for a file of build codes. parse
 * checks that exactly one of --hero, --build and --codes is given and that the flags combine.
 * printStats then evaluates each level through CliData and writes a listing, a step-by-step
 * breakdown, JSON records, or a table of the kMainFigures columns. A --build code overwrites the
 * request's hero, level, items and extras, so it is read after parsing and before the hero is
 * loaded. printCodes reads every line before printing any figure.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "model/Calculation.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/GameLimits.h"
#include "model/OpenedRecords.h"
#include "model/analysis/Breakdown.h"
#include "model/analysis/HeroList.h"
#include "model/builds/BuildCodeError.h"
#include "model/report/BreakdownOutput.h"
#include "model/report/RecordText.h"
#include "model/report/StatsJson.h"
#include "tools/BuildOptions.h"
#include "tools/CliArguments.h"
#include "tools/CliData.h"
#include "tools/Commands.h"
#include "tools/TableText.h"

namespace {

using GameLimits::kMinLevel;

// The live figures of a level table, by field name.
constexpr std::string_view kMainFigures[] = {
    "Level",
    "HP",
    "MP",
    "Strength",
    "Agility",
    "Intelligence",
    "BonusStrength",
    "BonusAgility",
    "BonusIntelligence",
    "DamageMin",
    "DamageMax",
    "DamageBonus",
    "BaseArmor",
    "BonusArmor",
    "TotalArmor",
    "AttackSpeed",
    "AttackInterval",
    "HpRegain",
    "MpRegain",
    "TotalMoveSpeed",
};

// How the figures are written: Json for --json, Csv for --csv, Listing when neither is given.
enum class Output { Listing, Json, Csv };

// The parsed command line. firstLevel equals lastLevel for a single level, and both stay kMinLevel
// when --level is absent.
struct Request {
    std::int32_t heroSN = 0;
    std::int32_t firstLevel = kMinLevel, lastLevel = kMinLevel;
    InventorySlots items{};
    Extras extras{};
    std::optional<std::string> buildCode;  // stands for hero, level, items and extras
    std::optional<std::string> codesFile;  // a code a line, each build on its own
    std::string dataDirectory;
    Output output = Output::Listing;
    // Set by --breakdown; parse allows it only with one level and never with --csv or --codes.
    bool breakdown = false;
};

// Nullopt when --help or --version has been answered.
std::optional<Request> parse(const Arguments& args) {
    CommandLine line("vexlo-cli stats",
                     "--hero SN [--level L|A-B] [--items a,b,...] [--extra S,A,I,ARM,PCT,DMG] "
                     "[--data DIR] [--json|--csv] [--breakdown] | --build CODE [--data DIR] "
                     "[--json|--csv] [--breakdown] | --codes FILE [--data DIR] --json",
                     "Computes a hero's statistics with items and extras; a level range prints "
                     "the growth level by level. --build takes a build code (vexlo-cli code) in "
                     "place of hero, level, items and extras; --codes takes a file of codes, one "
                     "a line, and prints each build's JSON on a line of its own.");
    AddHeroOption(line);
    line.addOption("level", "L|A-B", "a level from 1 to 25, or a range of levels (default: 1)");
    AddItemsOption(line);
    AddExtraOption(line);
    line.addOption("build", "CODE", "a build code: hero, level, items and extras in one");
    line.addOption("codes", "FILE", "a file of build codes, one a line (- for standard input)");
    AddDataOption(line);
    line.addFlag("json", "print JSON");
    line.addFlag("csv", "print the main figures as CSV");
    line.addFlag("breakdown",
                 "print every figure as the calculation forms it, step by step (one level; "
                 "with --json, the steps of each field)");
    if (!line.parse(args)) return std::nullopt;
    Request request;
    const std::optional<std::string> hero = line.value("hero");
    const std::optional<std::string> level = line.value("level");
    const std::optional<std::string> items = line.value("items");
    const std::optional<std::string> extras = line.value("extra");
    request.buildCode = line.value("build");
    request.codesFile = line.value("codes");
    request.dataDirectory = line.value("data").value_or(DefaultDataDirectory());
    const bool json = line.isSet("json");
    const bool csv = line.isSet("csv");
    request.breakdown = line.isSet("breakdown");
    // Each bool adds 0 or 1, so this counts the build sources given; --hero together with --build
    // gives 2 and a usage error, and none of the three gives 0.
    const int builds = hero.has_value() + request.buildCode.has_value() +
                       request.codesFile.has_value();
    if (!line.positional().empty() || builds != 1) throw line.usageError();
    // --codes needs --json and refuses --level, --items, --extra and --breakdown.
    if (request.codesFile && (level || items || extras || request.breakdown || !json))
        throw UsageError("--codes takes --json alone: each code holds its whole build");
    if (request.buildCode && (level || items || extras))
        throw UsageError("--build holds the level, items and extras already");
    if (json && csv) throw UsageError("--json and --csv exclude each other");
    if (request.breakdown && csv) throw UsageError("--breakdown and --csv exclude each other");
    // Both flags set was already rejected above, so at most one of json and csv holds here.
    request.output = json ? Output::Json : csv ? Output::Csv : Output::Listing;
    if (hero) request.heroSN = ParseInt32(*hero, "--hero");

    if (level) {
        // The search starts at index 1, so a first character of '-' goes to ParseLevel instead of
        // splitting the range. For "3-7" the dash is at 1, giving first "3" and last "7"; for "12"
        // it is npos, substr(0, npos) is the whole text and last equals first.
        const std::size_t dash = level->find('-', 1);
        request.firstLevel = ParseLevel(std::string_view(*level).substr(0, dash));
        request.lastLevel = dash == std::string::npos
                                ? request.firstLevel
                                : ParseLevel(std::string_view(*level).substr(dash + 1));
        // For example "7-3" is refused rather than printing nothing.
        if (request.lastLevel < request.firstLevel)
            throw UsageError("--level range runs backwards");
    }
    // Checked after the level is read because the default, kMinLevel to kMinLevel, is a single
    // level.
    if (request.breakdown && request.lastLevel != request.firstLevel)
        throw UsageError("--breakdown takes one level");
    if (items) request.items = ParseItems(*items);
    if (extras) request.extras = ParseExtras(*extras);
    return request;
}

// The name must be one of kHeroFields' names, since the find_if result is dereferenced directly;
// every kMainFigures entry is looked up this way.
const HeroField& heroField(std::string_view name) {
    return *std::find_if(kHeroFields.begin(), kHeroFields.end(),
                         [&](const HeroField& f) { return f.name == name; });
}

// The steps of the build, from the calculation itself.
std::vector<FieldBreakdown> breakdown(const Build& build) {
    // The steps come from the currently opened game records, not from CliData's evaluation.
    return BreakDown(OpenedGameRecords(), build);
}

// Header cells in kMainFigures order, matching the columns mainFigures builds.
std::vector<std::string> mainFigureNames() {
    return {std::begin(kMainFigures), std::end(kMainFigures)};
}

std::vector<std::string> mainFigures(const CHero& hero) {
    std::vector<std::string> row;
    // Column c holds the text of the field named kMainFigures[c].
    for (std::string_view name : kMainFigures) row.push_back(FieldText(hero, heroField(name)));
    return row;
}

// The code's build in place of the long options.
void takeBuild(Request& request, const Build& build) {
    request.heroSN = build.heroSN;
    // A build code fixes one level, so the range collapses to that level.
    request.firstLevel = request.lastLevel = build.level;
    request.items = build.slots;
    request.extras = build.extras;
}

// One JSON record a line, as `stats --build CODE --json` prints each: many
// builds in one run, for comparing another front end's figures in bulk.
int printCodes(const std::string& file, CliData& gameData) {
    // The stream is opened only for a named file; "-" reads standard input instead.
    std::ifstream opened;
    if (file != "-") {
        opened.open(file);
        if (!opened) throw UsageError("--codes: cannot read " + file);
    }
    std::istream& in = file == "-" ? std::cin : opened;
    // Every code read before the first figure is printed: a bad line prints
    // nothing but its one line.
    std::vector<Build> builds;
    // Every line, empty ones included, goes to ReadBuildCode.
    for (std::string code; std::getline(in, code);) {
        try {
            builds.push_back(ReadBuildCode(code, gameData));
        } catch (const BuildCodeError& e) {
            throw UsageError("--codes line " + std::to_string(builds.size() + 1) + ": " + e.what());
        }
    }
    for (const Build& build : builds) {
        // Each build is evaluated and its hero loaded on its own; nullptr leaves out breakdown
        // steps, and puts ends each record with a newline.
        const Evaluation evaluation = gameData.evaluate(build);
        JsonWriter json;
        WriteStatsRecord(json, HeroShowing(gameData.loadHero(build.heroSN), build, evaluation),
                         evaluation, nullptr);
        std::puts(json.result().c_str());
    }
    return 0;
}

int printStats(const Arguments& args) {
    std::optional<Request> parsed = parse(args);
    if (!parsed) return 0;
    Request& request = *parsed;
    CliData gameData(request.dataDirectory);
    // The codes path returns before any hero is loaded from the request.
    if (request.codesFile) return printCodes(*request.codesFile, gameData);
    // Done before loadHero so that the code's hero, not the default heroSN 0, is loaded.
    if (request.buildCode) takeBuild(request, ReadBuildCode(*request.buildCode, gameData));
    const CHero loaded = gameData.loadHero(request.heroSN);
    // build.level is set on each pass of the loop below.
    Build build{.heroSN = request.heroSN, .slots = request.items, .extras = request.extras};

    const bool range = request.lastLevel != request.firstLevel;
    JsonWriter json;
    std::vector<std::vector<std::string>> rows;
    std::string out;
    // Only a range wraps the JSON records in an array; a single level prints one object.
    if (range && request.output == Output::Json) json.beginArray();
    for (std::int32_t level = request.firstLevel; level <= request.lastLevel; ++level) {
        build.level = level;
        const Evaluation evaluation = gameData.evaluate(build);
        const CHero hero = HeroShowing(loaded, build, evaluation);
        // Each JSON record is written into the same writer. With --breakdown the steps are
        // computed, but parse has already limited it to one level.
        if (request.output == Output::Json) {
            const std::vector<FieldBreakdown> steps =
                request.breakdown ? breakdown(build) : std::vector<FieldBreakdown>{};
            WriteStatsRecord(json, hero, evaluation, request.breakdown ? &steps : nullptr);
        } else if (range || request.output == Output::Csv) {
            rows.push_back(mainFigures(hero));
        } else {
            // Reached only for a single-level listing, so the loop runs once and out is set once.
            out = request.breakdown ? BreakdownText(breakdown(build))
                                    : StatsListing(hero, evaluation.items);
        }
    }
    if (range && request.output == Output::Json) json.endArray();

    // JSON gets a final newline; CSV and a range listing become tables; a single listing is
    // already in out.
    if (request.output == Output::Json) {
        out = json.result() + "\n";
    } else if (request.output == Output::Csv) {
        out = CsvTable(mainFigureNames(), rows);
    } else if (range) {
        out = AlignedTable(mainFigureNames(), rows);
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}

}  // namespace

int RunStats(const Arguments& args) {
    return RunReportingFailures("stats", printStats, args);
}
