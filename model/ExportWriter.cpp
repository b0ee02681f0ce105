#include "model/ExportWriter.h"

#include <QDir>
#include <QTemporaryFile>
#include <cstdio>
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

    const QString path = toQString(DataPaths::Join(appPath, DataPaths::ExportFile(heroName)));
    // A temporary file beside the target, renamed over it at the end: a
    // failure on the way leaves the older file whole and no partial one, and
    // the rename replaces a link planted under the file's name instead of
    // writing into whatever it points to (a save file would follow it).
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) return false;
    const auto size = static_cast<qint64>(bytes->size());
    if (file.write(bytes->data(), size) != size || !file.flush()) return false;
    // Readable by everyone like any file the user writes, not private to the
    // owner like a temporary one.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false);  // it has become the export file
    return true;
}
