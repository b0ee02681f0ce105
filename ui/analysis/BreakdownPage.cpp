#include "ui/analysis/BreakdownPage.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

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

QStandardItem* cell(const QString& text, const QString& tip) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    if (tip != text) item->setToolTip(tip);
    return item;
}

}  // namespace

BreakdownPage::BreakdownPage(QWidget* parent) : AnalysisPage(parent), m_shopItems(ShopItems()) {
    setObjectName("BreakdownPage");
    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels(
        {QString::fromUtf8(kFieldHeader), QString::fromUtf8(kValueHeader)});
    m_view = new QTreeView(this);
    m_view->setModel(m_model);
    m_view->setUniformRowHeights(true);  // a hundred rows laid out at once
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->setItemDelegate(new FigureDelegate(m_view));
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_view->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_showAll = new QCheckBox(QString::fromUtf8(kShowAll), this);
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
    m_fields = BreakDown(OpenedGameRecords(), build);
    showFields();
}

void BreakdownPage::showFields() {
    const ItemNamer itemName = [this](int sn) {
        const ShopItem* item = FindShopItem(m_shopItems, sn);
        return item != nullptr ? ShownText(item->name) : QString();
    };
    const bool all = m_showAll->isChecked();
    // Which groups are open survives a new build: a player follows a figure
    // while changing the items.
    QStringList open;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_view->isExpanded(m_model->index(row, 0))) open << m_model->item(row)->text();

    m_model->removeRows(0, m_model->rowCount());
    if (m_fields.empty()) {
        m_model->appendRow(QList<QStandardItem*>{cell(ToQString(kUndefinedText), {}),
                                                 cell(QString::fromUtf8(kNothing), {})});
        return;
    }
    // The last figures calculated are the ones a player reads (DPS, EHP,
    // the statistics); the item totals that feed them come last.
    for (auto field = m_fields.rbegin(); field != m_fields.rend(); ++field) {
        QList<QStandardItem*> steps;
        for (std::size_t line = 0; line < field->lines.size(); ++line) {
            if (!all && !LineContributes(*field, line)) continue;
            const QString exact = ToQString(field->lines[line].text);
            steps << cell(ReadableStep(exact, itemName), exact);
        }
        const Extended value = field->lines.empty() ? 0 : field->lines.back().value;
        if (!all && steps.isEmpty() && value == 0) continue;
        QStandardItem* group = cell(ToQString(field->label), {});
        for (QStandardItem* step : steps) group->appendRow(step);
        QStandardItem* shown = cell(ShownNumber(value), ToQString(NumberFormat::general(value)));
        shown->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_model->appendRow(QList<QStandardItem*>{group, shown});
        if (open.contains(group->text())) m_view->expand(group->index());
    }
    // A step's text runs across both columns.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex group = m_model->index(row, 0);
        for (int step = 0; step < m_model->rowCount(group); ++step)
            m_view->setFirstColumnSpanned(step, group, true);
    }
}
