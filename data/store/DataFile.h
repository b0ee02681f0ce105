#pragma once

// Reading one file of the Data tree. A tree is downloaded from forums and
// edited by hand, so no byte of it is trusted: only a regular file is opened
// (a FIFO would block the program, a device such as /dev/zero never ends),
// and a file larger than the limit of its kind is not read at all. A file is
// read once, whole, and parsed from memory.

#include <QByteArray>
#include <cstdint>
#include <string>

// Limits by kind of file, far above any real file of that kind.
namespace DataFileLimit {
inline constexpr std::int64_t kMiB = 1 << 20;
// The five captions of Config.ini take a few hundred bytes; a file of some
// megabytes still reads, one of hundreds does not.
inline constexpr std::int64_t kConfig = 4 * kMiB;
inline constexpr std::int64_t kSkillText = 1 * kMiB;  // one skill's description
inline constexpr std::int64_t kPicture = 16 * kMiB;   // a portrait, an icon, an item
// The database is opened in place rather than read; its two tables are
// bounded in rows and bytes when they are read (DataAccess).
inline constexpr std::int64_t kDatabase = 256 * kMiB;
}  // namespace DataFileLimit

enum class DataFileProblem { None, Missing, NotARegularFile, TooLarge, Unreadable };

struct DataFileContent {
    DataFileProblem problem = DataFileProblem::None;
    QByteArray bytes;  // the whole file, when there is no problem
};

// The file's whole content, or why it is not read. Never blocks on a special
// file and never reads more than limit + 1 bytes.
DataFileContent ReadDataFile(const std::string& path, std::int64_t limit);

// The same checks without reading, for a file that a library opens itself.
DataFileProblem CheckDataFile(const std::string& path, std::int64_t limit);

// The problem in the program's words, for its failure messages ("不是普通文件").
std::string DescribeForUser(DataFileProblem problem, std::int64_t limit);
// The problem in the data checker's words ("not a regular file").
std::string DescribeForCheck(DataFileProblem problem, std::int64_t limit);
