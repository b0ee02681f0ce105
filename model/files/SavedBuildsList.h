#pragma once

#include <string>
#include <vector>

#include "model/files/SavedBuildsFile.h"

// Changes to the list of saved builds. Each names the builds it touches, so
// that it applies as well to the list another copy of the program has
// written meanwhile as to the list it was made on: a name stands for one
// build, and no change removes or replaces a build it did not name.
namespace SavedBuildsList {

// Adds the build, or replaces the one of the same name in its place.
void Save(std::vector<SavedBuild>& list, SavedBuild saved);
// "配装 N" for the first N from the list's size + 1 that no build is named.
std::string UnusedName(const std::vector<SavedBuild>& list);
// Removes the build as it was shown; one changed meanwhile is kept.
void Remove(std::vector<SavedBuild>& list, const SavedBuild& shown);
// Renames the build as it was shown (one changed meanwhile is kept as it
// is). A name another build has taken meanwhile becomes "NAME (2)", ….
void Rename(std::vector<SavedBuild>& list, const SavedBuild& shown, const std::string& name);
// Puts a deleted build back at its row, or at the end of a shorter list; a
// name another build has taken meanwhile becomes "NAME (2)", ….
void Restore(std::vector<SavedBuild>& list, std::size_t row, const SavedBuild& deleted);
// Adds builds from elsewhere: one whose name another build has is added as
// "NAME (2)", …; one the list holds already, under its name or such a
// numbered one, is not added again, so a file imported twice adds nothing
// the second time.
void Import(std::vector<SavedBuild>& list, const std::vector<SavedBuild>& builds);

}  // namespace SavedBuildsList
