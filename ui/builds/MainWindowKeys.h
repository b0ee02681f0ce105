#pragma once

#include <QObject>
#include <vector>

class QWidget;
class TForm1;

// The main window by keyboard, its controls and layout left as they are:
//  - Tab (Shift+Tab backwards) walks taverns, portraits, the information tabs, the level buttons,
//    shops, goods, inventory slots and the six extra-bonus inputs, in that
//    order; hidden places are passed over.
//  - Enter or Space on a picture or a button clicks it, through the same
//    road as the mouse.
//  - The arrow keys move within the portrait, goods and slot grids.
// Pictures take the focus from the keyboard only, so that a mouse click
// leaves no focus frame behind.
class MainWindowKeys : public QObject {
public:
    explicit MainWindowKeys(TForm1& form);
    ~MainWindowKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Grid {
        std::vector<QWidget*> cells;  // in place order, row by row
        int columns;
    };
    void addGrid(const char* prefix, int count, int columns);
    bool moveInGrid(QWidget* from, int key);
    bool moveInOrder(QWidget* from, int step);

    TForm1& m_form;
    // The Tab order; a control with a focus proxy (the tabs) stands for it.
    std::vector<QWidget*> m_order;
    std::vector<Grid> m_grids;
};
