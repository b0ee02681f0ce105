/*
 * Turns a GameBundle into bundle bytes and back. Encode uses Writer to write the config pairs and
 * both tables into a payload, and Seal puts the magic, version, payload size and CRC-32 in front
 * of it. Decode checks each header field against the bytes it was given. A Reader then walks the
 * payload in the order Encode wrote it, and Decode ends by requiring that no payload byte is left
 * over. Any fault found on reading is thrown as a BundleError whose message the user sees.
 */
#include "model/bundle/BundleFormat.h"

#include <cstring>
#include <span>

#include "model/builds/Crc32.h"
#include "numeric/BitCast.h"
#include "model/bundle/BundleError.h"

namespace BundleFormat {

namespace {

constexpr std::string_view kMagic = "VXLB";
// The magic, a u32 version, a u64 payload size and a u32 checksum make 4 + 4 + 8 + 4 = 20 bytes,
// which is where the payload starts.
constexpr std::size_t kHeaderSize = 4 + 4 + 8 + 4;

// The enumerators are the tag bytes on disk, 0 to 6 in this order, so reordering them or inserting
// one changes the format.
enum CellTag : std::uint8_t { kNull, kInteger, kReal, kText, kFalse, kTrue, kBinary };

std::uint32_t checksumOf(std::string_view payload) {
    return Crc32(std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
}

class Writer {
public:
    // Writes the low `bytes` bytes of value, least significant first, so 0x01020304 with 4 bytes
    // gives 04 03 02 01.
    void fixed(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) m_bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
    // Writes seven bits per byte, low bits first, with the high bit set on every byte but the
    // last, so 300 (0x12C) becomes 0xAC then 0x02.
    void varint(std::uint64_t value) {
        for (; value >= 0x80; value >>= 7) m_bytes.push_back(static_cast<char>(value | 0x80));
        m_bytes.push_back(static_cast<char>(value));
    }
    void string(std::string_view text) {
        varint(text.size());
        m_bytes.append(text);
    }
    void cell(const Variant& value) {
        switch (value.kind()) {
            case Variant::Kind::Null:
                fixed(kNull, 1);
                break;
            case Variant::Kind::Integer: {
                fixed(kInteger, 1);
                const auto v = static_cast<std::uint64_t>(value.toInt64());
                // Zig-zag keeps small negatives short: 0, -1, 1, -2 become 0, 1, 2, 3. For -1 the
                // shifted value 0x…FE is flipped by the all-ones mask to 1.
                varint((v << 1) ^ (value.toInt64() < 0 ? ~std::uint64_t{0} : 0));
                break;
            }
            case Variant::Kind::Real:
                fixed(kReal, 1);
                fixed(BitCast<std::uint64_t>(value.toReal()), 8);
                break;
            case Variant::Kind::Text:
                fixed(kText, 1);
                string(value.toText());
                break;
            case Variant::Kind::Boolean:
                fixed(value.toBool() ? kTrue : kFalse, 1);
                break;
            case Variant::Kind::Binary:
                fixed(kBinary, 1);
                string(value.bytes());
                break;
        }
    }
    void table(const DataTable& table) {
        string(table.name());
        string(table.keyColumn());
        varint(table.columns().size());
        for (const std::string& column : table.columns()) string(column);
        varint(table.rows().size());
        // Rows carry no count of their own, so the reader relies on the column count to know where
        // each row ends.
        for (const auto& row : table.rows())
            for (const Variant& value : row) cell(value);
    }
    std::string& bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

[[noreturn]] void malformed(std::size_t at) {
    // `at` counts from the payload's start, and adding the header size makes it a position in the
    // whole bundle.
    throw BundleError("数据包内容无法解析 / the data bundle's contents do not parse (at byte " +
                      std::to_string(kHeaderSize + at) + ")");
}

// Reads the payload; every count is checked against the bytes left before
// anything is made of it, so a count from a forged bundle cannot ask for
// more memory than the bundle's own size.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::uint64_t fixed(int bytes) {
        need(static_cast<std::size_t>(bytes));
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint64_t{static_cast<std::uint8_t>(m_bytes[m_at++])} << (8 * i);
        return value;
    }
    std::uint64_t varint() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint64_t byte = fixed(1);
            // The tenth byte lands at bit 63 and can add only that one bit, so any value above 1
            // there, a continuation bit included, would overflow 64 bits.
            if (shift == 63 && byte > 1) break;  // more than 64 bits
            value |= (byte & 0x7F) << shift;
            if (!(byte & 0x80)) return value;
        }
        malformed(m_at);
    }
    // A count of things each taking at least one byte.
    std::size_t count() {
        const std::uint64_t n = varint();
        // m_at never passes m_bytes.size(), so the subtraction cannot wrap. A count of 1000 with
        // 10 bytes left is refused before any vector of that size is made.
        if (n > m_bytes.size() - m_at) malformed(m_at);
        return static_cast<std::size_t>(n);
    }
    std::string string() {
        const std::size_t size = count();
        std::string text(m_bytes.substr(m_at, size));
        m_at += size;
        return text;
    }
    Variant cell() {
        switch (fixed(1)) {
            case kNull:
                return {};
            case kInteger: {
                const std::uint64_t v = varint();
                // Undoes the zig-zag: ~(v & 1) + 1 is all ones when the low bit is set and zero
                // otherwise, so 3 becomes 1 ^ all ones, which is -2.
                return Variant::integer(static_cast<std::int64_t>((v >> 1) ^ (~(v & 1) + 1)));
            }
            case kReal:
                return Variant::real(BitCast<double>(fixed(8)));
            case kText:
                return Variant::text(string());
            case kFalse:
                return Variant::boolean(false);
            case kTrue:
                return Variant::boolean(true);
            case kBinary:
                return Variant::binary(string());
            default:
                // m_at - 1 is the tag byte just consumed, so the reported position is that of the
                // unknown tag.
                malformed(m_at - 1);
        }
    }
    DataTable table() {
        std::string name = string();
        std::string keyColumn = string();
        std::vector<std::string> columns(count());
        for (std::string& column : columns) column = string();
        const std::size_t rowCount = count();
        // A row with no columns reads no bytes, which breaks count()'s rule that each counted
        // thing takes a byte, so a row count without columns is refused.
        if (columns.empty() && rowCount > 0) malformed(m_at);
        DataTable::Rows rows(rowCount);
        for (auto& row : rows) {
            row.reserve(columns.size());
            for (std::size_t c = 0; c < columns.size(); ++c) row.push_back(cell());
        }
        return DataTable(std::move(name), std::move(keyColumn), std::move(columns),
                         std::move(rows));
    }
    void end() const {
        if (m_at != m_bytes.size()) malformed(m_at);
    }

private:
    void need(std::size_t bytes) const {
        if (bytes > m_bytes.size() - m_at) malformed(m_at);
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
};

}  // namespace

