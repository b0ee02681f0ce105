// vexlo-cli plan: what to buy first as the gold comes in.

#include <cstdio>

#include "model/optimizer/PurchasePlan.h"
#include "tools/CliArguments.h"
#include "tools/SearchOptions.h"
#include "tools/TableText.h"

namespace {

// checkpoints holds the gold already spent at each step, in rising order as ParseGoldList returns
// them.
struct Request {
    SearchOptions options;
    std::string goalText;
    std::vector<std::int64_t> checkpoints;
    bool json = false;
    bool total = false;  // the sum over the checkpoints, not each in turn
};

std::optional<Request> parse(const Arguments& args) {
    CommandLine line(
        "vexlo-cli plan",
        "--hero SN --level L --goal GOAL --checkpoints a,b,... [--extra S,A,I,ARM,PCT,DMG] "
        "[--keep a,b,...] [--exclude a,b,...] [--min FIGURE=V]... [--max FIGURE=V]... "
        "[--total] [--data DIR] [--json]",
        "Plans the buying as the gold comes in: one inventory per checkpoint (the gold spent "
        "by then), each holding the one before it, since nothing is sold. The goal is served "
        "in order: the first checkpoint's inventory is the best for its gold, each later one "
        "the best for its gold among those holding the one before (ties go to the cheaper); "
        "each step is proven. With --total the plan maximises the sum of the goal's values over "
        "the checkpoints instead, proven as a whole.");
    AddSearchOptions(line);
    line.addOption("goal", "GOAL", "the figure to maximise, or a weighted sum of figures");
    // ParseGoldList accepts either a comma list or the FIRST:LAST:STEP form shown here.
    line.addOption("checkpoints", "a,b,...",
                   "the gold spent by each step, rising (or FIRST:LAST:STEP)");
    line.addFlag("total", "maximise the sum of the goal over the checkpoints");
    line.addFlag("json", "print one JSON object instead of a listing");
    if (!line.parse(args)) return std::nullopt;
    const std::optional<std::string> goal = line.value("goal");
    const std::optional<std::string> checkpoints = line.value("checkpoints");
    if (!goal || !checkpoints) throw line.usageError();
    // Search options are read before the checkpoints, so hero and level errors come before
    // checkpoint errors.
    Request request{ReadSearchOptions(line), *goal, ParseGoldList(*checkpoints, "--checkpoints"),
                    line.isSet("json"), line.isSet("total")};
    request.options.request.goal = ParseGoalOption(*goal);
    return request;
}

// E.g. {12, 7} gives "12,7". A step that buys nothing shows "-", so its cell in the listing is
// never blank.
std::string boughtText(const std::vector<std::int32_t>& bought) {
    std::string text;
    for (std::int32_t sn : bought) text += (text.empty() ? "" : ",") + std::to_string(sn);
    return text.empty() ? "-" : text;
}

// The sum of the steps' values, where each has one.
std::optional<long double> totalOf(const std::vector<PlanStep>& plan) {
    // E.g. step values 10, 25 and 40 give 75. If any step has no value, the whole total is
    // nullopt, which ValueText prints as "undefined".
    long double sum = 0;
    for (const PlanStep& step : plan) {
        if (!step.best.value) return std::nullopt;
        sum += *step.best.value;
    }
    return sum;
}

void writeJson(const Request& request, const std::vector<PlanStep>& plan) {
    JsonWriter json;
    json.beginObject();
    json.key("goal");
    json.text(request.goalText);
    // The "total" key appears only with --total, the same rule the listing heading follows.
    if (request.total) {
        json.key("total");
        WriteValue(json, totalOf(plan));
    }
    json.key("steps");
    json.beginArray();
    for (const PlanStep& step : plan) {
        json.beginObject();
        json.key("checkpoint");
        json.integer(step.checkpoint);
        json.key("bought");
        json.beginArray();
        for (std::int32_t sn : step.bought) json.integer(sn);
        json.endArray();
        // Each step's best inventory, price and value are written as one ranked entry, followed by
        // that step's own proof.
        WriteRanked(json, {step.best.inventory, step.best.price, step.best.value});
        WriteProof(json, step.best.proven, step.best.evaluations);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    std::puts(json.result().c_str());
}

int plan(const Arguments& args) {
    const std::optional<Request> parsed = parse(args);
    if (!parsed) return 0;
    const Request& request = *parsed;
    SearchSession session(request.options);
    const std::vector<PlanStep> plan = Searching([&] {
        // Both planners take the same arguments, so the choice comes down to one function pointer.
        // --total selects the planner that optimises the sum.
        const auto planner = request.total ? PlanPurchasesForTotal : PlanPurchases;
        return planner(session.evaluator(), session.request(), request.checkpoints,
                       TerminalProgress());
    });
    if (request.json) {
        writeJson(request, plan);
        return 0;
    }
    TableRows rows;
    for (const PlanStep& step : plan) {
        rows.push_back({std::to_string(step.checkpoint), boughtText(step.bought),
                        ValueText(step.best.value), std::to_string(step.best.price),
                        ItemList(step.best.inventory, ","), step.best.proven ? "true" : "false"});
    }
    // Without --total the table has no heading line.
    const std::string heading =
        request.total ? "total " + ValueText(totalOf(plan)) : std::string();
    // Plan has no CSV form, so the CSV flag is always false.
    std::fputs(SearchTable(false, heading, {"checkpoint", "buy", "value", "price", "items", "proven"},
                           rows)
                   .c_str(),
               stdout);
    return 0;
}

}  // namespace

int RunPlan(const Arguments& args) {
    return RunReportingFailures("plan", plan, args);
}
