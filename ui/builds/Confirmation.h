#pragma once

#include <QString>

class QWidget;

// A short word that a key did its work ("已复制配装代码"), in a tip over the
// window, gone by itself after a moment. Unlike a tooltip it stays when the
// key that asked for it is let go; it takes no focus and changes nothing in
// the window.
void ShowConfirmation(QWidget& window, const QString& text);
// The text of the confirmation shown now, empty when none is.
QString ShownConfirmation();
