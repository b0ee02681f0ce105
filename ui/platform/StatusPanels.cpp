/*
 * Paints two sunken panels side by side, each with its stored text; setPanelText stores a text and
 * asks for a repaint.
 */
#include "ui/platform/StatusPanels.h"

#include <QPainter>

StatusPanels::StatusPanels(QWidget* parent, int firstPanelWidth)
    : QWidget(parent), m_firstPanelWidth(firstPanelWidth) {}

void StatusPanels::setPanelText(int panel, const QString& text) {
    m_texts[panel] = text;
    update();
}

void StatusPanels::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Both panels start 2 px down, and the first is 2 px narrower than its width: with width 100
    // on a 400×20 bar they are 98×18 at x 0 and 300×18 at x 100.
    const QRect panels[] = {QRect(0, 2, m_firstPanelWidth - 2, height() - 2),
                            QRect(m_firstPanelWidth, 2, width() - m_firstPanelWidth, height() - 2)};
    for (int i = 0; i < 2; ++i) {
        const QRect& r = panels[i];
        // Dark top and left edges with light bottom and right edges make each panel look sunken.
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, m_texts[i]);
    }
}
