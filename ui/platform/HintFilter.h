#pragma once

#include <QObject>

// Shows tooltips the way the windows want them: the hint of the nearest
// control whose switch is on (its own, or taken from its parent), with "\r"
// as the line break, kept up for 100 s. Installed on the application once.
class HintFilter : public QObject {
public:
    static constexpr int kHintDisplayMs = 100000;  // a tooltip stays up 100 s

    using QObject::QObject;
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Whether the control shows tooltips: its own switch, or its parent's.
struct Control;
bool ShowsHint(const Control& control);
// The hint that a mouse over the widget brings up; empty for none.
std::string HintAt(const class QWidget* widget);
