// The group-box frame that start-up draws without Qt's image plugins looks
// exactly as Fusion's own, for every kind of box the windows could hold.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <memory>

#include "tests/support/TestApplication.h"
#include "ui/platform/GroupBoxFrameStyle.h"

namespace {

// One kind of group box to compare: a trace label, a UTF-8 title, and whether the box is checkable
// and flat.
struct BoxKind {
    const char* what;
    const char* title;
    bool checkable;
    bool flat;
};

// The empty titles, with and without a check box, cover a frame drawn with no title text at all.
const BoxKind kBoxes[] = {
    {"a Chinese title", "物品栏", false, false},
    {"no title", "", false, false},
    {"no title but a check box", "", true, false},
    {"flat", "商店", false, true},
};

// The style is set on the box as well as the window, because a widget's style does not pass to its
// children. The window owns the layout, box and label, so all of them are freed when it goes out
// of scope. The fixed minimum size gives both styles images of the same size to compare.
QImage Draw(const BoxKind& kind, QStyle* style) {
    QWidget window;
    window.setStyle(style);
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QGroupBox(QString::fromUtf8(kind.title), &window);
    box->setStyle(style);
    box->setCheckable(kind.checkable);
    box->setFlat(kind.flat);
    box->setMinimumSize(121, 85);
    (new QVBoxLayout(box))->addWidget(new QLabel("0", box));
    layout->addWidget(box);
    return window.grab().toImage();
}

// Works only where /proc/self/maps exists: any mapped path containing "/imageformats/" means a Qt
// image-format plugin is loaded in this process.
bool ImagePluginLoaded() {
    QFile maps("/proc/self/maps");
    maps.open(QIODevice::ReadOnly);
    return maps.readAll().contains("/imageformats/");
}

TEST(GroupBoxFrameStyle, DrawsEveryKindOfBoxAsFusionDoes) {
    TestApplication();
    // QStyleFactory::create hands ownership to the caller, so the unique_ptr frees Fusion after
    // the loop.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
    GroupBoxFrameStyle ours;
    for (const BoxKind& kind : kBoxes) {
        SCOPED_TRACE(kind.what);
        // QImage equality compares every pixel, so any difference in the frame fails the case.
        EXPECT_EQ(Draw(kind, &ours), Draw(kind, fusion.get()));
    }
}

TEST(GroupBoxFrameStyle, DrawingAFrameLoadsNoImagePlugin) {
    TestApplication();
    // CTest runs each test in a process of its own; run with the others, the
    // plugins Fusion loaded above are there already.
    if (ImagePluginLoaded()) GTEST_SKIP() << "image plugins were loaded before this test";
    GroupBoxFrameStyle ours;
    Draw(kBoxes[0], &ours);
    EXPECT_FALSE(ImagePluginLoaded());
}

TEST(GroupBoxFrameStyle, TakesThePlaceOfFusionOnce) {
    TestApplication();
    QApplication::setStyle(QStyleFactory::create("fusion"));
    GroupBoxFrameStyle::installOverFusion();
    QStyle* installed = QApplication::style();
    EXPECT_NE(dynamic_cast<GroupBoxFrameStyle*>(installed), nullptr);
    // A second install must be a no-op: the style already installed stays in place.
    GroupBoxFrameStyle::installOverFusion();
    EXPECT_EQ(QApplication::style(), installed);
}

TEST(GroupBoxFrameStyle, LeavesAnyOtherStyleAlone) {
    TestApplication();
    // QApplication::setStyle takes ownership of this style; installOverFusion must leave a
    // non-Fusion style untouched.
    QStyle* windows = QStyleFactory::create("windows");
    QApplication::setStyle(windows);
    GroupBoxFrameStyle::installOverFusion();
    EXPECT_EQ(QApplication::style(), windows);
}

}  // namespace
