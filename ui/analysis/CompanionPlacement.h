#pragma once

#include <QRect>
#include <QSize>

// Where a companion window opens, in screen pixels with the window
// manager's frame included. Pure, so that each screen's case is a row of a
// table.

// How the main window and the companion share a screen.
struct Placement {
    QRect companion;  // the companion's frame
    QRect mainFrame;  // where the main window goes; moved only to make room
};

// Beside the main window, level with its top, as large as preferred where
// the screen holds that: on the right where there is room, else on the
// left, else the main window moves left as far as needed (a centred window
// on a 1366 pixel wide screen goes to the left edge, leaving the companion
// the rest). With less room than the minimum width on both sides together
// the companion takes the screen's right part at its smallest width, over
// the main window. Always wholly on the screen.
Placement PlaceBeside(const QRect& mainFrame, const QRect& screen, QSize preferred, QSize minimum);

// A remembered place on the screen it was left on: kept as it was where it
// still fits, else made smaller (never below the minimum) and moved onto the
// screen.
QRect KeepOnScreen(const QRect& frame, const QRect& screen, QSize minimum);
