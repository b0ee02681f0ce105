/*
 * Draws the generated hero pictures from a HeroLook: a portrait, four skill icons and a full
 * figure. Each picture starts from a PictureKit canvas, prepares the painter and fills a gradient,
 * then adds frames, shapes and outlined text. The colours come from the hero's faction, which
 * follows from its tavern, and from its attribute quality. An unoffered place is drawn in greys
 * and without headgear, so all such places look alike apart from the serial number, the marks and
 * the name. The marks in the pictures are the first character of the hero's or skill's name.
 */
#include "tools/sampledata/HeroPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "tools/sampledata/PictureKit.h"

namespace {

using PictureKit::attributeColour;
using PictureKit::drawOutlinedText;

constexpr int kHeroesPerTavern = 12;  // places of one tavern
constexpr int kFactionCount = 3;      // taverns 1,4,7 / 2,5,8 / 3,6,9 share a faction

struct Tint {
    QColor light;
    QColor dark;
};

// Guardians of the light (gold into azure), wanderers (sand into earth),
// the blight (lilac into night); an unoffered place is grey.
Tint tintOf(const HeroLook& hero) {
    if (!hero.offered) return {QColor(0xC4, 0xC4, 0xC4), QColor(0x5E, 0x5E, 0x5E)};
    // Twelve serial numbers to a tavern: serial number 40 gives tavern 4 and faction (4 − 1) % 3 =
    // 0, the same as tavern 1.
    const int tavern = (hero.serialNumber - 1) / kHeroesPerTavern + 1;
    switch ((tavern - 1) % kFactionCount) {
        case 0:
            return {QColor(0xF7, 0xE3, 0x9C), QColor(0x1F, 0x5A, 0x9A)};
        case 1:
            return {QColor(0xE6, 0xD3, 0xA8), QColor(0x5C, 0x47, 0x2A)};
        default:
            return {QColor(0xC7, 0x9C, 0xE0), QColor(0x24, 0x0E, 0x30)};
    }
}

QColor frameColour(const HeroLook& hero) {
    return hero.offered ? attributeColour(hero.quality) : QColor(0x9A, 0x9A, 0x9A);
}

// Takes one leading character of the trimmed text, and falls back to "?" when nothing is left.
QString mark(const QString& text) {
    const QString first = PictureKit::leadingCharacters(text.trimmed(), 1);
    return first.isEmpty() ? QStringLiteral("?") : first;
}

// Distinct hue per skill slot; the fourth, the ultimate, is crimson.
QColor skillHue(int skill) {
    static const QColor hues[] = {QColor(0xE8, 0x8C, 0x1E), QColor(0x1F, 0xA0, 0x8C),
                                  QColor(0x86, 0x55, 0xD4), QColor(0xC8, 0x2A, 0x46)};
    // Slots 1 to 4 take the four hues in order.
    return hues[(skill - 1) % 4];
}

// Headgear on the figure's silhouette tells the primary attribute at a
// glance: horns for strength, a hood for agility, a pointed hat for
// intelligence.
QPainterPath headgear(int quality) {
    // The coordinates are absolute on the figure and fit the head drawn at (60, 38) in HeroFigure.
    // Any quality other than 1 to 3 gives an empty path, so nothing is drawn.
    QPainterPath path;
    switch (quality) {
        case 1:
            path.moveTo(50, 30);
            path.quadTo(40, 24, 41, 13);
            path.quadTo(47, 22, 55, 26);
            path.moveTo(70, 30);
            path.quadTo(80, 24, 79, 13);
            path.quadTo(73, 22, 65, 26);
            break;
        case 2:
            path.moveTo(44, 44);
            path.quadTo(45, 26, 60, 16);
            path.quadTo(75, 26, 76, 44);
            path.closeSubpath();
            break;
        case 3:
            path.addEllipse(QPointF(60, 28), 22, 4.5);
            path.moveTo(45, 28);
            path.quadTo(57, 20, 68, 11);
            path.lineTo(75, 28);
            path.closeSubpath();
            break;
        default:
            break;
    }
    return path;
}

}  // namespace

