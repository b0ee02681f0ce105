/*
 * Reads the numbered skill-list file with the data-file size limit, decodes its GBK bytes with
 * replacement characters, and splits the text into lines.
 */
#include "model/files/SkillListText.h"

#include "data/DataPaths.h"
#include "data/store/DataFile.h"
#include "data/store/Gbk.h"
#include "model/TextLines.h"

std::optional<std::vector<std::string>> ReadSkillListText(const std::string& programDirectory,
                                                          int n) {
    const DataFileContent file = ReadDataFile(
        DataPaths::Join(programDirectory, DataPaths::SkillListText(n)), DataFileLimit::kSkillText);
    // Any problem the reader reports, of whatever kind, gives no text rather than a partial one.
    if (file.problem != DataFileProblem::None) return std::nullopt;
    return SplitTextLines(Gbk::decodeReplacing(
        std::string(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size()))));
}
