// Saving the shown hero's information to a text file.

#include <QDateTime>

#include "model/CommonHero.h"
#include "model/CommonSub.h"
#include "model/files/ExportWriter.h"
#include "ui/platform/ExportRoot.h"
#include "ui/windows/HeroExport.h"
#include "ui/windows/MainWindowSurface.h"
#include "ui/windows/Unit1.h"

namespace {

constexpr const char* kSaved = "文件已经保存在-\\信息保存";
constexpr const char* kSaveFailed = "保存失败";

}  // namespace

// One export per selection: the button stays disabled, its caption telling
// the outcome, until the next hero selection enables it again.
void TForm1::bbtnSaveClick(QObject*) {
    // memoSave keeps the text of the last export.
    const std::vector<std::string> lines =
        HeroExportLines(CurrentHero, MainWindow(), QDateTime::currentDateTime());
    setLines("memoSave", lines);
    const std::string root = ExportRoot(AppPath);
    CreateExportDirectory(root);
    const bool saved = SaveExportFile(root, CurrentHero.HeroName, lines);
    setCaption("bbtnSave", saved ? kSaved : kSaveFailed);
    control("bbtnSave").widget->setEnabled(false);
}
