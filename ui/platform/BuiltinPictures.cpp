/*
 * Draws the placeholder pictures with QPainter on 50-pixel square images. Each public function
 * starts from Canvas, which fills a vertical gradient and draws a dark 2-pixel frame. It then
 * paints its own figure on top with antialiasing. Nothing is cached, so every call draws a new
 * image.
 */
#include "ui/platform/BuiltinPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kIconSide = 50;  // drawn once, scaled by the controls

// Returns a kIconSide square shading from top at the upper edge to bottom at the lower edge. The
// frame is inset by one pixel so that the 2-pixel pen stays inside the image.
QImage Canvas(QColor top, QColor bottom) {
    // The pixels start undefined, so the gradient fills the whole rectangle before anything else
    // is drawn.
    QImage image(kIconSide, kIconSide, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, kIconSide);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(QColor(30, 30, 30), 2));
    painter.drawRect(image.rect().adjusted(1, 1, -1, -1));
    return image;
}

}  // namespace

namespace BuiltinPictures {

QImage AttackIcon() {
    QImage image = Canvas(QColor(150, 40, 30), QColor(60, 10, 10));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(230, 230, 220), 5, Qt::SolidLine, Qt::RoundCap));
    // Two diagonals across a 26-pixel square form the cross; the shorter strokes near the lower
    // corners are drawn after them, in a second colour.
    painter.drawLine(12, 38, 38, 12);
    painter.drawLine(12, 12, 38, 38);
    painter.setPen(QPen(QColor(200, 160, 60), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(8, 34, 16, 42);
    painter.drawLine(34, 42, 42, 34);
    return image;
}

QImage ArmorIcon() {
    QImage image = Canvas(QColor(70, 90, 130), QColor(20, 30, 60));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    // The outline runs from the peak at (25,8) to the right shoulder, curves down to the point at
    // (25,43), curves back up to the left shoulder, and closeSubpath joins it to the peak again.
    shield.moveTo(25, 8);
    shield.lineTo(40, 13);
    shield.quadTo(40, 34, 25, 43);
    shield.quadTo(10, 34, 10, 13);
    shield.closeSubpath();
    painter.setPen(QPen(QColor(220, 200, 120), 2));
    painter.setBrush(QColor(150, 160, 180));
    painter.drawPath(shield);
    return image;
}

QImage AuthorPortrait() {
    QImage image = Canvas(QColor(90, 120, 90), QColor(30, 50, 30));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(240, 240, 220));
    QFont font;
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Q"));
    return image;
}

QImage SkillListPortrait() {
    QImage image = Canvas(QColor(60, 60, 110), QColor(20, 20, 40));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 200, 255));
    painter.drawEllipse(QPointF(18, 25), 7, 7);
    painter.setBrush(QColor(255, 140, 60));
    painter.drawEllipse(QPointF(32, 18), 6, 6);
    painter.setBrush(QColor(200, 120, 255));
    painter.drawEllipse(QPointF(32, 33), 6, 6);
    return image;
}

QImage SkillIcon(int n) {
    // Ten hues around the colour wheel, one orb each, so the icons differ.
    const QColor hue = QColor::fromHsv((n - 1) * 36 % 360, 160, 230);
    // Hues step by 36 degrees: n=1 gives hue 0 and n=4 gives 108. The background darkens that hue
    // 1.5 times at the top and 4 times at the bottom.
    QImage image = Canvas(hue.darker(150), hue.darker(400));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The white centre sits up and to the left of the orb's centre (22,20 against 25,25), so one
    // side of the orb looks lit.
    QRadialGradient orb(QPointF(22, 20), 16);
    orb.setColorAt(0, Qt::white);
    orb.setColorAt(1, hue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(orb);
    painter.drawEllipse(QPointF(25, 25), 14, 14);
    return image;
}

}  // namespace BuiltinPictures