std::string Encode(const GameBundle& bundle) {
    Writer payload;
    payload.varint(bundle.config.size());
    for (const auto& [key, value] : bundle.config) {
        payload.string(key);
        payload.string(value);
    }
    payload.table(bundle.heroes);
    payload.table(bundle.items);
    return Seal(payload.bytes());
}

std::string Seal(std::string_view payload) {
    Writer header;
    header.bytes() = kMagic;
    header.fixed(kBundleVersion, 4);
    header.fixed(payload.size(), 8);
    header.fixed(checksumOf(payload), 4);
    return header.bytes().append(payload);
}

GameBundle Decode(std::string_view bytes) {
    if (bytes.empty()) throw BundleError("数据包是空的 / the data bundle is empty");
    // Only the first min(size, 4) bytes are compared, so a two-byte "VX" passes here and is
    // reported as truncated just below, not as foreign.
    if (!bytes.starts_with(kMagic.substr(0, std::min(bytes.size(), kMagic.size()))))
        throw BundleError("这不是数据包 / this is not a data bundle");
    if (bytes.size() < kHeaderSize)
        throw BundleError("数据包不完整 / the data bundle is truncated (" +
                          std::to_string(bytes.size()) + " bytes, shorter than its header)");
    // The header reader sees exactly the 16 bytes after the magic, and the size check above
    // ensures they exist, so its fixed reads cannot fail.
    Reader header(bytes.substr(kMagic.size(), kHeaderSize - kMagic.size()));
    const std::uint64_t version = header.fixed(4);
    const std::uint64_t size = header.fixed(8);
    const std::uint64_t checksum = header.fixed(4);
    if (version != kBundleVersion)
        throw BundleError("数据包版本 " + std::to_string(version) +
                          " 无法读取 / data bundle version " + std::to_string(version) +
                          ", this program reads version " + std::to_string(kBundleVersion));
    const std::string_view payload = bytes.substr(kHeaderSize);
    // The size is checked in both directions before the checksum, so truncation and trailing bytes
    // each get their own message instead of a checksum mismatch.
    if (payload.size() < size)
        throw BundleError("数据包不完整 / the data bundle is truncated (" +
                          std::to_string(bytes.size()) + " of " +
                          std::to_string(kHeaderSize + size) + " bytes)");
    if (payload.size() > size)
        throw BundleError("数据包末尾有多余的数据 / the data bundle has " +
                          std::to_string(payload.size() - size) + " bytes after its end");
    if (checksumOf(payload) != checksum)
        throw BundleError("数据包已损坏 / the data bundle is damaged: its checksum does not match");

    Reader reader(payload);
    GameBundle bundle;
    for (std::size_t n = reader.count(); n > 0; --n) {
        // The key is read in a statement of its own because the order in which emplace_back's
        // arguments are evaluated is unspecified, and reading both inline could read the value
        // first.
        std::string key = reader.string();
        bundle.config.emplace_back(std::move(key), reader.string());
    }
    bundle.heroes = reader.table();
    bundle.items = reader.table();
    reader.end();
    return bundle;
}

}  // namespace BundleFormat
