#include "ui/platform/WidgetPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QPixmap>
#include <QWidget>
#include <string_view>

#include "data/store/AtomicWrite.h"

namespace {

const char* const kNoPicture = "无法生成 PNG 图像";

}  // namespace

void SaveWidgetPicture(QWidget& widget, const std::string& path) {
    // Encoded in memory first, so that the writer sees the whole file at once.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!widget.grab().save(&buffer, "PNG")) throw FileWriteError(path, kNoPicture);
    WriteFileAtomically(path,
                        std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}
