#pragma once

#include <QObject>
#include <vector>

class QWidget;
class TForm1;

// A click on a good while the inventory is full buys nothing, as the game
// rules have it; this says why in a tip over the good ("物品栏已满…"),
// leaving the main window's own texts and status line as they are.
class FullInventoryHint : public QObject {
public:
    inline static const char* const kText = "物品栏已满：先点物品栏中的一件物品将其卖出，再买";

    explicit FullInventoryHint(TForm1& mainWindow);
    ~FullInventoryHint() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QWidget*> m_goods;
};
