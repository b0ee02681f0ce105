/*
 * Builds the HandlerTest world. SetUp resets the model's globals and fills `heroes` and `items`
 * with default rows. Tests then edit those maps and the file sets, and start() turns them into a
 * database and picture files in the FixtureDataTree before it creates the HeadlessDriver. Clicks
 * and typing reach the driver as "click:" and "set:" steps, and queries read its form and
 * recording platform. countRedraws puts a RedrawCounter between the handlers and the form through
 * SetMainWindow; TearDown points SetMainWindow back at the form before the counter and the driver
 * are freed.
 */
#include "tests/ui/HandlerWorld.h"

#include <QApplication>
#include <QWidget>

#include "data/DataPaths.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/support/PictureBytes.h"
#include "ui/platform/ControlOps.h"
#include "ui/platform/RandomSource.h"
#include "ui/windows/MainWindowSurface.h"

namespace {

// 108 heroes are nine taverns of twelve, the numbering FirstSelectionTest uses with (pub − 1) × 12
// + portrait.
constexpr int kHeroCount = 108;
constexpr int kItemCount = 144;

// The stats vary with the serial number through remainders, so heroes differ. For example, hero 7
// has quality 1 + 7 % 3 = 2, strength 18 + 2 = 20, agility 15 + 0 = 15 and intelligence 14 + 3 =
// 17.
RowValues defaultHero(int sn) {
    return {
        {"HeroSN", Variant::integer(sn)},
        {"HeroName", Variant::text("英雄" + std::to_string(sn))},
        {"HeroQuality", Variant::integer(1 + sn % 3)},
        {"initialStrength", Variant::integer(18 + sn % 5)},
        {"initialAgility", Variant::integer(15 + sn % 7)},
        {"initialIntelligence", Variant::integer(14 + sn % 4)},
        {"StrengthGrow", Variant::real(2.0)},
        {"AgilityGrow", Variant::real(1.5)},
        {"IntelligenceGrow", Variant::real(1.75)},
        {"initialDef", Variant::integer(1)},
        {"initialDamage1", Variant::integer(20)},
        {"initialDamage2", Variant::integer(30)},
        {"MoveSpeed", Variant::integer(300)},
        {"BaseAttackTime", Variant::real(1.7)},
        {"AttackRange", Variant::integer(128)},
        {"Skill1Name", Variant::text("技能" + std::to_string(sn))},
    };
}

// Each item costs 10 × its serial number and adds that many points of strength and 1 hit point.
RowValues defaultItem(int sn) {
    return {
        {"ItemSN", Variant::integer(sn)},
        {"ItemSKey", Variant::text("-")},
        {"ItenNameCN", Variant::text("物品" + std::to_string(sn))},
        {"ItemNameEN", Variant::text("Item " + std::to_string(sn))},
        {"ItemPrice", Variant::integer(10 * sn)},
        {"ItemFunction", Variant::text("+" + std::to_string(sn) + " 力量")},
        {"ItemBuilt", Variant::text("无")},
        {"ItemStrengthAdd", Variant::integer(sn)},
        {"ItemHPAdd", Variant::integer(1)},
    };
}

}  // namespace

// Forwards to the window and counts the runs of ShowStats by their first write.
class RedrawCounter : public ControlSurface {
public:
    // Holds a reference to the form, so the counter must be freed no later than the driver that
    // owns that form; TearDown resets it first.
    explicit RedrawCounter(ControlSurface& window) : m_window(window) {}
    void setCaption(std::string_view c, const std::string& t) override {
        if (c == "gboxItem") ++count;
        m_window.setCaption(c, t);
    }
    std::string caption(std::string_view c) const override { return m_window.caption(c); }
    void setHint(std::string_view c, const std::string& t) override { m_window.setHint(c, t); }
    void setShowHint(std::string_view c, bool on) override { m_window.setShowHint(c, on); }
    void setFontColor(std::string_view c, Rgb color) override { m_window.setFontColor(c, color); }
    void setVisible(std::string_view c, bool v) override { m_window.setVisible(c, v); }
    void setLines(std::string_view c, const std::vector<std::string>& l) override {
        m_window.setLines(c, l);
    }
    // Read by HandlerTest::redraws; a new counter from countRedraws starts again at 0.
    int count = 0;

private:
    ControlSurface& m_window;
};

// Built once, on the first call, and returned by copy on each call.
std::string TinyJpeg() {
    static const std::string bytes = FilledPictureBytes(2, 2, Qt::darkCyan);
    return bytes;
}

std::string TinyGif() {
    // One transparent pixel: Qt reads GIF but does not write it.
    static const std::string bytes(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
        "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
        43);
    return bytes;
}

HandlerTest::HandlerTest() = default;
HandlerTest::~HandlerTest() = default;

