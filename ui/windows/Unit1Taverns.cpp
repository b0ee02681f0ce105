// Tavern clicks and hero selection.

#include <string>

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataError.h"
#include "data/DataPaths.h"
#include "model/BuildChanges.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/CommonSub.h"
#include "model/ListingHints.h"
#include "model/PlatformService.h"
#include "ui/windows/Unit1.h"

namespace {

constexpr std::int32_t kSkillListHero = 15;  // the one hero with a skill-list window
constexpr std::string_view kHeroSN = "HeroSN";
constexpr ColumnName kAvailable{"Available"};
constexpr ColumnName kHeroName{"HeroName"};
const char* const kSaveCaption = "保存信息";
// Shown before the program ends when a picture of the selected hero cannot
// be loaded; the hero's serial number stands between the two parts.
const char* const kHeroPictureMissingHead = "文件缺失，请检查\\Data\\Image\\Hero\\";
const char* const kHeroPictureMissingTail = "\\下是否丢失文件或者有文件损坏";

std::string dataFile(const std::string& relative) {
    return DataPaths::Join(AppPath, relative);
}

}  // namespace

void TForm1::bbtnPubXClick(QObject* sender) {
    setCaption("gboxPub", caption(ControlOf(sender)->name));
    CurrentPub = TagOf(sender) - GameLimits::kTavernTagBase;

    DataSet& heroes = DataMo->ADODataSetHero;
    for (int p = 1; p <= GameLimits::kPlaces; ++p) {
        const std::string& face = HeroFaces[p].name;
        const int sn = (CurrentPub - 1) * GameLimits::kPlaces + p;
        // A serial number without a row leaves its place empty, like a hero
        // that is not offered, rather than showing the previous row again.
        if (heroes.Locate(kHeroSN, sn) && heroes.FieldValue(kAvailable).toBool()) {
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
    setCaption("stxtTeam", Pubs[CurrentPub].hint);

    bool heroPictureFailed = false;
    auto loadHeroPicture = [&](std::string_view control, const std::string& relative) {
        try {
            setPicture(control, dataFile(relative));
        } catch (const DataError&) {
            heroPictureFailed = true;
            throw;
        }
    };
    try {
        const std::int32_t sn =
            TagOf(sender) + (CurrentPub - 1) * GameLimits::kPlaces - GameLimits::kPortraitTagBase;
        CurrentHero.HeroSN = sn;
        loadHeroPicture("imgHeroFace", DataPaths::HeroPortrait(sn));
        CurrentHero.LoadHero();
        const std::int32_t quality = CurrentHero.HeroQuality;
        if (quality >= 1 && quality <= 3)  // any other value keeps the previous icon
            setPicture("imgHeroAttr", dataFile(DataPaths::AttributeIcon(quality)));
        copyPicture("imgHeroAttr", "imgHeroAttr2");
        for (int skill = 1; skill <= 4; ++skill)
            loadHeroPicture("imgSkillface" + std::to_string(skill),
                            DataPaths::HeroSkillIcon(sn, skill));
        loadHeroPicture("imgHero", DataPaths::HeroFigure(sn));
        control("bbtnSave").widget->setEnabled(true);
        setCaption("bbtnSave", kSaveCaption);
    } catch (const std::exception&) {
        // Without its pictures the hero cannot be shown properly: the program
        // ends once this click has been handled. A picture of the hero's own
        // folder is named to the user so that it can be restored.
        if (heroPictureFailed)
            Platform().showMessage(kHeroPictureMissingHead + std::to_string(CurrentHero.HeroSN) +
                                   kHeroPictureMissingTail);
        Platform().requestTerminate();
    }

    setVisible("bbtnInvoke", CurrentHero.HeroSN == kSkillListHero);

    ItemTotals.Clear();
    ItemTotals.SumInventory();
    CurrentHero.LoadHero();
    CurrentHero.Calculate();
    CurrentHero.ShowInfo();
    CurrentHero.ShowStats();
    NotifyBuildChanged();
}
