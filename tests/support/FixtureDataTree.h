#pragma once

// A program directory of its own for one test: a temporary directory that
// becomes the program's directory (the program file "vexlo" inside it) for
// the fixture's lifetime, with helpers that write the game database and any
// other file of the Data tree into it. The previous program path and the
// settings are restored when the fixture goes, so a test may change the
// password setting freely.

#include <string>
#include <vector>

#include "data/Settings.h"
#include "data/store/DatabaseWriter.h"
#include "tests/support/TemporaryDirectory.h"

class FixtureDataTree {
public:
    FixtureDataTree();
    ~FixtureDataTree();
    FixtureDataTree(const FixtureDataTree&) = delete;
    FixtureDataTree& operator=(const FixtureDataTree&) = delete;

    // The program's directory.
    const std::string& directory() const { return m_directory.path(); }
    // directory() + "/" + relative, e.g. path(DataPaths::ConfigIni()).
    std::string path(const std::string& relative) const;

    // Writes Data/hsdata.mdb, encrypted with the current password setting
    // or with the one given ("" writes a plain SQLite file).
    void writeDatabase(const std::vector<TableContent>& tables) const;
    void writeDatabase(const std::vector<TableContent>& tables, const std::string& password) const;

    // Writes the bytes to a file below the directory, making its folders.
    void writeFile(const std::string& relative, const std::string& bytes) const;

private:
    TemporaryDirectory m_directory;
    std::string m_previousProgramFilePath;
    Settings m_previousSettings;
};
