// vexlo-cli ui: the real start-up and window without a screen, driven by
// steps, with the state written as JSON and the main window as a picture.

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "data/ProgramLocation.h"
#include "data/store/AtomicWrite.h"
#include "tools/CliArguments.h"
#include "tools/CliData.h"
#include "tools/DrawingCommands.h"
#include "tools/UiDump.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/driver/HeadlessDriver.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/WidgetPicture.h"

namespace {

// The program file the window believes it is: the program's directory is
// all that matters.
constexpr const char* kProgramFileName = "vexlo-sim";

// The run's files go through the program's own checked writer: one not
// written keeps its old content, and the run ends saying which and why.
void writeRunFiles(HeadlessDriver& driver, const std::optional<std::string>& dump,
                   const std::optional<std::string>& screenshot,
                   const std::optional<std::string>& analysisShot) {
    // The files are written in this order, and a failure stops the rest while the earlier ones
    // stay written. Asking for the analysis picture while that window is closed is a usage error,
    // raised after the dump and main picture are already saved.
    try {
        if (dump) WriteFileAtomically(*dump, UiDump(driver) + '\n');
        if (screenshot) SaveWidgetPicture(driver.form1(), *screenshot);
        if (analysisShot) {
            if (!driver.analysis().isOpen()) throw UsageError("the analysis window is not open");
            SaveWidgetPicture(*driver.analysis().window(), *analysisShot);
        }
    } catch (const FileWriteError& failed) {
        // The write failure becomes the command's one usage line, naming the path and the reason.
        throw UsageError("cannot write " + failed.path() + ": " + failed.reason());
    }
}

int driveUi(const Arguments& args) {
    CommandLine line("vexlo-cli ui",
                     "[--app-dir DIR] [--seed N] [--force] [STEP...] [--dump FILE.json] "
                     "[--screenshot FILE.png] [--analysis-screenshot FILE.png]",
                     "Drives the real window headless. STEP is click:NAME (a TabSheet name "
                     "brings that tab to the front; Form2.NAME for the skill-list window; a "
                     "button of the analysis window by its caption), "
                     "set:NAME=TEXT, enter:NAME, leave:NAME, hover:NAME (the mouse onto the "
                     "control), key:SEQUENCE (keys such as F2, Ctrl+C or Esc, pressed in the "
                     "window that has the focus), clipboard:TEXT or file:PATH (the answer to "
                     "the next file dialog; file: cancels it, and a dialog with no answer "
                     "given ends the run). A step on a control a user cannot reach "
                     "(hidden, disabled, on a tab not in front, or a read-only box typed into) "
                     "fails unless --force is given.");
    line.addOption("app-dir", "DIR",
                   "the program's directory, holding Data (default: the tool's own when it "
                   "holds Data, else app beside it)");
    line.addOption("seed", "N", "the seed of the random first selection");
    line.addOption("dump", "FILE.json",
                   "write every control, the model, the messages and the open analysis window");
    line.addOption("screenshot", "FILE.png", "write a picture of the main window");
    line.addOption("analysis-screenshot", "FILE.png",
                   "write a picture of the analysis window (F2 opens it)");
    line.addFlag("force", "play steps a user could not do");
    // A false return means --help or --version was answered, which ends the command successfully.
    if (!line.parse(args)) return 0;
    const std::optional<std::string> appDir = line.value("app-dir");
    const std::optional<std::string> seed = line.value("seed");
    const std::optional<std::string> dump = line.value("dump");
    const std::optional<std::string> screenshot = line.value("screenshot");
    const std::optional<std::string> analysisShot = line.value("analysis-screenshot");
    const HeadlessDriver::Reach reach =
        line.isSet("force") ? HeadlessDriver::Reach::Forced : HeadlessDriver::Reach::AsUser;
    // The positional arguments are the steps, played in the order given.
    const std::vector<std::string> steps = line.positional();

    // Offscreen is used only when the environment names no platform, so the run needs no display.
    // It must be set before QApplication is constructed.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static storage, because QApplication keeps argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "vexlo-cli";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    const QString directory = ToQString(appDir.value_or(DefaultProgramDirectory()));
    // The program path is set before the driver is built, so start-up looks for Data under this
    // directory.
    SetProgramFilePath(ToStd(QDir(directory).absoluteFilePath(kProgramFileName)));

    std::optional<std::uint64_t> fixedSeed;
    // The seed is parsed as a signed 32-bit number and then read as unsigned, so "-1" becomes
    // 4294967295. Without --seed the optional stays empty.
    if (seed) fixedSeed = static_cast<std::uint32_t>(ParseInt32(*seed, "the seed"));

    // Each step runs against this one driver in order. A malformed or refused step becomes a usage
    // error that ends the run before any file is written.
    HeadlessDriver driver(fixedSeed);
    for (const std::string& step : steps) {
        try {
            driver.step(step, reach);
        } catch (const std::invalid_argument& bad) {
            throw UsageError(bad.what());
        } catch (const StepRefused& refused) {
            throw UsageError(refused.what());
        }
    }
    // Reached only after every step has succeeded.
    writeRunFiles(driver, dump, screenshot, analysisShot);
    return 0;
}

}  // namespace

int RunUi(const Arguments& args) {
    return RunReportingFailures("ui", driveUi, args);
}
