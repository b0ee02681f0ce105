/*
 * Gathers a goal, budget, free-slot count, kept slots and excluded shop items into an
 * OptimizerRequest and runs it as an OptimizerRun, one run at a time. It then shows a summary, the
 * result's items and a comparison of figures with the current build. m_current follows the main
 * window through the build subscription and showBuild. start copies it into m_searched, and
 * searchEnded stores the answer in m_result. resultOutOfDate and m_goalChanged mark an answer that
 * no longer fits. setStatus only stores text: showOutcome redraws buttons, tables and status from
 * this state and is called after every change.
 */
#include "ui/analysis/OptimizerPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "data/NumberFormat.h"
#include "model/FailureSink.h"
#include "model/OpenedRecords.h"
#include "model/builds/FigureComparison.h"
#include "model/optimizer/OptimizerGoal.h"
#include "model/session/ShownSession.h"
#include "ui/analysis/ComparisonTable.h"
#include "ui/analysis/FigureChoices.h"
#include "ui/analysis/FigureTableModel.h"
#include "ui/analysis/FigureView.h"
#include "ui/analysis/FlowLayout.h"
#include "ui/analysis/OptimizerRefusals.h"
#include "ui/analysis/OptimizerRun.h"
#include "ui/analysis/OptimizerTradeOffs.h"
#include "ui/builds/BuildTools.h"
#include "ui/builds/ShowApplied.h"
#include "ui/builds/WindowState.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/ShownText.h"

