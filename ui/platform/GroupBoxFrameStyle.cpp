#include "ui/platform/GroupBoxFrameStyle.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

const char* const kFusionName = "fusion";
const char* const kFramePicture = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
// Fusion's room between a group box's top and its frame, beside the title.
constexpr int kFrameTopMargin = 3;
// The picture's corners, kept unscaled when the frame stretches.
constexpr QMargins kFrameCorners(6, 6, 6, 6);

QPixmap DecodeFramePicture() {
    QImageReader reader(QString::fromLatin1(kFramePicture), "png");
    // Only the built-in decoder: no plugin is asked.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

GroupBoxFrameStyle::GroupBoxFrameStyle()
    : QProxyStyle(QStyleFactory::create(kFusionName)), m_frame(DecodeFramePicture()) {}

void GroupBoxFrameStyle::installOverFusion() {
    if (QApplication::style()->name() == QLatin1String(kFusionName))
        QApplication::setStyle(new GroupBoxFrameStyle);
}

void GroupBoxFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameGroupBox || m_frame.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion leaves room for the title, unless the box has neither a title
    // nor a check box.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool bare = box != nullptr && !box->isCheckable() && box->title().isEmpty();
    const int top =
        kFrameTopMargin +
        (bare ? 0 : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()));
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), kFrameCorners, m_frame);
}
