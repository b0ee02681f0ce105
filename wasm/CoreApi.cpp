/*
 * Answers the core's commands and queries as JSON texts, each built with a JsonWriter of its own.
 * The constructor keeps the bundle's records and item table and computes, once, a fingerprint of
 * the heroes and items; every build code carries it and decode compares it. State, breakdown,
 * growth, ranking and optimize work on the session's build, while stats and encode take a build
 * given to them. Evaluations go through figuresOf, which reduces a failed one to its first
 * recorded message. Queries that cannot answer return errorJson's {"error":…}, and commands and
 * code refusals return answer's {"ok":…} shape.
 */
#include "wasm/CoreApi.h"

#include <random>
#include <utility>

#include "data/ColumnName.h"
#include "data/DataError.h"
#include "data/DataPaths.h"
#include "model/FailureSink.h"
#include "model/FirstSelection.h"
#include "model/GameLimits.h"
#include "model/HeroBase.h"
#include "model/ListingHints.h"
#include "model/Messages.h"
#include "model/RecordFields.h"
#include "model/StatsAreaText.h"
#include "model/StorefrontNames.h"
#include "model/analysis/Breakdown.h"
#include "model/analysis/HeroList.h"
#include "model/builds/BuildCheck.h"
#include "model/builds/BuildCode.h"
#include "model/builds/BuildCodeError.h"
#include "model/builds/BuildCodeTexts.h"
#include "model/builds/DataFingerprint.h"
#include "model/optimizer/OptimizerGoal.h"
#include "model/report/HeroRanking.h"
#include "model/report/JsonWriter.h"
#include "model/report/OptimizerJson.h"
#include "model/report/RecordText.h"
#include "model/report/StatsJson.h"

namespace {

// The single-key object that every query returns when it cannot answer.
std::string errorJson(std::string_view text) {
    JsonWriter json;
    json.beginObject();
    json.key("error");
    json.text(text);
    json.endObject();
    return json.result();
}

// Writes each element of numbers in order as a JSON integer, e.g. a build's slots or extras; an
// empty range gives [].
void writeNumbers(JsonWriter& json, std::string_view key, const auto& numbers) {
    json.key(key);
    json.beginArray();
    for (const auto number : numbers) json.integer(number);
    json.endArray();
}

// The one build shape used by state and decode, so the session's build and a decoded build read
// the same way.
void writeBuild(JsonWriter& json, const Build& build) {
    json.beginObject();
    json.key("hero");
    json.integer(build.heroSN);
    json.key("level");
    json.integer(build.level);
    writeNumbers(json, "items", build.slots);
    writeNumbers(json, "extras", build.extras);
    json.endObject();
}

void writeText(JsonWriter& json, std::string_view key, std::string_view text) {
    json.key(key);
    json.text(text);
}

// A picture's path inside the Data tree ("Image/Item/12.jpg"), as the web
// page keeps the tree's pictures.
std::string inDataTree(const std::string& path) {
    // Drops everything up to and including the first slash. With no slash, find gives npos, and
    // npos + 1 wraps to 0, so the whole path is kept.
    return path.substr(path.find('/') + 1);
}

// A cell's text, or null where the item's row does not read it.
void writeCellOrNull(JsonWriter& json, std::string_view key, const auto& read) {
    json.key(key);
    // The key is written before read runs, so a DataError still leaves the key with a null value
    // and the object well formed. Other exceptions pass through.
    try {
        json.text(read());
    } catch (const DataError&) {
        json.null();
    }
}

void writeStatsArea(JsonWriter& json, const StatsAreaTexts& texts) {
    json.beginObject();
    writeText(json, "hp", texts.hp);
    writeText(json, "mp", texts.mp);
    writeText(json, "level", texts.level);
    writeText(json, "strength", texts.strength);
    writeText(json, "agility", texts.agility);
    writeText(json, "intelligence", texts.intelligence);
    writeText(json, "damage", texts.damage);
    writeText(json, "armor", texts.armor);
    writeText(json, "inventory", texts.inventory);
    writeText(json, "hpRegenTip", texts.hpRegenTip);
    writeText(json, "mpRegenTip", texts.mpRegenTip);
    writeText(json, "attackIntervalTip", texts.attackIntervalTip);
    writeText(json, "attackTip", texts.attackTip);
    writeText(json, "armorTip", texts.armorTip);
    // An absent tip is written as null rather than left out, so the key is always present.
    json.key("attributesTip");
    if (texts.attributesTip)
        json.text(*texts.attributesTip);
    else
        json.null();
    json.endObject();
}

// The build's figures, or the text of the first failure.
struct Figures {
    std::optional<Evaluation> evaluation;
    std::string failure;
};

// evaluate reports its failures to the sink. When it yields no evaluation, the first recorded
// message is kept, or the generic database-model text if nothing was recorded. On success, failure
// stays empty.
Figures figuresOf(const Session& session, const Build& build) {
    RecordingFailureSink failures;
    Figures figures{session.evaluate(build, failures), {}};
    if (!figures.evaluation)
        figures.failure =
            failures.failed() ? failures.messages.front() : Messages::kDatabaseModelError;
    return figures;
}

}  // namespace

