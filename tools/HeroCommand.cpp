#include <cstdio>

#include "model/CommonHero.h"
#include "tools/CliArguments.h"
#include "tools/CliData.h"
#include "tools/Commands.h"
#include "tools/RecordText.h"

namespace {

int printHero(const Arguments& args) {
    ArgumentReader reader(args);
    const std::optional<std::string> data = reader.option("--data");
    const bool json = reader.flag("--json");
    const std::vector<std::string> rest = reader.finish();
    if (rest.size() != 1) throw UsageError("usage: vexlo-cli hero SN [--data DIR] [--json]");
    const std::int32_t heroSN = ParseInt32(rest[0], "the hero serial number");

    CliData gameData(data.value_or(DefaultDataDirectory()));
    gameData.loadHero(heroSN);

    const std::vector<HeroField> fields = LoadedHeroFields();
    if (json) {
        JsonWriter writer;
        writer.beginObject();
        WriteFields(writer, CurrentHero, fields);
        writer.endObject();
        std::puts(writer.result().c_str());
    } else {
        std::vector<NamedValue> rows;
        for (const HeroField& field : fields)
            rows.emplace_back(field.name, FieldText(CurrentHero, field));
        std::fputs(AlignedListing(rows).c_str(), stdout);
    }
    return 0;
}

}  // namespace

int RunHero(const Arguments& args) {
    return RunReportingFailures("hero", printHero, args);
}
