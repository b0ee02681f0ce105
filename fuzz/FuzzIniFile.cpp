// The configuration reader on arbitrary file contents: whatever a user or a
// broken disk leaves in Config.ini, reading a key returns a text (the default
// when nothing usable is there) and never crashes, hangs or grows without
// bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "data/ConfigKeys.h"
#include "data/store/IniFile.h"
#include "fuzz/FuzzDirectory.h"

namespace {

constexpr std::size_t kValueLimit = 2047;  // the reader's buffer, in file bytes

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = FuzzDirectory() + "/Config.ini";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const IniFile ini(file);
    for (const char* key : ConfigKeys::kAll) {
        const std::string value = ini.ReadString(ConfigKeys::kSection, key, "");
        // No file byte becomes more than 3 UTF-8 bytes (the code page's single
        // byte 0x80 is the euro sign), so this bounds a value that honours
        // the limit.
        if (value.size() > kValueLimit * 3) std::abort();
    }
    // Names in other letter case and with blanks must not change the answer.
    if (ini.ReadString(" myconfig ", "TITLE", "") != ini.ReadString("MyConfig", "Title", ""))
        std::abort();
    // A key name holding '=' can match no line, so its default comes back.
    if (ini.ReadString("MyConfig", "No=Key", "fallback") != "fallback") std::abort();
    return 0;
}
