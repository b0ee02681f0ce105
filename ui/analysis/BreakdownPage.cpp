#include "ui/analysis/BreakdownPage.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "model/OpenedRecords.h"
#include "model/analysis/Breakdown.h"
#include "ui/analysis/FigureDelegate.h"
#include "ui/analysis/FigureTableModel.h"

namespace {

const char* const kTitle = "明细";
const char* const kFieldHeader = "项目";
const char* const kStepHeader = "计算步骤";
const char* const kNothing = "此配装无法计算";

}  // namespace

BreakdownPage::BreakdownPage(QWidget* parent) : AnalysisPage(parent) {
    setObjectName("BreakdownPage");
    m_table = new FigureTableModel({kFieldHeader, kStepHeader}, 2, this);
    m_view = new QTableView(this);
    m_view->setModel(m_table);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->setItemDelegate(new FigureDelegate(m_view));
    // Ruled lines cost more to draw than the steps' texts, and two columns
    // need none.
    m_view->setShowGrid(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
}

QString BreakdownPage::title() const {
    return QString::fromUtf8(kTitle);
}

void BreakdownPage::showBuild(const Build& build) {
    std::vector<FigureRow> rows;
    for (const FieldBreakdown& field : BreakDown(OpenedGameRecords(), build)) {
        for (const FieldBreakdown::Line& line : field.lines)
            rows.push_back({{field.label, std::nullopt}, {line.text, std::nullopt}});
    }
    if (rows.empty()) rows.push_back({{kUndefinedText, std::nullopt}, {kNothing, std::nullopt}});
    const bool first = m_table->rowCount() == 0;
    m_table->setRows(std::move(rows));
    if (first) m_view->resizeColumnToContents(0);
}
