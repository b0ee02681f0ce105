#pragma once

#include <QPushButton>

// A bit-map button without a glyph: the caption may hold several lines and
// is drawn centred with no padding, so three lines fit into a small button.
class BitButton : public QPushButton {
    Q_OBJECT
public:
    explicit BitButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
