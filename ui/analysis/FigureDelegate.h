#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints the cells of a table of figures as the standard delegate does, but
// keeps each text laid out once: a click on the main window changes every
// cell of the growth table and the hero list, and shaping hundreds of short
// numbers anew on every paint cost more than the rest of the click. A text
// wider than its cell is left to the standard delegate, which elides it.
class FigureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The text's own size and the style's margins beside it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Left and right of a text, as the style leaves it.
    static int textMargin(const QStyleOptionViewItem& cell);
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    // By the text and whether it is bold (the marked row); the texts of a
    // few builds, emptied when it grows past them.
    mutable QHash<QString, QStaticText> m_plain, m_bold;
};
