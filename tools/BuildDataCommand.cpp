#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "data/Settings.h"
#include "tools/Commands.h"
#include "tools/sampledata/DataTreeBuilder.h"

// build-data --out DIR [--source DIR]: the sources default to the source
// tree's sample-data directory, fixed when the tool is compiled.
int RunBuildData(const Arguments& args) {
    std::string out;
    std::string source = VEXLO_SAMPLE_DATA_DIR;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--out" && hasValue) {
            out = args[++i];
        } else if (args[i] == "--source" && hasValue) {
            source = args[++i];
        } else {
            std::fprintf(stderr, "build-data: unexpected argument '%s'\n", args[i].c_str());
            return 2;
        }
    }
    if (out.empty()) {
        std::fputs("usage: vexlo-cli build-data --out DIR [--source DIR]\n", stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    try {
        BuildDataTree(source, out, CurrentSettings().databasePassword);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "build-data: %s\n", e.what());
        return 2;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("build-data: wrote %s from %s in %lld ms\n", out.c_str(), source.c_str(),
                static_cast<long long>(ms.count()));
    return 0;
}
