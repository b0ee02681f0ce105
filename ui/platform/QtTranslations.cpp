/*
 * Loads Qt's own qtbase catalogue for simplified Chinese from Qt's translations directory and
 * installs it on the application.
 */
#include "ui/platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The language of every text the program writes itself.
const QLocale kInterfaceLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);

}  // namespace

bool InstallQtTranslations() {
    // The static initializer runs once, so a failed load is remembered too and later calls never
    // retry; the translator's parent is the application.
    static const bool installed = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        const bool loaded =
            translator->load(kInterfaceLocale, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return loaded && QCoreApplication::installTranslator(translator);
    }();
    return installed;
}
