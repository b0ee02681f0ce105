// Writing a whole file: the new content appears whole or not at all, and a
// failure leaves the old file as it was and says which file and why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "data/store/AtomicWrite.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// A file that is missing reads as an empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sorted names show any temporary file a write left beside the target.
std::vector<std::string> namesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicWrite, TheNewContentReplacesWhateverHadTheName) {
    const struct {
        const char* name;
        // make prepares what already stands at the path before the write. The elsewhere file is
        // created only in the link row.
        std::function<void(const std::string& path, const std::string& elsewhere)> make;
    } rows[] = {
        {"no file yet", [](const std::string&, const std::string&) {}},
        {"an older, longer file",
         [](const std::string& p, const std::string&) {
             std::ofstream(p) << std::string(5000, 'o');
         }},
        {"a link to another file (replaced, not written through)",
         [](const std::string& p, const std::string& elsewhere) {
             std::ofstream(elsewhere) << "keep me";
             std::filesystem::create_symlink(elsewhere, p);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryDirectory directory;
        // A non-ASCII file name is used, so the write must handle such paths.
        const std::string path = directory.file("列表.json");
        const std::string elsewhere = directory.file("other");
        row.make(path, elsewhere);

        WriteFileAtomically(path, "new");

        // In the link row, the link itself is replaced by a regular file.
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        EXPECT_EQ(readBytes(path), "new");
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        // The new file's permission bits are checked for 0644 in every row.
        EXPECT_EQ(status.st_mode & 0777, 0644u);
        // Writing through the link would have changed "keep me".
        if (std::filesystem::exists(elsewhere)) {
            EXPECT_EQ(readBytes(elsewhere), "keep me");
        }
        // Nothing beside it but what the row made.
        EXPECT_EQ(namesIn(directory.path()).size(), std::filesystem::exists(elsewhere) ? 2u : 1u);
    }
}

// A file-size limit fails the write part way, as a full disk does; the
// limit falls below the old content too, so a write that merely truncated
// would show.
TEST(AtomicWrite, AFailedWriteKeepsTheOldFileAndSaysWhichAndWhy) {
    const struct {
        const char* name;
        std::size_t bytes;
    } rows[] = {
        {"less than a buffer", 100},
        {"many buffers", 1 << 20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryDirectory directory;
        const std::string path = directory.file("builds.json");
        // The 40 old bytes exceed the 32-byte limit. A write that truncated the target in place
        // would lose them before it failed.
        const std::string old(40, 'o');
        std::ofstream(path) << old;

        // The write runs under the limit, and the lambda turns either outcome into a string. A
        // failure becomes what(), path() and reason() joined by "|".
        const std::string message = RunUnderFileSizeLimit(32, [&] {
            try {
                WriteFileAtomically(path, std::string(row.bytes, 'n'));
                return std::string("written");
            } catch (const FileWriteError& failed) {
                return std::string(failed.what()) + "|" + failed.path() + "|" + failed.reason();
            }
        });

        // what() joins the path and the system reason with a full-width colon. The path and the
        // reason are also available on their own.
        EXPECT_EQ(message, "无法写入 " + path + "：File too large|" + path + "|File too large");
        EXPECT_EQ(readBytes(path), old);
        // The failed write left no temporary file behind.
        EXPECT_EQ(namesIn(directory.path()), std::vector<std::string>{"builds.json"});
    }
}

TEST(AtomicWrite, AFolderThatIsNotThereIsNamed) {
    TemporaryDirectory directory;
    // The folder 无此目录 does not exist. The write must fail with ENOENT's text rather than create
    // the folder, and 657 checks that nothing appeared.
    const std::string path = directory.file("无此目录/plot.png");
    try {
        WriteFileAtomically(path, "png");
        FAIL() << "written";
    } catch (const FileWriteError& failed) {
        EXPECT_EQ(std::string(failed.what()), "无法写入 " + path + "：No such file or directory");
    }
    EXPECT_TRUE(namesIn(directory.path()).empty());
}

}  // namespace