namespace {

const char* const kTitle = "配装优化";
const char* const kGoalLabel = "目标：";
const char* const kWeightsLabel = "加权：";
const char* const kBudgetLabel = "预算（金）：";
const char* const kSlotsLabel = "空余格数：";
const char* const kProgressLabel = "进度：";
const char* const kAllSlots = "全部";
const char* const kStartText = "开始 (Ctrl+Enter)";  // the keys: ShortcutList.cpp
const char* const kCancelText = "取消";
const char* const kApplyText = "采用";
const char* const kApplyStep = "采用优化结果";
const char* const kWeightedGoal = "加权组合";
const char* const kFirstWeights = "dps=1,ehp=0.05";
const char* const kWeightsHint =
    "名称=权重，以逗号分隔，如“每秒伤害=1，有效生命=0.05”。名称可用中文或英文：每秒伤害 dps，"
    "有效生命 ehp，生命 hp，魔法 mp，护甲 armor，攻击速度 attackspeed，攻击间隔 attackinterval，"
    "每次攻击伤害 damage，生命回复 hpregen，魔法回复 mpregen，移动速度 movespeed";
const char* const kKeepHeader[] = {"保留（当前物品栏）", "价格"};
const char* const kExcludeHeader[] = {"排除", "价格"};
const char* const kSummaryHeader[] = {"项目", "值"};
const char* const kItemsHeader[] = {"格", "物品", "价格"};
const char* const kCurrentColumn = "当前";
const char* const kResultColumn = "优化结果";
const char* const kEmptySlot = "（空）";
// The summary's rows, in order.
const char* const kSummaryRows[] = {"状态", "总价", "目标值", "已证明最优", "模型计算次数"};

const char* const kIdle = "设定目标与预算后按“开始”";
const char* const kSearching = "正在搜索…";
const char* const kProven = "完成：已证明最优";
const char* const kUnproven = "完成：达到计算上限，未能证明最优";
const char* const kCancelled = "已取消：显示取消前找到的最好配装";
const char* const kCancelledEmpty = "已取消";
const char* const kCancelledByChange = "已取消：主窗口的英雄、等级或额外加成已改变";
const char* const kOutOfDate = "结果已过期：主窗口的英雄、等级或额外加成已改变";
const char* const kGoalChanged = "结果已过期：目标已改变，请按“开始”重新搜索";
const char* const kNothingFits = "预算内没有能计算的配装";
const char* const kUnknownGoal = "目标无法识别：";
const char* const kRefused = "无法优化：";
const char* const kNoHero = "当前英雄的数据无法计算";
const char* const kYes = "是";
const char* const kNo = "否";
const QColor kWrongText(0xc0, 0x10, 0x10);  // a weighted goal that does not read

// The goal as a player may type it: a figure's Chinese name as the goal
// list shows it (without its note in brackets) for the optimizer's name,
// full-width commas and equals signs for the plain ones.
std::string goalInOptimizerWords(QString typed) {
    // Full-width signs become plain ones first, so the split and section below deal with one comma
    // and one equals sign; e.g. "A＝1，B" becomes the terms "A=1" and "B".
    typed.replace(QChar(u'，'), QChar(u',')).replace(QChar(u'＝'), QChar(u'='));
    QStringList terms = typed.split(QChar(u','));
    for (QString& term : terms) {
        const QString name = term.section(QChar(u'='), 0, 0).trimmed();
        for (const FigureChoice& choice : kFigureChoices) {
            // A label is compared only up to its full-width opening bracket, so a name typed
            // without the bracketed note still matches. Terms that match no label, such as English
            // names, stay as typed.
            if (name != QString::fromUtf8(choice.label).section(QChar(u'（'), 0, 0)) continue;
            // Everything after the first '=' is kept, trimmed, as the weight; a term without '='
            // gets none.
            const QString weight = term.contains(QChar(u'='))
                                       ? QChar(u'=') + term.section(QChar(u'='), 1).trimmed()
                                       : QString();
            term = ToQString(std::string(FigureName(choice.figure))) + weight;
        }
    }
    return ToStd(terms.join(QChar(u',')));
}

constexpr int kMaxBudget = 999'999;
// Narrower than this (beside the main window on a small screen) the
// comparison goes under the result's items.
constexpr int kSideBySideWidth = 760;
constexpr int kBudgetStep = 100;
// The bar's resolution: a run's progress is multiplied by this, e.g. 0.25 shows as 250.
constexpr int kProgressSteps = 1000;
constexpr int kProgressMs = 100;  // the bar's refresh while a search runs

// Copies an array of C strings into a vector of header titles.
std::vector<std::string> header(const auto& names) {
    return {std::begin(names), std::end(names)};
}

QTableView* figureView(FigureTableModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setModel(model);
    SetUpFigureView(*view);
    return view;
}

QTableWidget* tickTable(const auto& names, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(std::size(names)), parent);
    QStringList labels;
    for (const char* name : names) labels << QString::fromUtf8(name);
    table->setHorizontalHeaderLabels(labels);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Names whole (a narrow table scrolls sideways), the prices after them,
    // the room left over at the end.
    table->setTextElideMode(Qt::ElideNone);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// A row of a tick table: a name to tick (or not, for an empty slot) and a
// price.
void setTickRow(QTableWidget& table, int row, const std::string& name,
                std::optional<std::int32_t> price, bool tickable, bool ticked) {
    auto* nameItem = new QTableWidgetItem(ShownText(name));
    // Without the user-checkable flag and a check state, an empty slot shows no box.
    nameItem->setFlags(tickable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
    if (tickable) nameItem->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    table.setItem(row, 0, nameItem);
    // An item without a price gets an empty cell.
    auto* priceItem = new QTableWidgetItem(price ? QString::number(*price) : QString());
    priceItem->setFlags(Qt::ItemIsEnabled);
    priceItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table.setItem(row, 1, priceItem);
}

// A missing item counts as not ticked.
bool ticked(const QTableWidget& table, int row) {
    const QTableWidgetItem* item = table.item(row, 0);
    return item != nullptr && item->checkState() == Qt::Checked;
}

FigureCell word(const std::string& text) {
    return {text, std::nullopt};
}

FigureCell number(std::int64_t value) {
    // The text is formatted, and the number itself is the cell's sort value.
    return {NumberFormat::decimal(value), static_cast<double>(value)};
}

// The hero, level and extras, which a search takes from the build; the
// slots are what it chooses.
bool sameButItems(const Build& a, const Build& b) {
    // Copies a and takes b's slots, so equality compares hero, level and extras only.
    Build other = a;
    other.slots = b.slots;
    return other == b;
}

std::optional<Evaluation> evaluate(const Build& build) {
    RecordingFailureSink failures;
    // Failures go into a local sink that is dropped; only the optional result is returned.
    return Evaluate(OpenedGameRecords(), build, failures);
}

}  // namespace

// Filled once by buildWidgets; every widget is parented to the page. narrow starts empty, so the
// first arrangeOutcome always places the comparison.
struct OptimizerPage::Widgets {
    QComboBox* goal;
    QLineEdit* weights;
    QLabel* weightsLabel;
    QSpinBox* budget;
    QSpinBox* slots;
    QPushButton* start;
    QPushButton* cancel;
    QPushButton* apply;
    QProgressBar* progress;
    QTimer* progressTimer;
    QTableWidget* keep;
    QTableWidget* exclude;
    FigureTableModel* summary;
    FigureTableModel* items;
    ComparisonTable* comparison;
    QTableView* itemsView;
    QGridLayout* outcome;
    QHBoxLayout* body;
    std::optional<bool> narrow;  // the comparison under the items, not beside them
};

OptimizerPage::OptimizerPage(TForm1& mainWindow, QWidget* parent)
    : AnalysisPage(parent),
      m_mainWindow(mainWindow),
      m_shopItems(ShopItems()),
      m_current(ShownSession().build()),
      m_widgets(std::make_unique<Widgets>()) {
    setObjectName("OptimizerPage");
    buildWidgets();
    // followBuild only records the build and may cancel a run; it does not redraw, which showBuild
    // does.
    m_changes = SubscribeToBuildChanges([this](const Build& build) { followBuild(build); });
    setStatus(QString::fromUtf8(kIdle));
}

// Defined here, where Widgets is a complete type, as std::unique_ptr's deleter requires.
OptimizerPage::~OptimizerPage() = default;

void OptimizerPage::buildWidgets() {
    Widgets& w = *m_widgets;
    w.goal = new QComboBox(this);
    for (const FigureChoice& choice : kFigureChoices)
        w.goal->addItem(QString::fromUtf8(choice.label),
                        ToQString(std::string(FigureName(choice.figure))));
    w.goal->addItem(QString::fromUtf8(kWeightedGoal), QString());
    w.weights = new QLineEdit(QString::fromUtf8(kFirstWeights), this);
    w.weights->setToolTip(QString::fromUtf8(kWeightsHint));
    w.weights->setMinimumWidth(fontMetrics().horizontalAdvance(w.weights->text()) * 2);
    w.weightsLabel = new QLabel(QString::fromUtf8(kWeightsLabel), this);
    const auto showWeights = [this] {
        const bool weighted = m_widgets->goal->currentData().toString().isEmpty();
        m_widgets->weights->setVisible(weighted);
        m_widgets->weightsLabel->setVisible(weighted);
    };
    connect(w.goal, &QComboBox::currentIndexChanged, this, showWeights);
    // Changing the goal entry or the weights text both recheck the goal and mark any result as
    // belonging to another goal.
    connect(w.goal, &QComboBox::currentIndexChanged, this, &OptimizerPage::goalChanged);
    connect(w.weights, &QLineEdit::textChanged, this, &OptimizerPage::goalChanged);

    w.budget = new QSpinBox(this);
    w.budget->setRange(0, kMaxBudget);
    w.budget->setSingleStep(kBudgetStep);
    w.budget->setGroupSeparatorShown(false);
    // Only the user's own change stops the budget following the items.
    connect(w.budget, &QSpinBox::valueChanged, this, [this] {
        // hasFocus tells the user's edits apart from showKeptSlots, which sets the value with
        // signals blocked, and from setBudget, which sets the flag itself.
        if (m_widgets->budget->hasFocus()) m_budgetChosen = true;
    });
    w.slots = new QSpinBox(this);
    w.slots->setRange(0, kInventorySlots);
    // 0 shows the special text, and request() then sets no freeSlots limit.
    w.slots->setSpecialValueText(QString::fromUtf8(kAllSlots));

    w.start = new QPushButton(QString::fromUtf8(kStartText), this);
    w.cancel = new QPushButton(QString::fromUtf8(kCancelText), this);
    w.apply = new QPushButton(QString::fromUtf8(kApplyText), this);
    connect(w.start, &QPushButton::clicked, this, &OptimizerPage::start);
    connect(w.cancel, &QPushButton::clicked, this, &OptimizerPage::cancel);
    connect(w.apply, &QPushButton::clicked, this, &OptimizerPage::apply);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &OptimizerPage::start);
    }
    w.progress = new QProgressBar(this);
    w.progress->setRange(0, kProgressSteps);
    w.progress->setValue(0);
    w.progressTimer = new QTimer(this);
    w.progressTimer->setInterval(kProgressMs);
    connect(w.progressTimer, &QTimer::timeout, this, &OptimizerPage::showProgress);

    w.keep = tickTable(kKeepHeader, this);
    w.keep->setRowCount(kInventorySlots);
    // Writes a tick straight into m_kept by slot. showKeptSlots blocks signals, so only the user
    // and keepSlot reach this.
    connect(w.keep, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 0 && item->row() < kInventorySlots)
            m_kept[static_cast<std::size_t>(item->row())] = item->checkState() == Qt::Checked;
    });
    w.exclude = tickTable(kExcludeHeader, this);
    // Exclude row i is m_shopItems[i]; request() and excludeItem rely on that order.
    w.exclude->setRowCount(static_cast<int>(m_shopItems.size()));
    for (std::size_t i = 0; i < m_shopItems.size(); ++i)
        setTickRow(*w.exclude, static_cast<int>(i), m_shopItems[i].name, m_shopItems[i].price, true,
                   false);
    for (QTableWidget* table : {w.keep, w.exclude})
        table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    w.summary = new FigureTableModel(header(kSummaryHeader), 2, this);
    w.items = new FigureTableModel(header(kItemsHeader), 2, this);
    w.comparison = new ComparisonTable(QString::fromUtf8(kCurrentColumn),
                                       QString::fromUtf8(kResultColumn), this);
    QTableView* summaryView = figureView(w.summary, this);
    // The state's long texts whole: a narrow table scrolls sideways.
    summaryView->setTextElideMode(Qt::ElideNone);
    summaryView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summaryView->horizontalHeader()->setStretchLastSection(true);
    w.itemsView = figureView(w.items, this);
    // Enter on the result's items (or a double click) applies it.
    connect(w.itemsView, &QTableView::activated, this, &OptimizerPage::apply);

    // One line where the width allows, a label never parted from its input.
    auto* inputs = new FlowLayout(nullptr, 12);
    const auto labelled = [&](const char* text, QWidget* input, QLabel* label = nullptr) {
        if (label == nullptr) label = new QLabel(QString::fromUtf8(text), this);
        label->setBuddy(input);
        inputs->addGroup({label, input});
    };
    labelled(kGoalLabel, w.goal);
    labelled(kWeightsLabel, w.weights, w.weightsLabel);
    labelled(kBudgetLabel, w.budget);
    labelled(kSlotsLabel, w.slots);

    auto* actions = new QHBoxLayout;
    actions->addWidget(w.start);
    actions->addWidget(w.cancel);
    auto* progressLabel = new QLabel(QString::fromUtf8(kProgressLabel), this);
    progressLabel->setBuddy(w.progress);
    actions->addWidget(progressLabel);
    actions->addWidget(w.progress, 1);
    actions->addWidget(w.apply);

    auto* choices = new QVBoxLayout;
    choices->addWidget(w.keep, 0);
    choices->addWidget(w.exclude, 1);
    // Fixed to the header, every slot's row, the sideways scroll bar and 4 pixels, so all slots
    // show without vertical scrolling.
    w.keep->setFixedHeight(w.keep->horizontalHeader()->sizeHint().height() +
                           kInventorySlots * w.keep->verticalHeader()->defaultSectionSize() +
                           w.keep->horizontalScrollBar()->sizeHint().height() + 4);

    // The summary and the items as tall as their rows (and a sideways scroll
    // bar), the figures beside or, in a narrow window, below.
    for (auto [view, rows] : {std::pair{summaryView, std::size(kSummaryRows)},
                              std::pair{w.itemsView, std::size_t{kInventorySlots}}})
        view->setFixedHeight(view->horizontalHeader()->sizeHint().height() +
                             static_cast<int>(rows) * view->verticalHeader()->defaultSectionSize() +
                             view->horizontalScrollBar()->sizeHint().height() +
                             2 * view->frameWidth());
    // Summary in row 0, items in row 1, trade-offs in row 2 taking the spare height;
    // arrangeOutcome adds the comparison.
    w.outcome = new QGridLayout;
    w.outcome->addWidget(summaryView, 0, 0);
    w.outcome->addWidget(w.itemsView, 1, 0);
    m_tradeOffs = new OptimizerTradeOffs(
        m_shopItems, [this](const RankedInventory& picked) { showPicked(picked); }, this);
    w.outcome->addWidget(m_tradeOffs->view(), 2, 0);
    w.outcome->setRowStretch(2, 1);

    w.body = new QHBoxLayout;
    w.body->addLayout(choices, 1);
    w.body->addLayout(w.outcome, 3);
    // Sets up the wide arrangement; resizeEvent switches it to narrow when needed.
    arrangeOutcome(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(m_tradeOffs->inputs());
    layout->addLayout(actions);
    layout->addLayout(w.body, 1);
    // Brings the weights' visibility into line with the goal first shown, then fills the keep
    // table and the result tables.
    showWeights();
    showKeptSlots();
    showOutcome();
}

