// The saved builds' file: what is written reads back in a new run, a file
// that does not read is kept aside, never lost, nothing read can block or
// run on, a failed write leaves the old file, and two copies of the program
// changing it at once lose nothing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "model/files/SavedBuildsFile.h"
#include "model/files/SavedBuildsList.h"
#include "tests/support/BuildOf.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/InPlaceOfAFile.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// The second build's name has quotes, a backslash and a newline, and its extras hold the int32
// minimum and maximum, so the round trip has to escape text and keep the full range.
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

QByteArray readBytes(const QString& path) {
    QFile file(path);
    // Gives an empty array when the file cannot be opened, so a missing file shows up as a
    // mismatch rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the what() of a std::runtime_error, or "no failure" so EXPECT_EQ shows the difference
// when nothing throws; other exception types pass through.
std::string messageOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::runtime_error& failed) {
        return failed.what();
    }
    return "no failure";
}

// Names run "配装 1" up to count, all different, each with BuildOf(n).
std::vector<SavedBuild> manyBuilds(int count) {
    std::vector<SavedBuild> builds;
    for (int n = 1; n <= count; ++n) builds.push_back({"配装 " + std::to_string(n), BuildOf(n)});
    return builds;
}

TEST(SavedBuildsFile, AWrittenListReadsBackInANewRun) {
    TemporaryDirectory directory;
    // The folders do not exist yet; the test expects Write to create them.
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
        {"a name that is not UTF-8",
         "{\"format\": 1, \"builds\": [{\"name\": \"\xff\", \"hero\": 1, \"level\": 1, "
         "\"slots\": [0,0,0,0,0,0], \"extras\": [0,0,0,0,0,0]}]}"},
        {"nested a million deep", "{\"format\": 1, \"builds\": " + QByteArray(1 << 20, '[')},
    };
    // Each case gets its own directory, so a file kept aside by one case cannot affect the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        TemporaryDirectory directory;
        const QString path = pathIn(directory, "builds.json");
        writeBytes(path, c.bytes);

        const SavedBuildsFile::Loaded loaded = SavedBuildsFile::Load(path);
        EXPECT_TRUE(loaded.builds.empty());
        EXPECT_NE(loaded.problem, "");
        // The unreadable file is moved, not copied: nothing is left under the name, and its bytes
        // are kept unchanged under the name followed by ".unreadable-".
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
    // A regular file named "taken" stands where a folder is needed, so writing taken/builds.json
    // cannot succeed; the message has to name the file.
    writeBytes(blocker, "a file where the folder should be");
    try {
        SavedBuildsFile::Write(blocker + "/builds.json", kBuilds);
        FAIL() << "written";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("builds.json"), std::string::npos) << e.what();
    }
}

TEST(SavedBuildsFile, WrittenCompactWhileAnOlderIndentedFileReadsTheSame) {
    TemporaryDirectory directory;
    const QString path = pathIn(directory, "builds.json");
    SavedBuildsFile::Write(path, kBuilds);
    const QByteArray compact = readBytes(path);
    // The compact form has no newline and no ": ", so a change to indented output fails here.
    EXPECT_FALSE(compact.contains('\n')) << compact.toStdString();
    EXPECT_FALSE(compact.contains(": ")) << compact.toStdString();

    // Rewrites the same content indented, as an older file might be, and expects Read to give the
    // same list.
    writeBytes(path, QJsonDocument::fromJson(compact).toJson(QJsonDocument::Indented));
    EXPECT_EQ(SavedBuildsFile::Read(path), kBuilds);
}

// Whatever stands under the file's name, reading ends at once with the
// reason; at start the thing is moved aside, never deleted, and a change
// made meanwhile by another copy is refused rather than written over it.
TEST(SavedBuildsFile, OnlyARegularFileWithinTheLimitIsRead) {
    for (const InPlaceOfAFile& row : ThingsInPlaceOfAFile()) {
        SCOPED_TRACE(row.shows);
        TemporaryDirectory directory;
        const QString path = pathIn(directory, "builds.json");
        // Read, Update and Load are all expected to report the same message: the path followed by
        // the reason of the case.
        const std::string expected = "无法读取 " + path.toStdString() + "：" + row.reason;
        row.make(path.toStdString());
        // symlink_status records a link as a link and not as its target, so the later check shows
        // that Read and Update left whatever was there untouched.
        const auto made = std::filesystem::symlink_status(path.toStdString()).type();

        EXPECT_EQ(messageOf([&] { SavedBuildsFile::Read(path); }), expected);
        EXPECT_EQ(messageOf([&] {
                      SavedBuildsFile::Update(
                          path, [](auto& builds) { SavedBuildsList::Save(builds, kBuilds[0]); });
                  }),
                  expected);
        EXPECT_EQ(std::filesystem::symlink_status(path.toStdString()).type(), made);

        const SavedBuildsFile::Loaded loaded = SavedBuildsFile::Load(path);
        EXPECT_EQ(loaded.problem, expected);
        EXPECT_TRUE(loaded.builds.empty());
        // exists on a symlink_status is true for a dangling link too, so a link moved aside counts
        // as kept.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(loaded.keptAside.toStdString())));
    }
}

