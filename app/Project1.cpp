// The program entry: the model objects exist before main (CommonItem's
// ItemTotals, then CommonHero's CurrentHero); here the command line, the
// application, its title, the data module and the two windows, then the
// message loop.

#include <QApplication>
#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "data/ProgramLocation.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/QtPlatformService.h"
#include "ui/windows/ProgramEntry.h"

namespace {

// --help and --version answer before QApplication exists, so without a
// display too. The exit code when the command line ends the program here.
std::optional<int> answerCommandLine(int argc, char* argv[]) {
    CommandLine line("vexlo-sim", "",
                     "The hero calculator's window. It reads its Data directory beside the "
                     "program file.");
    line.acceptQtWindowOptions();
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
    if (const std::optional<int> exitCode = answerCommandLine(argc, argv)) return *exitCode;
    QApplication application(argc, argv);
    SetProgramFilePath(ToStd(QCoreApplication::applicationFilePath()));
    QtPlatformService platform;
    SetPlatform(&platform);

    const auto program = StartProgram();
    program->form1->show();
    const int code = QApplication::exec();
    SetPlatform(nullptr);
    return code;
}
