#include "data/store/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

[[noreturn]] void fail(const std::string& path, int error) {
    throw FileWriteError(path, std::generic_category().message(error));
}

// The new content under its temporary name: removed again unless it has
// been renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : m_path(target + ".XXXXXX") {
        m_fd = ::mkostemp(m_path.data(), O_CLOEXEC);
        if (m_fd < 0) fail(target, errno);
    }
    ~TemporaryFile() {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_renamed) ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return m_fd; }
    // Closes the file, reporting what a delayed write-back failed with.
    int close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }
    int renameTo(const std::string& target) {
        const int result = std::rename(m_path.c_str(), target.c_str());
        m_renamed = result == 0;
        return result;
    }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_renamed = false;
};

// A write may take only part of what it is given (a full disk, a file-size
// limit) and report the failure only on the next call: nothing counts as
// written until every byte has been taken.
void writeAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail(path, errno);
        if (written == 0) fail(path, ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The rename is on the disk only once the directory is: without this a
// crash could bring the old file back. The new file is in place whatever
// happens here, so a failure is not one of the write.
void syncDirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileWriteError::FileWriteError(std::string path, std::string reason)
    : std::runtime_error("无法写入 " + path + "：" + reason),
      m_path(std::move(path)),
      m_reason(std::move(reason)) {}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    TemporaryFile file(path);
    writeAll(file.fd(), bytes, path);
    // The permissions are a courtesy to other users of the machine; a file
    // system without them still gets the file.
    ::fchmod(file.fd(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    // A file system may accept every write and fail only when the data goes
    // to the disk (a full disk over the network, delayed allocation). EINVAL:
    // one that cannot sync at all.
    if (::fsync(file.fd()) != 0 && errno != EINVAL) fail(path, errno);
    if (file.close() != 0) fail(path, errno);
    if (file.renameTo(path) != 0) fail(path, errno);
    syncDirectoryOf(path);
}
