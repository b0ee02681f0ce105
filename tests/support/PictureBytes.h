#pragma once

#include <QColor>
#include <string>

// A picture as the bytes of its file, for the Data trees tests write: an
// image of width × height in one colour, saved in `format` as Qt writes it.
std::string FilledPictureBytes(int width, int height, QColor fill, const char* format = "JPG");
