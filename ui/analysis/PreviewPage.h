#pragma once

#include <QString>
#include <optional>

#include "model/Build.h"
#include "ui/analysis/AnalysisPage.h"

class ComparisonTable;
class QLabel;
class TForm1;
struct Control;

// 预览: while the mouse is over a shop good, what buying it would change,
// figure by figure; over a filled inventory slot, what selling it would.
// The model evaluates the build as it is and as it would be, both on
// copies: the window and the build do not change, and each difference is
// exactly what the purchase or the sale then shows.
class PreviewPage : public AnalysisPage {
public:
    inline static const char* const kFull = "物品栏已满";

    explicit PreviewPage(TForm1& mainWindow, QWidget* parent = nullptr);
    ~PreviewPage() override;

    QString title() const override;
    void showBuild(const Build& build) override;
    QString heading() const;
    ComparisonTable& table() { return *m_table; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPreview();
    void watch(bool on);

    TForm1& m_mainWindow;
    Build m_build;                       // the build the window was last sent
    const Control* m_hovered = nullptr;  // the good or slot under the mouse
    QLabel* m_heading;
    ComparisonTable* m_table;
};
