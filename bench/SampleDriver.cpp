#include "bench/SampleDriver.h"

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "data/ProgramLocation.h"
#include "data/Settings.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/sampledata/DataTreeBuilder.h"
#include "ui/driver/HeadlessDriver.h"

namespace {

struct SampleProgram {
    TemporaryDirectory directory;
    std::unique_ptr<HeadlessDriver> driver;

    SampleProgram() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "vexlo-bench";
        static char* argv[] = {name, nullptr};
        static QApplication application(argc, argv);
        BuildDataTree(VEXLO_SAMPLE_DATA_DIR, directory.file("Data"),
                      CurrentSettings().databasePassword);
        SetProgramFilePath(directory.file("vexlo-sim"));
        driver = std::make_unique<HeadlessDriver>(1);
    }
};

}  // namespace

HeadlessDriver& SampleDriver() {
    static SampleProgram program;
    return *program.driver;
}
