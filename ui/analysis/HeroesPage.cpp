/*
 * Lists each hero that EvaluateAllHeroes returns for the shown build as one row of a
 * FigureTableModel, with tavern, name and primary-attribute cells put before the figure cells. A
 * HeroFilterModel sits between the model and the view: it sorts by FigureTableModel::SortRole and
 * keeps the rows its predicate accepts, and the predicate reads the two combo boxes. m_listed runs
 * parallel to the model's source rows, so the predicate and selectHeroOfRow both look up a hero's
 * tavern, place, quality and heroSN by source row. showBuild rebuilds the rows only when more than
 * the hero changed, then marks the row of the build's hero.
 */
#include "ui/analysis/HeroesPage.h"

#include <QComboBox>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

#include "model/GameLimits.h"
#include "model/GameRules.h"
#include "model/OpenedRecords.h"
#include "model/analysis/HeroList.h"
#include "ui/analysis/FigureTableModel.h"
#include "ui/analysis/FigureView.h"
#include "ui/analysis/FlowLayout.h"
#include "ui/platform/DisplayText.h"
#include "ui/windows/Unit1.h"

// Keeps the rows a predicate accepts, sorts by the figures' numbers.
class HeroFilterModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // Set after construction; while it is empty, filterAcceptsRow lets every row through.
    std::function<bool(int sourceRow)> accepts;
    // Needed because the predicate reads the combo boxes, which the proxy cannot watch by itself;
    // it re-runs the row filter.
    void refilter() { invalidateRowsFilter(); }

protected:
    // The source row goes straight to the predicate, which uses it as an index into m_listed.
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override {
        return !accepts || accepts(sourceRow);
    }
};

namespace {

const char* const kTitle = "英雄一览";
const char* const kTavernLabel = "酒馆：";
const char* const kAttributeLabel = "主属性：";
const char* const kAllTaverns = "全部酒馆";
const char* const kAllAttributes = "全部";
const char* const kHint = "双击或按 Enter 即在主窗口选中该英雄";
// By HeroQuality 1 … 3.
const char* const kAttributeNames[] = {"力量", "敏捷", "智力"};
// The columns before the figure columns; their count is also passed to the model and sizes the
// front of the smallestFirst vector.
const char* const kFixedHeader[] = {"酒馆", "英雄", "主属性"};

// Short titles, so that eighteen sortable columns (each with room for the
// sort arrow) fit the window's width; the full names are the titles' tips.
std::vector<std::string> header(bool full) {
    // Fixed titles first, then one per kFigureColumns entry, in the same order showBuild puts the
    // cells into each row.
    std::vector<std::string> names(std::begin(kFixedHeader), std::end(kFixedHeader));
    for (const FigureColumn& column : kFigureColumns)
        names.emplace_back(full ? column.header : column.shortHeader);
    return names;
}

// A quality outside the strength…intelligence range gives kUndefinedText instead of indexing past
// kAttributeNames; kStrengthHero itself maps to index 0.
std::string attributeName(std::int32_t quality) {
    if (quality < GameRules::kStrengthHero || quality > GameRules::kIntelligenceHero)
        return kUndefinedText;
    return kAttributeNames[quality - GameRules::kStrengthHero];
}

std::string tavernButton(int tavern) {
    // The object name of a tavern's button in the main window, e.g. tavern 3 gives "bbtnPub3"; it
    // is used both for the button's caption and to fire its click.
    return "bbtnPub" + std::to_string(tavern);
}

// The same level, items and extras: the rows stay, only the mark moves.
bool sameButHero(const Build& a, const Build& b) {
    // Copies a and takes b's heroSN, so Build's operator== compares everything except the hero.
    Build other = a;
    other.heroSN = b.heroSN;
    return other == b;
}

}  // namespace

