// vexlo-cli curve: the proven best value of a goal at each of many budgets.

#include <cstdio>

#include "model/optimizer/BudgetCurve.h"
#include "tools/CliArguments.h"
#include "tools/SearchOptions.h"
#include "tools/TableText.h"

namespace {

// Everything curve needs after parsing: the search options with the goal, the goal's text as
// written (echoed in the JSON), the budgets, and the output form.
struct Request {
    SearchOptions options;
    std::string goalText;
    std::vector<std::int64_t> budgets;
    SearchOutput output = SearchOutput::Listing;
};

// Returns nullopt when parse returns false, and the command then ends with code 0; a missing
// --goal or --budgets is a usage error.
std::optional<Request> parse(const Arguments& args) {
    CommandLine line("vexlo-cli curve",
                     "--hero SN --level L --goal GOAL --budgets FIRST:LAST:STEP|a,b,... "
                     "[--extra S,A,I,ARM,PCT,DMG] [--keep a,b,...] [--exclude a,b,...] "
                     "[--min FIGURE=V]... [--max FIGURE=V]... [--data DIR] [--json|--csv]",
                     "Finds the best inventory for the goal at each budget, the one optimize "
                     "finds, all in one search, and proves each: what more gold buys.");
    AddSearchOptions(line);
    line.addOption("goal", "GOAL", "the figure to maximise, or a weighted sum of figures");
    line.addOption("budgets", "FIRST:LAST:STEP|a,b,...", "the budgets, such as 0:20000:500");
    line.addFlag("json", "print one JSON object instead of a listing");
    line.addFlag("csv", "print the points as CSV");
    if (!line.parse(args)) return std::nullopt;
    const std::optional<std::string> goal = line.value("goal");
    const std::optional<std::string> budgets = line.value("budgets");
    if (!goal || !budgets) throw line.usageError();
    // A braced initialiser evaluates its elements left to right, so the search options are read
    // before the budgets and the output form. The goal is parsed afterwards and set into the
    // request, replacing whatever goal ReadSearchOptions left there.
    Request request{ReadSearchOptions(line), *goal, ParseGoldList(*budgets, "--budgets"),
                    ReadSearchOutput(line)};
    request.options.request.goal = ParseGoalOption(*goal);
    return request;
}

void writeJson(const Request& request, const CurveResult& curve) {
    JsonWriter json;
    json.beginObject();
    json.key("goal");
    json.text(request.goalText);
    // The proof fields sit at the top level beside "goal", before the array of points.
    WriteProof(json, curve.proven, curve.evaluations);
    json.key("points");
    json.beginArray();
    for (const CurvePoint& point : curve.points) {
        json.beginObject();
        json.key("budget");
        json.integer(point.budget);
        json.key("found");
        json.boolean(point.found);
        // The best inventory's fields are written even when found is false.
        WriteRanked(json, point.best);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    std::puts(json.result().c_str());
}

int curve(const Arguments& args) {
    const std::optional<Request> parsed = parse(args);
    if (!parsed) return 0;
    const Request& request = *parsed;
    SearchSession session(request.options);
    // All budgets are answered by one BestValueCurve call, not by one search per budget, and
    // progress is reported to the terminal while it runs.
    const CurveResult curve = Searching([&] {
        return BestValueCurve(session.evaluator(), session.request(), request.budgets,
                              TerminalProgress());
    });
    if (request.output == SearchOutput::Json) {
        writeJson(request, curve);
        return 0;
    }
    const bool csv = request.output == SearchOutput::Csv;
    TableRows rows;
    for (const CurvePoint& point : curve.points) {
        // One row per budget: a budget with nothing found shows "none" as its value, while its
        // price and items come from point.best as they stand.
        rows.push_back({std::to_string(point.budget),
                        point.found ? ValueText(point.best.value) : "none",
                        std::to_string(point.best.price),
                        ItemList(point.best.inventory, csv ? " " : ",")});
    }
    // SearchTable receives the proof line, the header and the rows, and the csv flag chooses
    // between CSV and the listing.
    std::fputs(SearchTable(csv, ProofText(curve.proven, curve.evaluations),
                           {"budget", "value", "price", "items"}, rows)
                   .c_str(),
               stdout);
    return 0;
}

}  // namespace

int RunCurve(const Arguments& args) {
    return RunReportingFailures("curve", curve, args);
}
