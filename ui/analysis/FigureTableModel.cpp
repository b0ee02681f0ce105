/*
 * Holds rows of figure cells and hands them to a view role by role: the text shown, a sort key,
 * alignment by column kind, and a bold font and coloured background for the one marked row.
 * setRows brings the row count to the new length by removing or inserting at the end, then reports
 * every kept row as changed. setMarkedRow repaints only the rows that lose and gain the mark.
 * headerData serves titles, tips and each column's first sort order. TableCsv writes the header
 * and the rows' texts as CSV.
 */
#include "ui/analysis/FigureTableModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <limits>

#include "ui/platform/DisplayText.h"
#include "ui/platform/ShownText.h"

namespace {

const QColor kMarkedBackground(255, 244, 196);
// Before the first cell of the marked row, so that the mark reads in text too.
const char* const kMark = "▶ ";

// A text without a comma, quote or line break passes unchanged; any other is quoted with inner
// quotes doubled, so a"b,c becomes "a""b,c".
std::string csvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string csvLine(const std::vector<std::string>& cells) {
    std::string line;
    // No comma before the first cell; an empty list gives a bare line break.
    for (std::size_t c = 0; c < cells.size(); ++c) line += (c == 0 ? "" : ",") + csvCell(cells[c]);
    return line + "\n";
}

}  // namespace

FigureTableModel::FigureTableModel(std::vector<std::string> header, int wordColumns,
                                   QObject* parent)
    : QAbstractTableModel(parent), m_header(std::move(header)), m_wordColumns(wordColumns) {
    m_boldFont.setBold(true);
}

// With 25 rows shown and 20 given, kept is 20: rows 20 to 24 are removed and rows 0 to 19 reported
// changed; with 10 shown and 25 given, rows 10 to 24 are inserted and rows 0 to 9 reported
// changed.
void FigureTableModel::setRows(std::vector<FigureRow> rows) {
    // Rows taken or added at the end and the others changed in place, not a
    // reset: the view keeps the reader's place and selection, and lays out
    // only the rows that are new.
    const int kept = std::min(rowCount(), static_cast<int>(rows.size()));
    if (rowCount() > kept) {
        beginRemoveRows(QModelIndex(), kept, rowCount() - 1);
        // Shrunk between begin and end, so the count matches when endRemoveRows is announced.
        m_rows.resize(static_cast<std::size_t>(kept));
        endRemoveRows();
    }
    if (static_cast<int>(rows.size()) > kept) {
        beginInsertRows(QModelIndex(), kept, static_cast<int>(rows.size()) - 1);
        m_rows = std::move(rows);
        endInsertRows();
    } else {
        m_rows = std::move(rows);
    }
    // With no kept rows nothing is reported, since index(-1, …) would be invalid.
    if (kept > 0) Q_EMIT dataChanged(index(0, 0), index(kept - 1, columnCount() - 1));
}

void FigureTableModel::setMarkedRow(std::optional<int> row) {
    if (row == m_marked) return;
    const std::optional<int> before = m_marked;
    m_marked = row;
    // The old row, then the new one; either may be empty, and a row past the end, such as one
    // marked before any rows arrive, is skipped.
    for (const std::optional<int> changed : {before, row}) {
        if (changed && *changed < rowCount())
            Q_EMIT dataChanged(index(*changed, 0), index(*changed, columnCount() - 1));
    }
}

int FigureTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int FigureTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_header.size());
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // The index is taken to come from this model, so its row lies within m_rows.
    const FigureRow& row = m_rows[static_cast<std::size_t>(index.row())];
    const std::size_t column = static_cast<std::size_t>(index.column());
    const bool marked = m_marked == index.row();
    switch (role) {
        case Qt::DisplayRole: {
            // A row shorter than the header shows empty text in its missing columns.
            const QString text = column < row.size() ? ShownText(row[column].text) : QString();
            // The mark goes on the shown text only; the sort key and the CSV keep the plain text.
            return marked && column == 0 ? QString::fromUtf8(kMark) + text : text;
        }
        case SortRole: {
            // Numbers by value, undefined figures below them, texts as texts.
            if (column >= row.size()) return {};
            const FigureCell& cell = row[column];
            if (cell.value) return *cell.value;
            // Minus infinity sorts below every finite number.
            if (cell.text == kUndefinedText) return -std::numeric_limits<double>::infinity();
            return ShownText(cell.text);
        }
        case Qt::TextAlignmentRole: {
            const bool words = index.column() < m_wordColumns;
            return QVariant::fromValue((words ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
        case Qt::FontRole:
            if (!marked) return {};
            return m_boldFont;
        case Qt::BackgroundRole:
            return marked ? QBrush(kMarkedBackground) : QVariant();
        default:
            return {};
    }
}

QVariant FigureTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const std::size_t column = static_cast<std::size_t>(section);
    if (role == Qt::DisplayRole) return ToQString(m_header[column]);
    if (role == Qt::ToolTipRole && column < m_headerTips.size())
        return ToQString(m_headerTips[column]);
    if (role == Qt::InitialSortOrderRole) {
        // Word columns always start ascending; a figure column starts ascending only where its
        // m_smallestFirst entry exists and is true.
        const bool smallestFirst =
            section < m_wordColumns || (column < m_smallestFirst.size() && m_smallestFirst[column]);
        return static_cast<int>(smallestFirst ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    return {};
}

std::string TableCsv(const std::vector<std::string>& header, const std::vector<FigureRow>& rows) {
    std::string csv = csvLine(header);
    for (const FigureRow& row : rows) {
        std::vector<std::string> texts;
        // Texts only, as shown, never the numeric values.
        for (const FigureCell& cell : row) texts.push_back(cell.text);
        csv += csvLine(texts);
    }
    return csv;
}
