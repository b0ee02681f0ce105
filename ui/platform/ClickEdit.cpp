/*
 * A line edit that emits clicked on a left-button release, after the base class has handled the
 * release.
 */
#include "ui/platform/ClickEdit.h"

#include <QMouseEvent>

ClickEdit::ClickEdit(QWidget* parent) : QLineEdit(parent) {
    setTextMargins(0, 0, 0, 0);
}

void ClickEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) Q_EMIT clicked();
}