// The fingerprint is taken once here from the bundle's heroes and items. Every code made by codeOf
// carries it, and decode compares against it.
CoreApi::CoreApi(const LoadedBundle& bundle)
    : m_records(bundle.records),
      m_items(bundle.content.items),
      m_fingerprint(DataFingerprint(bundle.content.heroes, bundle.content.items)),
      m_session(bundle.records) {}

std::string CoreApi::answer(const CommandResult& result) {
    JsonWriter json;
    json.beginObject();
    json.key("ok");
    // A refused result gives {"ok":false,"refusal":…}; an accepted one gives only {"ok":true}.
    json.boolean(static_cast<bool>(result));
    if (!result) writeText(json, "refusal", result.refusal());
    json.endObject();
    return json.result();
}

// The 32-bit seed fills the 64-bit engine. Each draw takes engine() modulo n, so for n = 8 it is 0
// to 7, the same on every platform for a given seed.
CommandResult CoreApi::openFirstSelection(std::uint32_t seed) {
    // The engine's own numbers rather than a standard distribution, whose
    // draws differ between standard libraries (emscripten's and the
    // desktop's): the bias of a remainder of 64 bits is far below notice.
    std::mt19937_64 engine(seed);
    const FirstSelection drawn = DrawFirstSelection(
        [&](int n) { return static_cast<int>(engine() % static_cast<std::uint64_t>(n)); });
    // Each step runs only if the one before succeeded, and the first refusal is what is returned.
    CommandResult result = m_session.selectTavern(drawn.pub);
    if (result) result = m_session.selectHeroAt(drawn.pub, drawn.portrait);
    if (result) result = m_session.openShop(drawn.shop);
    return result;
}

