/*
 * Implements the platform service with Qt. Both kinds of box go through ShowBox, a modal
 * QMessageBox with the application title and the text passed through DisplayText; they differ only
 * in icon. Quitting is posted to the event loop, file dialogs are Qt's static dialogs over the
 * active window, and only addresses that pass IsWebAddress reach the desktop.
 */
#include "ui/platform/QtPlatformService.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "ui/platform/ApplicationTitle.h"
#include "ui/platform/DisplayText.h"

namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
    QMessageBox box(icon, ToQString(ApplicationTitle()), DisplayText(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace

void QtPlatformService::showMessage(const std::string& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void QtPlatformService::reportError(const std::string& text) {
    ShowBox(QMessageBox::Critical, text);
}

void QtPlatformService::requestTerminate() {
    // Posted, not immediate: the current event and the rest of start-up run
    // to their end, and the loop quits when it takes the request.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

void QtPlatformService::openUrl(const std::string& url) {
    if (IsWebAddress(url)) QDesktopServices::openUrl(QUrl(ToQString(url)));
}

std::string QtPlatformService::askFileName(FileDialog kind, const std::string& title,
                                           const std::string& filter) {
    // With no active window the parent is null and the dialog has no owner; a cancelled dialog
    // returns an empty name, matching the base contract.
    QWidget* parent = QApplication::activeWindow();
    return ToStd(
        kind == FileDialog::Open
            ? QFileDialog::getOpenFileName(parent, ToQString(title), {}, ToQString(filter))
            : QFileDialog::getSaveFileName(parent, ToQString(title), {}, ToQString(filter)));
}

bool IsWebAddress(const std::string& url) {
    // The address must parse strictly, have a host, and use http or https in any letter case. A
    // file address without a host, or an ftp address, is refused.
    const QUrl parsed(ToQString(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && !parsed.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
