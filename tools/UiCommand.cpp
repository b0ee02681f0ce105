#include <cstdio>

#include "tools/Commands.h"

int RunUi(const Arguments&) {
    std::fputs("vexlo-cli: this command is not built yet\n", stderr);
    return 2;
}
