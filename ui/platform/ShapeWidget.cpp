/*
 * Draws a 1 px frame in the pen ANDed channel by channel with the palette's window colour; mouse
 * events pass through to what lies beneath.
 */
#include "ui/platform/ShapeWidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget* parent, QColor pen) : QWidget(parent), m_pen(pen) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    const QColor back = palette().color(QPalette::Window);
    // A yellow pen of 255,255,0 on a 240,240,240 background gives 240,240,0.
    const QColor border(back.red() & m_pen.red(), back.green() & m_pen.green(),
                        back.blue() & m_pen.blue());
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(border);
    const QRect r = rect();
    // At 2 px or less on a side the four edges would overlap, so the whole rectangle is filled.
    if (r.height() <= 2 || r.width() <= 2) {
        painter.drawRect(r);
        return;
    }
    painter.drawRect(r.left(), r.top(), r.width(), 1);
    painter.drawRect(r.left(), r.bottom(), r.width(), 1);
    painter.drawRect(r.left(), r.top(), 1, r.height());
    painter.drawRect(r.right(), r.top(), 1, r.height());
}