std::string CoreApi::records() const {
    const HeroRecords& heroes = m_records.game.heroes();
    JsonWriter json;
    json.beginObject();
    json.key("taverns");
    json.beginArray();
    // Taverns and places are walked in number order. An empty place is skipped, but "place" keeps
    // its number, so the arrays may have gaps.
    for (int tavern = 1; tavern <= GameLimits::kTaverns; ++tavern) {
        const TavernName& named = TavernNameOf(tavern);
        json.beginObject();
        json.key("tavern");
        json.integer(tavern);
        writeText(json, "name", named.name);
        writeText(json, "nameEn", named.nameEn);
        writeText(json, "hint", named.hint);
        writeText(json, "hintEn", named.hintEn);
        json.key("heroes");
        json.beginArray();
        for (int place = 1; place <= GameLimits::kPlaces; ++place) {
            const std::optional<std::int32_t> sn = m_session.heroAt(tavern, place);
            if (!sn) continue;
            const CHero& hero = heroes.find(*sn)->hero;
            json.beginObject();
            json.key("place");
            json.integer(place);
            json.key("sn");
            json.integer(*sn);
            writeText(json, "name", hero.HeroName);
            writeText(json, "nameEn", hero.HeroNameEn);
            writeText(json, "titleCn", hero.HeroTitleCN);
            writeText(json, "titleEn", hero.HeroTitleEn);
            json.key("quality");
            json.integer(hero.HeroQuality);
            writeText(json, "portrait", inDataTree(DataPaths::HeroPortrait(*sn)));
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.key("shops");
    json.beginArray();
    const auto& itemRows = m_items.keyRows();
    for (int shop = 1; shop <= GameLimits::kShops; ++shop) {
        const StorefrontName& named = ShopNameOf(shop);
        json.beginObject();
        json.key("shop");
        json.integer(shop);
        writeText(json, "name", named.name);
        writeText(json, "nameEn", named.nameEn);
        json.key("items");
        json.beginArray();
        for (int place = 1; place <= GameLimits::kPlaces; ++place) {
            const std::optional<std::int32_t> sn = m_session.itemAt(shop, place);
            if (!sn) continue;
            const ItemCatalogue::Item& item = *m_records.catalogue->find(*sn);
            const int row = itemRows.at(*sn);  // an offered item has its row
            const auto cell = [&](const char* column) {
                return m_items.value(row, ColumnName(column));
            };
            json.beginObject();
            json.key("place");
            json.integer(place);
            json.key("sn");
            json.integer(*sn);
            writeText(json, "name", item.name);
            // The English name comes from the item table's row rather than the catalogue, and it
            // is null where that cell does not read.
            writeCellOrNull(json, "nameEn", [&] { return cell("ItemNameEN").toText(); });
            json.key("price");
            json.integer(item.price);
            writeText(json, "picture", inDataTree(DataPaths::ItemPicture(*sn)));
            json.key("offered");
            // Always true here, since only places the session fills are listed.
            json.boolean(true);
            // The shop's tooltip, as the main window forms it.
            writeCellOrNull(json, "text", [&] {
                // A DataError from any of these six cells, or from forming the hint, makes the
                // whole text null.
                return ItemHint({cell("ItenNameCN"), cell("ItemSKey"), cell("ItemNameEN"),
                                 cell("ItemPrice"), cell("ItemFunction"), cell("ItemBuilt")});
            });
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.result();
}

std::string CoreApi::hero(std::int32_t heroSN) const {
    const HeroRecords::Entry* entry = m_records.game.heroes().find(heroSN);
    // An unknown serial names itself, e.g. 99 gives "no hero 99 in HeroData". An entry that did
    // not load completely gives the database-model text instead.
    if (entry == nullptr) return errorJson("no hero " + std::to_string(heroSN) + " in HeroData");
    if (!entry->complete) return errorJson(Messages::kDatabaseModelError);
    JsonWriter json;
    json.beginObject();
    WriteFields(json, entry->hero, LoadedHeroFields());
    json.endObject();
    return json.result();
}

std::string CoreApi::state() const {
    const Build& build = m_session.build();
    JsonWriter json;
    json.beginObject();
    json.key("tavern");
    json.integer(m_session.tavern());
    json.key("shop");
    json.integer(m_session.shop());
    json.key("build");
    writeBuild(json, build);
    json.key("canUndo");
    json.boolean(m_session.canUndo());
    json.key("canRedo");
    json.boolean(m_session.canRedo());
    json.key("code");
    // A serial of 0 means no hero is chosen, so there is no code and the key holds null.
    if (build.heroSN != 0)
        json.text(codeOf(build));
    else
        json.null();
    const HeroRecords::Entry* entry = m_records.game.heroes().find(build.heroSN);
    // Figures and texts need both the hero's entry and the session's stored evaluation; otherwise
    // both are null and "failures" lists why.
    if (entry != nullptr && m_session.evaluation()) {
        const Evaluation& evaluation = *m_session.evaluation();
        const CHero shown = HeroShowing(entry->hero, build, evaluation);
        json.key("stats");
        WriteStatsRecord(json, shown, evaluation, nullptr);
        json.key("texts");
        // The items' price total feeds the statistics area's texts.
        writeStatsArea(json, StatsAreaTextsOf(shown, evaluation.items.PriceTotal));
    } else {
        json.key("stats");
        json.null();
        json.key("texts");
        json.null();
    }
    json.key("failures");
    json.beginArray();
    for (const std::string& failure : m_session.evaluationFailures()) json.text(failure);
    json.endArray();
    json.endObject();
    return json.result();
}

std::string CoreApi::stats(const Build& build) const {
    const HeroRecords::Entry* entry = m_records.game.heroes().find(build.heroSN);
    // The given build is evaluated through the session, but the result is not stored there, so
    // state() is unchanged.
    const Figures figures = figuresOf(m_session, build);
    if (entry == nullptr || !figures.evaluation) return errorJson(figures.failure);
    JsonWriter json;
    WriteStatsRecord(json, HeroShowing(entry->hero, build, *figures.evaluation),
                     *figures.evaluation, nullptr);
    return json.result();
}

std::string CoreApi::breakdown() const {
    const Build& build = m_session.build();
    const HeroRecords::Entry* entry = m_records.game.heroes().find(build.heroSN);
    const Figures figures = figuresOf(m_session, build);
    if (entry == nullptr || !figures.evaluation) return errorJson(figures.failure);
    // Passing the steps is what makes WriteStatsRecord add each field's breakdown; the other
    // queries pass nullptr.
    const std::vector<FieldBreakdown> steps = BreakDown(m_records.game, build);
    JsonWriter json;
    WriteStatsRecord(json, HeroShowing(entry->hero, build, *figures.evaluation),
                     *figures.evaluation, &steps);
    return json.result();
}

std::string CoreApi::growth() const {
    // This local build is a copy, so stepping its level leaves the session's build as it was.
    Build build = m_session.build();
    const HeroRecords::Entry* entry = m_records.game.heroes().find(build.heroSN);
    JsonWriter json;
    json.beginArray();
    for (build.level = GameLimits::kMinLevel; build.level <= GameLimits::kMaxLevel; ++build.level) {
        const Figures figures = figuresOf(m_session, build);
        // The first level that fails discards the records written so far, and only that level's
        // error is returned.
        if (entry == nullptr || !figures.evaluation) return errorJson(figures.failure);
        WriteStatsRecord(json, HeroShowing(entry->hero, build, *figures.evaluation),
                         *figures.evaluation, nullptr);
    }
    json.endArray();
    return json.result();
}

std::string CoreApi::ranking(std::string_view sortField) const {
    std::optional<std::size_t> column;
    // An empty field or "HeroSN" leaves column empty, which lists by serial number. Any other name
    // must be a figure column.
    if (!sortField.empty() && sortField != "HeroSN") {
        column = FigureColumnIndex(sortField);
        if (!column) return errorJson("no figure " + std::string(sortField) + " to sort by");
    }
    const Build& build = m_session.build();
    // Items that do not sum fail every hero alike, as on the command line.
    RecordingFailureSink failures;
    try {
        // The items are summed once, before any hero. A bad item then gives one error instead of
        // the same failure for every hero.
        SumItems(m_records.game.items(), build.slots, failures);
    } catch (const DataError& e) {
        return errorJson(e.what());
    }
    if (failures.failed()) return errorJson(failures.messages.front());
    const std::vector<ListedHero> listed = EvaluateAllHeroes(m_records.game, build);
    std::string json = HeroRankingJson(RankHeroes(listed, column), build);
    // This removes the last character, which here is the closing line break that HeroRankingJson
    // appends for the command line.
    json.pop_back();  // the command line's closing line break
    return json;
}

std::string CoreApi::codeOf(const Build& build) const {
    // The code carries both the build and this bundle's fingerprint.
    return EncodeBuildCode({build, m_fingerprint});
}

std::string CoreApi::encode(const Build& build) const {
    const std::string code = codeOf(build);
    // The new code is decoded and checked as decode would check it. A build that decode would
    // refuse is therefore refused here with the same text.
    try {
        CheckOffered(DecodeBuildCode(code).build, m_records.game.heroes(), *m_records.catalogue);
    } catch (const BuildCodeError& e) {
        return answer(CommandResult::refused(BuildCodeTexts::Refusal(e)));
    }
    JsonWriter json;
    json.beginObject();
    json.key("ok");
    json.boolean(true);
    writeText(json, "code", code);
    json.endObject();
    return json.result();
}

std::string CoreApi::decode(std::string_view code) const {
    BuildCodeContent content;
    try {
        content = DecodeBuildCode(code);
        CheckOffered(content.build, m_records.game.heroes(), *m_records.catalogue);
    } catch (const BuildCodeError& e) {
        return answer(CommandResult::refused(BuildCodeTexts::Refusal(e)));
    }
    // A code from other data is still decoded; its build is returned with otherData true and the
    // notice.
    const bool otherData = content.dataFingerprint != m_fingerprint;
    JsonWriter json;
    json.beginObject();
    json.key("ok");
    json.boolean(true);
    json.key("build");
    writeBuild(json, content.build);
    json.key("otherData");
    json.boolean(otherData);
    if (otherData) writeText(json, "notice", BuildCodeTexts::kOtherData);
    json.endObject();
    return json.result();
}

std::string CoreApi::optimize(const OptimizeOptions& options,
                              const OptimizerProgress& progress) const {
    const Build& build = m_session.build();
    try {
        // The hero checked to be offered, as the command line checks it.
        CheckOffered(Build{.heroSN = build.heroSN}, m_records.game.heroes(), *m_records.catalogue);
        OptimizerRequest request;
        request.budget = options.budget;
        request.goal = ParseGoal(options.goal);
        // Minimums are parsed with true and maximums with false, and both go into one list of
        // limits.
        for (const std::string& limit : options.atLeast)
            request.limits.push_back(ParseFigureLimit(limit, true));
        for (const std::string& limit : options.atMost)
            request.limits.push_back(ParseFigureLimit(limit, false));
        request.keep = options.keep;
        request.exclude = options.exclude;
        request.freeSlots = options.freeSlots;
        request.count = options.top;
        // Candidate items are only those the catalogue offers.
        for (const ItemCatalogue::Item& item : m_records.catalogue->offered())
            request.offered.push_back(item.sn);
        // The hero passed CheckOffered above, and its base, level and extras stay fixed while the
        // optimizer varies the inventory.
        const CHero& hero = m_records.game.heroes().find(build.heroSN)->hero;
        const BuildEvaluator evaluator(m_records.game, HeroBaseOf(hero), build.level, build.extras);
        const OptimizerResult result = OptimizeBuild(evaluator, request, progress);
        // With nothing found, the answer has no shown build.
        if (!result.found) return OptimizerResultJson(options.goal, result, nullptr);
        Build chosen = build;
        chosen.slots = result.inventory;
        // The chosen inventory is evaluated again through the session, so its figures match what
        // stats would report for that build.
        const Figures figures = figuresOf(m_session, chosen);
        if (!figures.evaluation) return errorJson(figures.failure);
        const ShownBuild shown{HeroShowing(hero, chosen, *figures.evaluation), *figures.evaluation};
        return OptimizerResultJson(options.goal, result, &shown);
    } catch (const BuildCodeError& e) {
        return errorJson(e.what());
    } catch (const GoalError& e) {
        return errorJson(e.what());
    } catch (const OptimizerError& e) {
        return errorJson(e.what());
    }
}
