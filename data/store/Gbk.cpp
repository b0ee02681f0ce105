#include "data/store/Gbk.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include "data/DataError.h"

namespace Gbk {

namespace {

constexpr const char* kCodecName = "GBK";
constexpr char16_t kReplacementCharacter = u'\uFFFD';

bool IsLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}
bool IsTrailByte(unsigned char c) {
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

// True when the last character is a lead byte without its second byte. The
// stateless decoder drops such a byte without a trace; every other invalid
// sequence it replaces itself. The walk frames characters as the decoder
// does: a lead byte takes the next byte only when that is a trail byte.
bool EndsInsideCharacter(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (!IsLeadByte(static_cast<unsigned char>(bytes[i]))) {
            ++i;
        } else if (i + 1 == bytes.size()) {
            return true;
        } else {
            i += IsTrailByte(static_cast<unsigned char>(bytes[i + 1])) ? 2 : 1;
        }
    }
    return false;
}

QStringDecoder StatelessDecoder() {
    QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) throw DataError(std::string("文本编码 ") + kCodecName + " 不可用");
    return decoder;
}

// Converts bytes to UTF-16; nullopt on any byte sequence the codec rejects.
// Stateless: a character cut off at the end is an error, not held back.
// The decoders report bad input through hasError, but some substitute U+FFFD
// silently, and no valid text in either encoding here holds U+FFFD.
std::optional<QString> DecodeStrict(QStringDecoder& decoder, const std::string& bytes) {
    if (!decoder.isValid()) throw DataError(std::string("文本编码 ") + kCodecName + " 不可用");
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError() || text.contains(QChar(kReplacementCharacter))) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::string> encode(const std::string& utf8) {
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const auto text = DecodeStrict(fromUtf8, utf8);
    if (!text) return std::nullopt;
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) throw DataError(std::string("文本编码 ") + kCodecName + " 不可用");
    const QByteArray bytes = encoder(*text);
    std::string gbk(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // A character without a GBK form comes out as a substitute byte rather
    // than as an error, so only the way back proves the encoding.
    if (encoder.hasError() || decode(gbk) != utf8) return std::nullopt;
    return gbk;
}

std::optional<std::string> decode(const std::string& gbk) {
    QStringDecoder decoder = StatelessDecoder();
    const auto text = DecodeStrict(decoder, gbk);
    if (!text) return std::nullopt;
    const QByteArray utf8 = text->toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

std::string decodeReplacing(const std::string& gbk) {
    QStringDecoder decoder = StatelessDecoder();
    QString text = decoder(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
    if (EndsInsideCharacter(gbk)) text += QChar(kReplacementCharacter);
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace Gbk
