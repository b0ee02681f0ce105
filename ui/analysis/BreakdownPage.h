#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "model/analysis/Breakdown.h"
#include "ui/analysis/AnalysisPage.h"
#include "ui/analysis/BreakdownText.h"
#include "ui/analysis/ShopItems.h"

class QCheckBox;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// 明细: every figure of the build as the calculation formed it, as a tree:
// one row per figure with its final value, the figures a player reads
// first; under each the steps that formed it, then its terms that are other
// figures (生命's 附加力量) with their values, and under each term the
// items' contributions behind it (the items giving strength), by their shop
// names. An item total that feeds a figure shows only there. Numbers show
// as the window rounds them, the exact ones in the tips. Steps and items
// that change nothing (an item that adds no mana) and figures and terms
// that stay 0 are left out unless 显示全部 is ticked.
class BreakdownPage : public AnalysisPage {
public:
    explicit BreakdownPage(QWidget* parent = nullptr);

    QString title() const override;
    void showBuild(const Build& build) override;
    void setShowAll(bool all);

private:
    using Row = QList<QStandardItem*>;

    void showFields();
    Row figureRow(const FieldBreakdown& field) const;
    Row termRow(const FieldBreakdown::Source& term) const;
    static Row group(const QString& label, Extended value, const QList<Row>& children);
    QStandardItem* stepCell(const std::string& text) const;
    // The rows open under `parent`, by their path of labels, and opened again.
    QStringList openRows(const QModelIndex& parent) const;
    void reopen(const QModelIndex& parent, const QStringList& open);
    static QString pathOf(const QModelIndex& index);

    std::vector<ShopItem> m_shopItems;
    ItemNamer m_itemName;  // by the shop's names
    std::vector<FieldBreakdown> m_fields;  // of the build shown, in calculation order
    QStandardItemModel* m_model;
    QTreeView* m_view;
    QCheckBox* m_showAll;
};
