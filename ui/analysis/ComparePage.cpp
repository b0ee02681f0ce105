#include "ui/analysis/ComparePage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "model/session/ShownSession.h"
#include "model/Calculation.h"
#include "model/FailureSink.h"
#include "model/HeroRecords.h"
#include "model/OpenedRecords.h"
#include "ui/analysis/ComparisonTable.h"
#include "ui/builds/BuildTools.h"
#include "ui/platform/ShownText.h"

namespace {

// The pinned build in words, so that the user knows what the left column
// is: its hero, and its items by their shop names.
QString pinnedInWords(const Build& pinned, const std::vector<ShopItem>& shop) {
    const HeroRecords::Entry* hero = OpenedGameRecords().heroes().find(pinned.heroSN);
    QString text = QStringLiteral("固定配装：%1")
                       .arg(hero != nullptr ? ShownText(hero->hero.HeroName)
                                            : QStringLiteral("编号 %1").arg(pinned.heroSN));
    QStringList items;
    for (const std::int32_t sn : pinned.slots) {
        if (sn == 0) continue;
        const ShopItem* item = FindShopItem(shop, sn);
        items << (item != nullptr ? ShownText(item->name) : QString::number(sn));
    }
    return text + QStringLiteral("，") +
           (items.isEmpty() ? QStringLiteral("没有物品") : items.join(QStringLiteral("、")));
}

}  // namespace

ComparePage::ComparePage(BuildTools& tools, QWidget* parent)
    : AnalysisPage(parent),
      m_tools(tools),
      m_shopItems(ShopItems()),
      m_note(new QLabel(this)),
      m_table(new ComparisonTable(QStringLiteral("固定配装"), QStringLiteral("当前配装"), this)) {
    m_note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_table);
    // A new pin changes this page whether it is in front or not.
    tools.onPinned(this, [this] { showBuild(ShownSession().build()); });
}

QString ComparePage::title() const {
    return QStringLiteral("对比");
}

QString ComparePage::note() const {
    return m_note->text();
}

void ComparePage::showBuild(const Build& build) {
    if (!m_tools.pinned()) {
        m_table->clearFigures();
        m_note->setText(
            QStringLiteral("按 Ctrl+P 固定当前配装，或在“配装”页固定一个，再与当前配装对比。"));
        return;
    }
    Build pinned = *m_tools.pinned();
    pinned.level = build.level;  // compared at the level shown
    // Failures of either build are the main window's to report when it shows it.
    RecordingFailureSink failures;
    const GameRecords records = OpenedGameRecords();
    m_note->setText(pinnedInWords(pinned, m_shopItems) +
                    QStringLiteral("。两者都按当前等级 %1 计算。").arg(build.level));
    m_table->showFigures(Evaluate(records, pinned, failures), Evaluate(records, build, failures));
}
