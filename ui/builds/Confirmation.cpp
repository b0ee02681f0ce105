/*
 * Shows one tooltip-styled label at a time. A static QPointer tracks it and goes null once the
 * label closes and deletes itself. A new confirmation deletes the previous one first. The label is
 * centred horizontally, a third of the way down the window, and closes after kShownMs.
 */
#include "ui/builds/Confirmation.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kShownMs = 2500;

QPointer<QLabel>& shown() {
    static QPointer<QLabel> label;
    return label;
}

}  // namespace

void ShowConfirmation(QWidget& window, const QString& text) {
    // Deleting through a null QPointer does nothing.
    delete shown().data();
    auto* label = new QLabel(text, &window, Qt::ToolTip | Qt::FramelessWindowHint);
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setAttribute(Qt::WA_DeleteOnClose);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    label->setMargin(6);
    label->adjustSize();
    // For example, a 600x300 window puts the tip's centre at (300, 100) in window coordinates.
    const QPoint centre = window.mapToGlobal(QPoint(window.width() / 2, window.height() / 3));
    label->move(centre - QPoint(label->width() / 2, label->height() / 2));
    label->show();
    // The timer's context is the label, so it does not fire once the label is gone.
    QTimer::singleShot(kShownMs, label, &QWidget::close);
    shown() = label;
}

QString ShownConfirmation() {
    const QLabel* label = shown();
    // A label waiting to close but no longer visible counts as none.
    return label != nullptr && label->isVisible() ? label->text() : QString();
}
