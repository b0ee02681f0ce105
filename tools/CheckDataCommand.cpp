#include <cstdio>
#include <string>

#include "data/Settings.h"
#include "tools/Commands.h"
#include "tools/sampledata/DataTreeChecker.h"

// check-data DIR: one line per finding, then a summary; exit 1 on findings.
int RunCheckData(const Arguments& args) {
    if (args.size() != 1 || args[0].starts_with("-")) {
        std::fputs("usage: vexlo-cli check-data DIR\n", stderr);
        return 2;
    }
    const std::vector<std::string> findings =
        CheckDataTree(args[0], CurrentSettings().databasePassword);
    for (const std::string& finding : findings) std::printf("%s\n", finding.c_str());
    if (findings.empty()) {
        std::printf("check-data: %s is clean\n", args[0].c_str());
        return 0;
    }
    std::printf("check-data: %zu finding%s in %s\n", findings.size(),
                findings.size() == 1 ? "" : "s", args[0].c_str());
    return 1;
}
