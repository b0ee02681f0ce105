// The C interface of the WebAssembly core, which vexlo-core-api.mjs wraps.
// Every function answers a JSON text that stays valid until the next call.
// Numbers come in as JavaScript numbers (doubles): one that is not a whole
// number in the model's range becomes a value the model refuses, never a
// wrapped one; lists come in as arrays of doubles, texts as UTF-8.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "model/bundle/BundleError.h"
#include "model/bundle/BundleLoad.h"
#include "wasm/CoreApi.h"

namespace {

std::unique_ptr<CoreApi> g_core;
std::string g_answer;

const char* answer(std::string text) {
    g_answer = std::move(text);
    return g_answer.c_str();
}

// The open core's answer; before a bundle is open every call answers an
// error.
template <typename Call>
const char* withCore(Call call) {
    if (!g_core) return answer(R"({"error":"no data bundle is open"})");
    return answer(call(*g_core));
}

bool isWhole(double value, double least, double most) {
    return std::isfinite(value) && std::trunc(value) == value && value >= least && value <= most;
}

// A whole 32-bit number, or `refused`: a value out of the model's range for
// that argument, so that the model's own refusal answers it.
std::int32_t int32Or(double value, std::int32_t refused) {
    constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    return isWhole(value, kLeast, kMost) ? static_cast<std::int32_t>(value) : refused;
}

// An extra as the session takes one, wider than the build holds: a number
// beyond it stands for any value the session refuses as out of range.
std::int64_t wideExtra(double value) {
    constexpr double kBeyond = 0x1p62;
    return isWhole(value, -kBeyond, kBeyond) ? static_cast<std::int64_t>(value)
                                             : std::numeric_limits<std::int64_t>::max();
}

// Refused values: no hero or item has a negative serial number, no level is 0.
constexpr std::int32_t kNoSN = -1;
constexpr std::int32_t kNoLevel = 0;

Build buildOf(double hero, double level, const double* items, const double* extras) {
    Build build{.heroSN = int32Or(hero, kNoSN), .level = int32Or(level, kNoLevel)};
    for (std::size_t k = 0; k < build.slots.size(); ++k) build.slots[k] = int32Or(items[k], kNoSN);
    for (std::size_t k = 0; k < build.extras.size(); ++k)
        build.extras[k] = int32Or(extras[k], 0);
    return build;
}

Session::WideExtras wideExtras(const double* extras) {
    Session::WideExtras wide;
    for (std::size_t k = 0; k < wide.size(); ++k) wide[k] = wideExtra(extras[k]);
    return wide;
}

bool fitsBuild(const Session::WideExtras& extras) {
    for (const std::int64_t extra : extras)
        if (extra < std::numeric_limits<std::int32_t>::min() ||
            extra > std::numeric_limits<std::int32_t>::max())
            return false;
    return true;
}

std::vector<std::string> lines(const char* text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) all.push_back(line);
    return all;
}

std::vector<std::int32_t> serialNumbers(const double* values, int count) {
    std::vector<std::int32_t> numbers;
    for (int k = 0; k < count; ++k) numbers.push_back(int32Or(values[k], kNoSN));
    return numbers;
}

}  // namespace

