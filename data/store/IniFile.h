#pragma once

#include <string>

// An initialisation-file reader with the private-profile rules: section and
// key names match without regard to case, blanks around the value are
// removed, one pair of enclosing single or double quotes is removed, the
// value is read as GBK text and cut to its first 2047 bytes. A missing file,
// section or key reads as the empty text. The file is opened by each read.
class IniFile {
public:
    explicit IniFile(std::string fileName);
    // Returns UTF-8 text.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

private:
    std::string m_fileName;
};
