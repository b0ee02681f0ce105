#pragma once

#include <string>

// The directory of the running program, the root of the Data tree and of the
// export directory. The program sets it from its own file name; the headless
// driver and the tests set it to a directory of their choosing.
void SetProgramFilePath(const std::string& programFilePath);
const std::string& ProgramFilePath();

// The directory part of a program file name, without a trailing separator
// except for the file-system root, which keeps it ("/prog" → "/").
std::string DirectoryOf(const std::string& programFilePath);

// ProgramFilePath() cut to its directory.
std::string ProgramDirectory();

// The game database: Data/hsdata.mdb in the program's directory, unless a
// tool has named the Data directory itself, whatever its name (vexlo-cli
// --data DIR). An empty name goes back to the program's own.
void SetDataDirectory(const std::string& dataDirectory);
std::string DatabaseFilePath();
