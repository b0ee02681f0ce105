/*
 * Fills an RGB32 image with one colour and saves it through a QBuffer into a byte array, which is
 * returned as a std::string.
 */
#include "tests/support/PictureBytes.h"

#include <QBuffer>
#include <QImage>

std::string FilledPictureBytes(int width, int height, QColor fill, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}
