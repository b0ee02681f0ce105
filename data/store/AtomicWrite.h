#pragma once

// Writing a whole file so that a reader sees the old file or the new one,
// never a part, and a write that fails leaves the old file as it was. Every
// file the program writes for the user goes through here.

#include <stdexcept>
#include <string>
#include <string_view>

// Why a file was not written: its path, the system's reason, and both in the
// program's words.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(std::string path, std::string reason);
    const std::string& path() const { return m_path; }
    const std::string& reason() const { return m_reason; }

private:
    std::string m_path;
    std::string m_reason;
};

// Writes the bytes to a new file beside `path`, checks every write, forces
// the file to the disk and only then renames it over `path`. A link planted
// under the name is replaced, never written through; the file is readable by
// everyone (0644), like any file the user writes. The directory must exist.
// Throws FileWriteError ("无法写入 PATH：No space left on device"); the old
// file is then untouched and nothing is left beside it.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
