#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The narrow window interface through which the hero's drawing writes into
// the main window's named controls. The window implements it over its
// widgets; where there is no window a surface keeps nothing, and tests use a
// map.
// Texts are UTF-8 and keep "\r" as the line break.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

class ControlSurface {
public:
    virtual ~ControlSurface() = default;
    virtual void setCaption(std::string_view control, const std::string& text) = 0;
    virtual std::string caption(std::string_view control) const = 0;
    virtual void setHint(std::string_view control, const std::string& text) = 0;
    virtual void setShowHint(std::string_view control, bool on) = 0;
    virtual void setFontColor(std::string_view control, Rgb color) = 0;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    // Replaces all lines of a multi-line text box.
    virtual void setLines(std::string_view control, const std::vector<std::string>& lines) = 0;
};
