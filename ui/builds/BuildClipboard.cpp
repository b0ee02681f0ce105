/*
 * Copies the shown build as a code stamped with a fingerprint of the hero and item tables. Pasting
 * decodes the clipboard text, checks that the build is offered, then applies it. A decode or check
 * failure shows the refusal and leaves the window as it was. A fingerprint that differs still
 * applies the build but posts a status warning.
 */
#include "ui/builds/BuildClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "data/DataAccess.h"
#include "model/builds/BuildCheck.h"
#include "model/builds/BuildCode.h"
#include "model/builds/BuildCodeError.h"
#include "model/builds/DataFingerprint.h"
#include "model/session/ShownSession.h"
#include "ui/builds/BuildMessages.h"
#include "ui/builds/ShowApplied.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/PlatformService.h"
#include "ui/windows/Unit1.h"

namespace {

constexpr int kStatusPanel = 0;  // the panel of the window's notices

std::uint32_t fingerprintHere() {
    return DataFingerprint(DataMo->ADODataSetHero.table(), DataMo->ADODataSetItem.table());
}

}  // namespace

void BuildClipboard::CopyCode(TForm1&) {
    QGuiApplication::clipboard()->setText(
        ToQString(EncodeBuildCode({ShownSession().build(), fingerprintHere()})));
}

bool BuildClipboard::PasteCode(TForm1& form) {
    // Blanks and line breaks around a code come with copying from a chat.
    const std::string text = ToStd(QGuiApplication::clipboard()->text().trimmed());
    BuildCodeContent content;
    try {
        content = DecodeBuildCode(text);
        // Both the decoding and the check throw BuildCodeError, so one handler covers both.
        CheckOffered(content.build);
    } catch (const BuildCodeError& refused) {
        Platform().showMessage(BuildMessages::Refusal(refused));
        return false;
    }
    ShowApplied(form, content.build);
    // The check comes after applying, so a build made with other data is shown before the warning
    // appears.
    if (content.dataFingerprint != fingerprintHere())
        form.setStatusText(kStatusPanel, BuildMessages::kOtherData);
    return true;
}
