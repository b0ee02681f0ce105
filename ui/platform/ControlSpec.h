#pragma once

#include <optional>
#include <string>

#include "ui/platform/Control.h"
#include "ui/platform/Fonts.h"

// One row of a window's layout table. Places are relative to the parent's
// client area; a width and height of 0 let the control size itself to its
// text or picture.
enum ControlFlag : unsigned {
    kStretched = 1u << 0,  // picture scaled to the control, aspect ratio ignored
    kAutoSize = 1u << 1,   // picture control takes its picture's size
    kFixedSize = 1u << 2,  // text control keeps its size whatever its text
    kHidden = 1u << 3,
    kHandCursor = 1u << 4,
    kReadOnly = 1u << 5,
    kCentred = 1u << 6,
    kVScroll = 1u << 7,   // multi-line text box with a vertical scroll bar
    kWordWrap = 1u << 8,  // multi-line text box wrapping at its width
    kFlat = 1u << 9,      // text box without border, on the button face
};

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};

struct ControlSpec {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string parent;  // empty: the window itself
    Place place;
    std::string caption;
    std::string hint;
    HintSwitch showHint = HintSwitch::Inherit;
    FontSpec font;
    std::optional<Rgb> color;  // font colour; none: window text
    int tag = 0;
    unsigned flags = 0;
    std::optional<Rgb> background;  // none: the parent's
};

// Colours the layout names.
namespace Colors {
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kPurple{128, 0, 128};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kButtonFace{240, 240, 240};
inline constexpr Rgb kWindowText{0, 0, 0};
inline constexpr Rgb kInactiveBorder{244, 247, 252};
}  // namespace Colors
