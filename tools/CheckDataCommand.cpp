#include <cstdio>

#include "tools/Commands.h"

int RunCheckData(const Arguments&) {
    std::fputs("vexlo-cli: this command is not built yet\n", stderr);
    return 2;
}
