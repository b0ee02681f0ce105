/*
 * Watches the shop's goods pictures for a left press or Enter, Return or Space. When the shown
 * build has no empty slot, it shows the full-inventory tip over that good. The filter is installed
 * in the constructor and removed in the destructor. It never consumes the event, so the window's
 * own handler still runs.
 */
#include "ui/builds/FullInventoryHint.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <string>

#include "model/BuildRules.h"
#include "model/session/ShownSession.h"
#include "ui/builds/Confirmation.h"
#include "ui/platform/ControlRegistry.h"
#include "ui/windows/Unit1.h"

namespace {

// The goods controls are named imgItemFace1 to imgItemFace12.
constexpr int kGoods = 12;

bool buysByKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool buysByMouse(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

}  // namespace

FullInventoryHint::FullInventoryHint(TForm1& mainWindow) {
    for (int place = 1; place <= kGoods; ++place) {
        QWidget* good = mainWindow.control("imgItemFace" + std::to_string(place)).widget;
        good->installEventFilter(this);
        m_goods.push_back(good);
    }
}

FullInventoryHint::~FullInventoryHint() {
    for (QWidget* good : m_goods) good->removeEventFilter(this);
}

bool FullInventoryHint::eventFilter(QObject* watched, QEvent* event) {
    // Judged before the click is handled: whether this good fits at all.
    if (buysByMouse(*event) || buysByKey(*event)) {
        const Control* good = ControlOf(watched);
        // good is null for an object that is not a registered control. The tip shows only when
        // FirstEmptySlot finds no slot.
        if (good != nullptr && !BuildRules::FirstEmptySlot(ShownSession().build().slots)) {
            ShowConfirmation(*static_cast<QWidget*>(watched), QString::fromUtf8(kText));
        }
    }
    // Passes the event on, so the purchase attempt itself is unchanged.
    return QObject::eventFilter(watched, event);
}
