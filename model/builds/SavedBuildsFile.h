#pragma once

#include <QString>
#include <string>
#include <vector>

#include "model/Build.h"

struct SavedBuild {
    std::string name;
    Build build;
    bool operator==(const SavedBuild&) const = default;
};

// The user's saved builds as a JSON file:
//   {"format": 1, "builds": [{"name": "…", "hero": 15, "level": 7,
//     "slots": [74, 0, 0, 0, 0, 0], "extras": [0, 0, 0, 0, 10, 0]}, …]}
// The same format serves the user's exports and imports. Texts that say why
// a file does not read are the user's (Chinese).
namespace SavedBuildsFile {

struct Loaded {
    std::vector<SavedBuild> builds;
    // Why the file could not be read; empty when it was (or did not exist).
    std::string problem;
    // Where an unreadable file was moved to, empty when it could not be
    // moved. It is never deleted.
    QString keptAside;
};

// builds.json in the application's data directory.
QString DefaultPath();

// A missing file is an empty list. A file that does not read as the format
// (unreadable, not JSON, a field missing or wrong) is renamed aside, beside
// it with the time appended, and the list is empty.
Loaded Load(const QString& path);
// Reads a file without touching it; throws std::runtime_error saying why.
std::vector<SavedBuild> Read(const QString& path);
// Writes the whole list at once: a reader sees the old file or the new one,
// never a part. Makes the directory; throws std::runtime_error saying why.
void Write(const QString& path, const std::vector<SavedBuild>& builds);

}  // namespace SavedBuildsFile
