// Tavern clicks and hero selection.

#include <string>

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataError.h"
#include "data/DataPaths.h"
#include "model/BuildRules.h"
#include "model/CommonHero.h"
#include "model/CommonSub.h"
#include "model/ListingHints.h"
#include "model/session/ShownSession.h"
#include "ui/platform/PlatformService.h"
#include "ui/windows/PictureMissing.h"
#include "ui/windows/Unit1.h"

namespace {

constexpr std::int32_t kSkillListHero = 15;  // the one hero with a skill-list window
constexpr std::string_view kHeroSN = "HeroSN";
constexpr ColumnName kHeroName{"HeroName"};
const char* const kSaveCaption = "保存信息";
// The folders below Data\Image that a failed picture's message names: the
// hero's own (Hero\ and its serial number) or the attribute icons' (Other).
const char* const kHeroFolder = "Hero\\";
const char* const kAttributeIconFolder = "Other";

std::string dataFile(const std::string& relative) {
    return DataPaths::Join(AppPath, relative);
}

}  // namespace

void TForm1::bbtnPubXClick(QObject* sender) {
    const int tavern = TagOf(sender) - GameLimits::kTavernTagBase;
    ShownSession().selectTavern(tavern);
    showTavern(tavern);
}

void TForm1::showTavern(int tavern) {
    setCaption("gboxPub", caption(Pubs[tavern].name));

    DataSet& heroes = DataMo->ADODataSetHero;
    for (int p = 1; p <= GameLimits::kPlaces; ++p) {
        const std::string& face = HeroFaces[p].name;
        const int sn = BuildRules::SerialAt(tavern, p);
        // The row is found for its name (a table that does not read fails
        // here); the session decides whether the place offers its hero. A
        // hero without a row, not offered or whose offer does not read
        // leaves its place empty, rather than showing the previous row.
        if (heroes.Locate(kHeroSN, sn) && ShownSession().heroAt(tavern, p)) {
            setVisible(face, true);
            setPicture(face, dataFile(DataPaths::HeroPortrait(sn)));
            setHint(face, HeroPortraitHint(sn, heroes.FieldValue(kHeroName)));
            setShowHint(face, true);
        } else {
            setVisible(face, false);
            setShowHint(face, false);
        }
    }
}

void TForm1::imgHeroFaceXClick(QObject* sender) {
    ShownSession().selectHeroAt(CurrentPub, TagOf(sender) - GameLimits::kPortraitTagBase);
    showHero();
}

void TForm1::showHero() {
    const std::int32_t sn = CurrentHero.HeroSN;
    setCaption("stxtTeam", Pubs[BuildRules::GridOf(sn)].hint);

    std::string failedFolder;  // the folder of a picture that did not load
    auto loadPicture = [&](std::string_view control, const std::string& relative,
                           const std::string& folder) {
        try {
            setPicture(control, dataFile(relative));
        } catch (const DataError&) {
            failedFolder = folder;
            throw;
        }
    };
    try {
        const std::string heroFolder = kHeroFolder + std::to_string(sn);
        loadPicture("imgHeroFace", DataPaths::HeroPortrait(sn), heroFolder);
        CurrentHero.LoadHero();
        const std::int32_t quality = CurrentHero.HeroQuality;
        if (quality >= 1 && quality <= 3)  // any other value keeps the previous icon
            loadPicture("imgHeroAttr", DataPaths::AttributeIcon(quality), kAttributeIconFolder);
        copyPicture("imgHeroAttr", "imgHeroAttr2");
        for (int skill = 1; skill <= 4; ++skill)
            loadPicture("imgSkillface" + std::to_string(skill), DataPaths::HeroSkillIcon(sn, skill),
                        heroFolder);
        loadPicture("imgHero", DataPaths::HeroFigure(sn), heroFolder);
        control("bbtnSave").widget->setEnabled(true);
        setCaption("bbtnSave", kSaveCaption);
    } catch (const std::exception&) {
        // Without its pictures the hero cannot be shown properly: the program
        // ends once this click has been handled. The folder of a picture that
        // failed is named to the user so that it can be restored.
        if (!failedFolder.empty()) Platform().showMessage(PictureMissingMessage(failedFolder));
        Platform().requestTerminate();
    }

    setVisible("bbtnInvoke", CurrentHero.HeroSN == kSkillListHero);

    RefreshSelectedHero();
}
