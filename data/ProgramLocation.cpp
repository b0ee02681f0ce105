/*
 * Keeps the program's file path and an optional Data directory in two function-local statics, and
 * derives the program directory and the database path from them. Setting a value computes nothing.
 * Each query reads the stored text when it is called, so a later setter changes every later
 * answer.
 */
#include "data/ProgramLocation.h"

#include <filesystem>

#include "data/DataPaths.h"

namespace {

std::string& StoredProgramFilePath() {
    static std::string path;
    return path;
}

std::string& StoredDataDirectory() {
    static std::string directory;
    return directory;
}

}  // namespace

void SetProgramFilePath(const std::string& programFilePath) {
    StoredProgramFilePath() = programFilePath;
}

const std::string& ProgramFilePath() {
    return StoredProgramFilePath();
}

std::string DirectoryOf(const std::string& programFilePath) {
    const auto slash = programFilePath.rfind('/');
    // A bare name with no slash has no directory part and gives an empty string.
    if (slash == std::string::npos) return {};
    // A root keeps its separator, so that joining adds a second one ("//Data"),
    // which the file system reads as one.
    const bool root =
        slash == 0 || programFilePath[slash - 1] == '/' || programFilePath[slash - 1] == ':';
    // "/opt/vexlo/prog" has its last slash at 9 after 'o', so the result is "/opt/vexlo".
    // "C:/prog" has its slash after ':', so the result is "C:/".
    return programFilePath.substr(0, root ? slash + 1 : slash);
}

std::string ProgramDirectory() {
    return DirectoryOf(ProgramFilePath());
}

void SetDataDirectory(const std::string& dataDirectory) {
    StoredDataDirectory() = dataDirectory;
}

std::string DatabaseFilePath() {
    if (StoredDataDirectory().empty())
        return DataPaths::Join(ProgramDirectory(), DataPaths::Database());
    // Only the last component of DataPaths::Database() is kept. The named directory takes the
    // place of every directory before it.
    const std::string fileName = std::filesystem::path(DataPaths::Database()).filename().string();
    return DataPaths::Join(StoredDataDirectory(), fileName);
}
