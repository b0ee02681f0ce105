/*
 * Owns one window's Controls in a deque and keeps a process-wide hash from widget to Control that
 * every registry shares. add inserts into both, and the destructor removes its own widgets from
 * the hash. Name lookups scan the deque in creation order. fire wraps invoke in RunGuarded for
 * calls that come from the event loop.
 */
#include "ui/platform/ControlRegistry.h"

#include <QHash>
#include <QWidget>
#include <stdexcept>

#include "ui/platform/GuardedCall.h"

namespace {

// A function-local static, built on first use and shared by all windows.
QHash<const QObject*, Control*>& Index() {
    static QHash<const QObject*, Control*> index;
    return index;
}

}  // namespace

ControlRegistry::~ControlRegistry() {
    for (const Control& control : m_controls) Index().remove(control.widget);
}

Control& ControlRegistry::add(Control control) {
    // emplace_back on a deque never moves the existing elements, so the pointers in the index and
    // the references held by Route's slots stay valid.
    Control& added = m_controls.emplace_back(std::move(control));
    Index().insert(added.widget, &added);
    return added;
}

// A linear scan that returns the first control with the name.
Control* ControlRegistry::find(std::string_view name) {
    for (Control& control : m_controls)
        if (control.name == name) return &control;
    return nullptr;
}

Control& ControlRegistry::get(std::string_view name) {
    if (Control* control = find(name)) return *control;
    throw std::out_of_range("no control named " + std::string(name));
}

const Control& ControlRegistry::get(std::string_view name) const {
    return const_cast<ControlRegistry*>(this)->get(name);
}

void ControlRegistry::invoke(Control& control, ControlEvent event) {
    // The event's numeric value indexes the handler array; an event with no bound handler does
    // nothing.
    const Handler& handler = control.handlers[static_cast<int>(event)];
    if (handler) handler(control.widget);
}

void ControlRegistry::fire(Control& control, ControlEvent event) {
    RunGuarded([&] { invoke(control, event); });
}

Control* ControlOf(const QObject* object) {
    return Index().value(object, nullptr);
}

Control* EnclosingControl(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (Control* control = ControlOf(widget)) return control;
    return nullptr;
}

int TagOf(const QObject* sender) {
    const Control* control = ControlOf(sender);
    return control != nullptr ? control->tag : 0;
}
