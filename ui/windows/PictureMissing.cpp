/*
 * Builds the missing-picture message and finds the folder below Data/Image that the message names.
 */
#include "ui/windows/PictureMissing.h"

#include <algorithm>
#include <filesystem>

#include "data/DataPaths.h"

namespace {

const char* const kPictureMissingHead = "文件缺失，请检查\\Data\\Image\\";
const char* const kPictureMissingTail = "\\下是否丢失文件或者有文件损坏";
const char* const kImageRoot = "Data/Image";

}  // namespace

std::string PictureMissingMessage(const std::string& imageFolder) {
    return kPictureMissingHead + imageFolder + kPictureMissingTail;
}

std::string ImageFolderOf(const std::string& appPath, const std::string& picturePath) {
    const std::filesystem::path root = DataPaths::Join(appPath, kImageRoot);
    // lexically_relative is purely textual: with the root at /app/Data/Image, the picture
    // /app/Data/Image/Hero/15/face.bmp gives the parent folder relative to the root as "Hero/15",
    // and the replace below turns that into "Hero\15".
    std::string folder =
        std::filesystem::path(picturePath).parent_path().lexically_relative(root).generic_string();
    std::replace(folder.begin(), folder.end(), '/', '\\');
    return folder;
}
