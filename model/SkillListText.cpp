/*
 * Reads skill list text file n under the program directory, decodes it from GBK and splits it into
 * lines. A file that will not open, a read error, or bytes that do not decode give std::nullopt
 * instead of lines.
 */
#include "model/SkillListText.h"

#include <QFile>

#include "data/DataPaths.h"
#include "data/Gbk.h"
#include "model/TextLines.h"

std::optional<std::vector<std::string>> ReadSkillListText(const std::string& programDirectory,
                                                          int n) {
    QFile file(
        QString::fromStdString(DataPaths::Join(programDirectory, DataPaths::SkillListText(n))));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    const std::optional<std::string> text =
        Gbk::decode(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!text) return std::nullopt;
    return SplitTextLines(*text);
}
