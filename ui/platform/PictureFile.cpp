/*
 * Reads a picture file through the Data tree's file reader, then decodes it from memory in stages.
 * Each stage can stop and record its problem in DecodedPicture: a file problem, a declared size
 * over the limit, or a decoder failure. DescribeForUser turns the recorded problem back into the
 * text shown to the user.
 */
#include "ui/platform/PictureFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

std::string SizeText(QSize size) {
    return std::to_string(size.width()) + "×" + std::to_string(size.height());
}

// Either side is enough: a 1000×200 picture shown at 400×400 has width 1000 ≥ 800, so it is
// decoded scaled.
bool AtLeastTwiceAsLarge(QSize stored, QSize shown) {
    return stored.width() >= 2 * shown.width() || stored.height() >= 2 * shown.height();
}

}  // namespace

DecodedPicture DecodePictureFile(const std::string& path, QSize shownSize) {
    DecodedPicture picture;
    DataFileContent file = ReadDataFile(path, DataFileLimit::kPicture);
    if (file.problem != DataFileProblem::None) {
        picture.problem = DecodedPicture::Problem::File;
        picture.fileProblem = file.problem;
        return picture;
    }
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer,
                        QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1());
    // The extension alone picks the decoder: a JPEG named .gif is no figure.
    reader.setAutoDetectImageFormat(false);
    // The header alone tells the size; nothing is decoded yet.
    const QSize declared = reader.size();
    // An unreadable header gives an invalid size of −1×−1, which passes this check and is left to
    // read(), which reports it as Undecodable.
    if (declared.width() > kLargestPictureSide || declared.height() > kLargestPictureSide) {
        picture.problem = DecodedPicture::Problem::TooLarge;
        picture.declaredSize = declared;
        return picture;
    }
    // The scaled size is exactly shownSize, aspect ratio ignored, just as the control stretches
    // it.
    if (shownSize.isValid() && declared.isValid() && AtLeastTwiceAsLarge(declared, shownSize))
        reader.setScaledSize(shownSize);
    picture.image = reader.read();
    if (picture.image.isNull()) {
        picture.problem = DecodedPicture::Problem::Undecodable;
        picture.decoderError = reader.errorString();
    }
    return picture;
}

std::string DescribeForUser(const DecodedPicture& picture) {
    switch (picture.problem) {
        case DecodedPicture::Problem::None:
            break;
        case DecodedPicture::Problem::File:
            return DescribeForUser(picture.fileProblem, DataFileLimit::kPicture);
        case DecodedPicture::Problem::TooLarge:
            return "图片尺寸 " + SizeText(picture.declaredSize) + " 超过 " +
                   SizeText(QSize(kLargestPictureSide, kLargestPictureSide)) + " 的上限";
        case DecodedPicture::Problem::Undecodable:
            return picture.decoderError.toStdString();
    }
    // Reached only for Problem::None, where there is nothing to describe.
    return "";
}
