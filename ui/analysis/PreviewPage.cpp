/*
 * Watches every shop good and inventory slot of the main window through an event filter, installed
 * on construction and removed on destruction. Each Enter, Leave or new build recomputes the
 * preview. The hovered control and the last build sent decide a second build, which the session
 * makes from a copy. Both builds are evaluated and shown side by side in the comparison table;
 * when there is no second build, the table is cleared under a heading that says why.
 */
#include "ui/analysis/PreviewPage.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "model/FailureSink.h"
#include "model/GameLimits.h"
#include "model/session/ShownSession.h"
#include "ui/analysis/ComparisonTable.h"
#include "ui/builds/StepText.h"
#include "ui/platform/ShownText.h"
#include "ui/windows/Unit1.h"

namespace {

const char* const kIdle =
    "把鼠标移到商店的物品上，这里显示买下后的变化；移到物品栏里的物品上，显示卖出后的变化。";
const char* const kGoods = "imgItemFace";  // the shop's goods, tag = place
// Slot tags count from 1; the preview reads the slot at tag - 1.
const char* const kSlots = "imgItem";      // the inventory slots, tag = slot

bool isGood(const Control& control) {
    return control.name.starts_with(kGoods);
}

}  // namespace

PreviewPage::PreviewPage(TForm1& mainWindow, QWidget* parent)
    : AnalysisPage(parent),
      m_mainWindow(mainWindow),
      m_heading(new QLabel(QString::fromUtf8(kIdle), this)),
      m_table(new ComparisonTable(QStringLiteral("现在"), QStringLiteral("之后"), this)) {
    m_heading->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_table);
    // Paired with watch(false) in the destructor, so that no control keeps a filter that points to
    // a deleted page.
    watch(true);
}

PreviewPage::~PreviewPage() {
    watch(false);
}

void PreviewPage::watch(bool on) {
    const auto each = [&](const char* prefix, int count) {
        for (int i = 1; i <= count; ++i) {
            // Controls are named by prefix and a 1-based index, such as kSlots followed by 3 for
            // the third slot.
            QWidget* widget = m_mainWindow.control(prefix + std::to_string(i)).widget;
            if (on)
                widget->installEventFilter(this);
            else
                widget->removeEventFilter(this);
        }
    };
    each(kGoods, GameLimits::kPlaces);
    each(kSlots, GameLimits::kInventorySlots);
}

QString PreviewPage::title() const {
    return QStringLiteral("预览");
}

QString PreviewPage::heading() const {
    return m_heading->text();
}

bool PreviewPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        m_hovered = ControlOf(watched);
        showPreview();
    } else if (event->type() == QEvent::Leave && m_hovered == ControlOf(watched)) {
        m_hovered = nullptr;
        showPreview();
    }
    return AnalysisPage::eventFilter(watched, event);
}

void PreviewPage::showBuild(const Build& build) {
    m_build = build;
    showPreview();  // bought with the mouse still there: the next one is previewed
}

void PreviewPage::showPreview() {
    const Build& now = m_build;
    const Session& session = ShownSession();
    std::optional<Build> then;
    // Only a shop good can give an item to buy; the session finds it by the good's place in the
    // shop.
    const std::optional<std::int32_t> good =
        m_hovered != nullptr && isGood(*m_hovered) ? session.itemAt(session.shop(), m_hovered->tag)
                                                   : std::nullopt;
    if (good) {
        then = Session::withItemBought(now, *good);
        // The session gives no build when the good cannot be added, which is shown as a full
        // inventory.
        if (!then) {
            m_heading->setText(QString::fromUtf8(kFull));
            m_table->clearFigures();
            return;
        }
    } else if (m_hovered != nullptr &&
               now.slots.at(static_cast<std::size_t>(m_hovered->tag - 1)) != 0) {
        then = Session::withSlotEmptied(now, m_hovered->tag);
    }
    if (!then) {
        m_heading->setText(QString::fromUtf8(kIdle));
        m_table->clearFigures();
        return;
    }
    m_heading->setText(ShownText(StepText(now, *then) + " 之后"));
    // Failures are the main window's to report when it shows that build.
    RecordingFailureSink failures;
    m_table->showFigures(session.evaluate(now, failures), session.evaluate(*then, failures));
}
