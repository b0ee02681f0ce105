/*
 * Dispatches vexlo-cli on its first argument. The name is looked up first among the commands run
 * in this process, then among the drawing commands, which go with their arguments to
 * RunInDrawingHelper. With no argument, the usage text goes to standard error with code 2; a help
 * word prints it to standard output with code 0. An unknown name also gives code 2.
 */
#include <cstdio>
#include <string_view>

#include "app/CommandLine.h"
#include "tools/Commands.h"
#include "tools/DrawingHelper.h"

namespace {

// A new command joins with a line here and a Run function in Commands.h;
// its own CommandLine answers `vexlo-cli NAME --help`.
struct Command {
    std::string_view name;
    int (*run)(const Arguments&);
    std::string_view summary;
};

// Usage lists the commands in this order, followed by the drawing commands.
constexpr Command kCommands[] = {
    {"hero", RunHero, "print a hero's database values"},
    {"optimize", RunOptimize, "find the best items for a budget, proven"},
    {"frontier", RunFrontier, "every inventory no other beats on two figures at once, proven"},
    {"curve", RunCurve, "the proven best value of a goal at each of many budgets"},
    {"plan", RunPlan, "what to buy at each checkpoint, each step holding the one before"},
    {"stats", RunStats, "compute a hero's statistics with items and extras, or a build code's"},
    {"heroes", RunHeroes, "every offered hero side by side with the same items and extras"},
    {"code", RunCode, "print the code of a build, to share or to give to stats --build"},
    {"export-bundle", RunExportBundle, "write the game data into one data bundle"},
    {"check-bundle", RunCheckBundle, "read a data bundle as the model reads it"},
};

// The commands that draw run in vexlo-cli-draw (DrawingCommands.h), so that
// the others load neither Qt's GUI nor its widget library.
struct DrawingCommand {
    std::string_view name;
    std::string_view summary;
};

// Only names and summaries are kept here; the commands themselves run through RunInDrawingHelper.
constexpr DrawingCommand kDrawingCommands[] = {
    {"build-data", "write a Data tree from sample-data/"},
    {"check-data", "validate a Data tree"},
    {"ui", "drive the real window headless, dump it and take its picture"},
};

void printCommand(std::FILE* out, std::string_view name, std::string_view summary) {
    // The name is padded to 15 columns so the summaries line up. string_views need not end in a
    // NUL, so each is printed with an explicit length through the .* precision.
    std::fprintf(out, "  %-15.*s%.*s\n", int(name.size()), name.data(), int(summary.size()),
                 summary.data());
}

void printUsage(std::FILE* out) {
    std::fputs("usage: vexlo-cli COMMAND [ARGS]\n\ncommands:\n", out);
    for (const Command& c : kCommands) printCommand(out, c.name, c.summary);
    for (const DrawingCommand& c : kDrawingCommands) printCommand(out, c.name, c.summary);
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
    // args holds only the words after the command name; argv[0] and argv[1] are left out.
    Arguments args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        if (c.name == name) return c.run(args);
    }
    for (const DrawingCommand& c : kDrawingCommands) {
        // The helper receives the command name as well as its arguments.
        if (c.name == name) return RunInDrawingHelper(name, args);
    }
    std::fprintf(stderr, "vexlo-cli: unknown command '%s'; 'vexlo-cli --help' lists them\n",
                 argv[1]);
    return 2;
}
