#include "model/files/ExportWriter.h"

#include <QDir>
#include <optional>

#include "data/DataPaths.h"
#include "data/store/AtomicWrite.h"
#include "data/store/Gbk.h"
#include "model/files/ExportFileName.h"

namespace {

QString toQString(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The whole file in GBK; nullopt when some character has no GBK form, so
// that nothing is written rather than a substitute character.
std::optional<std::string> encodeFile(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return Gbk::encode(text);
}

}  // namespace

void CreateExportDirectory(const std::string& appPath) {
    QDir().mkpath(toQString(DataPaths::Join(appPath, DataPaths::ExportDirectory())));
}

bool SaveExportFile(const std::string& appPath, const std::string& heroName,
                    const std::vector<std::string>& lines) {
    if (!IsExportFileName(heroName)) return false;
    const std::optional<std::string> bytes = encodeFile(lines);
    if (!bytes) return false;

    // Replaced in one step: a failure on the way leaves the older file whole
    // and no partial one, and a link planted under the file's name is
    // replaced instead of written through.
    try {
        WriteFileAtomically(DataPaths::Join(appPath, DataPaths::ExportFile(heroName)), *bytes);
    } catch (const FileWriteError&) {
        return false;  // the window tells of it by the button's caption alone
    }
    return true;
}
