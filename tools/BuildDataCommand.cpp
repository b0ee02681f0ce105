#include <cstdio>

#include "tools/Commands.h"

int RunBuildData(const Arguments&) {
    std::fputs("vexlo-cli: this command is not built yet\n", stderr);
    return 2;
}
