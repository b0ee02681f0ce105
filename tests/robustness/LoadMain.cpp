// The long load run: the load session of the tests for many steps (100 000
// unless --steps says otherwise), with its figures as JSON for the benchmark
// report: time, mismatches, peak resident memory after a warm-up of 1 000
// steps and at the end.
//   vexlo-load [--steps N] [--seed S] [--json FILE]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "tests/robustness/LoadSession.h"
#include "tests/robustness/ProgramRun.h"
#include "tests/robustness/SmallGameTree.h"
#include "tests/support/TestApplication.h"

namespace {

constexpr int kWarmUpSteps = 1000;

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char* argv[]) {
    long steps = 100000;
    std::uint64_t seed = 1;
    std::string json;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--steps") == 0)
            steps = std::stol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::stoull(argv[i + 1]);
        else if (std::strcmp(argv[i], "--json") == 0)
            json = argv[i + 1];
    }
    TestApplication();
    FixtureDataTree tree;
    SmallGame::Write(tree);
    ProgramRun run(seed);
    LoadSession session(run.form(), seed);

    const auto start = std::chrono::steady_clock::now();
    long mismatches = 0;
    long peakBefore = PeakRssKb();
    // How many events of each kind were delivered, and how many fell on a
    // hidden control and were left out.
    std::map<std::string, long> kinds;
    for (long i = 0; i < steps; ++i) {
        const std::string event = session.step();
        const std::string step = std::to_string(i) + " " + event;
        ++kinds[event.substr(0, event.find(' ')) +
                (event.find("not clicked") != std::string::npos ? " (skipped)" : "")];
        for (const std::string& difference : session.check(step)) {
            if (++mismatches <= 20) std::fprintf(stderr, "%s\n", difference.c_str());
        }
        if (!run.platform().messages().empty() || run.platform().terminateRequested()) {
            std::fprintf(stderr, "%s: a message or a quit request came up\n", step.c_str());
            ++mismatches;
            break;
        }
        if (i + 1 == kWarmUpSteps) peakBefore = PeakRssKb();
        if ((i + 1) % 10000 == 0)
            std::fprintf(stderr, "%ld steps, peak RSS %ld kB\n", i + 1, PeakRssKb());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long peakAfter = PeakRssKb();
    for (const auto& [kind, count] : kinds)
        std::fprintf(stderr, "%-20s %ld\n", kind.c_str(), count);
    char figures[256];
    std::snprintf(figures, sizeof figures,
                  "{\"steps\":%ld,\"seed\":%llu,\"seconds\":%.2f,\"mismatches\":%ld,"
                  "\"peak_rss_kb_before\":%ld,\"peak_rss_kb_after\":%ld}\n",
                  steps, static_cast<unsigned long long>(seed), seconds, mismatches, peakBefore,
                  peakAfter);
    std::fputs(figures, stdout);
    if (!json.empty()) std::ofstream(json) << figures;
    return mismatches == 0 ? 0 : 1;
}
