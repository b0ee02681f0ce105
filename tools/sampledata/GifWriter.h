#pragma once

#include <QImage>
#include <string>

// Writes a picture as a single-frame GIF with a 256-colour palette. Qt reads
// GIF but cannot write it, hence giflib. Throws SampleDataError.
void WriteGif(const QImage& image, const std::string& path);
