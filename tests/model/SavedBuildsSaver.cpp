// A stand-in for one copy of the program changing the saved builds' file,
// for the test that runs two at once: saves PREFIX-1 … PREFIX-COUNT one change
// at a time, and after each even one deletes the odd one before it. Exits 1
// with the reason when a change fails.

#include <QString>
#include <cstdio>
#include <string>

#include "model/files/SavedBuildsFile.h"
#include "model/files/SavedBuildsList.h"
#include "tests/support/BuildOf.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: saved_builds_saver FILE PREFIX COUNT\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const std::string prefix = argv[2];
    const int count = std::stoi(argv[3]);
    const auto saved = [&](int n) {
        return SavedBuild{prefix + "-" + std::to_string(n), BuildOf(n)};
    };
    try {
        for (int n = 1; n <= count; ++n) {
            SavedBuildsFile::Update(path, [&](std::vector<SavedBuild>& builds) {
                SavedBuildsList::Save(builds, saved(n));
                if (n % 2 == 0) SavedBuildsList::Remove(builds, saved(n - 1));
            });
        }
    } catch (const std::runtime_error& failed) {
        std::fprintf(stderr, "%s\n", failed.what());
        return 1;
    }
    return 0;
}
