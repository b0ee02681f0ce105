#include "ui/platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, Fit fit) : QWidget(parent), m_fit(fit) {}

void PictureBox::setImage(const QImage& image) {
    m_image = image;
    if (m_fit == Fit::AutoSize && !image.isNull()) resize(image.size());
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_image.isNull()) {
        if (m_fit == Fit::Stretch)
            painter.drawImage(rect(), m_image);
        else
            painter.drawImage(QPoint(0, 0), m_image);
    }
    // A picture that takes the keyboard's focus shows it with a dotted frame
    // over its edge: it has no other look for it.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}
