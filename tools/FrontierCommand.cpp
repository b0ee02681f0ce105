// vexlo-cli frontier: every inventory that no other beats on two figures at
// once, within a budget, proven complete.

#include <cstdio>

#include "model/optimizer/Frontier.h"
#include "tools/CliArguments.h"
#include "tools/SearchOptions.h"
#include "tools/TableText.h"

namespace {

using Output = SearchOutput;

// parse always overwrites x and y from the required --x and --y, so the dps/ehp defaults matter
// only for a default-constructed Request.
struct Request {
    SearchOptions options;
    Figure x = Figure::kDps, y = Figure::kEhp;
    Output output = Output::Listing;
};

// The what argument names the option in the error message, e.g. "--x: unknown figure 'foo'".
Figure figureOption(const std::string& text, const std::string& what) {
    const std::optional<Figure> figure = FigureNamed(text);
    if (!figure) {
        throw UsageError(what + ": unknown figure '" + text +
                         "'; figures are the goal names, such as dps or ehp");
    }
    return *figure;
}

// Returns nullopt once --help or --version has been answered. Missing --budget, --x or --y throws
// the usage error.
std::optional<Request> parse(const Arguments& args) {
    CommandLine line("vexlo-cli frontier",
                     "--hero SN --level L --budget GOLD --x FIGURE --y FIGURE "
                     "[--extra S,A,I,ARM,PCT,DMG] [--keep a,b,...] [--exclude a,b,...] "
                     "[--min FIGURE=V]... [--max FIGURE=V]... [--data DIR] [--json|--csv]",
                     "Lists every inventory within the budget that no other inventory matches "
                     "on both figures and beats on one (the Pareto frontier), best x first, "
                     "and proves the list complete. Each figure counts in its sense (a shorter "
                     "attack interval is better); of inventories equal on both, the cheapest "
                     "stands for them.");
    AddSearchOptions(line);
    line.addOption("budget", "GOLD", "the most the items may cost together");
    line.addOption("x", "FIGURE", "the first figure, such as dps");
    line.addOption("y", "FIGURE", "the second figure, such as ehp");
    line.addFlag("json", "print one JSON object instead of a listing");
    line.addFlag("csv", "print the points as CSV");
    if (!line.parse(args)) return std::nullopt;
    const std::optional<std::string> budget = line.value("budget");
    const std::optional<std::string> x = line.value("x");
    const std::optional<std::string> y = line.value("y");
    if (!budget || !x || !y) throw line.usageError();
    // A braced list is evaluated left to right, so hero, level and limit errors from
    // ReadSearchOptions come before figure errors, and those come before the --json/--csv
    // conflict.
    Request request{ReadSearchOptions(line), figureOption(*x, "--x"), figureOption(*y, "--y"),
                    ReadSearchOutput(line)};
    // Naming one figure twice, e.g. --x dps --y dps, is refused: a frontier needs two axes.
    if (request.x == request.y) throw UsageError("--x and --y must name two different figures");
    // The budget must be set after ReadSearchOptions has filled options.request, or that copy
    // would overwrite it. ParseGold rejects negative amounts.
    request.options.request.budget = ParseGold(*budget, "--budget");
    return request;
}

// Each point's figure keys are the figure names themselves. With --x dps --y ehp, a point carries
// "dps" and "ehp" beside "price" and the inventory.
void writeJson(const Request& request, const FrontierResult& frontier) {
    JsonWriter json;
    json.beginObject();
    json.key("x");
    json.text(FigureName(request.x));
    json.key("y");
    json.text(FigureName(request.y));
    WriteProof(json, frontier.proven, frontier.evaluations);
    json.key("points");
    json.beginArray();
    for (const FrontierPoint& p : frontier.points) {
        json.beginObject();
        WriteInventory(json, p.inventory);
        json.key("price");
        json.integer(p.price);
        json.key(FigureName(request.x));
        WriteValue(json, p.x);
        json.key(FigureName(request.y));
        WriteValue(json, p.y);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    std::puts(json.result().c_str());
}

int frontier(const Arguments& args) {
    const std::optional<Request> parsed = parse(args);
    if (!parsed) return 0;
    const Request& request = *parsed;
    // The session loads the data tree and the hero. It must outlive the search, because the
    // evaluator and the request passed to FindFrontier belong to it.
    SearchSession session(request.options);
    const FrontierResult result = Searching([&] {
        return FindFrontier(session.evaluator(), session.request(), request.x, request.y,
                            TerminalProgress());
    });
    // JSON output returns before the table is built. Listing and CSV share the rows below and
    // differ only in the item separator and the SearchTable flag.
    if (request.output == Output::Json) {
        writeJson(request, result);
        return 0;
    }
    const std::vector<std::string> header = {std::string(FigureName(request.x)),
                                             std::string(FigureName(request.y)), "price", "items"};
    TableRows rows;
    for (const FrontierPoint& p : result.points) {
        // A space between items keeps the CSV cell whole.
        rows.push_back({ValueText(p.x), ValueText(p.y), std::to_string(p.price),
                        ItemList(p.inventory, request.output == Output::Csv ? " " : ",")});
    }
    // E.g. a three-point result gives "3 points, " followed by the proof text built from proven
    // and the evaluation count.
    const std::string heading = std::to_string(result.points.size()) + " points, " +
                                ProofText(result.proven, result.evaluations);
    // The first argument selects CSV. Otherwise the same heading, header and rows form the
    // listing.
    std::fputs(SearchTable(request.output == Output::Csv, heading, header, rows).c_str(), stdout);
    return 0;
}

}  // namespace

int RunFrontier(const Arguments& args) {
    return RunReportingFailures("frontier", frontier, args);
}
