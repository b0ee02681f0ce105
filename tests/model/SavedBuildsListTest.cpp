// Changes to the saved builds, each made to the list as another copy of the
// program may have left it: a change touches only the builds it names.

#include <gtest/gtest.h>

#include <functional>

#include "model/files/SavedBuildsList.h"
#include "tests/support/BuildOf.h"

namespace {

using List = std::vector<SavedBuild>;

// The three builds differ in name and in BuildOf arguments, so a row can pair one build's name
// with another's build to stand for a build that another copy changed under the same name.
const SavedBuild kEarly{"早期", BuildOf(15, 3)};
const SavedBuild kLate{"后期", BuildOf(15, 20)};
const SavedBuild kOther{"他人", BuildOf(40, 9)};

// Order matters: each row's list is compared element by element, so a change must keep the other
// builds where they were and put new ones where the row says.
TEST(SavedBuildsList, EachChangeTouchesOnlyTheBuildsItNames) {
    const struct {
        const char* shows;
        List before;
        std::function<void(List&)> change;
        List after;
    } rows[] = {
        {"a save under a new name is added at the end",
         {kEarly},
         [](List& l) { SavedBuildsList::Save(l, kLate); },
         {kEarly, kLate}},
        {"a save under a name in use replaces that build in its place",
         {kEarly, kOther},
         [](List& l) {
             // The name matches kEarly but the build is kLate's, so the build at index 0 is
             // replaced and kOther stays at index 1 instead of moving ahead of a build appended at
             // the end.
             SavedBuildsList::Save(l, {"早期", kLate.build});
         },
         {{"早期", kLate.build}, kOther}},
        {"a delete removes the build shown",
         {kEarly, kLate, kOther},
         [](List& l) { SavedBuildsList::Remove(l, kLate); },
         {kEarly, kOther}},
        {"a delete of a build another copy changed meanwhile keeps it",
         {{"后期", kOther.build}},
         [](List& l) { SavedBuildsList::Remove(l, kLate); },
         {{"后期", kOther.build}}},
        {"a delete of a build already gone changes nothing",
         {kOther},
         [](List& l) { SavedBuildsList::Remove(l, kLate); },
         {kOther}},
        {"a rename renames the build shown in its place",
         {kEarly, kLate},
         [](List& l) { SavedBuildsList::Rename(l, kEarly, "开局"); },
         {{"开局", kEarly.build}, kLate}},
        {"a rename to a name another build has gets a number",
         {kEarly, kLate},
         [](List& l) { SavedBuildsList::Rename(l, kEarly, "后期"); },
         {{"后期 (2)", kEarly.build}, kLate}},
        {"a rename of a build another copy changed meanwhile changes nothing",
         {{"早期", kOther.build}},
         [](List& l) { SavedBuildsList::Rename(l, kEarly, "开局"); },
         {{"早期", kOther.build}}},
        {"a deleted build is put back at its row",
         {kEarly, kOther},
         [](List& l) { SavedBuildsList::Restore(l, 1, kLate); },
         {kEarly, kLate, kOther}},
        {"a deleted build is put back at the end of a list grown shorter, renamed if need be",
         {{"后期", kOther.build}},
         [](List& l) { SavedBuildsList::Restore(l, 5, kLate); },
         {{"后期", kOther.build}, {"后期 (2)", kLate.build}}},
        {"an import adds what is new and not what is there, numbering clashes",
         {kEarly, kLate},
         [](List& l) {
             // Traced: kLate is already there under its own name, so it is skipped. kOther is new,
             // so it is appended. 早期 with kOther's build clashes with kEarly's name, so it becomes
             // 早期 (2). 早期 with kLate's build finds (2) taken and becomes 早期 (3). The second kOther
             // matches the one just added, so it is not added twice.
             SavedBuildsList::Import(
                 l, {kLate, kOther, {"早期", kOther.build}, {"早期", kLate.build}, kOther});
         },
         {kEarly, kLate, kOther, {"早期 (2)", kOther.build}, {"早期 (3)", kLate.build}}},
        {"the same import again adds nothing: a numbered build stands for its name",
         {kEarly, kLate, kOther, {"早期 (2)", kOther.build}, {"早期 (3)", kLate.build}},
         [](List& l) {
             // Each incoming build now matches an existing one, either under its own name or under
             // a numbered form of that name holding the same build, so the list stays as it was.
             SavedBuildsList::Import(
                 l, {kLate, kOther, {"早期", kOther.build}, {"早期", kLate.build}, kOther});
         },
         {kEarly, kLate, kOther, {"早期 (2)", kOther.build}, {"早期 (3)", kLate.build}}},
        {"an import of a name numbered already gets a number of its own; a word in brackets "
         "is no number",
         {kEarly, {"早期 (2)", kOther.build}, {"早期 (二)", kLate.build}},
         [](List& l) {
             // 早期 (2) with kLate's build clashes with the 早期 (2) holding kOther's build, so it
             // gets its own (2). 早期 (二) is treated as a plain name, so it also gets (2). 早期 with
             // kLate's build skips the taken (2) and becomes 早期 (3).
             SavedBuildsList::Import(
                 l,
                 {{"早期 (2)", kLate.build}, {"早期 (二)", kOther.build}, {"早期", kLate.build}});
         },
         {kEarly,
          {"早期 (2)", kOther.build},
          {"早期 (二)", kLate.build},
          {"早期 (2) (2)", kLate.build},
          {"早期 (二) (2)", kOther.build},
          {"早期 (3)", kLate.build}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shows);
        // Each row works on its own copy of its starting list, so no row sees another row's
        // change.
        List list = row.before;
        row.change(list);
        EXPECT_EQ(list, row.after);
    }
}

// Each expected name is one more than the list's length, moved past names already in use. Two
// builds give 配装 3. Three builds with 配装 3 and 配装 4 taken give 配装 5, not 4.
TEST(SavedBuildsList, AnUnnamedSaveTakesTheFirstFreeNumber) {
    const struct {
        List list;
        const char* name;
    } rows[] = {
        {{}, "配装 1"},
        {{kEarly, kLate}, "配装 3"},
        // Another copy saved 配装 3 and 配装 4 meanwhile.
        {{kEarly, {"配装 3", kLate.build}, {"配装 4", kLate.build}}, "配装 5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SavedBuildsList::UnusedName(row.list), row.name);
    }
}

}  // namespace
