#pragma once

// Decoding one picture file of the Data tree, with the decoder its extension
// names. The file is read whole through the Data tree's file rules (only a
// regular file of at most DataFileLimit::kPicture bytes) and decoded from
// memory. A few kilobytes of JPEG can declare 5500×5500 pixels, 120 MB once
// decoded, so a picture declaring more than kLargestPictureSide on a side is
// refused, and one at least twice as large as it is shown is decoded at the
// shown size.

#include <QImage>
#include <QSize>
#include <QString>
#include <string>

#include "data/store/DataFile.h"

inline constexpr int kLargestPictureSide = 4096;

struct DecodedPicture {
    enum class Problem { None, File, TooLarge, Undecodable };

    QImage image;  // null when there is a problem
    Problem problem = Problem::None;
    DataFileProblem fileProblem = DataFileProblem::None;  // for Problem::File
    QSize declaredSize;                                   // for Problem::TooLarge
    QString decoderError;                                 // for Problem::Undecodable
};

// shownSize: the size the picture is stretched to, or an invalid size for a
// picture shown at its own size. Below twice the shown size the picture is
// decoded whole and the control scales it as it always did, so ordinary
// pictures look exactly as before; from twice on, scaling while decoding is
// both far cheaper and smoother than the control's own.
DecodedPicture DecodePictureFile(const std::string& path, QSize shownSize = QSize());

// Why the picture was not decoded, in the program's words.
std::string DescribeForUser(const DecodedPicture& picture);
