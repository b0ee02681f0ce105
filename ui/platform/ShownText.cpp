/*
 * Cuts the UTF-8 text with TextPrefix at kShownCharacters before converting it.
 */
#include "ui/platform/ShownText.h"

#include "data/TextPrefix.h"
#include "ui/platform/DisplayText.h"

QString ShownText(const std::string& utf8) {
    return ToQString(TextPrefix(utf8, kShownCharacters));
}
