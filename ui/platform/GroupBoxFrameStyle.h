#pragma once

#include <QProxyStyle>

// The Fusion style with its group-box frame drawn from the same picture, but
// decoded once by Qt's built-in PNG decoder. Fusion itself loads the picture
// by file name on first paint, and Qt answers a PNG file name by loading
// every installed image plugin and asking each whether it reads PNG before
// it tries its own decoder: nine plugins and their libraries (TIFF, WebP,
// MNG, ...), measured at about 8 ms and 1 MB of a start-up that needs only
// the JPEG and GIF plugins. The frame is drawn as Fusion draws it; a test
// compares the two pixel for pixel.
class GroupBoxFrameStyle : public QProxyStyle {
public:
    GroupBoxFrameStyle();

    // Puts the style in place of the application's Fusion style; any other
    // style (a desktop's own) stays as it is, and so does this one when it
    // is already in place.
    static void installOverFusion();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    QPixmap m_frame;  // null when Qt no longer ships the picture: Fusion draws
};
