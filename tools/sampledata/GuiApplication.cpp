#include "tools/sampledata/GuiApplication.h"

#include <QGuiApplication>
#include <cstdlib>

#include "tools/sampledata/SampleDataError.h"

void EnsureGuiApplication() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (!qobject_cast<QGuiApplication*>(app))
            throw SampleDataError("drawing the pictures needs a QGuiApplication");
        return;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "vexlo-cli";
    static char* argv[] = {name, nullptr};
    // Never destroyed: it must outlive every picture and font the process
    // still holds when statics are torn down.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}
