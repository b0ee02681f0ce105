// The skill-list button and the two link labels of the header.

#include "data/Settings.h"
#include "ui/platform/PlatformService.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"

namespace {

constexpr Rgb kMeHover{255, 0, 0};         // red
constexpr Rgb kVersionHover{255, 255, 0};  // yellow
constexpr Rgb kBlack{0, 0, 0};

}  // namespace

// Modeless: the main window stays usable, and the list keeps its last text.
void TForm1::bbtnInvokeClick(QObject*) {
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::labelMeClick(QObject*) {
    Platform().openUrl(CurrentSettings().forumUrl);
}

void TForm1::labelMeMouseMove(QObject*) {
    setFontColor("labelMe", kMeHover);
}

void TForm1::labelMeMouseLeave(QObject*) {
    setFontColor("labelMe", kBlack);
}

void TForm1::Label2Click(QObject*) {
    Platform().openUrl(CurrentSettings().mapUrl);
}

void TForm1::Label2MouseMove(QObject*) {
    setFontColor("Label2", kVersionHover);
}

void TForm1::Label2MouseLeave(QObject*) {
    setFontColor("Label2", kBlack);
}
