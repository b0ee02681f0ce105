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

// fontconfig, which Qt's font database loads, keeps its configuration for
// the whole process and frees it to nobody; with leak checking on, every
// process that draws text would fail at exit. Only that library's frames are
// let go.
#if defined(__SANITIZE_ADDRESS__)
#define VEXLO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXLO_LEAK_CHECKED 1
#endif
#endif
#ifdef VEXLO_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
