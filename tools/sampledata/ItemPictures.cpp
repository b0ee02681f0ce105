/*
 * Draws the picture of one shop item: a diagonal gradient in its shop's colour, the first
 * characters of its name outlined in the middle, a price strip along the bottom and a dark frame.
 * Items that are not offered are grey and get no strip, so their mark sits at the picture's
 * centre.
 */
#include "tools/sampledata/ItemPictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include "tools/sampledata/PictureKit.h"

namespace {

constexpr int kItemsPerShop = 12;  // places of one shop

// One colour per shop, 1 … 12, far enough apart to tell the shops by eye.
QColor shopColour(int shop) {
    static const QColor colours[] = {
        QColor(0x2E, 0x8B, 0x57), QColor(0x8B, 0x3A, 0x62), QColor(0xC9, 0xA2, 0x27),
        QColor(0x6E, 0x78, 0x88), QColor(0x9A, 0x55, 0x1E), QColor(0xB0, 0x30, 0x6A),
        QColor(0x3B, 0x6F, 0xB6), QColor(0x5E, 0x3F, 0xA3), QColor(0x25, 0x9A, 0x9A),
        QColor(0xC8, 0x56, 0x2B), QColor(0x5A, 0x7E, 0x2A), QColor(0xD4, 0x50, 0x7A),
    };
    // Shop 1 takes the first colour. The modulo keeps any shop number inside the table, so shop 13
    // would reuse shop 1's colour.
    return colours[(shop - 1) % kItemsPerShop];
}

// Two characters when they fit the picture at a legible size, else one.
QString itemMark(const QString& name) {
    // Takes at most the first two code points of the trimmed name. An empty or blank name shows
    // '?'.
    const QString two = PictureKit::leadingCharacters(name.trimmed(), 2);
    return two.isEmpty() ? QStringLiteral("?") : two;
}

}  // namespace

QImage ItemPicture(const ItemLook& item) {
    // Twelve places per shop: serials 1…12 are shop 1 and 13…24 are shop 2. Serial 13 gives 12 /
    // 12 + 1 = 2.
    const int shop = (item.serialNumber - 1) / kItemsPerShop + 1;
    const QColor colour = item.offered ? shopColour(shop) : QColor(0x90, 0x90, 0x90);
    const qreal s = kItemPictureSize;
    QImage image = PictureKit::canvas(kItemPictureSize, kItemPictureSize, colour);
    QPainter p(&image);
    PictureKit::prepare(p);

    QLinearGradient shade(0, 0, s * 0.4, s);
    shade.setColorAt(0, colour.lighter(160));
    shade.setColorAt(1, colour.darker(170));
    p.fillRect(image.rect(), shade);

    // With the 14-pixel strip the mark is centred in the 35 pixels above it, at y = (49 - 14) / 2
    // + 1 = 18.5. Without the strip it sits at 25.5.
    const qreal stripHeight = item.offered ? 14 : 0;
    const QString mark = itemMark(item.name);
    // Starts at 19 pixels and shrinks until the mark is at most 41 pixels wide.
    const QFont font = PictureKit::fittedFont(mark, 19, s - 8);
    PictureKit::drawOutlinedText(p, mark, font, QPointF(s / 2, (s - stripHeight) / 2 + 1),
                                 Qt::white, colour.darker(300), 4);

    if (item.offered) {
        const QRectF strip(0, s - stripHeight, s, stripHeight);
        p.fillRect(strip, QColor(0x14, 0x12, 0x10));
        p.setPen(QColor(0xFF, 0xD3, 0x4A));
        p.setFont(PictureKit::fittedFont(QString::number(item.price), 11, s - 4));
        p.drawText(strip, Qt::AlignCenter, QString::number(item.price));
    }

    // A 2-pixel pen on a rectangle inset by 1 pixel keeps the whole frame inside the image.
    p.setPen(QPen(colour.darker(250), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, s - 2, s - 2));
    return image;
}