// The file-size limit stands for a full disk: the list no longer fits, the
// lock file still does.
TEST(SavedBuildsFile, AChangeThatCannotBeWrittenLeavesTheFileAsItWas) {
    TemporaryDirectory directory;
    const QString path = pathIn(directory, "builds.json");
    const std::vector<SavedBuild> before = manyBuilds(100);
    SavedBuildsFile::Write(path, before);
    const QByteArray bytes = readBytes(path);

    // The limit is half the size of the 100-build file: the rewritten list cannot fit, while the
    // small lock file still can.
    const std::string message = RunUnderFileSizeLimit(bytes.size() / 2, [&] {
        return messageOf([&] {
            SavedBuildsFile::Update(
                path, [](auto& builds) { SavedBuildsList::Save(builds, kBuilds[0]); });
        });
    });

    EXPECT_EQ(message, "无法写入 " + path.toStdString() + "：File too large");
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_EQ(SavedBuildsFile::Read(path), before);
    // Hidden entries are listed too, so a leftover temporary or lock file would show up.
    EXPECT_EQ(QDir(pathIn(directory, "")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"builds.json"});
}

TEST(SavedBuildsFile, AChangeWaitsForAnotherCopyOnlySoLong) {
    TemporaryDirectory directory;
    const QString path = pathIn(directory, "builds.json");
    SavedBuildsFile::Write(path, kBuilds);
    QLockFile otherCopy(path + ".lock");
    // tryLock(0) takes the lock at once, standing in for another copy in the middle of a change;
    // Update is expected to give up after its wait and leave the list as it was.
    ASSERT_TRUE(otherCopy.tryLock(0));

    const std::string message =
        messageOf([&] { SavedBuildsFile::Update(path, [](auto& builds) { builds.clear(); }); });

    EXPECT_EQ(message, "另一个程序正在修改配装列表，5 秒内未能等到它完成（锁文件 " +
                           path.toStdString() + ".lock）");
    EXPECT_EQ(SavedBuildsFile::Read(path), kBuilds);
}

// Each saver adds its builds and deletes every other one, one change at a
// time, while the other does the same.
TEST(SavedBuildsFile, TwoCopiesChangingTheListAtOnceLoseNothing) {
    // Each saver makes 60 changes. The expected survivors are the first build plus each prefix's
    // even numbers 2 to 60, 30 per prefix, 61 names in all.
    constexpr int kChanges = 60;
    TemporaryDirectory directory;
    const QString path = pathIn(directory, "builds.json");
    SavedBuildsFile::Write(path, {kBuilds[0]});

    QProcess copies[2];
    const char* const prefixes[] = {"甲", "乙"};
    for (int c = 0; c < 2; ++c)
        copies[c].start(SAVED_BUILDS_SAVER,
                        {path, QString::fromUtf8(prefixes[c]), QString::number(kChanges)});
    for (QProcess& copy : copies) {
        // Waits at most 120 000 ms for each copy; the standard error output is shown if a copy
        // exits with a non-zero code.
        ASSERT_TRUE(copy.waitForFinished(120'000));
        EXPECT_EQ(copy.exitCode(), 0) << copy.readAllStandardError().toStdString();
    }

    std::vector<std::string> expected{kBuilds[0].name};
    for (const char* prefix : prefixes)
        for (int n = 2; n <= kChanges; n += 2)
            expected.push_back(prefix + ("-" + std::to_string(n)));
    std::vector<std::string> names;
    for (const SavedBuild& saved : SavedBuildsFile::Read(path)) names.push_back(saved.name);
    // Both lists are sorted because the order in the file depends on how the two copies
    // interleaved.
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
}

}  // namespace