QImage HeroPortrait(const HeroLook& hero) {
    const Tint tint = tintOf(hero);
    const qreal s = kPortraitSize;
    QImage image = PictureKit::canvas(kPortraitSize, kPortraitSize, tint.dark);
    QPainter p(&image);
    PictureKit::prepare(p);

    // The glow is centred a little above the middle, with radius 0.7 of the side.
    QRadialGradient glow(QPointF(s / 2, s * 0.42), s * 0.7);
    glow.setColorAt(0, tint.light);
    glow.setColorAt(1, tint.dark);
    p.fillRect(image.rect(), glow);

    const QColor frame = frameColour(hero);
    p.setPen(QPen(frame, 4));
    p.setBrush(Qt::NoBrush);
    // A 4 px pen on a rectangle inset by 2 puts the stroke from 0 to 4, inside the image.
    p.drawRoundedRect(QRectF(2, 2, s - 4, s - 4), 7, 7);

    drawOutlinedText(p, mark(hero.name), PictureKit::cjkFont(33), QPointF(s / 2 + 1, s / 2),
                     QColor(0xFF, 0xFD, 0xF5), tint.dark.darker(180), 5);

    // Attribute badge, top left.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(frame);
    p.drawEllipse(QPointF(10, 10), 5.5, 5.5);

    // The number's ink width is measured so that its text point sits half that width left of s −
    // 7. A longer number therefore moves left rather than past the edge.
    const QString sn = QString::number(hero.serialNumber);
    QPainterPath path;
    path.addText(0, 0, PictureKit::cjkFont(11), sn);
    const QRectF ink = path.boundingRect();
    drawOutlinedText(p, sn, PictureKit::cjkFont(11), QPointF(s - 7 - ink.width() / 2, s - 10),
                     Qt::white, QColor(0x10, 0x10, 0x10), 3);
    return image;
}

QImage HeroSkillIcon(const HeroLook& hero, int skill) {
    // An unoffered place uses one grey for every slot.
    const QColor hue = hero.offered ? skillHue(skill) : QColor(0x8C, 0x8C, 0x8C);
    const qreal s = kSkillIconSize;
    QImage image = PictureKit::canvas(kSkillIconSize, kSkillIconSize, hue);
    QPainter p(&image);
    PictureKit::prepare(p);

    QLinearGradient shade(0, 0, s, s);
    shade.setColorAt(0, hue.lighter(150));
    shade.setColorAt(1, hue.darker(170));
    p.fillRect(image.rect(), shade);

    // Bevel: light upper-left edge, dark lower-right edge.
    p.setPen(QPen(hue.darker(260), 2));
    p.setBrush(Qt::NoBrush);
    // A 2 px pen on a rectangle inset by 1 keeps the bevel inside the icon.
    p.drawRect(QRectF(1, 1, s - 2, s - 2));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(2.5, 2.5), QPointF(s - 3, 2.5));
    p.drawLine(QPointF(2.5, 2.5), QPointF(2.5, s - 3));

    const QString name = hero.skillNames[static_cast<std::size_t>(skill - 1)];
    // A blank skill name shows the slot number instead of a mark.
    const QString text = name.trimmed().isEmpty() ? QString::number(skill) : mark(name);
    drawOutlinedText(p, text, PictureKit::cjkFont(25), QPointF(s / 2, s / 2), Qt::white,
                     hue.darker(300), 4);
    return image;
}

QImage HeroFigure(const HeroLook& hero) {
    const Tint tint = tintOf(hero);
    const qreal s = kFigureSize;
    QImage image = PictureKit::canvas(kFigureSize, kFigureSize, tint.dark);
    QPainter p(&image);
    PictureKit::prepare(p);

    QLinearGradient sky(0, 0, 0, s);
    sky.setColorAt(0, tint.light);
    sky.setColorAt(1, tint.dark);
    p.fillRect(image.rect(), sky);

    // The emblem: a shield in the attribute colour.
    const QColor colour = frameColour(hero);
    QPainterPath shield;
    shield.moveTo(24, 10);
    shield.lineTo(96, 10);
    shield.lineTo(96, 52);
    shield.cubicTo(96, 74, 78, 86, 60, 96);
    shield.cubicTo(42, 86, 24, 74, 24, 52);
    shield.closeSubpath();
    QLinearGradient metal(0, 10, 0, 96);
    metal.setColorAt(0, colour.lighter(135));
    metal.setColorAt(1, colour.darker(150));
    p.setPen(QPen(QColor(0xFA, 0xF6, 0xE8), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(metal);
    p.drawPath(shield);

    // The silhouette: head and shoulders, clipped to the shield.
    p.save();
    p.setClipPath(shield);
    const QColor shadow = tint.dark.darker(160);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(60, 38), 13, 14);
    QPainterPath body;
    body.moveTo(30, 96);
    body.cubicTo(32, 70, 44, 58, 60, 56);
    body.cubicTo(76, 58, 88, 70, 90, 96);
    body.closeSubpath();
    p.drawPath(body);
    // Passing 0 for an unoffered place gives an empty headgear path.
    p.drawPath(headgear(hero.offered ? hero.quality : 0));
    p.restore();

    // Name ribbon.
    const QRectF ribbon(4, 94, s - 8, 22);
    p.setPen(QPen(colour.lighter(130), 1.5));
    p.setBrush(QColor(0x16, 0x12, 0x10));
    p.drawRoundedRect(ribbon, 4, 4);
    const QString name = hero.name.trimmed().isEmpty() ? QStringLiteral("?") : hero.name.trimmed();
    // The name is given the ribbon width less 10 as its room.
    const QFont font = PictureKit::fittedFont(name, 16, ribbon.width() - 10);
    p.setFont(font);
    p.setPen(QColor(0xFF, 0xF4, 0xD6));
    p.drawText(ribbon, Qt::AlignCenter, name);
    return image;
}
