#pragma once

// The WebAssembly core's one adapter over the model: a session over a data
// bundle's records, its commands and queries answered as JSON texts. No rule,
// formula or user text is written here; every figure, text and refusal comes
// from the model, and the JSON that vexlo-cli also prints comes from the same
// writers (model/report), byte for byte.
//
// Answers:
//   a command       {"ok":true} or {"ok":false,"refusal":"<the model's text>"}
//   a query         its JSON, or {"error":"<the model's text>"} where the
//                   build cannot answer it (no hero, a failed evaluation, an
//                   option the optimizer refuses)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Build.h"
#include "model/bundle/BundleLoad.h"
#include "model/optimizer/BuildOptimizer.h"
#include "model/session/Session.h"

// What optimize() takes besides the session's hero, level and extras: the
// options of `vexlo-cli optimize` with their texts as the command line reads
// them ("dps=1,ehp=0.05" for the goal, "hp=1500" for a limit).
struct OptimizeOptions {
    std::int64_t budget = 0;
    std::string goal{};
    std::vector<std::string> atLeast{};  // --min FIGURE=V
    std::vector<std::string> atMost{};  // --max FIGURE=V
    std::vector<std::int32_t> keep{};
    std::vector<std::int32_t> exclude{};
    std::optional<std::int32_t> freeSlots{};
    std::int32_t top = 1;
};

class CoreApi {
public:
    explicit CoreApi(const LoadedBundle& bundle);

    // The taverns and shops with their names, heroes and items in their
    // places: names, titles, prices, pictures and the items' tooltips.
    std::string records() const;
    // A hero's database values as `vexlo-cli hero --json` prints them.
    std::string hero(std::int32_t heroSN) const;
    // The session as it is now: tavern, shop, build, undo and redo, its code,
    // the figures as `vexlo-cli stats --json` prints them, the statistics
    // area's texts, and why the figures are missing when they are.
    std::string state() const;
    // `vexlo-cli stats --json` for any build, the session untouched.
    std::string stats(const Build& build) const;

    Session& session() { return m_session; }
    // The tavern, portrait and shop that the desktop window's start-up opens
    // on, drawn by the model from a seed, so that the page is never first
    // shown empty either. The same seed opens the same hero natively and in
    // the browser.
    CommandResult openFirstSelection(std::uint32_t seed);
    static std::string answer(const CommandResult& result);

    // `vexlo-cli stats --breakdown --json`, `stats --level 1-25 --json` and
    // `heroes --json [--sort FIELD]` for the session's build (an empty sort
    // field lists by serial number), without the closing line break.
    std::string breakdown() const;
    std::string growth() const;
    std::string ranking(std::string_view sortField) const;

    // {"ok":true,"code":"VX1-…"}, the code of the desktop's Ctrl+Shift+C
    // and `vexlo-cli code`, or {"ok":false,"refusal":…} for a build that the
    // code would not bring back here (decode() refuses it).
    std::string encode(const Build& build) const;
    // {"ok":true,"build":{…},"otherData":bool[,"notice":text]} or
    // {"ok":false,"refusal":<the desktop's text>}.
    std::string decode(std::string_view code) const;

    // `vexlo-cli optimize --json` for the session's hero, level and extras;
    // progress may stop the search (the answer then says "cancelled").
    std::string optimize(const OptimizeOptions& options, const OptimizerProgress& progress) const;

private:
    std::string codeOf(const Build& build) const;

    SessionRecords m_records;
    DataTable m_items;  // ItemData, for the items' English names and tooltips
    std::uint32_t m_fingerprint;
    Session m_session;
};