extern "C" {

const char* vexlo_open(const char* bytes, int size) {
    try {
        g_core = std::make_unique<CoreApi>(
            LoadBundle(std::string_view(bytes, static_cast<std::size_t>(size))));
        return answer(CoreApi::answer(CommandResult::done()));
    } catch (const BundleError& e) {
        g_core.reset();
        return answer(CoreApi::answer(CommandResult::refused(e.what())));
    }
}

const char* vexlo_records() {
    return withCore([](CoreApi& core) { return core.records(); });
}

const char* vexlo_hero(double heroSN) {
    return withCore([&](CoreApi& core) { return core.hero(int32Or(heroSN, kNoSN)); });
}

const char* vexlo_state() {
    return withCore([](CoreApi& core) { return core.state(); });
}

const char* vexlo_stats(double hero, double level, const double* items, const double* extras) {
    return withCore(
        [&](CoreApi& core) { return core.stats(buildOf(hero, level, items, extras)); });
}

const char* vexlo_open_first_selection(double seed) {
    constexpr double kMost = std::numeric_limits<std::uint32_t>::max();
    const auto whole = static_cast<std::uint32_t>(isWhole(seed, 0, kMost) ? seed : 0);
    return withCore(
        [&](CoreApi& core) { return CoreApi::answer(core.openFirstSelection(whole)); });
}

const char* vexlo_select_tavern(double tavern) {
    return withCore([&](CoreApi& core) {
        return CoreApi::answer(core.session().selectTavern(int32Or(tavern, 0)));
    });
}

const char* vexlo_select_hero(double heroSN) {
    return withCore([&](CoreApi& core) {
        return CoreApi::answer(core.session().selectHero(int32Or(heroSN, kNoSN)));
    });
}

const char* vexlo_set_level(double level) {
    return withCore([&](CoreApi& core) {
        return CoreApi::answer(core.session().setLevel(int32Or(level, kNoLevel)));
    });
}

const char* vexlo_step_level(double steps) {
    // Stepping stops at the first and the last level, so any count beyond
    // the levels moves as far as the largest does.
    constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
    const double whole = std::isnan(steps) ? 0 : std::trunc(std::clamp(steps, -kLargest, kLargest));
    return withCore([&](CoreApi& core) {
        return CoreApi::answer(core.session().stepLevel(static_cast<std::int32_t>(whole)));
    });
}

const char* vexlo_open_shop(double shop) {
    return withCore(
        [&](CoreApi& core) { return CoreApi::answer(core.session().openShop(int32Or(shop, 0))); });
}

const char* vexlo_buy(double shop, double place) {
    return withCore([&](CoreApi& core) {
        return CoreApi::answer(core.session().buy(int32Or(shop, 0), int32Or(place, 0)));
    });
}

const char* vexlo_sell(double slot) {
    return withCore(
        [&](CoreApi& core) { return CoreApi::answer(core.session().sell(int32Or(slot, 0))); });
}

const char* vexlo_set_extras(const double* extras) {
    return withCore([&](CoreApi& core) {
        return CoreApi::answer(core.session().setExtras(wideExtras(extras)));
    });
}

const char* vexlo_apply(double hero, double level, const double* items, const double* extras) {
    return withCore([&](CoreApi& core) {
        // Extras beyond the build's range: the session's refusal of them,
        // which changes nothing.
        const Session::WideExtras wide = wideExtras(extras);
        if (!fitsBuild(wide)) return CoreApi::answer(core.session().setExtras(wide));
        return CoreApi::answer(core.session().apply(buildOf(hero, level, items, extras)));
    });
}

const char* vexlo_undo() {
    return withCore([](CoreApi& core) { return CoreApi::answer(core.session().undo()); });
}

const char* vexlo_redo() {
    return withCore([](CoreApi& core) { return CoreApi::answer(core.session().redo()); });
}

const char* vexlo_breakdown() {
    return withCore([](CoreApi& core) { return core.breakdown(); });
}

const char* vexlo_growth() {
    return withCore([](CoreApi& core) { return core.growth(); });
}

const char* vexlo_ranking(const char* sortField) {
    return withCore([&](CoreApi& core) { return core.ranking(sortField); });
}

const char* vexlo_encode(double hero, double level, const double* items, const double* extras) {
    return withCore(
        [&](CoreApi& core) { return core.encode(buildOf(hero, level, items, extras)); });
}

const char* vexlo_decode(const char* code) {
    return withCore([&](CoreApi& core) { return core.decode(code); });
}

// atLeast and atMost: one "FIGURE=V" a line. hasSlots false: as many free
// slots as the kept items leave. progress: a function int(double share done)
// of the module's table, or 0; a non-zero answer stops the search.
const char* vexlo_optimize(double budget, const char* goal, const char* atLeast, const char* atMost,
                           const double* keep, int keepCount, const double* exclude,
                           int excludeCount, int hasSlots, double slots, double top,
                           int (*progress)(double)) {
    // A budget that is not a whole number is refused as a negative one.
    constexpr double kMostGold = 0x1p62;
    const OptimizeOptions options{
        .budget = isWhole(budget, 0, kMostGold) ? static_cast<std::int64_t>(budget) : -1,
        .goal = goal,
        .atLeast = lines(atLeast),
        .atMost = lines(atMost),
        .keep = serialNumbers(keep, keepCount),
        .exclude = serialNumbers(exclude, excludeCount),
        .freeSlots = hasSlots ? std::optional<std::int32_t>(int32Or(slots, -1)) : std::nullopt,
        .top = int32Or(top, 0)};
    OptimizerProgress watch;
    if (progress != nullptr) watch = [progress](double done) { return progress(done) == 0; };
    return withCore([&](CoreApi& core) { return core.optimize(options, watch); });
}

}  // extern "C"
