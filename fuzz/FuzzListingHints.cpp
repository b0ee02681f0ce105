// The tooltips of the tavern grid and the shop on arbitrary column values:
// each either gives a text or fails with the data layer's one failure type
// (which the handlers turn into their message); nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/DataError.h"
#include "model/ListingHints.h"

namespace {

// Reads column values from the input, one at a time: a kind byte, then its
// payload. The fuzzer thereby reaches Null, numbers of any size and texts of
// any bytes in every column.
class ValueReader {
public:
    ValueReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    Variant next() {
        switch (byte() % 5) {
            case 0:
                return Variant();
            case 1:
                return Variant::integer(static_cast<std::int64_t>(word()));
            case 2: {
                const std::uint64_t bits = word();
                double real;
                static_assert(sizeof real == sizeof bits);
                std::memcpy(&real, &bits, sizeof real);
                return Variant::real(real);
            }
            case 3:
                return Variant::boolean(byte() & 1);
            default: {
                const std::size_t length = byte();
                std::string text;
                while (text.size() < length && m_used < m_size)
                    text.push_back(static_cast<char>(m_data[m_used++]));
                return Variant::text(text);
            }
        }
    }

    std::int32_t integer() { return static_cast<std::int32_t>(word()); }

private:
    std::uint8_t byte() { return m_used < m_size ? m_data[m_used++] : 0; }
    std::uint64_t word() {
        std::uint64_t w = 0;
        for (int i = 0; i < 8; ++i) w = w << 8 | byte();
        return w;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_used = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ValueReader reader(data, size);
    const Variant heroName = reader.next();
    const std::int32_t heroSN = reader.integer();
    try {
        const std::string hint = HeroPortraitHint(heroSN, heroName);
        if (hint.rfind(std::to_string(heroSN) + "_", 0) != 0) std::abort();
    } catch (const DataError&) {
        if (!heroName.isNull()) std::abort();  // only a Null name may fail
    }
    ItemHintColumns columns;
    columns.nameCN = reader.next();
    columns.key = reader.next();
    columns.nameEN = reader.next();
    columns.price = reader.next();
    columns.function = reader.next();
    columns.built = reader.next();
    try {
        ItemHint(columns);
    } catch (const DataError&) {
    }
    return 0;
}
