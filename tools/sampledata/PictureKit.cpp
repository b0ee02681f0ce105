/*
 * Implements the drawing helpers that the item and icon pictures share. Text is drawn as a path,
 * so its visible ink, not its font metrics, is centred on the requested point. Fonts are shrunk
 * one pixel at a time to fit a width. Canvases are opaque RGB32 images filled with one colour.
 */
#include "tools/sampledata/PictureKit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>

namespace PictureKit {

QFont cjkFont(qreal pixelSize) {
    QFont font;
    // The families are tried in order, and the first one installed supplies the glyphs.
    font.setFamilies(QStringList{"Noto Sans CJK SC", "WenQuanYi Micro Hei", "Droid Sans Fallback"});
    // Pixel sizes are whole numbers, so 20.4 becomes 20.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Stops at 8 pixels even when the text is still too wide. Example: a 19-pixel mark measuring 44
// pixels against a 41-pixel limit is tried at 18, then 17, and so on until it fits.
QFont fittedFont(const QString& text, qreal pixelSize, qreal maxWidth) {
    constexpr qreal kSmallestReadable = 8;  // pixels; below this a CJK glyph is a blot
    QFont font = cjkFont(pixelSize);
    while (font.pixelSize() > kSmallestReadable &&
           QFontMetricsF(font).horizontalAdvance(text) > maxWidth)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void drawOutlinedText(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
                      const QColor& fill, const QColor& outline, qreal outlineWidth) {
    QPainterPath path;
    // The path is laid out on baseline 0. Its bounding box is the ink itself, so moving the box's
    // centre onto `centre` centres the visible glyphs whatever the font's ascent and descent.
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    path.translate(centre - ink.center());
    // save and restore leave the caller's pen and brush as they were.
    painter.save();
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The outline is stroked first and the fill is drawn over it, so only the outer half of the
    // stroke width shows around the glyphs.
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

QString leadingCharacters(const QString& text, int count) {
    // Working in UCS-4 counts a character outside the BMP as one, where cutting UTF-16 could split
    // its surrogate pair.
    const QList<uint> codePoints = text.toUcs4();
    QString out;
    for (int i = 0; i < count && i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QColor attributeColour(int heroQuality) {
    switch (heroQuality) {
        case 1:
            return QColor(0xD3, 0x2F, 0x2F);
        case 2:
            return QColor(0x2E, 0x9E, 0x3E);
        case 3:
            return QColor(0x1E, 0x6F, 0xD9);
        default:
            return QColor(0x8A, 0x8A, 0x8A);
    }
}

QImage canvas(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

}  // namespace PictureKit
