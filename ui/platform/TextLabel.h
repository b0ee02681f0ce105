#pragma once

#include <QLabel>

// A label or static text. It sizes itself to its text unless it has a fixed
// size, and reports clicks and the mouse moving over and leaving it (the
// link labels of the header use all three).
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(QWidget* parent, bool fixedSize);
    void setCaption(const QString& text);

Q_SIGNALS:
    void clicked();
    void mouseMoved();
    void mouseLeft();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_fixedSize;
};
