#pragma once

#include <string>

// A directory of the fuzzing process's own, made on first use and left for
// the operating system's temporary-file cleaning: a fuzzer may be killed at
// any moment, so nothing at exit can be relied on to remove it.
const std::string& FuzzDirectory();