void OptimizerPage::resizeEvent(QResizeEvent* event) {
    AnalysisPage::resizeEvent(event);
    // E.g. a width of 700 is under 760, so the comparison moves below the items.
    arrangeOutcome(width() < kSideBySideWidth);
}

void OptimizerPage::arrangeOutcome(bool narrow) {
    Widgets& w = *m_widgets;
    // An empty optional never equals a bool, so the first call goes on; later calls do nothing
    // unless the arrangement changes.
    if (w.narrow == narrow) return;
    w.narrow = narrow;
    w.outcome->removeWidget(w.comparison);
    // Narrow: in row 3 under the trade-offs. Wide: in column 1, spanning rows 0 to 2.
    if (narrow)
        w.outcome->addWidget(w.comparison, 3, 0);
    else
        w.outcome->addWidget(w.comparison, 0, 1, 3, 1);
    // The outcome's share of the body width against the choices' share of 1.
    w.body->setStretch(1, narrow ? 2 : 3);
}

QString OptimizerPage::title() const {
    return QString::fromUtf8(kTitle);
}

bool OptimizerPage::busy() const {
    // m_run is released only in searchEnded, so the page stays busy until the run reports its end.
    return m_run != nullptr;
}

void OptimizerPage::followBuild(const Build& build) {
    m_current = build;
    // Cancels only when hero, level or extras change, since a search chooses the items itself; an
    // empty m_cancelReason also keeps it from cancelling twice.
    if (m_run && !sameButItems(m_searched, build) && m_cancelReason.isEmpty()) {
        m_cancelReason = QString::fromUtf8(kCancelledByChange);
        m_run->cancel();
    }
}

