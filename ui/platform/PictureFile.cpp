#include "ui/platform/PictureFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

DecodedPicture DecodePictureFile(const std::string& path) {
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
        case DecodedPicture::Problem::Undecodable:
            return picture.decoderError.toStdString();
    }
    return "";
}
