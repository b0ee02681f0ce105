/*
 * Keeps a rectangle in the highlight colour over whichever descendant of its window has the focus.
 * Each focus change moves its event filter from the old control to the new one and fits the frame
 * around it, kWidth pixels out on every side. Moves, resizes, shows, hides and layout requests of
 * the control or the window are merged into one queued refit. It lets mouse events through and
 * takes no focus itself.
 */
#include "ui/analysis/FocusFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

FocusFrame::FocusFrame(QWidget& window) : QWidget(&window) {
    setObjectName("FocusFrame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { frame(now); });
    window.installEventFilter(this);
}

void FocusFrame::frame(QWidget* widget) {
    QWidget* window = parentWidget();
    if (m_framed) m_framed->removeEventFilter(this);
    m_framed =
        widget != nullptr && widget != window && window->isAncestorOf(widget) ? widget : nullptr;
    if (m_framed) m_framed->installEventFilter(this);
    follow();
}

void FocusFrame::follow() {
    if (!m_framed || !m_framed->isVisible()) {
        hide();
        return;
    }
    // In the window's coordinates, since the frame is the window's child.
    const QRect inner(m_framed->mapTo(parentWidget(), QPoint(0, 0)), m_framed->size());
    setGeometry(inner.adjusted(-kWidth, -kWidth, kWidth, kWidth));
    show();
    // Kept above sibling widgets created after the frame.
    raise();
}

void FocusFrame::followSoon() {
    // A window's layout moves the framed control's parents after the event
    // that set it off; by the next pass of the event loop all have moved.
    if (m_followPosted) return;
    // Several events before the loop runs cost a single refit.
    m_followPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_followPosted = false;
            follow();
        },
        Qt::QueuedConnection);
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::LayoutRequest:
            followSoon();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(
        QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}
