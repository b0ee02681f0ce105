/*
 * Reads or checks one data file under a size limit, and names the reason it is not read as a
 * DataFileProblem. ReadDataFile opens the file without blocking, judges the opened descriptor with
 * fstat, then reads in 64 KiB chunks and holds the limit on the bytes actually read. CheckDataFile
 * applies the same type and size checks by path with stat. Two describers phrase each problem for
 * the user or for the data checker.
 */
#include "data/store/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

DataFileProblem OpenProblem(int error) {
    // ENOTDIR counts as missing too: it is a path whose directory part names a file, such as
    // "Config.ini/x".
    return error == ENOENT || error == ENOTDIR ? DataFileProblem::Missing
                                               : DataFileProblem::Unreadable;
}

DataFileProblem StatProblem(const struct stat& status, std::int64_t limit) {
    // The type is judged before the size, so a device's reported size never matters.
    if (!S_ISREG(status.st_mode)) return DataFileProblem::NotARegularFile;
    if (status.st_size > limit) return DataFileProblem::TooLarge;
    return DataFileProblem::None;
}

// Closes the descriptor on every return path of ReadDataFile.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::string Megabytes(std::int64_t limit) {
    // Integer division: 4 MiB gives "4 MB", and a limit that is not a whole number of MiB is
    // truncated.
    return std::to_string(limit / DataFileLimit::kMiB) + " MB";
}

}  // namespace

DataFileContent ReadDataFile(const std::string& path, std::int64_t limit) {
    // Not blocking: opening a FIFO for reading would wait for a writer. What
    // was opened is then judged by its descriptor, so nothing can be swapped
    // in between the check and the read.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // errno is read straight after open, before any other call can change it.
    if (file.get() < 0) return {OpenProblem(errno), {}};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return {DataFileProblem::Unreadable, {}};
    if (const DataFileProblem problem = StatProblem(status, limit);
        problem != DataFileProblem::None)
        return {problem, {}};

    // The size is only a hint: a file may grow while it is read.
    QByteArray bytes;
    // st_size has already passed the limit, so this reservation never exceeds it.
    bytes.reserve(static_cast<qsizetype>(status.st_size));
    char chunk[kChunk];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return {DataFileProblem::Unreadable, {}};
        }
        // The check comes before the append, so no more than limit bytes are kept. With a 4 MiB
        // limit, a file that has grown to 4 MiB + 1 fails on its last chunk.
        if (bytes.size() + got > limit) return {DataFileProblem::TooLarge, {}};
        bytes.append(chunk, static_cast<qsizetype>(got));
    }
    return {DataFileProblem::None, bytes};
}

DataFileProblem CheckDataFile(const std::string& path, std::int64_t limit) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return OpenProblem(errno);
    return StatProblem(status, limit);
}

std::string DescribeForUser(DataFileProblem problem, std::int64_t limit) {
    switch (problem) {
        case DataFileProblem::None:
            break;
        case DataFileProblem::Missing:
            return "文件缺失";
        case DataFileProblem::NotARegularFile:
            return "不是普通文件";
        case DataFileProblem::TooLarge:
            return "文件超过 " + Megabytes(limit) + " 上限";
        case DataFileProblem::Unreadable:
            return "文件无法读取";
    }
    // None has no words and gives an empty text.
    return "";
}

std::string DescribeForCheck(DataFileProblem problem, std::int64_t limit) {
    switch (problem) {
        case DataFileProblem::None:
            break;
        case DataFileProblem::Missing:
            return "missing";
        case DataFileProblem::NotARegularFile:
            return "not a regular file";
        case DataFileProblem::TooLarge:
            return "larger than the " + Megabytes(limit) + " limit";
        case DataFileProblem::Unreadable:
            return "unreadable";
    }
    return "";
}
