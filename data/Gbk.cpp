#include "data/Gbk.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include "data/DataError.h"

namespace Gbk {

namespace {

constexpr const char* kCodecName = "GBK";
constexpr char16_t kReplacementCharacter = u'\uFFFD';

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
    QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    const auto text = DecodeStrict(decoder, gbk);
    if (!text) return std::nullopt;
    const QByteArray utf8 = text->toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace Gbk
