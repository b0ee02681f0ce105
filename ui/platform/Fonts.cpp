/*
 * Turns a FontSpec into a QFont: Families maps each face to an ordered list of installed fonts
 * that Qt tries in turn, and MakeFont adds the pixel size, boldness and any letter spacing.
 */
#include "ui/platform/Fonts.h"

#include <QStringList>

namespace {

QStringList Families(Face face) {
    switch (face) {
        case Face::Hei:
            return {"Noto Sans CJK SC", "WenQuanYi Micro Hei"};
        case Face::Song:
        case Face::FangSong:
            return {"Noto Serif CJK SC", "Noto Sans CJK SC"};
        case Face::MsSansSerif:
        case Face::Inherit:
            break;
    }
    // The compact hei face stays legible at 11 px, where the others blur.
    return {"WenQuanYi Micro Hei", "Noto Sans CJK SC"};
}

}  // namespace

QFont MakeFont(const FontSpec& look) {
    QFont font;
    font.setFamilies(Families(look.face));
    font.setPixelSize(look.pixelSize);
    font.setBold(look.bold);
    // Zero leaves the spacing unset, so the font keeps Qt's default.
    if (look.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, look.letterSpacing);
    return font;
}
