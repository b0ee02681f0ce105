/*
 * Draws the fixed small pictures: one attribute icon per hero quality, the armour and damage stat
 * icons, and the author picture. The attribute, armour and damage icons start from a shared lit
 * canvas, a radial gradient from a lighter to a darker shade of one colour. The author picture
 * paints its own vertical gradient instead. Each function makes its own painter, turns on
 * antialiasing through PictureKit::prepare and draws at coordinates that mix fixed pixel values
 * with ones measured from s, so a different size constant would not scale a drawing evenly.
 */
#include "tools/sampledata/IconPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "tools/sampledata/PictureKit.h"

namespace {

// The gradient runs from half again as light, at a point up and left of the centre, to darker at
// the edges. For a 30-pixel canvas that point is (12, 10.5) and the radius is 24.
QImage gradientCanvas(int size, const QColor& colour) {
    QImage image = PictureKit::canvas(size, size, colour);
    QPainter p(&image);
    QRadialGradient glow(QPointF(size * 0.4, size * 0.35), size * 0.8);
    glow.setColorAt(0, colour.lighter(150));
    glow.setColorAt(1, colour.darker(160));
    p.fillRect(image.rect(), glow);
    return image;
}

}  // namespace

QImage AttributeIcon(int heroQuality) {
    // Indexed by quality - 1. Any quality outside 1…3 shows '?' on the grey that attributeColour
    // gives it.
    static const char16_t* const marks[] = {u"力", u"敏", u"智"};
    const QColor colour = PictureKit::attributeColour(heroQuality);
    const qreal s = kAttributeIconSize;
    QImage image = gradientCanvas(kAttributeIconSize, colour);
    QPainter p(&image);
    PictureKit::prepare(p);
    p.setPen(QPen(colour.darker(220), 2));
    // A 2-pixel pen around a rectangle inset by 1 pixel keeps the whole border inside the canvas.
    p.drawRect(QRectF(1, 1, s - 2, s - 2));
    const QString mark = heroQuality >= 1 && heroQuality <= 3
                             ? QString::fromUtf16(marks[heroQuality - 1])
                             : QStringLiteral("?");
    PictureKit::drawOutlinedText(p, mark, PictureKit::cjkFont(20), QPointF(s / 2, s / 2), Qt::white,
                                 colour.darker(260), 3);
    return image;
}

QImage ArmourIcon() {
    const qreal s = kStatIconSize;
    QImage image = gradientCanvas(kStatIconSize, QColor(0x3C, 0x4E, 0x66));
    QPainter p(&image);
    PictureKit::prepare(p);
    QPainterPath shield;
    // With s = 25 the shield's flat top runs from x 5 to 20 at y 4 and its sides go down to y 12.
    // Two curves then meet in the point at (12.5, 22).
    shield.moveTo(5, 4);
    shield.lineTo(s - 5, 4);
    shield.lineTo(s - 5, 12);
    shield.cubicTo(s - 5, 17, s / 2 + 4, 20, s / 2, 22);
    shield.cubicTo(s / 2 - 4, 20, 5, 17, 5, 12);
    shield.closeSubpath();
    // The gradient spans y 4 to 22, the shield's own height, so it runs from light at the top to
    // dark at the point.
    QLinearGradient steel(0, 4, 0, 22);
    steel.setColorAt(0, QColor(0xF2, 0xF4, 0xF8));
    steel.setColorAt(1, QColor(0x8A, 0x96, 0xA8));
    p.setPen(QPen(QColor(0x1A, 0x22, 0x2E), 1.5));
    p.setBrush(steel);
    p.drawPath(shield);
    p.setPen(QPen(QColor(0x4A, 0x58, 0x6C), 1.5));
    // A centre ridge from just below the top edge to just above the point.
    p.drawLine(QPointF(s / 2, 6), QPointF(s / 2, 19));
    return image;
}

QImage DamageIcon() {
    const qreal s = kStatIconSize;
    QImage image = gradientCanvas(kStatIconSize, QColor(0x7A, 0x1E, 0x1E));
    QPainter p(&image);
    PictureKit::prepare(p);
    // A sword from the lower left to the upper right.
    p.setPen(QPen(QColor(0xF0, 0xF0, 0xF4), 3, Qt::SolidLine, Qt::FlatCap));
    // With s = 25 the blade runs from (8, 17) to (21, 4).
    p.drawLine(QPointF(8, s - 8), QPointF(s - 4, 4));
    p.setPen(QPen(QColor(0xE8, 0xB8, 0x30), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The crossguard crosses the blade at right angles near its lower end. The handle continues
    // the blade's diagonal down towards the corner.
    p.drawLine(QPointF(5, s - 12), QPointF(12, s - 5));
    p.setPen(QPen(QColor(0x5A, 0x36, 0x1A), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, s - 4), QPointF(7.5, s - 7.5));
    return image;
}

QImage AuthorPicture() {
    const qreal s = kAuthorPictureSize;
    // The fill colour equals the gradient's end colour, and the gradient paints over all of it.
    QImage image =
        PictureKit::canvas(kAuthorPictureSize, kAuthorPictureSize, QColor(0x1B, 0x3A, 0x4B));
    QPainter p(&image);
    PictureKit::prepare(p);
    QLinearGradient dusk(0, 0, 0, s);
    dusk.setColorAt(0, QColor(0x5F, 0xB4, 0xC8));
    dusk.setColorAt(1, QColor(0x1B, 0x3A, 0x4B));
    p.fillRect(image.rect(), dusk);
    // A friendly round avatar with a quill behind it.
    p.setPen(QPen(QColor(0xF4, 0xE9, 0xD0), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The quill runs from (44, 10) to (52, 30), to the right of the head.
    p.drawLine(QPointF(44, 10), QPointF(52, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x24, 0x30));
    QPainterPath shoulders;
    // The shoulders rise from the bottom edge at x 10 and x 50 to y 38, below the head centred at
    // (30, 25).
    shoulders.moveTo(10, s);
    shoulders.cubicTo(12, 44, 20, 38, 30, 38);
    shoulders.cubicTo(40, 38, 48, 44, 50, s);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(QColor(0xF1, 0xC2, 0x8E));
    p.drawEllipse(QPointF(30, 25), 11, 12);
    p.setBrush(QColor(0x2A, 0x24, 0x30));
    p.drawEllipse(QPointF(26, 24), 1.6, 1.8);
    p.drawEllipse(QPointF(34, 24), 1.6, 1.8);
    p.setPen(QPen(QColor(0x2A, 0x24, 0x30), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. Starting at 200° and sweeping 140° traces the
    // lower part of the ellipse, a smile below the eyes.
    p.drawArc(QRectF(25, 25, 10, 7), 200 * 16, 140 * 16);
    return image;
}
