#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Build.h"

struct SavedBuild {
    std::string name;
    Build build;
    bool operator==(const SavedBuild&) const = default;
};

// The user's saved builds as a JSON file, written compact (older, indented
// files read the same):
//   {"format": 1, "builds": [{"name": "…", "hero": 15, "level": 7,
//     "slots": [74, 0, 0, 0, 0, 0], "extras": [0, 0, 0, 0, 10, 0]}, …]}
// The same format serves the user's exports and imports. Texts that say why
// a file does not read are the user's (Chinese). Several copies of the
// program share one file: each change is made under a lock to the file as
// it is then (Update), never to an older copy of it.
namespace SavedBuildsFile {

// Only a regular file up to this size is read: some hundred thousand builds,
// far more than anyone saves, and never a FIFO or a device that never ends.
inline constexpr std::int64_t kSizeLimit = 16 << 20;
// How long a change waits for another copy of the program to finish its own.
inline constexpr int kLockWaitMs = 5000;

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
// Writes the whole list at once (an export): a reader sees the old file or
// the new one, never a part, and a failed write leaves the old file whole.
// Makes the directory; throws std::runtime_error saying why.
void Write(const QString& path, const std::vector<SavedBuild>& builds);

using Change = std::function<void(std::vector<SavedBuild>&)>;
// Makes a change to the list as the file holds it now (missing: empty) and
// writes the result, while no other copy of the program changes the file.
// Returns the list as written. Throws std::runtime_error saying why when the
// lock cannot be had within kLockWaitMs, the file does not read or the write
// fails; the file is then as it was.
std::vector<SavedBuild> Update(const QString& path, const Change& change);

}  // namespace SavedBuildsFile