void OptimizerPage::showBuild(const Build& build) {
    m_current = build;
    // Slot by slot: a tick is cleared wherever the slot's item changed, e.g. a sold item.
    if (m_shown.slots != build.slots) {
        // A tick stays with its slot while the slot holds the same item.
        for (std::size_t i = 0; i < m_kept.size(); ++i)
            if (m_shown.slots[i] != build.slots[i]) m_kept[i] = false;
    }
    m_shown = build;
    showKeptSlots();
    showOutcome();
}

void OptimizerPage::showKeptSlots() {
    QTableWidget& keep = *m_widgets->keep;
    // Keeps setTickRow's check states from reaching itemChanged, since m_kept is the source here
    // and not the target.
    const QSignalBlocker quiet(keep);
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        const std::int32_t sn = m_shown.slots[static_cast<std::size_t>(slot)];
        std::optional<std::int32_t> itemPrice;
        if (const ShopItem* item = FindShopItem(m_shopItems, sn)) itemPrice = item->price;
        // An empty slot (sn 0) has nothing to keep and gets no box.
        setTickRow(keep, slot, sn == 0 ? kEmptySlot : itemName(sn), itemPrice, sn != 0,
                   m_kept[static_cast<std::size_t>(slot)]);
    }
    // Until the user chooses a budget, it follows the price of the items shown.
    if (!m_budgetChosen) {
        const QSignalBlocker quietBudget(m_widgets->budget);
        m_widgets->budget->setValue(PriceOfSlots(m_shopItems, m_shown.slots));
    }
}

