#pragma once

#include <QLabel>

// A label or static text. It sizes itself to its text unless it has a fixed
// size; a fixed-size one wraps its text within its box and never shows part
// of a character (FittedText). It reports clicks and the mouse moving over
// and leaving it (the link labels of the header use all three).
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
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showFitted();

    bool m_fixedSize;
    QString m_caption;
};
