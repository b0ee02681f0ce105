#include "ui/analysis/FigureDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// Enough for every text of the growth table and the hero list of several
// builds; past it the cache starts again rather than growing without end.
constexpr qsizetype kTextsKept = 8192;

}  // namespace

const QStaticText& FigureDelegate::laidOut(const QString& text, const QFont& font) const {
    QHash<QString, QStaticText>& cache = font.bold() ? m_bold : m_plain;
    auto found = cache.find(text);
    if (found != cache.end()) return *found;
    if (cache.size() >= kTextsKept) cache.clear();
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font);
    return *cache.insert(text, laid);
}

int FigureDelegate::textMargin(const QStyleOptionViewItem& cell) {
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
}

QSize FigureDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Fitting the columns measures every cell; the layout made for that is
    // the one the paint then draws.
    const QSizeF text = laidOut(cell.text, cell.font).size();
    return QSize(static_cast<int>(std::ceil(text.width())) + 2 * textMargin(cell),
                 std::max(static_cast<int>(std::ceil(text.height())), cell.fontMetrics.height()));
}

void FigureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The cells hold text only (no icon, no check box): the text's room is the
    // cell less the style's margins, as the style would measure it, but
    // without laying the text out to find that.
    const int margin = textMargin(cell);
    const QRect inside = cell.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& text = laidOut(cell.text, cell.font);
    const QSizeF size = text.size();
    if (size.width() > inside.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The cell without its text: its own background, selection, focus. The
    // view has painted the row's (alternating) base already, so a plain cell
    // has nothing more to draw.
    const bool plain = cell.backgroundBrush.style() == Qt::NoBrush &&
                       !(cell.state & (QStyle::State_Selected | QStyle::State_HasFocus));
    if (!plain) {
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }

    const QPointF place =
        QStyle::alignedRect(cell.direction, cell.displayAlignment, size.toSize(), inside).topLeft();
    const bool selected = cell.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(place, text);
    painter->restore();
}