void OptimizerPage::chooseGoal(const std::string& goal) {
    // A goal matching a figure's data selects that figure; any other text, e.g. "dps=1,ehp=0.05",
    // selects the last entry (the weighted one) and fills the weights field.
    const int figure = m_widgets->goal->findData(ToQString(goal));
    if (figure >= 0) {
        m_widgets->goal->setCurrentIndex(figure);
        return;
    }
    m_widgets->goal->setCurrentIndex(m_widgets->goal->count() - 1);
    m_widgets->weights->setText(ToQString(goal));
}

void OptimizerPage::setBudget(int gold) {
    m_widgets->budget->setValue(gold);
    // Set after setValue, so a later showKeptSlots no longer overwrites the budget.
    m_budgetChosen = true;
}

void OptimizerPage::setFreeSlots(int slots) {
    m_widgets->slots->setValue(slots);
}

void OptimizerPage::keepSlot(int slot, bool kept) {
    // Only slots with a box are changed; setCheckState emits itemChanged, which updates m_kept.
    if (QTableWidgetItem* item = m_widgets->keep->item(slot, 0);
        item && item->flags() & Qt::ItemIsUserCheckable)
        item->setCheckState(kept ? Qt::Checked : Qt::Unchecked);
}

void OptimizerPage::excludeItem(std::int32_t sn, bool excluded) {
    for (std::size_t i = 0; i < m_shopItems.size(); ++i) {
        // Ticks every row whose item has this sn; an unknown sn changes nothing.
        if (m_shopItems[i].sn == sn)
            m_widgets->exclude->item(static_cast<int>(i), 0)
                ->setCheckState(excluded ? Qt::Checked : Qt::Unchecked);
    }
}

