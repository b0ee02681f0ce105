// vexlo-cli-draw COMMAND [ARGS]: the commands of vexlo-cli that draw, in an
// executable of their own, so that vexlo-cli's other commands load neither
// Qt's GUI nor its widget library. vexlo-cli starts it; the usage texts
// name vexlo-cli.

#include <cstdio>
#include <string_view>

#include "tools/DrawingCommands.h"

namespace {

struct Command {
    std::string_view name;
    int (*run)(const Arguments&);
};

constexpr Command kCommands[] = {
    {"build-data", RunBuildData},
    {"check-data", RunCheckData},
    {"ui", RunUi},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        for (const Command& c : kCommands) {
            if (c.name == argv[1]) return c.run(Arguments(argv + 2, argv + argc));
        }
    }
    std::fputs("vexlo-cli-draw: a helper of vexlo-cli; 'vexlo-cli --help' lists the commands\n",
               stderr);
    return 2;
}
