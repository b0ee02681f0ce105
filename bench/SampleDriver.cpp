#include "bench/SampleDriver.h"

#include <QApplication>
#include <cstdlib>

#include "data/ProgramLocation.h"
#include "data/Settings.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/sampledata/DataTreeBuilder.h"
#include "ui/driver/HeadlessDriver.h"

namespace {

// The application and the program are never destroyed: at exit, Qt's own
// statics that the benchmarks brought to life (the input devices of the
// clicks, the chart's graphics) are gone first, and destroying the windows or
// the application after them would touch them. Only the Data tree is removed.
struct SampleProgram {
    TemporaryDirectory directory;
    HeadlessDriver* driver = nullptr;

    SampleProgram() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "vexlo-bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        BuildDataTree(VEXLO_SAMPLE_DATA_DIR, directory.file("Data"),
                      CurrentSettings().databasePassword);
        SetProgramFilePath(directory.file("vexlo-sim"));
        driver = new HeadlessDriver(1);
    }
};

}  // namespace

HeadlessDriver& SampleDriver() {
    static SampleProgram program;
    return *program.driver;
}
