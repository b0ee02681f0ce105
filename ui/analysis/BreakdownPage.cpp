/*
 * Shows a build's calculation breakdown as a read-only two-column tree of labels and values.
 * showBuild recomputes m_fields and calls showFields, which the show-all check box also calls when
 * toggled. showFields rebuilds the whole model from the last figure calculated to the first:
 * figureRow adds a figure's steps and term rows, termRow adds the item contributions behind a
 * term, and group pairs a label cell holding the children with a value cell. Expanded rows are
 * saved by their label path before the model is cleared and expanded again afterwards, so open
 * branches whose labels stay the same survive a rebuild.
 */
#include "ui/analysis/BreakdownPage.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <set>

#include "data/NumberFormat.h"
#include "model/OpenedRecords.h"
#include "model/analysis/Figures.h"
#include "ui/analysis/BreakdownText.h"
#include "ui/analysis/FigureDelegate.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/ShownText.h"

namespace {

const char* const kTitle = "明细";
const char* const kFieldHeader = "项目";
const char* const kValueHeader = "值";
const char* const kShowAll = "显示全部（包括不起作用的步骤和为 0 的项目）";
const char* const kNothing = "此配装无法计算";

// The tip is set only when it differs from the shown text, so a value that needs no rounding gets
// no repeated tip.
QStandardItem* cell(const QString& text, const QString& tip) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    if (tip != text) item->setToolTip(tip);
    return item;
}

}  // namespace

