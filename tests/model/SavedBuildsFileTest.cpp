// The saved builds' file: what is written reads back in a new run, and a
// file that does not read is kept aside, never lost.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/builds/SavedBuildsFile.h"
#include "tests/support/BuildOf.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

const std::vector<SavedBuild> kBuilds = {
    {"冲锋 刺客", BuildOf(15, 7, {74, 0, 77}, {1, 2, 3, 4, 5, 6})},
    {"\"引号\"\\与换行\n", BuildOf(108, 25, {}, {-2147483647 - 1, 0, 0, 0, 0, 2147483647})},
};

QString pathIn(const TemporaryDirectory& directory, const char* name) {
    return QString::fromStdString(directory.file(name));
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(SavedBuildsFile, AWrittenListReadsBackInANewRun) {
    TemporaryDirectory directory;
    const QString path = pathIn(directory, "deep/folder/builds.json");
    SavedBuildsFile::Write(path, kBuilds);
    const SavedBuildsFile::Loaded loaded = SavedBuildsFile::Load(path);
    EXPECT_EQ(loaded.builds, kBuilds);
    EXPECT_EQ(loaded.problem, "");
    // Written in one piece: no temporary file is left beside it.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{"builds.json"});
}

TEST(SavedBuildsFile, NoFileYetIsAnEmptyList) {
    TemporaryDirectory directory;
    const SavedBuildsFile::Loaded loaded = SavedBuildsFile::Load(pathIn(directory, "builds.json"));
    EXPECT_TRUE(loaded.builds.empty());
    EXPECT_EQ(loaded.problem, "");
    EXPECT_TRUE(loaded.keptAside.isEmpty());
}

TEST(SavedBuildsFile, AnUnreadableFileIsKeptAsideAndTheListStartsEmpty) {
    const struct {
        const char* shows;
        QByteArray bytes;
    } cases[] = {
        {"cut short", R"({"format": 1, "builds": [{"name": "a", "hero)"},
        {"another format", R"({"format": 2, "builds": []})"},
        {"a field missing",
         R"({"format": 1, "builds": [{"name": "a", "hero": 1, "level": 1, "slots": [0,0,0,0,0,0]}]})"},
        {"a fraction",
         R"({"format": 1, "builds": [{"name": "a", "hero": 1.5, "level": 1, "slots": [0,0,0,0,0,0], "extras": [0,0,0,0,0,0]}]})"},
        {"a level out of range",
         R"({"format": 1, "builds": [{"name": "a", "hero": 1, "level": 26, "slots": [0,0,0,0,0,0], "extras": [0,0,0,0,0,0]}]})"},
        {"five slots",
         R"({"format": 1, "builds": [{"name": "a", "hero": 1, "level": 1, "slots": [0,0,0,0,0], "extras": [0,0,0,0,0,0]}]})"},
        {"binary", QByteArray("\x00\xff\xfe", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        TemporaryDirectory directory;
        const QString path = pathIn(directory, "builds.json");
        writeBytes(path, c.bytes);

        const SavedBuildsFile::Loaded loaded = SavedBuildsFile::Load(path);
        EXPECT_TRUE(loaded.builds.empty());
        EXPECT_NE(loaded.problem, "");
        EXPECT_FALSE(QFileInfo::exists(path));
        QFile aside(loaded.keptAside);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << loaded.keptAside.toStdString();
        EXPECT_EQ(aside.readAll(), c.bytes);
        EXPECT_TRUE(loaded.keptAside.startsWith(path + ".unreadable-"));

        // Saving afterwards starts a fresh file and leaves the kept one alone.
        SavedBuildsFile::Write(path, kBuilds);
        EXPECT_EQ(SavedBuildsFile::Load(path).builds, kBuilds);
        EXPECT_TRUE(QFileInfo::exists(loaded.keptAside));
    }
}

TEST(SavedBuildsFile, AWriteThatCannotBeDoneSaysSo) {
    TemporaryDirectory directory;
    const QString blocker = pathIn(directory, "taken");
    writeBytes(blocker, "a file where the folder should be");
    try {
        SavedBuildsFile::Write(blocker + "/builds.json", kBuilds);
        FAIL() << "written";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("builds.json"), std::string::npos) << e.what();
    }
}

}  // namespace
