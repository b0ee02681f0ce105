/*
 * Prints one hero, chosen by serial number, from a Data tree, either as a JSON object or as an
 * aligned name-value listing. Both forms walk the same LoadedHeroFields list in the same order.
 */
#include <cstdio>

#include "model/CommonHero.h"
#include "model/report/RecordText.h"
#include "tools/CliArguments.h"
#include "tools/CliData.h"
#include "tools/Commands.h"

namespace {

int printHero(const Arguments& args) {
    CommandLine line("vexlo-cli hero", "SN [--data DIR] [--json]",
                     "Loads a hero as the program does and prints its database values.");
    AddDataOption(line);
    line.addFlag("json", "print one JSON object instead of a listing");
    if (!line.parse(args)) return 0;
    const std::vector<std::string> rest = line.positional();
    // Exactly one positional word, the serial number, is accepted. Zero words or two or more throw
    // the usage error.
    if (rest.size() != 1) throw line.usageError();
    const std::int32_t heroSN = ParseInt32(rest[0], "the hero serial number");
    const std::optional<std::string> data = line.value("data");
    const bool json = line.isSet("json");

    // gameData must be built before loadHero, and an absent --data falls back to
    // DefaultDataDirectory().
    CliData gameData(data.value_or(DefaultDataDirectory()));
    const CHero hero = gameData.loadHero(heroSN);

    const std::vector<HeroField> fields = LoadedHeroFields();
    if (json) {
        JsonWriter writer;
        writer.beginObject();
        WriteFields(writer, hero, fields);
        writer.endObject();
        std::puts(writer.result().c_str());
    } else {
        std::vector<NamedValue> rows;
        for (const HeroField& field : fields) rows.emplace_back(field.name, FieldText(hero, field));
        std::fputs(AlignedListing(rows).c_str(), stdout);
    }
    return 0;
}

}  // namespace

int RunHero(const Arguments& args) {
    return RunReportingFailures("hero", printHero, args);
}
