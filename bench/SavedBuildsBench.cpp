// The 配装 tab with 10 000 saved builds on the real program over the sample
// data: opening it (the file read and every row shown) and saving one more
// build (the file read again under its lock, the list written, forced to
// the disk and shown again).

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QString>
#include <memory>

#include "bench/SampleDriver.h"
#include "model/files/SavedBuildsFile.h"
#include "tests/support/BuildOf.h"
#include "tests/support/TemporaryDirectory.h"
#include "ui/analysis/SavedBuildsPage.h"
#include "ui/driver/HeadlessDriver.h"

namespace {

constexpr int kBuilds = 10'000;

// kBuilds builds with names, heroes, items and extras of a real list.
QString listOfTenThousand(const TemporaryDirectory& directory) {
    std::vector<SavedBuild> builds;
    for (int n = 0; n < kBuilds; ++n)
        builds.push_back(
            {"配装 " + std::to_string(n + 1) + " 后期输出",
             BuildOf(1 + n % 100, 1 + n % 25, {73, 98, 105, 18, 87, 5}, {n % 7, 0, 0, 0, 10, 0})});
    const QString path = QString::fromStdString(directory.file("builds.json"));
    SavedBuildsFile::Write(path, builds);
    return path;
}

void BM_OpenTenThousandSavedBuilds(benchmark::State& state) {
    HeadlessDriver& driver = SampleDriver();
    const TemporaryDirectory directory;
    const QString path = listOfTenThousand(directory);
    for (auto _ : state) {
        auto page = std::make_unique<SavedBuildsPage>(driver.buildTools(), path);
        benchmark::DoNotOptimize(page->builds().data());
        state.PauseTiming();  // the page goes off the clock
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTenThousandSavedBuilds)->Unit(benchmark::kMillisecond);

void BM_SaveIntoTenThousandSavedBuilds(benchmark::State& state) {
    HeadlessDriver& driver = SampleDriver();
    const TemporaryDirectory directory;
    SavedBuildsPage page(driver.buildTools(), listOfTenThousand(directory));
    page.nameInput().setText(QStringLiteral("再存一次"));  // the same one, replaced each time
    for (auto _ : state) page.saveCurrent();
    state.counters["builds"] = static_cast<double>(page.builds().size());
}
BENCHMARK(BM_SaveIntoTenThousandSavedBuilds)->Unit(benchmark::kMillisecond);

}  // namespace
