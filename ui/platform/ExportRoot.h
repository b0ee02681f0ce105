#pragma once

#include <string>

// Where hero information files go: the 信息保存 directory beside the
// program, as always. An installed program's directory is not the user's to
// write, so where it cannot be written the exports go to 信息保存 in the
// user's documents directory instead, under the same names.
std::string ExportRoot(const std::string& programDirectory);
