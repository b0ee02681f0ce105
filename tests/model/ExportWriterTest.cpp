/*
 * Tests for the export writer, which saves a hero's lines as GBK text with CRLF line endings to
 * <program directory>/信息保存/<name>.txt and replaces any earlier file whole. The cases cover a
 * missing or blocked directory, a write that fails part way, a symbolic link planted under the
 * target name, text that GBK cannot encode, and names IsExportFileName refuses. After each failure
 * the test checks that the old file is unchanged and that no extra file is left behind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDirIterator>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/store/Gbk.h"
#include "model/files/ExportFileName.h"
#include "model/files/ExportWriter.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// A missing file reads as an empty string, which the link test relies on for a target that was
// never created.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every file below the directory, relative to it.
std::vector<std::string> filesBelow(const std::string& directory) {
    std::vector<std::string> files;
    // Hidden and System entries are included so that any leftover temporary file shows up, and the
    // directory prefix and its slash are removed from each path.
    QDirIterator it(QString::fromStdString(directory), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.push_back(
            it.filePath().mid(static_cast<qsizetype>(directory.size()) + 1).toStdString());
    }
    return files;
}

class ExportWriter : public ::testing::Test {
protected:
    std::string exportFile(const std::string& name) const {
        return app.file("信息保存/" + name + ".txt");
    }

    // A first export to be kept by a failing second one.
    void writeOldFile() {
        CreateExportDirectory(app.path());
        ASSERT_TRUE(SaveExportFile(app.path(), "雪狼", {"旧的内容"}));
        oldBytes = readBytes(exportFile("雪狼"));
    }

    TemporaryDirectory app;
    std::string oldBytes;
};

TEST_F(ExportWriter, MissingDirectoryIsMade) {
    CreateExportDirectory(app.path());
    // An empty line still gets its own CRLF.
    ASSERT_TRUE(SaveExportFile(app.path(), "雪狼", {"一", "", "二"}));
    EXPECT_EQ(readBytes(exportFile("雪狼")), *Gbk::encode("一\r\n\r\n二\r\n"));
}

TEST_F(ExportWriter, SecondSaveReplacesTheFirstWhole) {
    writeOldFile();
    ASSERT_TRUE(SaveExportFile(app.path(), "雪狼", {"新"}));
    EXPECT_EQ(readBytes(exportFile("雪狼")), *Gbk::encode("新\r\n"));
    // The list must hold only the export, so nothing else written during the save may remain.
    EXPECT_EQ(filesBelow(app.path()), std::vector<std::string>{"信息保存/雪狼.txt"});
}

TEST_F(ExportWriter, ExportDirectoryThatIsAFileFailsQuietly) {
    writeBytes(app.file("信息保存"), "not a directory");
    CreateExportDirectory(app.path());
    EXPECT_FALSE(SaveExportFile(app.path(), "雪狼", {"内容"}));
    // The blocking file must be left unchanged by the failed save.
    EXPECT_EQ(readBytes(app.file("信息保存")), "not a directory");
}

TEST_F(ExportWriter, ProgramDirectoryThatCannotExistFails) {
    const std::string blocked = app.file("file");
    writeBytes(blocked, "");
    CreateExportDirectory(blocked + "/below");
    EXPECT_FALSE(SaveExportFile(blocked + "/below", "雪狼", {"内容"}));
}

// Root ignores permission bits, so a file-size limit makes the write itself
// fail part way, after the temporary file has been opened.
TEST_F(ExportWriter, FailingWriteKeepsTheOldFileAndLeavesNothingBehind) {
    writeOldFile();
    rlimit saved{};
    // Only the current soft limit is lowered, so the saved limit can be restored in full.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, going past the limit makes the write return an error instead of ending
    // the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    const bool saved64 = SaveExportFile(app.path(), "雪狼", {std::string(1000, 'x')});

    // The limit and handler are restored before the checks, so readBytes and the later tests are
    // not bound by them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved64);
    EXPECT_EQ(readBytes(exportFile("雪狼")), oldBytes);
    EXPECT_EQ(filesBelow(app.path()), std::vector<std::string>{"信息保存/雪狼.txt"});
}

// A link planted under the hero's file name is replaced by the export; the
// file it points to, existing or not, is never written.
TEST_F(ExportWriter, PlantedLinkIsReplacedNotWrittenThrough) {
    const struct {
        const char* name;
        bool targetExists;
    } rows[] = {{"link to a file", true}, {"dangling link", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryDirectory elsewhere;
        const std::string target = elsewhere.file("victim");
        if (row.targetExists) writeBytes(target, "keep me");
        CreateExportDirectory(app.path());
        // Each row starts with a fresh link in place of the file the previous row left behind.
        std::filesystem::remove(exportFile("雪狼"));
        std::filesystem::create_symlink(target, exportFile("雪狼"));

        ASSERT_TRUE(SaveExportFile(app.path(), "雪狼", {"新"}));

        EXPECT_FALSE(std::filesystem::is_symlink(exportFile("雪狼")));
        EXPECT_EQ(readBytes(exportFile("雪狼")), *Gbk::encode("新\r\n"));
        EXPECT_EQ(std::filesystem::exists(target), row.targetExists);
        EXPECT_EQ(readBytes(target), row.targetExists ? "keep me" : "");
    }
}

TEST_F(ExportWriter, TextWithoutGbkFormFailsInsteadOfWritingSubstitutes) {
    writeOldFile();
    // Each text holds characters the test expects GBK cannot encode. A failed save must leave the
    // old file byte for byte.
    const std::vector<std::string> texts[] = {{"冰", "雪花❄️"}, {"\xF0\x9F\x98\x80"}};
    for (const auto& lines : texts) {
        SCOPED_TRACE(lines.back());
        EXPECT_FALSE(SaveExportFile(app.path(), "雪狼", lines));
        EXPECT_EQ(readBytes(exportFile("雪狼")), oldBytes);
    }
}

TEST(ExportFileName, NamesThatAreNotPlainFileNamesAreRefused) {
    const char* const refused[] = {
        "",         ".",      "..",       "....",    "../雪狼", "雪/狼",
        "雪\\狼",   "C:雪狼", "雪:狼",    "<",       ">",       "\"",
        "|",        "?",      "雪狼?",    "*",       "雪\t狼",  "雪\r\n狼",
        "\x7F",     "CON",    "con",      "Prn.txt", "AUX",     "nul.tar.gz",
        "NUL .txt", "COM1",   "com9.log", "LPT1",    "lpt9",    "雪狼\xF0\x9F\x98\x80",
    };
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsExportFileName(name));
    }
    // Each accepted name is a near miss of a refused pattern: a longer or shorter device name, a
    // leading or inner dot, or a trailing space.
    const char* const accepted[] = {"雪狼", "Ice Wolf", ".雪狼", "雪.狼", "CONSOLE",
                                    "NULL", "COM10",    "LPT",   "com0",  "雪狼 "};
    for (const char* name : accepted) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsExportFileName(name));
    }
}

TEST_F(ExportWriter, RefusedNameWritesNothingAnywhere) {
    CreateExportDirectory(app.path());
    for (const char* name : {"../雪狼", "..", "CON", "雪\\狼", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveExportFile(app.path(), name, {"内容"}));
    }
    // Each refused name must fail before anything is written, even inside the export directory.
    EXPECT_TRUE(filesBelow(app.path()).empty());
}

}  // namespace
