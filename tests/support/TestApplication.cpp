#include "tests/support/TestApplication.h"

#include <QApplication>

// Builds the QApplication on the first call from static argc and argv, which live as long as it
// does.
QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "vexlo-tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}
