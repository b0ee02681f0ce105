#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <string>

class QPainter;

// Drawing helpers shared by the generated pictures: the Chinese font, text
// with an outline, and the colours that tie the pictures together.
namespace PictureKit {

// A bold Chinese sans-serif face at a pixel size.
QFont cjkFont(qreal pixelSize);
// The same face, shrunk until `text` is at most `maxWidth` pixels wide.
QFont fittedFont(const QString& text, qreal pixelSize, qreal maxWidth);

// Draws `text` with its ink centred on `centre`, filled and outlined.
void drawOutlinedText(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
                      const QColor& fill, const QColor& outline, qreal outlineWidth);

// The first `count` characters (code points, not UTF-16 units) of a text.
QString leadingCharacters(const QString& text, int count);

// Red strength, green agility, blue intelligence (HeroQuality 1, 2, 3);
// grey for anything else.
QColor attributeColour(int heroQuality);

// An opaque canvas filled with one colour: JPEG has no transparency, and the
// GIF figure needs a defined background for its palette.
QImage canvas(int width, int height, const QColor& fill);

// Painter with antialiasing for shapes and text.
void prepare(QPainter& painter);

}  // namespace PictureKit
