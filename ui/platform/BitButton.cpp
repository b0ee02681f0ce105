/*
 * Paints the button in two passes: the style draws the frame from an option whose caption was
 * cleared, then the real text is drawn word-wrapped and centred in a rectangle inset by only one
 * pixel.
 */
#include "ui/platform/BitButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

BitButton::BitButton(QWidget* parent) : QPushButton(parent) {}

void BitButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    const QRect area = rect().adjusted(1, 1, -1, -1);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}
