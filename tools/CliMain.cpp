#include <cstdio>
#include <string_view>

#include "tools/Commands.h"

namespace {

struct Command {
    std::string_view name;
    int (*run)(const Arguments&);
    std::string_view usage;
};

constexpr Command kCommands[] = {
    {"build-data", RunBuildData,
     "build-data --out DIR          write the Data tree from sample-data/"},
    {"check-data", RunCheckData, "check-data DIR                validate a Data tree"},
    {"hero", RunHero, "hero SN [--data DIR] [--json]  print a hero's database values"},
    {"stats", RunStats,
     "stats --hero SN [--level L|A-B] [--items a,b,...] [--extra S,A,I,ARM,PCT,DMG]\n"
     "          [--data DIR] [--json|--csv]   compute a hero's statistics"},
    {"ui", RunUi,
     "ui [--app-dir DIR] [--seed N] [STEP...] [--dump FILE.json] [--screenshot FILE.png]\n"
     "          drive the window headless; STEP is click:NAME (a TabSheet name brings it\n"
     "          to the front), set:NAME=TEXT, enter:NAME, leave:NAME"},
};

void printUsage(std::FILE* out) {
    std::fputs("usage: vexlo-cli COMMAND [ARGS]\n\ncommands:\n", out);
    for (const Command& c : kCommands)
        std::fprintf(out, "  %.*s\n", int(c.usage.size()), c.usage.data());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printUsage(stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(stdout);
        return 0;
    }
    Arguments args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        if (c.name == name) return c.run(args);
    }
    std::fprintf(stderr, "vexlo-cli: unknown command '%s'\n", argv[1]);
    printUsage(stderr);
    return 2;
}
