#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <optional>
#include <string>
#include <vector>

#include "model/analysis/Figures.h"

// A read-only table of figures for a view: the texts as they are; under
// SortRole the numbers (undefined ones below every number) or else the texts;
// and one row that may be marked (bold on a light background, "▶ " before
// its first cell). Replacing the rows announces the rows added or taken at
// the end and the cells that changed, never a reset, so the view keeps its
// scroll position and selection.
class FigureTableModel : public QAbstractTableModel {
public:
    static constexpr int SortRole = Qt::UserRole;

    // The first `wordColumns` columns hold words (names), aligned left; the
    // rest hold figures, aligned right.
    FigureTableModel(std::vector<std::string> header, int wordColumns, QObject* parent);

    // Shown over a column's title (its full name where the title is short).
    void setHeaderTips(std::vector<std::string> tips) { m_headerTips = std::move(tips); }
    // A column's first sort by a click on its title: best first, which for
    // figures is the largest unless set here (a shorter attack interval is
    // better); words go from A to Z.
    void setSmallestFirst(std::vector<bool> columns) { m_smallestFirst = std::move(columns); }
    void setRows(std::vector<FigureRow> rows);
    void setMarkedRow(std::optional<int> row);
    const std::vector<FigureRow>& rows() const { return m_rows; }
    const std::vector<std::string>& header() const { return m_header; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::string> m_header;
    std::vector<std::string> m_headerTips;  // per column, or none
    std::vector<bool> m_smallestFirst;      // per column, or none
    int m_wordColumns;
    std::vector<FigureRow> m_rows;
    std::optional<int> m_marked;
    QFont m_boldFont;  // the marked row's, made once: every cell of a paint asks for it
};

// The table as comma-separated values: the header, then one line per row,
// cells quoted where they hold a comma, a quote or a line break.
std::string TableCsv(const std::vector<std::string>& header, const std::vector<FigureRow>& rows);
