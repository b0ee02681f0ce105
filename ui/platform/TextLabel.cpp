/*
 * Wraps QLabel. setCaption keeps the whole caption: a fixed-size label shows it through FittedText
 * again whenever its font or size changes, while a free one shows it whole and resizes to it.
 * Mouse releases, moves and leaving become signals.
 */
#include "ui/platform/TextLabel.h"

#include <QMouseEvent>

#include "ui/platform/FittedText.h"

TextLabel::TextLabel(QWidget* parent, bool fixedSize) : QLabel(parent), m_fixedSize(fixedSize) {
    // Tracking delivers move events without a button held, which mouseMoved needs.
    setMouseTracking(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
}

void TextLabel::setCaption(const QString& text) {
    m_caption = text;
    if (m_fixedSize) {
        showFitted();
    } else {
        setText(text);
        adjustSize();
    }
}

void TextLabel::showFitted() {
    setText(FittedText(m_caption, font(), contentsRect().size()));
}

void TextLabel::changeEvent(QEvent* event) {
    if (m_fixedSize && event->type() == QEvent::FontChange) showFitted();
    QLabel::changeEvent(event);
}

void TextLabel::resizeEvent(QResizeEvent* event) {
    if (m_fixedSize) showFitted();
    QLabel::resizeEvent(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release inside the label counts, so dragging off before releasing cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void TextLabel::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void TextLabel::leaveEvent(QEvent* event) {
    Q_EMIT mouseLeft();
    QLabel::leaveEvent(event);
}
