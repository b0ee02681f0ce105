#pragma once

#include <QString>
#include <string>

// The system keeps "\r" as its line break in captions, hints and messages;
// Qt breaks lines at "\n". These convert at the widget boundary only.
// DisplayText also bounds the text's length (ShownText.h).
QString DisplayText(const std::string& systemText);
QString ToQString(const std::string& utf8);
std::string ToStd(const QString& text);
