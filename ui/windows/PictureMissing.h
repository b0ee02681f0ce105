#pragma once

#include <string>

// The message shown before the program ends when a picture of the hero being
// selected does not load. It names the picture's folder below Data\Image,
// so that the user can restore it: "Hero\15" for a hero's own pictures,
// "Other" for the attribute icons.
std::string PictureMissingMessage(const std::string& imageFolder);

// That folder of a picture file, as the message names it, for a program in
// `appPath`.
std::string ImageFolderOf(const std::string& appPath, const std::string& picturePath);
