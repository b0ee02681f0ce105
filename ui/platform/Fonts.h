#pragma once

#include <QFont>

// The typefaces the layout names, mapped to installed fonts of the same
// kind; sizes are character heights in pixels, kept as pixels so the window
// scales as a whole on high-dpi screens.
enum class Face {
    Inherit,      // the parent's font
    MsSansSerif,  // the window's default face
    Hei,          // 黑体, a bold sans-serif Chinese face
    Song,         // 宋体, a serif Chinese face
    FangSong,     // 仿宋_GB2312, a light serif Chinese face
};

struct FontSpec {
    Face face = Face::Inherit;
    int pixelSize = 0;
    bool bold = false;
    // Extra pixels between letters; negative to tighten a caption that must
    // fit before a neighbouring control.
    int letterSpacing = 0;

    bool operator==(const FontSpec&) const = default;
};

QFont MakeFont(const FontSpec& look);