BreakdownPage::BreakdownPage(QWidget* parent) : AnalysisPage(parent), m_shopItems(ShopItems()) {
    // Reads m_shopItems, which the initialiser list has filled before this body runs. An item
    // number with no shop entry gives an empty string, and ReadableStep keeps the original text
    // for it.
    m_itemName = [this](int sn) {
        const ShopItem* item = FindShopItem(m_shopItems, sn);
        return item != nullptr ? ShownText(item->name) : QString();
    };
    setObjectName("BreakdownPage");
    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels(
        {QString::fromUtf8(kFieldHeader), QString::fromUtf8(kValueHeader)});
    m_view = new QTreeView(this);
    m_view->setModel(m_model);
    m_view->setUniformRowHeights(true);  // a hundred rows laid out at once
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    // Cells are painted by FigureDelegate, which caches each text's layout.
    m_view->setItemDelegate(new FigureDelegate(m_view));
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The label column takes the spare width, and the value column is only as wide as its longest
    // number.
    m_view->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_showAll = new QCheckBox(QString::fromUtf8(kShowAll), this);
    // A toggle rebuilds from the stored m_fields without recalculating the build.
    connect(m_showAll, &QCheckBox::toggled, this, [this] { showFields(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_showAll);
    layout->addWidget(m_view);
}

QString BreakdownPage::title() const {
    return QString::fromUtf8(kTitle);
}

void BreakdownPage::setShowAll(bool all) {
    m_showAll->setChecked(all);
}

void BreakdownPage::showBuild(const Build& build) {
    // Kept so that showFields can redraw on a toggle without a new calculation.
    m_fields = BreakDown(OpenedGameRecords(), build);
    showFields();
}

void BreakdownPage::showFields() {
    // Which rows are open survives a new build: a player follows a figure
    // while changing the items.
    const QStringList open = openRows({});
    // Runs after openRows, which reads the expansion state of the rows being removed.
    m_model->removeRows(0, m_model->rowCount());
    if (m_fields.empty()) {
        // An empty breakdown becomes one explanatory row. The early return skips reopen, so the
        // saved open paths are dropped.
        m_model->appendRow(
            Row{cell(ToQString(kUndefinedText), {}), cell(QString::fromUtf8(kNothing), {})});
        return;
    }
    // An item total that feeds a figure shows under the figure's term; only
    // one that feeds none (the price) stands alone.
    std::set<std::string> fed;
    // Collects every field named as a source on any line. For example, if a figure's line lists
    // source S and S is an item total, S is skipped at the top level below and appears as a term
    // row under that figure.
    for (const FieldBreakdown& field : m_fields)
        for (const FieldBreakdown::Line& line : field.lines)
            for (const FieldBreakdown::Source& source : line.sources) fed.insert(source.field);
    // The last figures calculated are the ones a player reads (DPS, EHP,
    // the statistics); the ones that feed them follow.
    for (auto field = m_fields.rbegin(); field != m_fields.rend(); ++field) {
        if (field->itemTotal && fed.contains(field->field)) continue;
        // figureRow returns an empty row for a figure it hides, and such a figure adds nothing.
        if (QList<QStandardItem*> row = figureRow(*field); !row.isEmpty()) m_model->appendRow(row);
    }
    // Starts from the invalid root index and walks the whole new tree.
    reopen({}, open);
}

BreakdownPage::Row BreakdownPage::figureRow(const FieldBreakdown& field) const {
    // The children are the field's lines (each one, or only those that change the value), then one
    // term row for each distinct source field, in first-seen order.
    const bool all = m_showAll->isChecked();
    QList<Row> children;
    for (std::size_t line = 0; line < field.lines.size(); ++line)
        if (all || LineContributes(field, line)) children << Row{stepCell(field.lines[line].text)};
    if (!field.itemTotal) {  // an item total's lines are its items already
        // A source named on several lines gets only one term row.
        std::set<std::string> shown;
        for (const FieldBreakdown::Line& line : field.lines)
            for (const FieldBreakdown::Source& source : line.sources)
                if (shown.insert(source.field).second)
                    if (Row term = termRow(source); !term.isEmpty()) children << term;
    }
    // A figure's value is the value of its last line, or 0 when it has no lines.
    const Extended value = field.lines.empty() ? 0 : field.lines.back().value;
    // Without show-all, a figure with no visible children and a value of 0 is hidden. For example,
    // a single non-note line with value 0 equals the implied 0 before it, so that line does not
    // contribute and the figure is left out.
    if (!all && children.isEmpty() && value == 0) return {};
    return group(ToQString(field.label), value, children);
}

BreakdownPage::Row BreakdownPage::termRow(const FieldBreakdown::Source& term) const {
    const bool all = m_showAll->isChecked();
    QList<Row> items;
    // Each contribution names the item total's index in m_fields and a line in it, and each kept
    // line becomes a step row under the term.
    for (const ItemContribution& item : ItemsBehind(m_fields, term.field)) {
        const FieldBreakdown& total = m_fields[item.field];
        if (all || LineContributes(total, item.line))
            items << Row{stepCell(total.lines[item.line].text)};
    }
    // The same hiding rule as figureRow, applied with the source's own value.
    if (!all && items.isEmpty() && term.value == 0) return {};
    return group(ToQString(FieldLabel(term.field)), term.value, items);
}

BreakdownPage::Row BreakdownPage::group(const QString& label, Extended value, const QList<Row>& children) {
    QStandardItem* head = cell(label, {});
    for (const Row& child : children) head->appendRow(child);
    // Shows the rounded number, with the general-format number as its tip when the two differ.
    QStandardItem* shown = cell(ShownNumber(value), ToQString(NumberFormat::general(value)));
    shown->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return {head, shown};
}

QStandardItem* BreakdownPage::stepCell(const std::string& text) const {
    const QString exact = ToQString(text);
    // Shows the readable form and keeps the exact step text as the tip. The row has one column,
    // which reopen spans across both columns.
    return cell(ReadableStep(exact, m_itemName), exact);
}

QStringList BreakdownPage::openRows(const QModelIndex& parent) const {
    QStringList open;
    // Depth-first, recursing only into expanded rows, so an expanded row under a collapsed one is
    // not recorded.
    for (int row = 0; row < m_model->rowCount(parent); ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        if (!m_view->isExpanded(index)) continue;
        open << pathOf(index) << openRows(index);
    }
    return open;
}

void BreakdownPage::reopen(const QModelIndex& parent, const QStringList& open) {
    for (int row = 0; row < m_model->rowCount(parent); ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        // A step's or an item's text, without a value, runs across both columns.
        if (!m_model->index(row, 1, parent).data().isValid())
            m_view->setFirstColumnSpanned(row, parent, true);
        // Leaves have nothing to expand or visit.
        if (m_model->rowCount(index) == 0) continue;
        // Matching is by label path, so siblings with the same label share one open state.
        if (open.contains(pathOf(index))) m_view->expand(index);
        reopen(index, open);
    }
}

QString BreakdownPage::pathOf(const QModelIndex& index) {
    // Joins the labels from the top level down with '/': a term T under figure F gives "F/T".
    QString path = index.data().toString();
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        path.prepend(up.data().toString() + '/');
    return path;
}
