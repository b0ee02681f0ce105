#pragma once

#include <string>

class QWidget;

// A picture of a widget as it stands now, saved as a PNG file through the
// checked atomic writer (data/AtomicWrite.h): the file appears whole or not
// at all, and a picture that cannot be made or written leaves the old file
// as it was. Throws FileWriteError naming the file and the reason.
void SaveWidgetPicture(QWidget& widget, const std::string& path);
