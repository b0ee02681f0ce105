#pragma once

#include <string>

// Values the program carries as settings rather than as code. Defaults come
// from the build (CMake cache variables); tests may override them.
struct Settings {
    std::string databasePassword;
    std::string downloadUrl;  // the program's download page (start-up database message)
    std::string forumUrl;     // the author's forum page (labelMe)
    std::string mapUrl;       // the game map's download page (Label2)
};

const Settings& CurrentSettings();
void SetSettings(const Settings& settings);
Settings DefaultSettings();
