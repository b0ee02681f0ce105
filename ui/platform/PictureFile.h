#pragma once

// Decoding one picture file of the Data tree, with the decoder its extension
// names. The file is read whole through the Data tree's file rules (only a
// regular file of at most DataFileLimit::kPicture bytes) and decoded from
// memory.

#include <QImage>
#include <QString>
#include <string>

#include "data/DataFile.h"

struct DecodedPicture {
    enum class Problem { None, File, Undecodable };

    QImage image;  // null when there is a problem
    Problem problem = Problem::None;
    DataFileProblem fileProblem = DataFileProblem::None;  // for Problem::File
    QString decoderError;                                 // for Problem::Undecodable
};

DecodedPicture DecodePictureFile(const std::string& path);

// Why the picture was not decoded, in the program's words.
std::string DescribeForUser(const DecodedPicture& picture);
