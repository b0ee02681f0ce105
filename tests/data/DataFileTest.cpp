// Reading a file of the Data tree: only a regular file within its limit is
// read, and nothing in place of one may block or run on for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "data/store/DataFile.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

constexpr std::int64_t kLimit = 8;

TEST(DataFile, OnlyARegularFileWithinItsLimitIsRead) {
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        DataFileProblem problem;
        const char* bytes;
    } rows[] = {
        {"regular file at the limit", [](const std::string& p) { std::ofstream(p) << "12345678"; },
         DataFileProblem::None, "12345678"},
        {"empty file", [](const std::string& p) { std::ofstream{p}; }, DataFileProblem::None, ""},
        {"one byte over the limit", [](const std::string& p) { std::ofstream(p) << "123456789"; },
         DataFileProblem::TooLarge, ""},
        {"missing", [](const std::string&) {}, DataFileProblem::Missing, ""},
        {"dangling link",
         [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); },
         DataFileProblem::Missing, ""},
        {"directory", [](const std::string& p) { std::filesystem::create_directory(p); },
         DataFileProblem::NotARegularFile, ""},
        {"FIFO without a writer",
         [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         DataFileProblem::NotARegularFile, ""},
        {"link to /dev/zero",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         DataFileProblem::NotARegularFile, ""},
        {"link to a regular file",
         [](const std::string& p) {
             std::ofstream(p + ".real") << "real";
             std::filesystem::create_symlink(p + ".real", p);
         },
         DataFileProblem::None, "real"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryDirectory directory;
        const std::string path = directory.file("Config.ini");
        row.make(path);
        const DataFileContent content = ReadDataFile(path, kLimit);
        EXPECT_EQ(content.problem, row.problem);
        EXPECT_EQ(content.bytes.toStdString(), row.bytes);
        EXPECT_EQ(CheckDataFile(path, kLimit), row.problem);
    }
}

}  // namespace
