#pragma once

#include <QLineEdit>

// A one-line input that also reports clicks (the extra-bonus inputs select
// their text on a click).
class ClickEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ClickEdit(QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
