/*
 * The constructor lists the Tab order and the three arrow grids by control name and installs this
 * object as event filter on each place in the order. eventFilter then sends Tab and Shift+Tab to
 * moveInOrder, Enter and Space to a click, and arrows to moveInGrid. A key that none of these
 * takes goes on to Qt's own handling.
 */
#include "ui/builds/MainWindowKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "ui/platform/PictureBox.h"
#include "ui/windows/Unit1.h"

namespace {

constexpr int kGridColumns = 4;  // portraits and goods: four to a row
constexpr int kSlotColumns = 2;  // inventory slots: two to a row

// Builds control names such as "imgItem6" from a prefix and a 1-based index.
std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

bool isActivation(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

MainWindowKeys::MainWindowKeys(TForm1& form) : m_form(form) {
    const auto add = [&](const std::string& name) {
        QWidget* widget = form.control(name).widget;
        // A control with a focus proxy takes focus through the proxy, so the proxy is what the
        // filter watches and what Tab lands on.
        m_order.push_back(widget->focusProxy() != nullptr ? widget->focusProxy() : widget);
    };
    const auto addNumbered = [&](const char* prefix, int count) {
        for (int n = 1; n <= count; ++n) add(numbered(prefix, n));
    };
    // The order of these calls is the Tab order: taverns at indices 0 to 8, portraits 9 to 20, the
    // tabs 21, the level buttons 22 and 23, shops 24 to 35, goods 36 to 47, slots 48 to 53, then
    // the extra inputs.
    addNumbered("bbtnPub", 9);
    addNumbered("imgHeroFace", 12);
    add("PageControl1");
    add("bbtnHeroLvl1");
    add("bbtnHeroLvl2");
    addNumbered("bbtnShop", 12);
    addNumbered("imgItemFace", 12);
    addNumbered("imgItem", 6);
    for (const char* input : kExtraInputs) add(input);

    // The walk is done here rather than by rearranging Qt's focus chain,
    // which moves whole runs of a group box's children along with a member.
    for (QWidget* widget : m_order) {
        // Other widgets keep the policy they had; moveInOrder passes over any whose policy lacks
        // Tab focus.
        if (qobject_cast<PictureBox*>(widget) != nullptr) widget->setFocusPolicy(Qt::TabFocus);
        widget->installEventFilter(this);
    }
    // Grid cells are looked up by the same names as the order's pictures, so they already carry
    // the filter; cells sit row by row, index n in row n / columns.
    addGrid("imgHeroFace", 12, kGridColumns);
    addGrid("imgItemFace", 12, kGridColumns);
    addGrid("imgItem", 6, kSlotColumns);
}

MainWindowKeys::~MainWindowKeys() {
    // Takes the filter off each place it was put on; the grids only hold pointers to the same
    // widgets.
    for (QWidget* widget : m_order) widget->removeEventFilter(this);
}

bool MainWindowKeys::moveInOrder(QWidget* from, int step) {
    const auto at = std::find(m_order.begin(), m_order.end(), from);
    if (at == m_order.end()) return false;
    const int count = static_cast<int>(m_order.size());
    // Walks from the focused place in the step's direction, passing over hidden, disabled or
    // untabbable places; for example, Tab from the ninth tavern (index 8) tries the first portrait
    // (index 9).
    for (int n = static_cast<int>(at - m_order.begin()) + step; n >= 0 && n < count; n += step) {
        QWidget* next = m_order[static_cast<std::size_t>(n)];
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;  // past either end: the window's own order takes over
}

void MainWindowKeys::addGrid(const char* prefix, int count, int columns) {
    Grid grid{{}, columns};
    for (int n = 1; n <= count; ++n)
        grid.cells.push_back(m_form.control(numbered(prefix, n)).widget);
    m_grids.push_back(std::move(grid));
}

bool MainWindowKeys::moveInGrid(QWidget* from, int key) {
    for (const Grid& grid : m_grids) {
        const auto at = std::find(grid.cells.begin(), grid.cells.end(), from);
        if (at == grid.cells.end()) continue;
        const int count = static_cast<int>(grid.cells.size());
        // Left and right step by one, up and down by a whole row; any other key counts as Down,
        // and eventFilter passes only the four arrows.
        const int step = key == Qt::Key_Left    ? -1
                         : key == Qt::Key_Right ? 1
                         : key == Qt::Key_Up    ? -grid.columns
                                                : grid.columns;
        // On past hidden places in the same direction; stay at the edge.
        for (int n = static_cast<int>(at - grid.cells.begin()) + step; n >= 0 && n < count;
             n += step) {
            // A sideways step must stay in its row: in the four-column portrait grid, Right from
            // index 3 reaches 4, and 4 / 4 = 1 differs from 3 / 4 = 0, so the walk stops.
            const bool sameRow = n / grid.columns == (n - step) / grid.columns;
            if ((step == 1 || step == -1) && !sameRow) break;
            // Only hidden cells are passed over here, unlike the Tab walk, which also passes over
            // disabled ones.
            if (!grid.cells[n]->isHidden()) {
                grid.cells[n]->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        // The arrow is consumed even when nothing lies beyond, so Qt's own arrow handling never
        // takes the focus out of the grid.
        return true;  // an arrow at the edge of a grid goes nowhere
    }
    // Not a grid cell: the arrow goes on to the widget as usual.
    return false;
}

bool MainWindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* widget = static_cast<QWidget*>(watched);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return moveInOrder(widget, key == Qt::Key_Tab ? 1 : -1) ||
               QObject::eventFilter(watched, event);
    if (isActivation(key)) {
        if (auto* picture = qobject_cast<PictureBox*>(widget)) {
            // Emitting clicked() runs the same slots a mouse click does, and the key is consumed.
            Q_EMIT picture->clicked();
            return true;
        }
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button != nullptr && key != Qt::Key_Space) {  // a button clicks on Space by itself
            button->click();
            return true;
        }
    }
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && moveInGrid(widget, key)) return true;
    return QObject::eventFilter(watched, event);
}
