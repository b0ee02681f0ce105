#include "data/store/IniFile.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <string_view>

#include "data/store/DataFile.h"
#include "data/store/Gbk.h"

// Reading rules beyond those of the header:
// - Lines end with LF or CR LF. A line is "[section]", "key=value", a
//   comment starting with ';', or anything else, which is ignored; so are
//   keys before the first section.
// - Only the first section of a name is searched, and in it the first line
//   with the key.
// - Names are compared with ASCII letters folded, the bytes of double-byte
//   GBK characters exactly.
// - A file that starts with a UTF-8 byte-order mark is read as UTF-8 (what
//   current editors write); any other file as GBK.
// - The value is cut to 2047 bytes in the file's encoding, never inside a
//   character. Bytes that are not valid text read as U+FFFD in their place,
//   as the system code page reads them; the value is never lost for them.
// - The file is read whole, once per read, and only when it is a regular
//   file of at most DataFileLimit::kConfig bytes; anything else (a FIFO, a
//   device, a huge file) reads like a missing file.
// - Only the first 4096 bytes of a line are looked at.

namespace {

// The reader's buffer holds 2047 bytes and the terminating zero.
constexpr std::size_t kValueLimit = 2047;
constexpr std::size_t kLineLimit = 4096;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

enum class Encoding { Gbk, Utf8 };

// The length of the character that starts with this byte.
std::size_t CharacterLength(unsigned char lead, Encoding encoding) {
    if (encoding == Encoding::Gbk) return lead >= 0x81 && lead <= 0xFE ? 2 : 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string Fold(std::string_view s, Encoding encoding) {
    std::string folded(s);
    for (std::size_t i = 0; i < folded.size();) {
        unsigned char& c = reinterpret_cast<unsigned char&>(folded[i]);
        const std::size_t length = CharacterLength(c, encoding);
        if (length == 1 && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        i += length;
    }
    return folded;
}

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::string_view CutToLimit(std::string_view value, Encoding encoding) {
    std::size_t end = 0;
    while (end < value.size()) {
        const std::size_t next =
            end + CharacterLength(static_cast<unsigned char>(value[end]), encoding);
        if (next > kValueLimit) break;
        end = next;
    }
    return value.substr(0, std::min(end, value.size()));
}

// The next line of the rest of the file, at most kLineLimit bytes of it;
// false at the end of the file.
bool ReadLine(std::string_view& rest, std::string_view& line) {
    if (rest.empty()) return false;
    const std::size_t end = rest.find('\n');
    line = rest.substr(0, std::min({end, kLineLimit, rest.size()}));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return true;
}

std::string ToUtf8(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::Utf8)
        return QString::fromUtf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())))
            .toStdString();
    return Gbk::decodeReplacing(std::string(bytes));
}

std::optional<std::string> FromUtf8(const std::string& text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return text;
    return Gbk::encode(text);
}

}  // namespace

IniFile::IniFile(std::string fileName) : m_fileName(std::move(fileName)) {}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    const DataFileContent file = ReadDataFile(m_fileName, DataFileLimit::kConfig);
    if (file.problem != DataFileProblem::None) return defaultValue;
    std::string_view rest(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size()));

    std::string_view line;
    if (!ReadLine(rest, line)) return defaultValue;
    Encoding encoding = Encoding::Gbk;
    if (line.starts_with(kUtf8Mark)) {
        encoding = Encoding::Utf8;
        line.remove_prefix(kUtf8Mark.size());
    }
    const auto wantedSection = FromUtf8(section, encoding);
    const auto wantedKey = FromUtf8(key, encoding);
    if (!wantedSection || !wantedKey) return defaultValue;
    const std::string sectionName = Fold(Trim(*wantedSection), encoding);
    const std::string keyName = Fold(Trim(*wantedKey), encoding);

    bool inside = false;
    do {
        const std::string_view text = Trim(line);
        if (text.starts_with('[')) {
            if (inside) return defaultValue;
            const auto close = text.find(']');
            const std::string_view name = Trim(text.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            if (Fold(name, encoding) == sectionName) inside = true;
            continue;
        }
        if (!inside || text.starts_with(';')) continue;
        const auto equals = text.find('=');
        if (equals == std::string_view::npos ||
            Fold(Trim(text.substr(0, equals)), encoding) != keyName)
            continue;
        const std::string_view value = CutToLimit(Unquote(Trim(text.substr(equals + 1))), encoding);
        return ToUtf8(value, encoding);
    } while (ReadLine(rest, line));
    return defaultValue;
}
