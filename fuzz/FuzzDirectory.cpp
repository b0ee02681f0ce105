/*
 * Makes one private temporary directory per process the first time it is called, and returns its
 * path on every call after that.
 */
#include "fuzz/FuzzDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

const std::string& FuzzDirectory() {
    static const std::string directory = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexlo-fuzz-XXXXXX").string();
        // mkdtemp rewrites the six X characters in place, which is why the writable string buffer
        // is passed. If the call throws, the static is left uninitialised and the next call tries
        // again.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
        return pattern;
    }();
    return directory;
}
