#include "ui/platform/ExportRoot.h"

#include <unistd.h>

#include <QStandardPaths>
#include <filesystem>

#include "data/DataPaths.h"

std::string ExportRoot(const std::string& programDirectory) {
    // An export directory made there earlier decides; otherwise the
    // directory it would be made in.
    const std::string exportDirectory =
        DataPaths::Join(programDirectory, DataPaths::ExportDirectory());
    std::error_code ignored;
    const std::string& probe =
        std::filesystem::exists(exportDirectory, ignored) ? exportDirectory : programDirectory;
    if (access(probe.c_str(), W_OK) == 0) return programDirectory;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}
