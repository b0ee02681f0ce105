#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "ui/platform/ControlSurface.h"

class QObject;
class QWidget;

// The kinds of control the windows are built from; each maps to one widget
// class (see ControlFactory.cpp).
enum class ControlKind {
    Form,
    Label,       // a label: sizes to its caption unless fixed size
    StaticText,  // the same look as a label, a separate kind in the layout
    Picture,
    Memo,       // multi-line text box
    Edit,       // one-line input
    Button,     // push button
    BitButton,  // bit-map button: multi-line centred caption
    GroupBox,
    PageControl,
    TabSheet,
    StatusBar,
    Shape,
};

// A control's own tooltip switch, or none: then it takes its parent's.
enum class HintSwitch { Inherit, On, Off };

enum class ControlEvent { Click, Change, MouseMove, MouseLeave };
inline constexpr int kControlEventCount = 4;

using Handler = std::function<void(QObject* sender)>;

// What the windows know about one named control beyond its widget: the
// system's texts (with "\r" kept), its tag, tooltip switch, font colour, the
// file its picture came from, and the handlers bound to its events.
struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    QWidget* widget = nullptr;
    int tag = 0;
    std::string caption;
    std::string hint;
    HintSwitch showHint = HintSwitch::Inherit;
    std::optional<Rgb> color;  // none: the window-text colour
    std::string picture;       // empty: none, or the built-in one
    std::array<Handler, kControlEventCount> handlers;
};