std::optional<OptimizerRequest> OptimizerPage::request() {
    OptimizerRequest request;
    const QString figure = m_widgets->goal->currentData().toString();
    // The weighted text is converted into the optimizer's words first; a figure entry's data is
    // already one.
    const std::string goal =
        figure.isEmpty() ? goalInOptimizerWords(m_widgets->weights->text()) : ToStd(figure);
    try {
        // On a goal that does not parse, the reason becomes the status and no request is made.
        request.goal = ParseGoal(goal);
    } catch (const GoalError& wrong) {
        setStatus(QString::fromUtf8(kUnknownGoal) + GoalErrorText(wrong));
        return std::nullopt;
    }
    request.budget = m_widgets->budget->value();
    for (const ShopItem& item : m_shopItems) request.offered.push_back(item.sn);
    for (std::size_t slot = 0; slot < m_kept.size(); ++slot)
        if (m_kept[slot] && m_shown.slots[slot] != 0) request.keep.push_back(m_shown.slots[slot]);
    for (int row = 0; row < m_widgets->exclude->rowCount(); ++row)
        if (ticked(*m_widgets->exclude, row))
            request.exclude.push_back(m_shopItems[static_cast<std::size_t>(row)].sn);
    // 0 means all slots, so freeSlots stays unset.
    if (const int slots = m_widgets->slots->value(); slots > 0) request.freeSlots = slots;
    return request;
}

void OptimizerPage::start() {
    // Only one run at a time.
    if (m_run) return;
    std::optional<OptimizerRequest> search = request();
    QString fault;
    // The trade-offs panel may complete the request or refuse it with a reason in fault; a refusal
    // drops the search.
    const std::optional<SearchKind> kind =
        search ? m_tradeOffs->complete(*search, fault) : std::nullopt;
    if (search && !kind) {
        setStatus(fault);
        search.reset();
    }
    const GameRecords records = OpenedGameRecords();
    const HeroRecords::Entry* hero = records.heroes().find(m_current.heroSN);
    // The hero message is set only when the request was fine, so an earlier goal or trade-off
    // reason is not overwritten.
    if (search && (hero == nullptr || !hero->complete)) setStatus(QString::fromUtf8(kNoHero));
    if (!search || hero == nullptr || !hero->complete) {
        showOutcome();
        return;
    }
    // The build searched is recorded so that resultOutOfDate and followBuild can tell when the
    // main window moves away from it.
    m_searched = m_current;
    m_result.reset();
    m_goalChanged = false;
    m_cancelReason.clear();
    // The evaluator is given hero, level and extras but no slots: the slots are what the search
    // chooses.
    BuildEvaluator evaluator(records, hero->base, m_current.level, m_current.extras);
    m_tradeOffs->clearAnswer();
    // The run calls searchEnded when it finishes, whether it was cancelled or not.
    m_run = std::make_unique<OptimizerRun>(std::move(evaluator), std::move(*search),
                                           [this] { searchEnded(); }, nullptr, *kind);
    m_widgets->progress->setValue(0);
    m_widgets->progressTimer->start();
    setStatus(QString::fromUtf8(kSearching));
    showOutcome();
}

