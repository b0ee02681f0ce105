// The program entry: the model objects exist before main (CommonItem's
// ItemTotals, then CommonHero's CurrentHero); here the application, its
// title, the data module and the two windows, then the message loop.

#include <QApplication>

#include "data/ProgramLocation.h"
#include "ui/platform/DisplayText.h"
#include "ui/windows/ProgramEntry.h"
#include "ui/platform/QtPlatformService.h"

int main(int argc, char* argv[]) {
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
