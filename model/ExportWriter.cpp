#include "model/ExportWriter.h"

#include <QDir>
#include <QSaveFile>
#include <optional>

#include "data/DataPaths.h"
#include "data/Gbk.h"
#include "model/ExportFileName.h"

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

    const std::string path = DataPaths::Join(appPath, DataPaths::ExportFile(heroName));
    // A temporary file beside the target, renamed over it on commit: a
    // failure on the way leaves the older file whole and no partial one.
    QSaveFile file(toQString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes->size());
    // A short write or a failing flush cancels, and the commit then discards
    // the temporary file. The flush is checked here because the commit does
    // not see a failure of the buffer it flushes itself.
    if (file.write(bytes->data(), size) != size || !file.flush()) file.cancelWriting();
    return file.commit();
}
