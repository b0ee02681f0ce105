// FormCreate, the main window's creation event: control tables, AppPath, the
// two tables, Config.ini, captions and tooltips, the random first selection
// and the three fixed pictures, in this order.

#include "data/ConfigKeys.h"
#include "data/DataAccess.h"
#include "data/DataPaths.h"
#include "data/ProgramLocation.h"
#include "data/Settings.h"
#include "model/CommonSub.h"
#include "model/Messages.h"
#include "model/session/ShownSession.h"
#include "ui/platform/HintFilter.h"
#include "ui/platform/PlatformService.h"
#include "ui/platform/RandomSource.h"
#include "ui/windows/MainWindowSurface.h"
#include "ui/windows/Unit1.h"

namespace {

const char* const kMissingPictureNotice =
    "提示:\\Data\\Image\\Other\\5.jpg或4.jpg或my.jpg文件损坏或缺失";

struct Caption {
    const char* control;
    const char* text;
};

const Caption kShopCaptions[] = {
    {"bbtnShop1", "奇迹古树\r(崩碎之穴)"},
    {"bbtnShop2", "奎尔瑟兰\r的密室\r(恶魔遗物)"},
    {"bbtnShop3", "饰品商人\r希娜"},
    {"bbtnShop11", "黑市商人\r雷拉格斯"},
};

const Caption kExtraRowHints[] = {
    {"StaticText40", "增加一定百分比【基础】攻击力\r例如黑暗游侠的强击光环"},
    {"StaticText27",
     "增加一定的攻击力\r例如月之骑士的月之祝福\r注意:山岭巨人的大招增加的是基础攻击力"},
    {"StaticText25", "增加一定护甲\r例如龙骑士的龙族血统"},
    {"StaticText43",
     "英雄将额外获得您输入的数值的属性\r以此近似模拟某些技能和Buff/DeBuff\r"
     "输入时请不要输入99999...之类的数值...\r输入负数值时,先输入正数值,再加负号\r"
     "程序没有对负值进行特殊处理,输入负数值时请慎重"},
};

struct Picture {
    const char* control;
    const char* file;
};

// Loaded in this order; the first failure skips the rest.
const Picture kFixedPictures[] = {
    {"imgGongjili", "5.jpg"},
    {"imgHujia", "4.jpg"},
    {"imgMyFace", "my.jpg"},
};

}  // namespace

void TForm1::FormCreate(QObject*) {
    fillControlTables();
    AppPath = ProgramDirectory();

    try {  // block A: the two tables
        DataMo->ADODataSetHero.Open();
        DataMo->ADODataSetItem.Open();
    } catch (const std::exception&) {
        FailWithMessage(Messages::kStartupDatabaseErrorPrefix + CurrentSettings().downloadUrl);
    }
    OpenShownSession();  // over what opened: tables that failed offer nothing

    try {  // block B: silent; the keys applied before a failure stay
        applyConfig();
    } catch (const std::exception&) {
    }

    HintFilter::install();
    Randomness().seedFromClock();
    for (const Caption& c : kShopCaptions) setCaption(c.control, c.text);
    for (const Caption& c : kExtraRowHints) setHint(c.control, c.text);

    RandomFirstSelection();  // block C

    try {  // block D
        loadFixedPictures();
    } catch (const std::exception&) {
        setStatusText(0, kMissingPictureNotice);
    }
}

void TForm1::fillControlTables() {
    for (int i = 1; i <= HeroFaces.size(); ++i)
        HeroFaces.set(i, control("imgHeroFace" + std::to_string(i)));
    for (int i = 1; i <= Pubs.size(); ++i) Pubs.set(i, control("bbtnPub" + std::to_string(i)));
    for (int i = 1; i <= ItemFaces.size(); ++i)
        ItemFaces.set(i, control("imgItemFace" + std::to_string(i)));
    for (int i = 1; i <= ItemSlots.size(); ++i)
        ItemSlots.set(i, control("imgItem" + std::to_string(i)));
    for (int i = 1; i <= Shops.size(); ++i) Shops.set(i, control("bbtnShop" + std::to_string(i)));
}

void TForm1::applyConfig() {
    ConfigIni = std::make_unique<IniFile>(DataPaths::Join(AppPath, DataPaths::ConfigIni()));
    // A key applies only when it holds a value; it is read a second time to
    // take it, as the file is opened by each read.
    auto apply = [](const char* key, auto&& use) {
        if (!ConfigIni->ReadString(ConfigKeys::kSection, key, "").empty())
            use(ConfigIni->ReadString(ConfigKeys::kSection, key, ""));
    };
    using namespace ConfigKeys;
    apply(kTitle, [this](const std::string& v) { setCaption("Form1", v); });
    apply(kVersionText, [this](const std::string& v) { setCaption("Label2", v); });
    apply(kStatusBar1, [this](const std::string& v) { setStatusText(0, v); });
    apply(kStatusBar2, [this](const std::string& v) { setStatusText(1, v); });
    apply(kShop12Name, [this](const std::string& v) { setCaption("bbtnShop12", v); });
}

void TForm1::loadFixedPictures() {
    for (const Picture& p : kFixedPictures)
        setPicture(p.control, DataPaths::Join(AppPath, DataPaths::OtherPicture(p.file)));
}
