#pragma once

#include <QColor>
#include <QWidget>

// A rectangle with a 1 px border. Pen and fill are combined with the
// background by bitwise AND, so a white fill leaves the background as it is
// and a yellow border shows as the background's yellowish part.
class ShapeWidget : public QWidget {
public:
    ShapeWidget(QWidget* parent, QColor pen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_pen;
};
