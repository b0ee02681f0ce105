#pragma once

#include <string>
#include <vector>

// Writing a hero information file into the export directory beside the
// program (AppPath + "/信息保存").

// Makes the export directory when it is missing. A failure is not reported:
// the save that follows fails instead.
void CreateExportDirectory(const std::string& appPath);

// Writes the lines, each followed by CR LF, in GBK without a byte-order mark,
// as <appPath>/信息保存/<heroName>.txt. The file is replaced in one step: on
// any failure (a name that is not a plain file name, a line with no GBK
// form, the directory missing or unwritable, a failing write) the result is
// false and an older file of that name is left exactly as it was.
bool SaveExportFile(const std::string& appPath, const std::string& heroName,
                    const std::vector<std::string>& lines);