void HandlerTest::SetUpTestSuite() {
    // Static, because QApplication keeps argc and argv for its whole lifetime. It is created once
    // per process and left alive for later suites, since only one may exist.
    static int argc = 1;
    static char name[] = "handler_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
}

void HandlerTest::SetUp() {
    // The model's globals live for the whole run, as in the program.
    CurrentHero = CHero{};
    Inventory.fill(0);
    ItemTotals.Clear();
    CurrentShop = 0;
    CurrentPub = 1;
    // Each test starts from fresh default rows; tests change or erase them after SetUp and before
    // start.
    for (int sn = 1; sn <= kHeroCount; ++sn) heroes[sn] = defaultHero(sn);
    for (int sn = 1; sn <= kItemCount; ++sn) items[sn] = defaultItem(sn);
}

void HandlerTest::TearDown() {
    // The main window is pointed back at the form before the counter is freed, so it never refers
    // to a freed counter.
    if (driver) SetMainWindow(&driver->form1());
    m_counter.reset();
    driver.reset();
}

// The old program is shut down before the globals are cleared. The data tree written by start() is
// reused as it stands.
void HandlerTest::restart(std::uint64_t seed) {
    driver.reset();
    CurrentHero = CHero{};
    Inventory.fill(0);
    ItemTotals.Clear();
    CurrentShop = 0;
    CurrentPub = 1;
    driver = std::make_unique<HeadlessDriver>(seed);
}

void HandlerTest::start(std::optional<std::uint64_t> seed) {
    std::vector<std::vector<Variant>> heroRows, itemRows;
    for (const auto& [sn, row] : heroes) heroRows.push_back(HeroRow(row));
    for (const auto& [sn, row] : items) itemRows.push_back(ItemRow(row));
    // The item table is always written; the hero table only while withHeroTable is set.
    std::vector<TableContent> tables{ItemTable(std::move(itemRows))};
    if (withHeroTable) tables.push_back(HeroTable(std::move(heroRows)));
    tree.writeDatabase(tables);

    // Paths in missingFiles are skipped, and paths in brokenFiles get their stored bytes instead
    // of the picture offered.
    auto write = [&](const std::string& path, const std::string& bytes) {
        if (missingFiles.count(path) > 0) return;
        const auto broken = brokenFiles.find(path);
        tree.writeFile(path, broken != brokenFiles.end() ? broken->second : bytes);
    };
    // Each hero gets a portrait, four skill icons and a GIF figure.
    for (int sn = 1; sn <= kHeroCount; ++sn) {
        write(DataPaths::HeroPortrait(sn), TinyJpeg());
        for (int skill = 1; skill <= 4; ++skill)
            write(DataPaths::HeroSkillIcon(sn, skill), TinyJpeg());
        write(DataPaths::HeroFigure(sn), TinyGif());
    }
    for (int quality = 1; quality <= 3; ++quality)
        write(DataPaths::AttributeIcon(quality), TinyJpeg());
    for (const char* other : {"4.jpg", "5.jpg", "my.jpg"})
        write(DataPaths::OtherPicture(other), TinyJpeg());
    for (int sn = 1; sn <= kItemCount; ++sn) write(DataPaths::ItemPicture(sn), TinyJpeg());

    // The driver is created last, because the program reads the database and pictures at start-up.
    driver = std::make_unique<HeadlessDriver>(seed);
}

// Static and driver-free: it repeats start-up's seeding and draw on a source of its own.
FirstSelection HandlerTest::drawnWith(std::uint64_t seed) {
    RandomSource source;
    source.fixSeed(seed);
    source.seedFromClock();
    return DrawFirstSelection([&](int n) { return source.Random(n); });
}

void HandlerTest::click(const std::string& name) {
    driver->step("click:" + name);
}

void HandlerTest::clickIfShown(const std::string& name) {
    if (shown(name)) click(name);
}

void HandlerTest::clickTimes(const std::string& name, int times) {
    for (int i = 0; i < times; ++i) click(name);
}

void HandlerTest::type(const std::string& input, const std::string& text) {
    driver->step("set:" + input + "=" + text);
}

Control& HandlerTest::control(const std::string& name) {
    return driver->form1().control(name);
}

std::string HandlerTest::caption(const std::string& name) {
    return driver->form1().caption(name);
}

bool HandlerTest::shown(const std::string& name) {
    return !control(name).widget->isHidden();
}

const std::vector<RecordingPlatformService::Message>& HandlerTest::messages() {
    return driver->platform().messages();
}

bool HandlerTest::terminateRequested() {
    return driver->platform().terminateRequested();
}

// Counting starts again from 0 each time this is called.
void HandlerTest::countRedraws() {
    m_counter = std::make_unique<RedrawCounter>(driver->form1());
    SetMainWindow(m_counter.get());
}

// Returns 0 when countRedraws was never called.
int HandlerTest::redraws() const {
    return m_counter ? m_counter->count : 0;
}
