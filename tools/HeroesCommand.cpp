// vexlo-cli heroes: every hero the taverns offer, side by side, with the
// same level, items and extras; the analysis window's hero list on the
// command line.

#include <algorithm>
#include <cstdio>

#include "app/CommandLine.h"
#include "model/OpenedRecords.h"
#include "model/analysis/Figures.h"
#include "model/analysis/HeroList.h"
#include "model/report/HeroRanking.h"
#include "tools/BuildOptions.h"
#include "tools/CliArguments.h"
#include "tools/CliData.h"
#include "tools/Commands.h"

namespace {

// Listing aligns columns, Csv joins them with commas, and Json hands the ranked rows to
// HeroRankingJson.
enum class Output { Listing, Json, Csv };

struct Request {
    Build build;
    std::optional<std::size_t> sortColumn;  // in kFigureColumns; none: serial numbers
    std::string dataDirectory;
    Output output = Output::Listing;
};

// These four names head the cells that cells() puts first, in the same order. "Primary" sits over
// HeroQuality and "Tavern" over the listed hero's tavern number.
const char* const kFixedHeader[] = {"HeroSN", "HeroName", "Tavern", "Primary"};

// Gives "HeroSN" followed by each figure column key, comma-separated. It is used both in the
// --sort help and in its error message.
std::string sortKeys() {
    std::string keys = "HeroSN";
    for (const FigureColumn& column : kFigureColumns) keys += std::string(", ") + column.key;
    return keys;
}

std::optional<Request> parse(const Arguments& args) {
    CommandLine line("vexlo-cli heroes",
                     "[--level L] [--items a,b,...] [--extra S,A,I,ARM,PCT,DMG] [--sort FIELD] "
                     "[--data DIR] [--json|--csv]",
                     "Lists every hero the taverns offer with the same level, items and extras, "
                     "one row each, with the figures of the analysis window.");
    line.addOption("level", "L", "a level from 1 to 25 (default: 1)");
    AddItemsOption(line);
    AddExtraOption(line);
    line.addOption("sort", "FIELD",
                   "highest first by one of " + sortKeys() + " (default: HeroSN, rising)");
    AddDataOption(line);
    line.addFlag("json", "print JSON: the hero fields as stats prints them, and derived");
    line.addFlag("csv", "print the table as CSV");
    if (!line.parse(args)) return std::nullopt;
    if (!line.positional().empty()) throw line.usageError();
    const bool json = line.isSet("json");
    const bool csv = line.isSet("csv");
    // The two flags would pick different outputs, so giving both is refused rather than letting
    // one win.
    if (json && csv) throw UsageError("--json and --csv exclude each other");

    Request request;
    request.output = json ? Output::Json : csv ? Output::Csv : Output::Listing;
    request.dataDirectory = line.value("data").value_or(DefaultDataDirectory());
    // Each option overwrites its Build field only when given. Otherwise the Build's own defaults
    // stand.
    if (const auto level = line.value("level")) request.build.level = ParseLevel(*level);
    if (const auto items = line.value("items")) request.build.slots = ParseItems(*items);
    if (const auto extras = line.value("extra")) request.build.extras = ParseExtras(*extras);
    // --sort HeroSN, like no --sort, leaves sortColumn empty, which keeps rising serial-number
    // order. Any other text must be a figure column key, or it is a usage error.
    if (const auto sort = line.value("sort"); sort && *sort != "HeroSN") {
        request.sortColumn = FigureColumnIndex(*sort);
        if (!request.sortColumn) throw UsageError("--sort takes one of " + sortKeys());
    }
    return request;
}

// row.hero points at the listed hero, and that hero's own hero member points at the record. The
// figure cells follow in row.figures order, which has to line up with kFigureColumns in header().
std::vector<std::string> cells(const RankedHero& row) {
    const ListedHero& hero = *row.hero;
    std::vector<std::string> cells = {std::to_string(hero.hero->HeroSN), hero.hero->HeroName,
                                      std::to_string(hero.tavern),
                                      std::to_string(hero.hero->HeroQuality)};
    for (const FigureCell& cell : row.figures) cells.push_back(cell.text);
    return cells;
}

std::vector<std::string> header() {
    std::vector<std::string> names(std::begin(kFixedHeader), std::end(kFixedHeader));
    for (const FigureColumn& column : kFigureColumns) names.emplace_back(column.key);
    return names;
}

// Cells are joined with commas exactly as they are, with no quoting. The first cell of each line
// has no leading comma.
std::string csvOf(const std::vector<std::vector<std::string>>& lines) {
    std::string out;
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c) out += (c == 0 ? "" : ",") + line[c];
        out += "\n";
    }
    return out;
}

// Columns right-aligned under their names, counting characters, not bytes.
std::string tableOf(const std::vector<std::vector<std::string>>& lines) {
    const auto width = [](const std::string& text) {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte "é"
        // has width 1.
        return std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    // Widths are sized from the header line, so no row may have more cells than the header.
    std::vector<long> widths(lines.front().size(), 0);
    for (const auto& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], width(line[c]));
    std::string out;
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c)
            out += std::string(widths[c] - width(line[c]) + (c == 0 ? 0 : 2), ' ') + line[c];
        out += "\n";
    }
    return out;
}

int listHeroes(const Arguments& args) {
    const std::optional<Request> parsed = parse(args);
    if (!parsed) return 0;
    const Request& request = *parsed;
    CliData gameData(request.dataDirectory);
    // The records must be opened after gameData exists, since evaluation reads from them.
    const GameRecords records = OpenedGameRecords();
    // Items that do not sum fail every hero alike: the command fails, where a
    // hero whose row does not load only leaves its own row empty.
    gameData.sumItems(request.build.slots);
    const std::vector<ListedHero> listed = EvaluateAllHeroes(records, request.build);

    // With no sortColumn the rows keep serial-number order. Otherwise they are sorted highest
    // first by that figure column.
    const std::vector<RankedHero> rows = RankHeroes(listed, request.sortColumn);

    std::string out;
    if (request.output == Output::Json) {
        out = HeroRankingJson(rows, request.build);
    } else {
        std::vector<std::vector<std::string>> lines = {header()};
        for (const RankedHero& row : rows) lines.push_back(cells(row));
        out = request.output == Output::Csv ? csvOf(lines) : tableOf(lines);
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}

}  // namespace

int RunHeroes(const Arguments& args) {
    return RunReportingFailures("heroes", listHeroes, args);
}
