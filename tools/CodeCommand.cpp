// vexlo-cli code: the build code of a hero with a level, items and extras,
// made against the game data as the window makes it.

#include <cstdio>

#include "model/builds/BuildCheck.h"
#include "model/builds/BuildCode.h"
#include "tools/BuildOptions.h"
#include "tools/CliArguments.h"
#include "tools/CliData.h"
#include "tools/Commands.h"

namespace {

// Reads the build from the options, opens the data, and prints the build's code together with the
// opened data's fingerprint. Level, items and extras are set only when their option is given;
// otherwise the build keeps its default values.
int printCode(const Arguments& args) {
    CommandLine line("vexlo-cli code",
                     "--hero SN [--level L] [--items a,b,...] [--extra S,A,I,ARM,PCT,DMG] "
                     "[--data DIR]",
                     "Prints the code of a build, made against the game data as the window "
                     "makes it: to share, or to give to stats --build.");
    AddHeroOption(line);
    line.addOption("level", "L", "a level from 1 to 25 (default: 1)");
    AddItemsOption(line);
    AddExtraOption(line);
    AddDataOption(line);
    if (!line.parse(args)) return 0;
    const std::optional<std::string> hero = line.value("hero");
    const std::optional<std::string> level = line.value("level");
    const std::optional<std::string> items = line.value("items");
    const std::optional<std::string> extras = line.value("extra");
    const std::string data = line.value("data").value_or(DefaultDataDirectory());
    // --hero is the one required option, and positional words are rejected.
    if (!line.positional().empty() || !hero) throw line.usageError();
    Build build;
    // The hero number is parsed here but not range-checked; CheckOffered judges it once the data
    // is open.
    build.heroSN = ParseInt32(*hero, "--hero");
    if (level) build.level = ParseLevel(*level);
    if (items) build.slots = ParseItems(*items);
    if (extras) build.extras = ParseExtras(*extras);

    // The data is opened only after every option has parsed, so a usage error ends the command
    // without opening the database.
    CliData gameData(data);
    CheckOffered(build);
    // The code carries this data's fingerprint, which ReadBuildCode later compares in order to
    // warn about codes made with other data.
    std::puts(EncodeBuildCode({build, gameData.dataFingerprint()}).c_str());
    return 0;
}

}  // namespace

int RunCode(const Arguments& args) {
    return RunReportingFailures("code", printCode, args);
}
