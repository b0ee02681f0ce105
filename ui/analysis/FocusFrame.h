#pragma once

#include <QPointer>
#include <QWidget>

// A frame two pixels wide in the theme's highlight colour round whichever
// control of its window has the keyboard focus, drawn over the window so
// that no control's own look or size changes. The styles' own focus marks
// (a dotted line, a one-pixel outline) are too faint to follow from a
// distance.
class FocusFrame : public QWidget {
public:
    static constexpr int kWidth = 2;

    // Watches the focus within `window`, whose child it becomes.
    explicit FocusFrame(QWidget& window);

    // The control framed now, if any.
    QWidget* framed() const { return m_framed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frame(QWidget* widget);
    void follow();
    void followSoon();

    QPointer<QWidget> m_framed;
    bool m_followPosted = false;
};
