// Pictures are decoded at the size they are shown once they are at least
// twice as large, so a huge picture costs what a shown one costs; below that
// they are decoded whole and the control scales them as it always did.

#include <QSize>

#include "data/DataPaths.h"
#include "tests/support/PictureBytes.h"
#include "tests/ui/HandlerWorld.h"
#include "ui/platform/PictureBox.h"

namespace {

using PictureDecoding = HandlerTest;

// Hero 1's portrait shows at 49×49 in the tavern grid and at 57×57 on the
// summary tab.
TEST_F(PictureDecoding, PictureTwiceAsLargeAsShownIsDecodedAtTheShownSize) {
    const struct {
        const char* what;
        QSize stored, inGrid, onTab;
    } rows[] = {
        {"small: whole everywhere", {64, 64}, {64, 64}, {64, 64}},
        {"twice the grid, not the tab", {98, 98}, {49, 49}, {98, 98}},
        {"twice both", {114, 114}, {49, 49}, {57, 57}},
        {"one side twice is enough", {4096, 16}, {49, 49}, {57, 57}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        brokenFiles[DataPaths::HeroPortrait(1)] =
            FilledPictureBytes(row.stored.width(), row.stored.height(), Qt::darkMagenta);
        start();
        click("bbtnPub1");
        click("imgHeroFace1");
        ASSERT_FALSE(terminateRequested());
        EXPECT_EQ(static_cast<PictureBox*>(control("imgHeroFace1").widget)->image().size(),
                  row.inGrid);
        EXPECT_EQ(static_cast<PictureBox*>(control("imgHeroFace").widget)->image().size(),
                  row.onTab);
        driver.reset();
    }
}

}  // namespace