HeroesPage::HeroesPage(TForm1& mainWindow, QWidget* parent)
    : AnalysisPage(parent), m_mainWindow(mainWindow) {
    setObjectName("HeroesPage");
    m_table = new FigureTableModel(header(false), static_cast<int>(std::size(kFixedHeader)), this);
    m_table->setHeaderTips(header(true));
    // False for each fixed column, then each figure column's lessIsBetter, so index n matches
    // header column n.
    std::vector<bool> smallestFirst(std::size(kFixedHeader), false);
    for (const FigureColumn& column : kFigureColumns) smallestFirst.push_back(column.lessIsBetter);
    m_table->setSmallestFirst(std::move(smallestFirst));
    m_filter = new HeroFilterModel(this);
    m_filter->setSourceModel(m_table);
    m_filter->setSortRole(FigureTableModel::SortRole);
    // The row is a source row. Data 0 in either box means no restriction, as does an invalid
    // current item, because toInt() of an invalid variant is 0.
    m_filter->accepts = [this](int row) {
        const Listed& hero = m_listed[static_cast<std::size_t>(row)];
        const int tavern = m_taverns->currentData().toInt();
        const int attribute = m_attributes->currentData().toInt();
        return (tavern == 0 || hero.tavern == tavern) &&
               (attribute == 0 || hero.quality == attribute);
    };

    m_view = new QTableView(this);
    m_view->setModel(m_filter);
    SetUpFigureView(*m_view);
    SetUpSorting(*m_view);  // the taverns' order until a title's click
    // A double click, or Enter on the current row.
    connect(m_view, &QTableView::activated, this,
            [this](const QModelIndex& index) { selectHeroOfRow(index.row()); });

    m_taverns = new QComboBox(this);
    // Data 0 stands for all taverns. Tavern n is then item n, which showBuild relies on when it
    // reads a tavern's name by itemText.
    m_taverns->addItem(QString::fromUtf8(kAllTaverns), 0);
    for (int tavern = 1; tavern <= GameLimits::kTaverns; ++tavern)
        m_taverns->addItem(ToQString(mainWindow.caption(tavernButton(tavern))), tavern);
    m_attributes = new QComboBox(this);
    m_attributes->addItem(QString::fromUtf8(kAllAttributes), 0);
    for (int quality = GameRules::kStrengthHero; quality <= GameRules::kIntelligenceHero; ++quality)
        m_attributes->addItem(ToQString(attributeName(quality)), quality);
    // A change in either box re-runs the filter, including the changes made through filter().
    for (QComboBox* box : {m_taverns, m_attributes})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { applyFilter(); });

    // One line where the width allows, wrapped where it does not.
    auto* filters = new FlowLayout(nullptr, 16);
    filters->addGroup({new QLabel(QString::fromUtf8(kTavernLabel), this), m_taverns});
    filters->addGroup({new QLabel(QString::fromUtf8(kAttributeLabel), this), m_attributes});
    filters->addWidget(new QLabel(QString::fromUtf8(kHint), this));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_view);
}

QString HeroesPage::title() const {
    return QString::fromUtf8(kTitle);
}

void HeroesPage::showBuild(const Build& build) {
    // Rebuild on the first call, or when level, items or extras differ; a hero-only change keeps
    // the rows and their sort order.
    if (!m_rowsShown || !sameButHero(m_shown, build)) {
        std::vector<FigureRow> rows;
        // Cleared here and filled in the same loop as rows, so m_listed index n always describes
        // model row n.
        m_listed.clear();
        for (const ListedHero& hero : EvaluateAllHeroes(OpenedGameRecords(), build)) {
            FigureRow row = FigureCells(hero.evaluation);
            const std::int32_t quality = hero.hero->HeroQuality;
            // The tavern cell's sort value is the tavern number, so sorting by that column follows
            // tavern order and not the names.
            row.insert(row.begin(),
                       {FigureCell{ToStd(m_taverns->itemText(hero.tavern)), hero.tavern},
                        FigureCell{hero.hero->HeroName, std::nullopt},
                        FigureCell{attributeName(quality), std::nullopt}});
            rows.push_back(std::move(row));
            m_listed.push_back({hero.tavern, hero.place, quality, hero.hero->HeroSN});
        }
        m_table->setRows(std::move(rows));
    }
    m_shown = build;
    std::optional<int> marked;
    // If several rows match, the last one wins; with no match, marked stays empty and no row is
    // marked.
    for (std::size_t row = 0; row < m_listed.size(); ++row)
        if (m_listed[row].heroSN == build.heroSN) marked = static_cast<int>(row);
    m_table->setMarkedRow(marked);
    KeepColumnsFitted(*m_view, *m_table, m_fitted);
    m_rowsShown = true;
}

// findData gives -1 for a value not in a box, which leaves it with no current item, and that reads
// as "all". Each change re-runs the filter through the connected signal.
void HeroesPage::filter(int tavern, int primaryAttribute) {
    m_taverns->setCurrentIndex(m_taverns->findData(tavern));
    m_attributes->setCurrentIndex(m_attributes->findData(primaryAttribute));
}

void HeroesPage::applyFilter() {
    m_filter->refilter();
}

void HeroesPage::selectHeroOfRow(int viewRow) {
    // Maps the view's row (sorted and filtered) to its source row; an out-of-range viewRow gives
    // an invalid index, and then nothing is fired.
    const QModelIndex source = m_filter->mapToSource(m_filter->index(viewRow, 0));
    if (!source.isValid()) return;
    const Listed hero = m_listed[static_cast<std::size_t>(source.row())];
    // A user's two clicks, each through the event road with its own failure
    // handling; the second finds the grid the first has filled.
    ControlRegistry& controls = m_mainWindow.controls();
    controls.fire(controls.get(tavernButton(hero.tavern)), ControlEvent::Click);
    // The portrait's object name is "imgHeroFace" followed by the hero's place within its tavern.
    controls.fire(controls.get("imgHeroFace" + std::to_string(hero.place)), ControlEvent::Click);
}