void OptimizerPage::cancel() {
    // A second cancel is ignored, so the first reason stays, e.g. the change of build.
    if (!m_run || !m_cancelReason.isEmpty()) return;
    m_cancelReason = QString::fromUtf8(kCancelled);
    m_run->cancel();
}

void OptimizerPage::searchEnded() {
    m_widgets->progressTimer->stop();
    // Called from the run's own connection: it goes once that has returned.
    OptimizerRun* run = m_run.release();
    run->deleteLater();
    // Checked in order: refusal, failure, a cancel because the build changed, then a real answer.
    if (run->refusal()) {
        setStatus(QString::fromUtf8(kRefused) +
                  RefusalText(*run->refusal(), m_widgets->budget->value(), m_shopItems));
    } else if (!run->failure().empty()) {
        setStatus(QString::fromUtf8(kRefused) + ToQString(run->failure()));
    } else if (m_cancelReason == QString::fromUtf8(kCancelledByChange)) {
        setStatus(m_cancelReason);  // an answer for a build no longer shown
    } else {
        m_result = run->result();
        m_tradeOffs->showAnswer(*run);
        if (!m_cancelReason.isEmpty())
            setStatus(m_result->found ? m_cancelReason : QString::fromUtf8(kCancelledEmpty));
        else
            setStatus(QString::fromUtf8(!m_result->found   ? kNothingFits
                                        : m_result->proven ? kProven
                                                           : kUnproven));
    }
    // Full only for a proven answer; any other end resets the bar to 0.
    m_widgets->progress->setValue(m_result && m_result->proven ? kProgressSteps : 0);
    showOutcome();
}

void OptimizerPage::showPicked(const RankedInventory& picked) {
    // A trade-off picked replaces only inventory, price and value; found and proven stay from the
    // run.
    if (!m_result) return;
    m_result->inventory = picked.inventory;
    m_result->price = picked.price;
    m_result->value = picked.value;
    showOutcome();
}

void OptimizerPage::showProgress() {
    if (m_run) m_widgets->progress->setValue(static_cast<int>(m_run->progress() * kProgressSteps));
}

void OptimizerPage::setStatus(const QString& status) {
    // Only stored; showOutcome displays it, and out-of-date or goal-changed texts take its place
    // there.
    m_status = status;
}

std::string OptimizerPage::itemName(std::int32_t sn) const {
    const ShopItem* item = FindShopItem(m_shopItems, sn);
    // An sn missing from the shop shows as its number.
    return item == nullptr ? std::to_string(sn) : item->name;
}

Build OptimizerPage::resultBuild() const {
    // Hero, level and extras come from the searched build, so the comparison evaluates the result
    // as it was searched.
    Build build = m_searched;
    if (m_result) build.slots = m_result->inventory;
    return build;
}

bool OptimizerPage::resultOutOfDate() const {
    return m_result.has_value() && !sameButItems(m_searched, m_current);
}

