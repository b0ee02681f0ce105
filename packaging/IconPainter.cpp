// Paints the program's icon in the hicolor sizes: vexlo-icon OUT_DIR writes
// OUT_DIR/<N>x<N>/apps/com.example.vexlosim.png for every size. Shapes
// only, no text, so that no font (and no application object) is needed and
// the pictures are the same on every machine.

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr double kDesignSize = 256;  // coordinates below are on this grid

QImage paintIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kDesignSize, size / kDesignSize);

    // A night-blue tile.
    QLinearGradient tile(0, 0, 0, kDesignSize);
    tile.setColorAt(0, QColor(0x2b, 0x3f, 0x7a));
    tile.setColorAt(1, QColor(0x12, 0x1a, 0x38));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // A golden shield.
    QPainterPath shield;
    shield.moveTo(128, 36);
    shield.cubicTo(164, 52, 188, 56, 204, 56);
    shield.cubicTo(204, 140, 176, 196, 128, 224);
    shield.cubicTo(80, 196, 52, 140, 52, 56);
    shield.cubicTo(68, 56, 92, 52, 128, 36);
    painter.setBrush(QColor(0xe8, 0xb3, 0x3c));
    painter.drawPath(shield);

    // A white V across it, drawn as two blades.
    QPen blade(QColor(0xfa, 0xf7, 0xee), 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(blade);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(86, 84), QPointF(128, 178), QPointF(170, 84)}));
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: vexlo-icon OUT_DIR\n", stderr);
        return 2;
    }
    for (const int size : kSizes) {
        const QString directory = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        const QString file = directory + "/com.example.vexlosim.png";
        if (!QDir().mkpath(directory) || !paintIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "vexlo-icon: cannot write %s\n", qPrintable(file));
            return 2;
        }
    }
    return 0;
}
