// Block C of start-up: a random tavern, portrait and shop, shown as if the
// user had chosen them.

#include <exception>

#include "model/CommonSub.h"
#include "model/FirstSelection.h"
#include "model/Messages.h"
#include "ui/platform/ControlOps.h"
#include "ui/platform/PlatformService.h"
#include "ui/platform/RandomSource.h"
#include "ui/windows/MainWindowSurface.h"
#include "ui/windows/PictureMissing.h"
#include "ui/windows/Unit1.h"

void TForm1::RandomFirstSelection() {
    // The three numbers are drawn up front: nothing else draws in between,
    // so the sequence is the same as drawing each just before its call.
    const FirstSelection drawn = DrawFirstSelection([](int n) { return Randomness().Random(n); });
    try {
        click(Pubs[drawn.pub]);
        // A direct call: the portrait is selected whether it is shown or not.
        imgHeroFaceXClick(HeroFaces[drawn.portrait].widget);
        click(Shops[drawn.shop]);
    } catch (const PictureLoadError& failed) {
        // A portrait of the tavern's grid: the message the same picture
        // gives when its hero is clicked, not the database's.
        FailWithMessage(PictureMissingMessage(ImageFolderOf(AppPath, failed.filePath())));
    } catch (const std::exception&) {
        FailWithMessage(Messages::kFirstSelectionError);
    }
}
