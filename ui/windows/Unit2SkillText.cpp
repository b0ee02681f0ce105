// Loading a combined skill's text into the skill list.

#include "data/ProgramLocation.h"
#include "model/files/SkillListText.h"
#include "ui/platform/ControlOps.h"
#include "ui/windows/Unit2.h"

namespace {

// Shown alone when an icon's text file is missing or unreadable.
constexpr const char* kTextNotFound = "文件未找到  - -！";

}  // namespace

void TForm2::Image2Click(QObject* sender) {
    // The box shows the new file's lines or the notice alone, never a mix
    // with what it showed before.
    const auto lines = ReadSkillListText(ProgramDirectory(), TagOf(sender));
    ApplyLines(control("Memo1"), lines ? *lines : std::vector<std::string>{kTextNotFound});
}
