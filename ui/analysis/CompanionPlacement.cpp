#include "ui/analysis/CompanionPlacement.h"

#include <algorithm>

namespace {

// Moves a span [start, start + length) inside [low, low + room), keeping
// its length where it fits.
int clampStart(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

}  // namespace

QRect KeepOnScreen(const QRect& frame, const QRect& screen, QSize minimum) {
    const QSize size = frame.size().boundedTo(screen.size()).expandedTo(minimum);
    return {clampStart(frame.x(), size.width(), screen.x(), screen.width()),
            clampStart(frame.y(), size.height(), screen.y(), screen.height()), size.width(),
            size.height()};
}

Placement PlaceBeside(const QRect& mainFrame, const QRect& screen, QSize preferred, QSize minimum) {
    const int height = std::max(std::min(preferred.height(), screen.height()), minimum.height());
    const int top = clampStart(mainFrame.y(), height, screen.y(), screen.height());
    const int rightRoom = screen.x() + screen.width() - (mainFrame.x() + mainFrame.width());
    const int leftRoom = mainFrame.x() - screen.x();

    // As wide as preferred where the screen holds it beside the main window.
    const int width = std::min(preferred.width(), leftRoom + rightRoom);
    if (width >= minimum.width()) {
        if (rightRoom >= width)
            return {{mainFrame.x() + mainFrame.width(), top, width, height}, mainFrame};
        if (leftRoom >= width) return {{mainFrame.x() - width, top, width, height}, mainFrame};
        // Neither side alone: the main window moves left as far as needed.
        QRect moved = mainFrame;
        moved.moveLeft(mainFrame.x() - (width - rightRoom));
        return {{moved.x() + moved.width(), top, width, height}, moved};
    }
    const QRect over(screen.x() + screen.width() - minimum.width(), top, minimum.width(), height);
    return {KeepOnScreen(over, screen, minimum), mainFrame};
}
