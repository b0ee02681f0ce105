#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "ui/platform/Control.h"

// The named controls of one window, in creation (stacking) order. Handlers
// find a control by name, or the control behind a sender; the tooltip filter
// finds it behind any widget. Names are unique within a window.
class ControlRegistry {
public:
    ControlRegistry() = default;
    ~ControlRegistry();
    ControlRegistry(const ControlRegistry&) = delete;
    ControlRegistry& operator=(const ControlRegistry&) = delete;

    Control& add(Control control);
    // Throws std::out_of_range naming the control when there is none.
    Control& get(std::string_view name);
    const Control& get(std::string_view name) const;
    Control* find(std::string_view name);
    const std::deque<Control>& all() const { return m_controls; }

    // Runs the handler bound to the event, with the control as the sender;
    // failures reach the caller (a simulated click inside another handler).
    void invoke(Control& control, ControlEvent event);
    // The same for an event from the event loop: an escaping failure goes to
    // the standard error report.
    void fire(Control& control, ControlEvent event);

private:
    std::deque<Control> m_controls;  // a deque keeps addresses stable
};

// The control a widget stands for, in any window; nullptr for none.
Control* ControlOf(const QObject* object);
// The nearest registered control at or above the widget.
Control* EnclosingControl(const QWidget* widget);
// The tag of the control behind a handler's sender; 0 when none.
int TagOf(const QObject* sender);
