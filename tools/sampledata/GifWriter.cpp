#include "tools/sampledata/GifWriter.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "tools/sampledata/SampleDataError.h"

namespace {

constexpr int kPaletteSize = 256;  // GIF colour tables hold a power of two entries
constexpr int kColourResolution = 8;

[[noreturn]] void fail(const std::string& path, int error) {
    const char* reason = GifErrorString(error);
    throw SampleDataError(path + ": cannot write GIF: " + (reason ? reason : "unknown error"));
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};

// A popularity palette: colours binned to 5 bits a channel, the 256 fullest
// bins (ties to the lower bin, so the choice is deterministic), each as the
// mean of its pixels. The generated pictures are a few flat tones with
// anti-aliased edges, which this keeps exactly where a fixed colour cube
// would band or speckle.
QList<QRgb> popularPalette(const QImage& image) {
    struct Bin {
        qint64 count = 0, red = 0, green = 0, blue = 0;
    };
    std::map<int, Bin> bins;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            Bin& bin = bins[(qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3)];
            ++bin.count;
            bin.red += qRed(c);
            bin.green += qGreen(c);
            bin.blue += qBlue(c);
        }
    }
    std::vector<std::pair<int, Bin>> ranked(bins.begin(), bins.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
    QList<QRgb> palette;
    for (std::size_t i = 0; i < ranked.size() && i < std::size_t(kPaletteSize); ++i) {
        const Bin& b = ranked[i].second;
        palette.append(qRgb(int(b.red / b.count), int(b.green / b.count), int(b.blue / b.count)));
    }
    return palette;
}

}  // namespace

void WriteGif(const QImage& image, const std::string& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> table = popularPalette(rgb);
    const QImage indexed =
        rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::AutoColor | Qt::ThresholdDither);
    if (table.isEmpty() || indexed.isNull())
        throw SampleDataError(path + ": cannot reduce the picture to 256 colours");

    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> palette(
        GifMakeMapObject(kPaletteSize, nullptr), &GifFreeMapObject);
    if (!palette) fail(path, E_GIF_ERR_NOT_ENOUGH_MEM);
    for (int i = 0; i < kPaletteSize; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        palette->Colors[i] =
            GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }

    // giflib's own EGifOpenFileName creates the file private to its owner
    // (0600); the tree is for reading by anyone, as the umask allows.
    const int file = open(QFile::encodeName(QString::fromStdString(path)).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) throw SampleDataError(path + ": cannot write GIF: " + std::strerror(errno));
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileHandle(file, &error));
    if (!gif) {
        close(file);  // not taken over when the handle fails
        fail(path, error);
    }
    const int width = indexed.width();
    const int height = indexed.height();
    if (EGifPutScreenDesc(gif.get(), width, height, kColourResolution, 0, palette.get()) !=
            GIF_OK ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_OK)
        fail(path, gif->Error);
    for (int y = 0; y < height; ++y) {
        // EGifPutLine takes a non-const pointer but only reads the row.
        auto* row = const_cast<GifPixelType*>(indexed.constScanLine(y));
        if (EGifPutLine(gif.get(), row, width) != GIF_OK) fail(path, gif->Error);
    }
    if (EGifCloseFile(gif.release(), &error) != GIF_OK) fail(path, error);
}
