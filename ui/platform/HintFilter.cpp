/*
 * Supplies tooltips from the control tree. ShowsHint walks up from a control through its enclosing
 * controls to the first one whose switch is set. HintAt walks up from a widget to the first
 * control that shows hints, and the application-wide filter turns each tooltip event into that
 * hint or hides the tooltip.
 */
#include "ui/platform/HintFilter.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "ui/platform/ControlRegistry.h"
#include "ui/platform/DisplayText.h"

namespace {

const Control* ParentControl(const Control& control) {
    return EnclosingControl(control.widget->parentWidget());
}

}  // namespace

bool ShowsHint(const Control& control) {
    for (const Control* c = &control; c != nullptr; c = ParentControl(*c))
        if (c->showHint != HintSwitch::Inherit) return c->showHint == HintSwitch::On;
    return false;
}

std::string HintAt(const QWidget* widget) {
    // The first control that shows hints gives its hint, even an empty one, which hides the
    // tooltip.
    for (const Control* c = EnclosingControl(widget); c != nullptr; c = ParentControl(*c))
        if (ShowsHint(*c)) return c->hint;
    return {};
}

void HintFilter::install() {
    // The function-level static keeps a second call from adding a second filter; the filter is
    // parented to qApp, which deletes it.
    static bool installed = false;
    if (installed) return;
    qApp->installEventFilter(new HintFilter(qApp));
    installed = true;
}

bool HintFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    const std::string hint = HintAt(widget);
    auto* help = static_cast<QHelpEvent*>(event);
    if (hint.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), DisplayText(hint), widget, QRect(), kHintDisplayMs);
    // Every tooltip event on a widget is consumed, so no widget shows a tooltip of its own.
    return true;
}
