/*
 * Gives each test a temporary program directory of its own. The constructor saves the current
 * program file path and settings, then points the program at the file vexlo inside the temporary
 * directory; the destructor restores both. The write helpers put the database and other files
 * under that directory, making their parent folders first.
 */
#include "tests/support/FixtureDataTree.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "data/DataPaths.h"
#include "data/ProgramLocation.h"

FixtureDataTree::FixtureDataTree()
    : m_previousProgramFilePath(ProgramFilePath()), m_previousSettings(CurrentSettings()) {
    SetProgramFilePath(m_directory.file("vexlo"));
}

FixtureDataTree::~FixtureDataTree() {
    SetProgramFilePath(m_previousProgramFilePath);
    SetSettings(m_previousSettings);
}

std::string FixtureDataTree::path(const std::string& relative) const {
    return DataPaths::Join(directory(), relative);
}

void FixtureDataTree::writeDatabase(const std::vector<TableContent>& tables) const {
    writeDatabase(tables, CurrentSettings().databasePassword);
}

void FixtureDataTree::writeDatabase(const std::vector<TableContent>& tables,
                                    const std::string& password) const {
    const std::string file = path(DataPaths::Database());
    // The database's folder may not exist yet in a fresh directory, so it is made before
    // WriteDatabase runs.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    WriteDatabase(file, password, tables);
}

void FixtureDataTree::writeFile(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = path(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state is checked after the write, so both a failed open and a failed write throw.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}
