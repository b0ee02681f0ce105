/*
 * Lists the things a test can put at a path where a regular file is expected. Each comes with a
 * function that makes it at that path and with the text the program gives for refusing it. The
 * list is built once and returned by reference.
 */
#include "tests/support/InPlaceOfAFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

constexpr const char* kNotARegularFile = "不是普通文件";

void check(bool made, const std::string& path) {
    if (!made) throw std::runtime_error("cannot make " + path);
}

}  // namespace

const std::vector<InPlaceOfAFile>& ThingsInPlaceOfAFile() {
    static const std::vector<InPlaceOfAFile> things = {
        {"a FIFO", [](const std::string& p) { check(mkfifo(p.c_str(), 0600) == 0, p); },
         kNotARegularFile},
        {"a link to /dev/zero",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         kNotARegularFile},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         kNotARegularFile},
        {"100 MB",
         [](const std::string& p) {
             // The temporary stream creates an empty file and closes it at the end of this
             // statement, before truncate extends the file to 100 MB.
             std::ofstream{p};  // made sparse: nothing of it goes to the disk
             check(truncate(p.c_str(), 100 << 20) == 0, p);
         },
         "文件超过 16 MB 上限"},
    };
    return things;
}