void OptimizerPage::goalChanged() {
    // A wrong weighted goal is marked as it is typed, with the reason.
    QLineEdit& weights = *m_widgets->weights;
    QString wrong;
    if (m_widgets->goal->currentData().toString().isEmpty()) {
        try {
            // Parsed only to find the error text; the parsed goal is not kept.
            ParseGoal(goalInOptimizerWords(weights.text()));
        } catch (const GoalError& error) {
            wrong = GoalErrorText(error);
        }
    }
    weights.setToolTip(wrong.isEmpty() ? QString::fromUtf8(kWeightsHint) : wrong);
    // Starts from the parent's palette, so a goal that reads again loses the red text.
    QPalette palette = weights.parentWidget()->palette();
    if (!wrong.isEmpty()) palette.setColor(QPalette::Text, kWrongText);
    weights.setPalette(palette);
    // While a run goes on, the status belongs to the run; otherwise only a goal-error status is
    // replaced by the idle text.
    if (!m_run) {
        if (!wrong.isEmpty())
            setStatus(QString::fromUtf8(kUnknownGoal) + wrong);
        else if (m_status.startsWith(QString::fromUtf8(kUnknownGoal)))
            setStatus(QString::fromUtf8(kIdle));
    }
    // A result found for another goal is not this goal's answer.
    if (m_result || m_run) m_goalChanged = true;
    showOutcome();
}

bool OptimizerPage::canApply() const {
    // Also refuses when the result's items are already the current items, since applying would
    // change nothing.
    return !m_run && m_result && m_result->found && !resultOutOfDate() && !m_goalChanged &&
           m_result->inventory != m_current.slots;
}

void OptimizerPage::showOutcome() {
    Widgets& w = *m_widgets;
    w.start->setEnabled(!m_run);
    w.cancel->setEnabled(m_run != nullptr);
    w.apply->setEnabled(canApply());

    const bool shown = m_result && m_result->found;
    // Without a found result, figures show kUndefinedText in place of zeros.
    const auto orDash = [shown](FigureCell cell) { return shown ? cell : word(kUndefinedText); };
    std::string value = kUndefinedText;
    if (shown && m_result->value)
        value = NumberFormat::fixed(ExtendedMath::fromLongDouble(*m_result->value), 1, 2);
    // Out of date comes first, then goal changed, then the stored status.
    const QString status = resultOutOfDate() ? QString::fromUtf8(kOutOfDate)
                           : m_goalChanged   ? QString::fromUtf8(kGoalChanged)
                                             : m_status;
    const FigureCell figures[] = {
        word(ToStd(status)),
        orDash(number(shown ? m_result->price : 0)),
        word(value),
        word(m_result ? (m_result->proven ? kYes : kNo) : kUndefinedText),
        orDash(number(m_result ? static_cast<std::int64_t>(m_result->evaluations) : 0)),
    };
    // Keeps the figures in step with the row titles.
    static_assert(std::size(figures) == std::size(kSummaryRows));
    std::vector<FigureRow> summary;
    for (std::size_t row = 0; row < std::size(kSummaryRows); ++row)
        summary.push_back({word(kSummaryRows[row]), figures[row]});
    w.summary->setRows(std::move(summary));

    std::vector<FigureRow> items;
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        // Without a found result every slot shows empty.
        const std::int32_t sn = shown ? m_result->inventory[static_cast<std::size_t>(slot)] : 0;
        const ShopItem* item = FindShopItem(m_shopItems, sn);
        const std::string price = item == nullptr ? std::string() : std::to_string(item->price);
        items.push_back(
            {number(slot + 1), word(sn == 0 ? kEmptySlot : itemName(sn)), {price, std::nullopt}});
    }
    w.items->setRows(std::move(items));
    KeepColumnsFitted(*w.itemsView, *w.items, m_itemsFitted);

    // Evaluates current and result builds afresh on each redraw; either may be empty when
    // evaluation fails.
    if (shown)
        w.comparison->showFigures(evaluate(m_current), evaluate(resultBuild()));
    else
        w.comparison->clearFigures();
}

void OptimizerPage::apply() {
    if (!canApply()) return;
    // The items alone change: the extras keep their texts as typed.
    const WindowState now = CaptureWindowState(m_mainWindow);
    // Starts from the window as it is now, so hero, level and extras come from the window and not
    // from m_searched.
    Build build = now.build();
    build.slots = m_result->inventory;
    // Replays the window with the new slots and the extras' texts as captured.
    const auto play = [&] { ShowApplied(m_mainWindow, build, now.extraTexts); };
    // Not BuildTools::applyBuild: that types the extras as plain numbers.
    if (BuildTools* tools = MainWindowBuildTools())
        tools->history().recordAs(kApplyStep, play);
    else
        play();
}
