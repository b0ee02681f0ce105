// The analysis tables' model: new rows for a new build keep the reader's
// place and selection in the view, and the model stays consistent for Qt's
// model checker while rows come and go.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <string>
#include <vector>

#include "tests/support/TestApplication.h"
#include "ui/analysis/FigureTableModel.h"

namespace {

// Non-debug Qt messages collected during the test; the final check fails on any of them, including
// the model checker's reports.
std::vector<QString> g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug and info output is ignored; warnings, critical and fatal messages are kept.
    if (type != QtDebugMsg && type != QtInfoMsg) g_warnings.push_back(message);
}

// Makes `count` two-cell rows whose second cell names the build and the row number, so a read-back
// cell shows which setRows call filled it.
std::vector<FigureRow> rows(int count, const std::string& build) {
    std::vector<FigureRow> made;
    for (int r = 0; r < count; ++r)
        made.push_back({{"项目" + std::to_string(r), std::nullopt},
                        {build + " 第" + std::to_string(r) + "步", std::nullopt}});
    return made;
}

TEST(FigureTableModelTest, NewRowsKeepTheReadersPlaceAndSelection) {
    TestApplication();
    g_warnings.clear();
    // The earlier handler is kept so it can be put back once the model, checker and view are gone.
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    {
        FigureTableModel model({"项目", "计算步骤"}, 2, nullptr);
        // In Warning mode the checker reports an inconsistent model through qWarning, which
        // keepWarnings records, rather than aborting.
        QAbstractItemModelTester checker(&model,
                                         QAbstractItemModelTester::FailureReportingMode::Warning);
        QTableView view;
        view.setModel(&model);
        view.resize(320, 200);
        view.show();
        // First fill with 60 rows, then select row 25 and scroll to 20; every later change must
        // keep both.
        model.setRows(rows(60, "甲"));
        view.selectRow(25);
        view.verticalScrollBar()->setValue(20);

        const struct {
            int count;
            const char* build;
        } changes[] = {{80, "乙"}, {40, "丙"}, {40, "丁"}};  // more rows, fewer, as many
        for (const auto& change : changes) {
            SCOPED_TRACE(change.build);
            model.setRows(rows(change.count, change.build));
            ASSERT_EQ(model.rowCount(), change.count);
            // The first row, row 25 and the last row must all carry the new build's text.
            for (int r : {0, 25, change.count - 1}) {
                const std::string expected =
                    std::string(change.build) + " 第" + std::to_string(r) + "步";
                EXPECT_EQ(model.data(model.index(r, 1), Qt::DisplayRole).toString().toStdString(),
                          expected);
            }
            EXPECT_EQ(view.verticalScrollBar()->value(), 20);
            const QModelIndexList selected = view.selectionModel()->selectedRows();
            ASSERT_EQ(selected.size(), 1);
            EXPECT_EQ(selected[0].row(), 25);
        }
        // Emptying the model last makes the checker also see every row removed while the view is
        // still attached.
        model.setRows({});
        EXPECT_EQ(model.rowCount(), 0);
    }
    // Restored only after the scope above has destroyed the view, checker and model, so warnings
    // raised while they are torn down are still caught.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_warnings.empty()) << g_warnings.front().toStdString();
}

}  // namespace
