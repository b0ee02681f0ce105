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
    if (m_image.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_fit == Fit::Stretch)
        painter.drawImage(rect(), m_image);
    else
        painter.drawImage(QPoint(0, 0), m_image);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}
