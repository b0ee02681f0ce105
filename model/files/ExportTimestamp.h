#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <string>

// The date line of a hero information file: `now` in the locale's short date
// format, followed by a blank and the time in its long time format unless
// the time is exactly midnight. The long time format is meant as hours,
// minutes and seconds, so every time-zone designator is taken out of it,
// whatever the locale puts around it ("HH:mm:ss t", "t HH:mm:ss",
// "h:mm:ss AP, t", "H:mm:ss (t)").
std::string ExportTimestamp(const QDateTime& now, const QLocale& locale = QLocale::system());

// A Qt time format without its zone designators ('t' outside quotes), their
// enclosing brackets and the blanks and commas that set them apart.
QString TimeFormatWithoutZone(const QString& format);
