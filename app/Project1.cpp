// The program entry: the model objects exist before main (CommonItem's
// ItemTotals, then CommonHero's CurrentHero); here the command line, the
// application, its title, the data module and the two windows, the build
// shortcuts, the way to the analysis window, then the message loop.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "data/ProgramLocation.h"
#include "data/store/AtomicWrite.h"
#include "ui/analysis/AnalysisCompanion.h"
#include "ui/builds/BuildTools.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/QtPlatformService.h"
#include "ui/platform/WidgetPicture.h"
#include "ui/windows/ProgramEntry.h"

namespace {

// --help and --version answer before QApplication exists, so without a
// display too. The exit code when the command line ends the program here.
std::optional<int> answerCommandLine(CommandLine& line, int argc, char* argv[]) {
    try {
        if (!line.parse({argv + 1, argv + argc})) return 0;
        if (!line.positional().empty())
            throw UsageError("unexpected argument '" + line.positional().front() + "'");
        return std::nullopt;
    } catch (const UsageError& e) {
        std::fprintf(stderr, "vexlo-sim: %s\n", e.what());
        return 2;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    CommandLine line("vexlo-sim", "[--screenshot FILE.png]",
                     "The hero calculator's window. It reads its Data directory beside the "
                     "program file.");
    line.addOption("screenshot", "FILE.png",
                   "write a picture of the window once it is shown, then quit");
    line.acceptQtWindowOptions();
    if (const std::optional<int> exitCode = answerCommandLine(line, argc, argv)) return *exitCode;
    const std::optional<std::string> screenshot = line.value("screenshot");

    QApplication application(argc, argv);
    SetProgramFilePath(ToStd(QCoreApplication::applicationFilePath()));
    QtPlatformService platform;
    SetPlatform(&platform);

    const auto program = StartProgram();
    // Both destroyed before the windows.
    const BuildTools buildTools(*program->form1);
    const AnalysisCompanion analysis(*program->form1, CompanionPlacer::DefaultStorePath());
    program->form1->show();
    if (screenshot) {
        // After the events that showing the window posted.
        QTimer::singleShot(0, [&] {
            try {
                SaveWidgetPicture(*program->form1, *screenshot);
                QApplication::exit(0);
            } catch (const FileWriteError& failed) {
                std::fprintf(stderr, "vexlo-sim: cannot write %s: %s\n", failed.path().c_str(),
                             failed.reason().c_str());
                QApplication::exit(2);
            }
        });
    }
    const int code = QApplication::exec();
    SetPlatform(nullptr);
    return code;
}
