#include <cstdio>
#include <string_view>

#include "app/CommandLine.h"
#include "tools/Commands.h"

namespace {

// A new command joins with a line here and a Run function in Commands.h;
// its own CommandLine answers `vexlo-cli NAME --help`.
struct Command {
    std::string_view name;
    int (*run)(const Arguments&);
    std::string_view summary;
};

constexpr Command kCommands[] = {
    {"build-data", RunBuildData, "write a Data tree from sample-data/"},
    {"check-data", RunCheckData, "validate a Data tree"},
    {"hero", RunHero, "print a hero's database values"},
    {"stats", RunStats, "compute a hero's statistics with items and extras"},
    {"ui", RunUi, "drive the real window headless, dump it and take its picture"},
};

void printUsage(std::FILE* out) {
    std::fputs("usage: vexlo-cli COMMAND [ARGS]\n\ncommands:\n", out);
    for (const Command& c : kCommands) {
        std::fprintf(out, "  %-12.*s%.*s\n", int(c.name.size()), c.name.data(),
                     int(c.summary.size()), c.summary.data());
    }
    std::fputs("\n'vexlo-cli COMMAND --help' describes a command and its options.\n", out);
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
    if (name == "--version") {
        std::printf("vexlo-cli %s\n", ProgramVersion());
        return 0;
    }
    Arguments args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        if (c.name == name) return c.run(args);
    }
    std::fprintf(stderr, "vexlo-cli: unknown command '%s'; 'vexlo-cli --help' lists them\n",
                 argv[1]);
    return 2;
}
