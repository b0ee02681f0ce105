#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// The text a fixed-size label shows: broken into lines that fit its width,
// at most as many whole lines as its height holds, the last one cut at a
// character boundary with an ellipsis when the rest does not fit. A
// character is never cut in half, across or down. Line breaks in the text
// are kept; a text that fits comes back unchanged.
QString FittedText(const QString& text, const QFont& font, QSize box);
