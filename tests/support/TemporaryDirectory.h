#pragma once

#include <QTemporaryDir>
#include <string>

// A new empty directory, removed with everything in it when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    const std::string& path() const { return m_path; }
    // path() + "/" + relative.
    std::string file(const std::string& relative) const;

private:
    QTemporaryDir m_directory;
    std::string m_path;
};
