/*
 * Keeps its items in a list and places them left to right, starting a new row when the next item
 * would pass the right edge. Measuring and placing share one pass: heightForWidth runs it without
 * placing, and setGeometry runs it placing each item. sizeHint asks for a single row, while
 * minimumSize asks only for the largest item's minimum, so the layout can narrow to one item per
 * row. It owns its items and deletes them when destroyed.
 */
#include "ui/analysis/FlowLayout.h"

#include <QHBoxLayout>
#include <QWidget>
#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), m_spacing(spacing) {}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addGroup(std::initializer_list<QWidget*> widgets) {
    auto* group = new QHBoxLayout;
    // Items within a group sit closer together than the groups do.
    group->setSpacing(2);
    for (QWidget* widget : widgets) group->addWidget(widget);
    addItem(group);
}

void FlowLayout::addItem(QLayoutItem* item) {
    // A layout without a parent becomes this one's child, so its widgets belong to this layout's
    // widget.
    if (QLayout* inner = item->layout(); inner != nullptr && inner->parent() == nullptr)
        addChildLayout(inner);
    m_items.append(item);
}

int FlowLayout::count() const {
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // Null for an out-of-range index, which ends a walk over the items.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    // Empty items count here too, unlike in sizeHint and arrange.
    for (const QLayoutItem* item : m_items) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
    // One row: as wide as all the items side by side.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty()) continue;
        // Spacing only between shown items: widths 50 and 30 with spacing 6 give 86.
        width += item->sizeHint().width() + (width > 0 ? m_spacing : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        // An item wider than the whole row gets the row, down to its minimum.
        const int width =
            std::min(hint.width(), std::max(area.width(), item->minimumSize().width()));
        // Wraps only if the row already holds an item, so an item too wide never leaves an empty
        // row.
        if (x > area.x() && x + width > area.x() + area.width()) {
            x = area.x();
            y += rowHeight + m_spacing;
            rowHeight = 0;
        }
        if (place) item->setGeometry(QRect(x, y, width, hint.height()));
        x += width + m_spacing;
        rowHeight = std::max(rowHeight, hint.height());
    }
    const QMargins m = contentsMargins();
    // The top margin is already in y, so this is top margin, rows and bottom margin; with no shown
    // items it is the two margins alone.
    return y + rowHeight - rect.y() + m.bottom();
}
