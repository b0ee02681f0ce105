#pragma once

#include <string>
#include <vector>

// What may stand under a file's name instead of a regular file a program
// should read: each makes itself at the path (throwing std::runtime_error
// when it cannot) and gives the reason the program states for refusing it
// under a 16 MB limit.
struct InPlaceOfAFile {
    const char* shows;
    void (*make)(const std::string& path);
    const char* reason;
};

const std::vector<InPlaceOfAFile>& ThingsInPlaceOfAFile();
