// The program started on a Data tree broken in one way per row. Each row
// names the message boxes the user must see, in order, whether the program
// ends, and captions that must survive; none may crash, hang or leave the
// window without a message. The data checker (vexlo-cli check-data) must name
// the same fault.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>

#include "data/Settings.h"
#include "data/store/Gbk.h"
#include "data/store/SqlCipherDatabase.h"
#include "model/Messages.h"
#include "tests/robustness/ProgramRun.h"
#include "tests/robustness/SmallGameTree.h"
#include "tests/support/CliRunner.h"
#include "tests/support/PictureBytes.h"
#include "ui/platform/ControlOps.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"

namespace {

// DrawnBy turns this seed into the hero and item the rows spoil, and each ProgramRun is started
// with it, so both must use this one value.
constexpr std::uint64_t kSeed = 7;
// The status-bar text expected in the first status panel, with no message box, when an Image/Other
// picture such as 5.jpg or my.jpg fails.
constexpr const char* kPictureNotice =
    "提示:\\Data\\Image\\Other\\5.jpg或4.jpg或my.jpg文件损坏或缺失";
// The main window's caption when Config.ini sets no title; every row that leaves Config.ini alone
// expects it unchanged.
constexpr const char* kDefaultTitle = "VEXLO模拟器 V1.2";

// What the seed's first selection shows: the drawn hero and the first item
// of the drawn shop.
struct Drawn {
    // Hero number counted across taverns of twelve places each, starting at 1.
    int hero;
    // Taken from the small game for this hero; it names the attribute icon
    // Image/Other/<quality>.jpg that the rows break.
    int quality;
    // Number of the first item of the drawn shop, the one a click on imgItemFace1 buys.
    int item;
};

Drawn DrawnBy(std::uint64_t seed) {
    const FirstDraws draws = DrawsOf(seed);
    // Taverns and shops hold twelve places numbered from 1: tavern 2, portrait 3 gives hero
    // (2-1)*12+3 = 15, and shop 3 starts at item (3-1)*12+1 = 25.
    const int hero = (draws.tavern - 1) * 12 + draws.portrait;
    return {hero, SmallGame::HeroQuality(hero), (draws.shop - 1) * 12 + 1};
}

// One broken tree: the small game written whole, then spoilt by the row.
class Tree {
public:
    // The files are written whole here, but the database only later in writeDatabase, after the
    // row has edited the tables or the password.
    explicit Tree(const Drawn& drawn) : drawn(drawn) { SmallGame::WriteFiles(m_tree); }

    // Lets spoil lambdas reach the shown hero and item through the tree they are given.
    const Drawn drawn;
    // The contents writeDatabase stores; rows edit them first. Rows take HeroData as index 0 and
    // ItemData as index 1 and as the last entry.
    std::vector<TableContent> tables = SmallGame::Tables();
    // Rows set this to write the database plain or under a password other than the one in the
    // settings.
    std::string databasePassword = CurrentSettings().databasePassword;
    // Set from inside spoil, which runs before the database exists; writeDatabase calls it once
    // the file is written, so it can damage, replace or alter that file.
    std::function<void(Tree&)> afterDatabase;  // spoils the written file

    // Paths are relative to the tree's root, e.g. "Data/hsdata.mdb".
    std::string path(const std::string& relative) const { return m_tree.path(relative); }
    std::string dataDirectory() const { return path("Data"); }
    void write(const std::string& relative, const std::string& bytes) const {
        m_tree.writeFile(relative, bytes);
    }
    // std::filesystem::remove returns false for a missing path rather than throwing, so removing
    // an absent file is harmless.
    void remove(const std::string& relative) const { std::filesystem::remove(path(relative)); }
    std::string read(const std::string& relative) const {
        // Binary mode keeps \r\n and every byte as stored, which the truncating and tampering rows
        // need.
        std::ifstream in(path(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void setCell(int table, int row, const std::string& column, const Variant& value) {
        TableContent& t = tables[static_cast<std::size_t>(table)];
        // The column must exist; its index is its position in the column list.
        const auto c = std::find(t.columns.begin(), t.columns.end(), column) - t.columns.begin();
        // Table rows are numbered from 1 like heroes and items, hence row - 1: hero 15 is
        // rows[14].
        t.rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c)] = value;
    }
    void dropColumn(int table, const std::string& column) {
        TableContent& t = tables[static_cast<std::size_t>(table)];
        // The column must exist; the same position is erased from every row below.
        const auto c = std::find(t.columns.begin(), t.columns.end(), column) - t.columns.begin();
        t.columns.erase(t.columns.begin() + c);
        // Each row loses the same position, so rows stay as wide as the column list.
        for (auto& row : t.rows) row.erase(row.begin() + c);
    }

    void writeDatabase() {
        // Table edits and the password shape the file here; only after that can afterDatabase work
        // on the finished file.
        m_tree.writeDatabase(tables, databasePassword);
        if (afterDatabase) afterDatabase(*this);
    }

private:
    // Every path, read and write goes through it.
    FixtureDataTree m_tree;
};

// Positions in Tree::tables, matching the order SmallGame::Tables gives.
constexpr int kHeroTable = 0;
constexpr int kItemTable = 1;

// A box as the user sees it: "error" for the standard error report (its text
// is the failure's own), else the fixed message.
struct Box {
    // Either "error" or "message", compared with the kind the platform recorded.
    std::string kind;
    // Expected text; empty means only that some text must be shown.
    std::string text;
};
// Its text depends on the failure, so the test only requires it to be non-empty.
const Box kErrorReport{"error", ""};
// The start-up message ends with the download address from the default settings, so changing that
// address changes the expected text.
const Box kStartupBox{"message",
                      Messages::kStartupDatabaseErrorPrefix + DefaultSettings().downloadUrl};
// Fixed model messages; rows list them as often and in the order the program shows them.
const Box kFirstSelectionBox{"message", Messages::kFirstSelectionError};
const Box kModelBox{"message", Messages::kDatabaseModelError};
const Box kShopBox{"message", Messages::kShopError};

// Several identical boxes, as when each of the kShopPlaces shop places fails in turn.
std::vector<Box> Times(int count, const Box& box) {
    return std::vector<Box>(static_cast<std::size_t>(count), box);
}
std::vector<Box> Then(std::vector<Box> first, const std::vector<Box>& more) {
    // Keeps first's boxes ahead of more's, since the test compares boxes position by position.
    first.insert(first.end(), more.begin(), more.end());
    return first;
}
// A message box lays out all its text: no message or finding may run on.
constexpr std::size_t kLongestMessage = 1000;
// A missing or unreadable item table gives one shop box per place, twelve in all.
constexpr int kShopPlaces = 12;  // every item of the small game is offered

// Named to the user when a picture of the selected hero's own folder fails.
Box HeroPictureBox(int heroSN) {
    // The hero number goes into the folder path, e.g. hero 15 gives \Data\Image\Hero\15\.
    return {"message", "文件缺失，请检查\\Data\\Image\\Hero\\" + std::to_string(heroSN) +
                           "\\下是否丢失文件或者有文件损坏"};
}

// What a user does after start-up, for faults that only an action meets.
enum class Action { None, BuyFirstItem, ShowThirdSkillText, SaveHero };

// One fault: how to spoil the tree, what the window must show afterwards and what check-data must
// print; both tests run every row.
struct Row {
    // Also becomes the test name, with each character other than a letter or digit turned into
    // '_'.
    const char* name;
    // Runs before the database is written; faults in the database file are set up from here
    // through afterDatabase.
    std::function<void(Tree&)> spoil;
    // Expected boxes in the order shown; the count must match exactly.
    std::vector<Box> boxes;
    // Whether the program has asked to terminate once start-up and the action are over.
    bool terminates;
    // Only the controls listed are checked; others may show anything.
    std::map<std::string, std::string>
        captions;  // control → caption; "status0" the first status panel
    // Called with kDrawn, so it can name the drawn hero or item.
    std::function<std::string(const Drawn&)>
        finding;  // what check-data must print; empty: "is clean"
    // Done after start-up, unless the program is already ending.
    Action action = Action::None;
    // Gets the tree after the window checks, to inspect files the action wrote.
    std::function<void(const Tree&)> afterwards = {};  // checks of files beyond the window
};

std::string HeroPicture(const Drawn& d, const std::string& file) {
    // Path from the tree root, e.g. hero 15 and "1.jpg" give Data/Image/Hero/15/1.jpg.
    return "Data/Image/Hero/" + std::to_string(d.hero) + "/" + file;
}

// Special and huge files in place of a Data file, made without writing
// their bytes: a FIFO with no writer, a link to an endless device, a sparse
// file.
void MakeFifo(const Tree& t, const std::string& relative) {
    // mkfifo refuses an existing path, so the written file goes first; a reader that opens the
    // FIFO waits for a writer that never comes.
    t.remove(relative);
    ASSERT_EQ(mkfifo(t.path(relative).c_str(), 0600), 0) << relative;
}
void LinkToEndlessDevice(const Tree& t, const std::string& relative) {
    // create_symlink throws on an existing path, so the file goes first; reading through the link
    // never reaches an end of file.
    t.remove(relative);
    std::filesystem::create_symlink("/dev/zero", t.path(relative));
}
void MakeSparse(const Tree& t, const std::string& relative, std::uintmax_t bytes) {
    // Creates or empties the file; resize_file then sets its length, e.g. 17 * kMiB = 17 825 792
    // bytes, without writing them.
    t.write(relative, "");
    std::filesystem::resize_file(t.path(relative), bytes);
}
// One mebibyte, 1 << 20 = 1 048 576 bytes.
constexpr std::uintmax_t kMiB = 1 << 20;

// Rewrites the written database with SQL of its own.
void Alter(const Tree& t, const std::string& sql) {
    // Opens the written file under the password the tree wrote it with, so the SQL reaches the
    // encrypted tables.
    SqlCipherDatabase database(t.path("Data/hsdata.mdb"), t.databasePassword,
                               SqlCipherDatabase::Mode::Create);
    database.execute(sql);
}

// A JPEG of a few hundred bytes whose header declares side × side pixels.
std::string JpegDeclaring(int side) {
    // An 8×8 picture gives a valid JPEG; only the size fields of its frame header are changed.
    QByteArray bytes = QByteArray::fromStdString(FilledPictureBytes(8, 8, Qt::darkRed));
    // The frame header: marker FF C0, length, precision, height, width.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    // After FF C0 come two length bytes and one precision byte, so height starts at frame + 5 and
    // width at frame + 7, each big-endian: 5500 = 0x157C writes 0x15 then 0x7C.
    for (const qsizetype at : {frame + 5, frame + 7}) {
        bytes[at] = static_cast<char>(side >> 8);
        bytes[at + 1] = static_cast<char>(side & 0xFF);
    }
    return bytes.toStdString();
}

std::string Garbage() {
    // 700 bytes from a fixed-seed generator, so every run writes the same bytes; the cast keeps
    // each draw's low eight bits.
    std::string bytes(700, '\0');
    std::mt19937 random(3);
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// Computed once from kSeed, the seed each ProgramRun is also started with.
const Drawn kDrawn = DrawnBy(kSeed);
// kRows, defined below, calls this while it is initialised; within one file that runs in
// definition order, after kDrawn is set.
std::vector<Box> HeroPictureBoxes() {
    return {HeroPictureBox(kDrawn.hero)};
}

// Named to the user when the selected hero's attribute icon fails.
const Box kAttributeIconBox{"message",
                            "文件缺失，请检查\\Data\\Image\\Other\\下是否丢失文件或者有文件损坏"};

// A hero that start-up does not load.
int OtherHero(const Drawn& d) {
    // For heroes 1 to kHeroes: the last hero gives 1, any other the next number, so with two or
    // more heroes it never gives the drawn hero.
    return d.hero % SmallGame::kHeroes + 1;
}
// Another offered hero of the drawn tavern, whose portrait the grid shows.
int TavernNeighbour(const Drawn& d) {
    // A neighbour in the same tavern: place 1 (heroes 1, 13, 25, …) takes the next hero, any other
    // place the previous one, e.g. hero 15 gives 14.
    return (d.hero - 1) % 12 == 0 ? d.hero + 1 : d.hero - 1;
}

// A database that cannot be opened: the error report, then the start-up message, then the failed
// first selection.
const std::vector<Box> kDatabaseFails = {kErrorReport, kStartupBox, kFirstSelectionBox};
// Captions of an untouched window: default title, version label, shop 12 button and an empty first
// status panel.
const std::map<std::string, std::string> kDefaultCaptions = {{"Form1", kDefaultTitle},
                                                             {"Label2", "Vexlo 6.68c"},
                                                             {"bbtnShop12", "[开心超市]"},
                                                             {"status0", ""}};

std::function<std::string(const Drawn&)> Finding(std::string text) {
    // The text is captured by value, so the lambda keeps its own copy after Finding returns.
    return [text](const Drawn&) { return text; };
}

// Fields in order: name, spoil, boxes, terminates, captions, finding, then optional action and
// afterwards. A row with no boxes that does not terminate must also leave a whole hero on show.
const Row kRows[] = {
    {"intact tree", [](Tree&) {}, {}, false, kDefaultCaptions, {}},
    // The database file.
    {"database missing",
     [](Tree& t) { t.afterDatabase = [](Tree& t) { t.remove("Data/hsdata.mdb"); }; },
     kDatabaseFails, true, kDefaultCaptions, Finding("hsdata.mdb: ")},
    {"database empty",
     [](Tree& t) { t.afterDatabase = [](Tree& t) { t.write("Data/hsdata.mdb", ""); }; },
     kDatabaseFails, true, kDefaultCaptions, Finding("hsdata.mdb: ")},
    {"database truncated",
     [](Tree& t) {
         t.afterDatabase = [](Tree& t) {
             const std::string bytes = t.read("Data/hsdata.mdb");
             // Keeps the first half of the bytes, e.g. a 8192-byte file keeps 4096.
             t.write("Data/hsdata.mdb", bytes.substr(0, bytes.size() / 2));
         };
     },
     kDatabaseFails, true, kDefaultCaptions, Finding("hsdata.mdb: ")},
    {"database tampered",
     [](Tree& t) {
         t.afterDatabase = [](Tree& t) {
             std::string bytes = t.read("Data/hsdata.mdb");
             // Changes four bits, the ones set in 0x5A, of one byte 17 places past the middle of
             // the file.
             bytes[bytes.size() / 2 + 17] ^= 0x5A;
             t.write("Data/hsdata.mdb", bytes);
         };
     },
     kDatabaseFails, true, kDefaultCaptions, Finding("hsdata.mdb: ")},
    {"database a FIFO",
     [](Tree& t) { t.afterDatabase = [](Tree& t) { MakeFifo(t, "Data/hsdata.mdb"); }; },
     kDatabaseFails, true, kDefaultCaptions, Finding("hsdata.mdb: not a regular file")},
    {"database a link to /dev/zero",
     [](Tree& t) { t.afterDatabase = [](Tree& t) { LinkToEndlessDevice(t, "Data/hsdata.mdb"); }; },
     kDatabaseFails, true, kDefaultCaptions, Finding("hsdata.mdb: not a regular file")},
    {"database plain, not encrypted", [](Tree& t) { t.databasePassword = ""; }, kDatabaseFails,
     true, kDefaultCaptions, Finding("hsdata.mdb: ")},
    {"database under another password", [](Tree& t) { t.databasePassword = "not-the-setting"; },
     kDatabaseFails, true, kDefaultCaptions, Finding("hsdata.mdb: ")},
    // Tables and columns.
    {"table HeroData missing",
     [](Tree& t) { t.tables.erase(t.tables.begin()); },
     {kStartupBox, kFirstSelectionBox},
     true,
     kDefaultCaptions,
     Finding("HeroData: ")},
    {"table ItemData missing", [](Tree& t) { t.tables.pop_back(); },
     Then({kStartupBox}, Times(kShopPlaces, kShopBox)), true, kDefaultCaptions,
     Finding("ItemData: ")},
    {"HeroData a view that yields rows for ever",
     [](Tree& t) {
         t.afterDatabase = [](Tree& t) {
             // Moves the real table aside and puts in its place a view whose unbounded recursive
             // counter repeats H2's rows for ever; the expected finding says views are refused.
             Alter(t,
                   "ALTER TABLE HeroData RENAME TO H2;"
                   "CREATE VIEW HeroData AS WITH RECURSIVE c(x) AS "
                   "(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT H2.* FROM c, H2");
         };
     },
     {kStartupBox, kFirstSelectionBox},
     true,
     kDefaultCaptions,
     Finding("HeroData: cannot be read: 表 HeroData 是视图")},
    {"ItemData of a hundred thousand rows",
     [](Tree& t) {
         t.afterDatabase = [](Tree& t) {
             // I2 holds a copy of the rows; the recursive counter joined with I2 inserts copies
             // until LIMIT 100001, and the expected finding is the 64 MB limit.
             Alter(t,
                   "CREATE TABLE I2 AS SELECT * FROM ItemData;"
                   "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                   "LIMIT 100001) INSERT INTO ItemData SELECT I2.* FROM c, I2 LIMIT 100001");
         };
     },
     Then({kStartupBox}, Times(kShopPlaces, kShopBox)), true, kDefaultCaptions,
     Finding("ItemData: cannot be read: 表 ItemData 的数据超过 64 MB 的上限")},
    {"hero column missing",
     [](Tree& t) { t.dropColumn(kHeroTable, "HeroStory"); },
     {kModelBox, kModelBox},
     true,
     kDefaultCaptions,
     Finding("HeroData: column HeroStory missing")},
    {"item column missing", [](Tree& t) { t.dropColumn(kItemTable, "ItemBuilt"); },
     Times(kShopPlaces, kShopBox), true, kDefaultCaptions,
     Finding("ItemData: column ItemBuilt missing")},
    // A Null in each kind of column.
    {"Null in a hero text",
     [](Tree& t) { t.setCell(kHeroTable, t.drawn.hero, "Skill4Level3", Variant()); },
     {kModelBox, kModelBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) { return "HeroData " + std::to_string(d.hero) + " Skill4Level3: Null"; }},
    {"Null in a hero integer",
     [](Tree& t) { t.setCell(kHeroTable, t.drawn.hero, "initialHP", Variant()); },
     {kModelBox, kModelBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) { return "HeroData " + std::to_string(d.hero) + " initialHP: Null"; }},
    {"Null in a hero real",
     [](Tree& t) { t.setCell(kHeroTable, t.drawn.hero, "StrengthGrow", Variant()); },
     {kModelBox, kModelBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) { return "HeroData " + std::to_string(d.hero) + " StrengthGrow: Null"; }},
    // A binary (BLOB) cell fails only when its cell is read: elsewhere in the
    // table it stops nothing, in the shown hero it fails the load like a Null.
    {"binary cell in a hero not shown",
     [](Tree& t) { t.setCell(kHeroTable, OtherHero(t.drawn), "initialHP", Variant::binary("12")); },
     {},
     false,
     kDefaultCaptions,
     [](const Drawn& d) {
         // Names the other hero, not the drawn one: check-data reports this cell even though the
         // window goes on without a box.
         return "HeroData " + std::to_string(OtherHero(d)) + " initialHP: binary value";
     }},
    {"binary cell in the shown hero",
     [](Tree& t) { t.setCell(kHeroTable, t.drawn.hero, "initialHP", Variant::binary("12")); },
     {kModelBox, kModelBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) {
         return "HeroData " + std::to_string(d.hero) + " initialHP: binary value";
     }},
    // A real in a text column reads as its general-format text.
    {"real in a hero text",
     [](Tree& t) { t.setCell(kHeroTable, t.drawn.hero, "HeroTitleCN", Variant::real(1.0 / 3)); },
     {},
     false,
     {{"stxtName2", "0.333333333333333"}},
     {}},
    {"large real in a hero text",
     [](Tree& t) { t.setCell(kHeroTable, t.drawn.hero, "HeroTitleCN", Variant::real(1e20)); },
     {},
     false,
     {{"stxtName2", "1E20"}},
     {}},
    // The item sums: the guarded reads end the program with the model's
    // message, the unguarded ones reach the standard error report and the
    // program goes on.
    {"Null in a guarded item integer sum",
     [](Tree& t) { t.setCell(kItemTable, t.drawn.item, "ItemStrengthAdd", Variant()); },
     {kModelBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) { return "ItemData " + std::to_string(d.item) + " ItemStrengthAdd: Null"; },
     Action::BuyFirstItem},
    {"Null in an unguarded item integer sum",
     [](Tree& t) { t.setCell(kItemTable, t.drawn.item, "ItemHPAdd", Variant()); },
     {kErrorReport},
     false,
     kDefaultCaptions,
     [](const Drawn& d) { return "ItemData " + std::to_string(d.item) + " ItemHPAdd: Null"; },
     Action::BuyFirstItem},
    {"Null in a guarded item real sum",
     [](Tree& t) { t.setCell(kItemTable, t.drawn.item, "ItemArmorAdd", Variant()); },
     {kModelBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) { return "ItemData " + std::to_string(d.item) + " ItemArmorAdd: Null"; },
     Action::BuyFirstItem},
    {"Null in an unguarded item real sum",
     [](Tree& t) { t.setCell(kItemTable, t.drawn.item, "ItemHPRegainA", Variant()); },
     {kErrorReport},
     false,
     kDefaultCaptions,
     [](const Drawn& d) { return "ItemData " + std::to_string(d.item) + " ItemHPRegainA: Null"; },
     Action::BuyFirstItem},
    {"Null in an item text piece",
     [](Tree& t) { t.setCell(kItemTable, t.drawn.item, "ItemFunction", Variant()); },
     {kShopBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) { return "ItemData " + std::to_string(d.item) + " ItemFunction: Null"; }},
    {"1.4 million characters in an item number",
     [](Tree& t) {
         // 1 400 000 sevens and an x make text that does not convert to a number.
         t.setCell(kItemTable, t.drawn.item, "ItemHPAdd",
                   Variant::text(std::string(1'400'000, '7') + "x"));
     },
     {kErrorReport},
     false,
     kDefaultCaptions,
     [](const Drawn& d) {
         // The finding quotes only the first 200 sevens and an ellipsis, which keeps the line
         // under kLongestMessage.
         return "ItemData " + std::to_string(d.item) + " ItemHPAdd: '" + std::string(200, '7') +
                "…' does not convert";
     },
     Action::BuyFirstItem},
    {"Null in a hero name, a text piece of the tavern grid",
     [](Tree& t) { t.setCell(kHeroTable, t.drawn.hero, "HeroName", Variant()); },
     {kFirstSelectionBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) { return "HeroData " + std::to_string(d.hero) + " HeroName: Null"; }},
    // Values that convert but that the model cannot use: the program goes on,
    // the checker names each.
    {"HeroQuality outside 1 to 3",
     [](Tree& t) { t.setCell(kHeroTable, t.drawn.hero, "HeroQuality", Variant::integer(4)); },
     {},
     false,
     kDefaultCaptions,
     [](const Drawn& d) {
         return "HeroData " + std::to_string(d.hero) + " HeroQuality: 4 is not 1, 2 or 3";
     }},
    {"negative item price",
     [](Tree& t) { t.setCell(kItemTable, t.drawn.item, "ItemPrice", Variant::integer(-5)); },
     {},
     false,
     kDefaultCaptions,
     [](const Drawn& d) {
         return "ItemData " + std::to_string(d.item) + " ItemPrice: -5 is negative";
     }},
    {"infinite growth",
     [](Tree& t) {
         t.setCell(kHeroTable, t.drawn.hero, "AgilityGrow",
                   Variant::real(std::numeric_limits<double>::infinity()));
     },
     {},
     false,
     kDefaultCaptions,
     [](const Drawn& d) {
         // An infinite real is printed as INF in the finding.
         return "HeroData " + std::to_string(d.hero) + " AgilityGrow: INF is not a finite number";
     }},
    {"growth that overflows at level 25",
     [](Tree& t) { t.setCell(kHeroTable, t.drawn.hero, "StrengthGrow", Variant::real(1e8)); },
     {},
     false,
     kDefaultCaptions,
     [](const Drawn& d) {
         // 1e8 is printed as 100000000, and the finding names level 25 as the level that
         // overflows.
         return "HeroData " + std::to_string(d.hero) +
                " StrengthGrow: 100000000 per level overflows at level 25";
     }},
    // Pictures, each kind missing and corrupt. A portrait fails in the tavern's
    // grid during the first selection, which names its folder as a click on
    // the hero does, not the database.
    {"hero portrait missing", [](Tree& t) { t.remove(HeroPicture(t.drawn, "1.jpg")); },
     HeroPictureBoxes(), true, kDefaultCaptions,
     [](const Drawn& d) { return "Image/Hero/" + std::to_string(d.hero) + "/1.jpg: missing"; }},
    {"hero portrait corrupt", [](Tree& t) { t.write(HeroPicture(t.drawn, "1.jpg"), Garbage()); },
     HeroPictureBoxes(), true, kDefaultCaptions,
     [](const Drawn& d) {
         return "Image/Hero/" + std::to_string(d.hero) + "/1.jpg: cannot be decoded";
     }},
    {"hero portrait a FIFO", [](Tree& t) { MakeFifo(t, HeroPicture(t.drawn, "1.jpg")); },
     HeroPictureBoxes(), true, kDefaultCaptions,
     [](const Drawn& d) {
         return "Image/Hero/" + std::to_string(d.hero) + "/1.jpg: not a regular file";
     }},
    {"hero portrait declaring 5500×5500",
     [](Tree& t) { t.write(HeroPicture(t.drawn, "1.jpg"), JpegDeclaring(5500)); },
     HeroPictureBoxes(), true, kDefaultCaptions,
     [](const Drawn& d) {
         // The size JpegDeclaring(5500) wrote into the header, against a limit of 4096 per side.
         return "Image/Hero/" + std::to_string(d.hero) +
                "/1.jpg: declares 5500×5500, beyond 4096×4096";
     }},
    {"portrait of another hero of the tavern missing",
     [](Tree& t) {
         // Only a neighbour's portrait goes, so the drawn hero's own folder is whole; the box
         // names the neighbour's number, computed from kDrawn as the tree's was.
         t.remove("Data/Image/Hero/" + std::to_string(TavernNeighbour(t.drawn)) + "/1.jpg");
     },
     {HeroPictureBox(TavernNeighbour(kDrawn))},
     true,
     kDefaultCaptions,
     [](const Drawn& d) {
         return "Image/Hero/" + std::to_string(TavernNeighbour(d)) + "/1.jpg: missing";
     }},
    {"skill icon missing", [](Tree& t) { t.remove(HeroPicture(t.drawn, "5.jpg")); },
     HeroPictureBoxes(), true, kDefaultCaptions,
     [](const Drawn& d) { return "Image/Hero/" + std::to_string(d.hero) + "/5.jpg: missing"; }},
    {"skill icon corrupt", [](Tree& t) { t.write(HeroPicture(t.drawn, "5.jpg"), Garbage()); },
     HeroPictureBoxes(), true, kDefaultCaptions,
     [](const Drawn& d) {
         return "Image/Hero/" + std::to_string(d.hero) + "/5.jpg: cannot be decoded";
     }},
    {"full figure missing", [](Tree& t) { t.remove(HeroPicture(t.drawn, "character.gif")); },
     HeroPictureBoxes(), true, kDefaultCaptions,
     [](const Drawn& d) {
         return "Image/Hero/" + std::to_string(d.hero) + "/character.gif: missing";
     }},
    {"full figure corrupt",
     [](Tree& t) { t.write(HeroPicture(t.drawn, "character.gif"), Garbage()); }, HeroPictureBoxes(),
     true, kDefaultCaptions,
     [](const Drawn& d) {
         return "Image/Hero/" + std::to_string(d.hero) + "/character.gif: cannot be decoded";
     }},
    {"attribute icon missing",
     [](Tree& t) { t.remove("Data/Image/Other/" + std::to_string(t.drawn.quality) + ".jpg"); },
     {kAttributeIconBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) { return "Image/Other/" + std::to_string(d.quality) + ".jpg: missing"; }},
    {"attribute icon corrupt",
     [](Tree& t) {
         t.write("Data/Image/Other/" + std::to_string(t.drawn.quality) + ".jpg", Garbage());
     },
     {kAttributeIconBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) {
         return "Image/Other/" + std::to_string(d.quality) + ".jpg: cannot be decoded";
     }},
    {"damage icon missing",
     [](Tree& t) { t.remove("Data/Image/Other/5.jpg"); },
     {},
     false,
     {{"status0", kPictureNotice}, {"Form1", kDefaultTitle}},
     Finding("Image/Other/5.jpg: missing")},
    {"author picture corrupt",
     [](Tree& t) { t.write("Data/Image/Other/my.jpg", Garbage()); },
     {},
     false,
     {{"status0", kPictureNotice}, {"Form1", kDefaultTitle}},
     Finding("Image/Other/my.jpg: cannot be decoded")},
    {"item picture missing",
     [](Tree& t) { t.remove("Data/Image/Item/" + std::to_string(t.drawn.item) + ".jpg"); },
     {kShopBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) { return "Image/Item/" + std::to_string(d.item) + ".jpg: missing"; }},
    {"item picture corrupt",
     [](Tree& t) {
         t.write("Data/Image/Item/" + std::to_string(t.drawn.item) + ".jpg", Garbage());
     },
     {kShopBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) {
         return "Image/Item/" + std::to_string(d.item) + ".jpg: cannot be decoded";
     }},
    {"item picture of 17 MB",
     [](Tree& t) {
         // Sparse, so the 17 MB is never written.
         MakeSparse(t, "Data/Image/Item/" + std::to_string(t.drawn.item) + ".jpg", 17 * kMiB);
     },
     {kShopBox},
     true,
     kDefaultCaptions,
     [](const Drawn& d) {
         return "Image/Item/" + std::to_string(d.item) + ".jpg: larger than the 16 MB limit";
     }},
    // The skill-list texts of hero 15, read when its third icon is clicked.
    {"skill text intact",
     [](Tree&) {},
     {},
     false,
     {{"skill list", "合成技能3\r\n说明"}},
     {},
     Action::ShowThirdSkillText},
    {"skill text missing",
     [](Tree& t) { t.remove("Data/Image/Hero/15/3.txt"); },
     {},
     false,
     {{"skill list", "文件未找到  - -！"}},
     Finding("Image/Hero/15/3.txt: missing"),
     Action::ShowThirdSkillText},
    // Bytes that are not GBK read as replacement characters in place, as any
    // text of the system code page; the file is shown, never "not found".
    {"skill text with bytes that are not GBK",
     [](Tree& t) {
         // \x81 opens a two-byte GBK character but \x20 cannot follow it; the expected text shows
         // one replacement character, then the space kept.
         t.write("Data/Image/Hero/15/3.txt",
                 Gbk::encode("合成技能3\r\n说").value() + "\x81\x20" + Gbk::encode("明").value());
     },
     {},
     false,
     {{"skill list", "合成技能3\r\n说\uFFFD 明"}},
     Finding("Image/Hero/15/3.txt: not valid GBK"),
     Action::ShowThirdSkillText},
    {"skill text ending in a cut-off character",
     [](Tree& t) {
         // \xBA is a GBK lead byte with nothing after it, so the text ends in one replacement
         // character.
         t.write("Data/Image/Hero/15/3.txt", Gbk::encode("合成技能3\r\n说明").value() + "\xBA");
     },
     {},
     false,
     {{"skill list", "合成技能3\r\n说明\uFFFD"}},
     Finding("Image/Hero/15/3.txt: not valid GBK"),
     Action::ShowThirdSkillText},
    {"skill text in UTF-16",
     [](Tree& t) {
         // A UTF-16 byte-order mark and two characters, read as GBK rather than UTF-16; the
         // expected caption is that GBK reading, and the checker calls the file invalid.
         t.write("Data/Image/Hero/15/3.txt", std::string("\xFF\xFE\x08\x54\x10\x62", 6));
     },
     {},
     false,
     {{"skill list",
       "\uF8F5\uFFFD\x08T\x10"
       "b"}},
     Finding("Image/Hero/15/3.txt: not valid GBK"),
     Action::ShowThirdSkillText},
    {"skill text a link to /dev/zero",
     [](Tree& t) { LinkToEndlessDevice(t, "Data/Image/Hero/15/3.txt"); },
     {},
     false,
     {{"skill list", "文件未找到  - -！"}},
     Finding("Image/Hero/15/3.txt: not a regular file"),
     Action::ShowThirdSkillText},
    {"skill text of 2 MB",
     [](Tree& t) { MakeSparse(t, "Data/Image/Hero/15/3.txt", 2 * kMiB); },
     {},
     false,
     {{"skill list", "文件未找到  - -！"}},
     Finding("Image/Hero/15/3.txt: larger than the 1 MB limit"),
     Action::ShowThirdSkillText},
    // The export directory beside the program: a link planted under the
    // hero's file name is replaced, never written through.
    {"export file a planted link",
     [](Tree& t) {
         // Gives the drawn hero a known name, so the export file's name is known in advance.
         t.setCell(kHeroTable, t.drawn.hero, "HeroName", Variant::text("雪狼"));
         t.write("victim.txt", "keep me");
         std::filesystem::create_directories(t.path("信息保存"));
         // The planted link sits where the export goes and points at victim.txt outside the export
         // folder.
         std::filesystem::create_symlink(t.path("victim.txt"), t.path("信息保存/雪狼.txt"));
     },
     {},
     false,
     {{"bbtnSave", "文件已经保存在-\\信息保存"}},
     {},
     Action::SaveHero,
     [](const Tree& t) {
         // The victim keeps its text, the link has been replaced by a plain file, and that file
         // holds the export, which contains VEXLO.
         EXPECT_EQ(t.read("victim.txt"), "keep me");
         EXPECT_FALSE(std::filesystem::is_symlink(t.path("信息保存/雪狼.txt")));
         EXPECT_NE(t.read("信息保存/雪狼.txt").find("VEXLO"), std::string::npos);
     }},
    // The configuration file: optional, so no content may stop the program.
    {"Config.ini empty",
     [](Tree& t) { t.write("Data/Config.ini", ""); },
     {},
     false,
     kDefaultCaptions,
     {}},
    {"Config.ini value with bytes that are not GBK",
     [](Tree& t) {
         // Title holds the invalid pair \x81\x20 mid-text, and Shop12Name ends in a lone lead byte
         // \xBA; both values still show, each with one replacement character.
         t.write("Data/Config.ini", "[MyConfig]\r\nTitle=" + Gbk::encode("模拟").value() +
                                        "\x81\x20x\r\nShop12Name=" + Gbk::encode("超市").value() +
                                        "\xBA\r\n");
     },
     {},
     false,
     {{"Form1", "模拟\uFFFD x"}, {"bbtnShop12", "超市\uFFFD"}, {"Label2", "Vexlo 6.68c"}},
     {}},
    {"Config.ini binary",
     [](Tree& t) { t.write("Data/Config.ini", Garbage()); },
     {},
     false,
     kDefaultCaptions,
     {}},
    {"Config.ini huge, key at the end",
     [](Tree& t) {
         std::string text = "[MyConfig]\r\n";
         // 50 000 filler lines of about 54 bytes make about 2.7 MB before Title, under the 4 MB
         // limit of the 200 MB row.
         for (int i = 0; i < 50000; ++i)
             text += "Filler" + std::to_string(i) + "=" + std::string(40, 'x') + "\r\n";
         // A line of 8000 y's without '=' lies between the two keys; Shop12Name's 5000 z's come
         // back as 2047 in the caption expected below.
         text += "Title=" + Gbk::encode("大文件").value() + "\r\n" + std::string(8000, 'y') +
                 "\r\nShop12Name=" + std::string(5000, 'z') + "\r\n";
         t.write("Data/Config.ini", text);
     },
     {},
     false,
     {{"Form1", "大文件"}, {"bbtnShop12", std::string(2047, 'z')}, {"Label2", "Vexlo 6.68c"}},
     {}},
    {"Config.ini a link to /dev/zero",
     [](Tree& t) { LinkToEndlessDevice(t, "Data/Config.ini"); },
     {},
     false,
     kDefaultCaptions,
     Finding("Config.ini: not a regular file")},
    {"Config.ini a FIFO",
     [](Tree& t) { MakeFifo(t, "Data/Config.ini"); },
     {},
     false,
     kDefaultCaptions,
     Finding("Config.ini: not a regular file")},
    {"Config.ini of 200 MB",
     [](Tree& t) { MakeSparse(t, "Data/Config.ini", 200 * kMiB); },
     {},
     false,
     kDefaultCaptions,
     Finding("Config.ini: larger than the 4 MB limit")},
    {"Config.ini odd sections",
     [](Tree& t) {
         // Form1 comes from TITLE under [ myconfig ], so section and key names match across case
         // and spaces, and the quotes go while the spaces inside stay. Title before any section,
         // under [Other] or in the unclosed [MyConfig is not taken, nor is the Shop12Name of the
         // later [MyConfig], so bbtnShop12 keeps its default.
         t.write("Data/Config.ini",
                 "Title=before any section\n[Other]\nTitle=other section\n[ myconfig ]\n"
                 "TITLE = '  quoted  "
                 "'\nStatusBar1=\nVexloVersion=\xC4\xA3\n[MyConfig]\nShop12Name=second\n"
                 "[MyConfig\nStatusBar2=x\n");
     },
     {},
     false,
     {{"Form1", "  quoted  "}, {"Label2", "模"}, {"bbtnShop12", "[开心超市]"}, {"status0", ""}},
     {}},
};

// Names the row in test output rather than dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

std::string RunCheckData(const std::string& dataDirectory) {
    const CliRun run = RunVexloCli({"check-data", QString::fromStdString(dataDirectory)});
    // Both streams are joined, so a finding is found whichever of them check-data prints it on.
    return run.out + run.err;
}

std::string CaptionOf(ProgramRun& run, const std::string& control) {
    // "status0" reads the first status panel and "skill list" the skill list's Memo1; any other
    // key is a caption of a control on the main form.
    if (control == "status0") return run.form().statusText(0);
    if (control == "skill list") return CaptionOf(run.skillList().control("Memo1"));
    return run.form().caption(control);
}

void Click(ControlRegistry& controls, const std::string& name) {
    // Looks the control up by name in the given registry and fires a click on it.
    controls.fire(controls.get(name), ControlEvent::Click);
}

void Act(ProgramRun& run, Action action) {
    // A row whose start-up already ended the program takes no action, as the user could not act
    // either.
    if (run.platform().terminateRequested())
        return;  // the program is ending; the user can do nothing more
    switch (action) {
        case Action::None:
            break;
        case Action::BuyFirstItem:
            Click(run.form().controls(), "imgItemFace1");
            break;
        case Action::SaveHero:
            Click(run.form().controls(), "bbtnSave");
            break;
        // Opens tavern 2, picks its third hero, 15 = (2-1)*12+3, and invokes it; then clicks each
        // picture in the skill list tagged 3, which reads Data/Image/Hero/15/3.txt.
        case Action::ShowThirdSkillText:  // hero 15 is place 3 of tavern 2
            Click(run.form().controls(), "bbtnPub2");
            Click(run.form().controls(), "imgHeroFace3");
            Click(run.form().controls(), "bbtnInvoke");
            for (const Control& icon : run.skillList().controls().all())
                if (icon.kind == ControlKind::Picture && icon.tag == 3)
                    Click(run.skillList().controls(), icon.name);
            break;
    }
}

// Runs each test once per entry of kRows.
class BrokenDataMatrix : public ::testing::TestWithParam<Row> {};

TEST_P(BrokenDataMatrix, ShowsItsMessagesAndEndsAsItMust) {
    const Row& row = GetParam();
    Tree tree(kDrawn);
    // Each test builds a fresh tree; spoil must come before writeDatabase, because table, password
    // and afterDatabase changes only take effect there.
    row.spoil(tree);
    tree.writeDatabase();

    // Started on kSeed, the seed kDrawn came from, so the program shows the hero and item the row
    // spoiled.
    ProgramRun run(kSeed);
    Act(run, row.action);

    const auto& shown = run.platform().messages();
    // On a count mismatch, every shown box is listed, kind then text, so the failure shows what
    // appeared.
    ASSERT_EQ(shown.size(), row.boxes.size()) << [&] {
        std::string all;
        for (const auto& box : shown) all += box.kind + ": " + box.text + "\n";
        return all;
    }();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i + 1));
        EXPECT_EQ(shown[i].kind, row.boxes[i].kind);
        // An empty expected text is the error report's, whose wording depends on the failure, so
        // only non-emptiness is checked.
        if (!row.boxes[i].text.empty())
            EXPECT_EQ(shown[i].text, row.boxes[i].text);
        else
            EXPECT_FALSE(shown[i].text.empty());  // the report names the failure
        // Every box must carry this title, whatever title Config.ini gives the window.
        EXPECT_EQ(shown[i].title, "VEXLO模拟器");
        EXPECT_LT(shown[i].text.size(), kLongestMessage);  // values are quoted in part
    }
    // Checked both ways: a row that must go on fails when the program asks to end, and the other
    // way round.
    EXPECT_EQ(run.platform().terminateRequested(), row.terminates);
    for (const auto& [control, caption] : row.captions)
        EXPECT_EQ(CaptionOf(run, control), caption) << control;
    if (row.afterwards) row.afterwards(tree);
    // A window that goes on must show a whole hero: its level and statistics.
    if (!row.terminates) {
        EXPECT_EQ(run.form().caption("stxtLvl"), "1");
        EXPECT_FALSE(run.form().caption("stxtHPX").empty());
    }
}

TEST_P(BrokenDataMatrix, CheckDataNamesTheFault) {
    const Row& row = GetParam();
    // The same spoiled tree as the window test, built anew.
    Tree tree(kDrawn);
    row.spoil(tree);
    tree.writeDatabase();

    const std::string output = RunCheckData(tree.dataDirectory());
    // Each line of the report, measured in UTF-8 bytes, must stay below kLongestMessage; the 1.4
    // million character row tests this.
    for (const QString& line : QString::fromStdString(output).split(QLatin1Char('\n')))
        EXPECT_LT(static_cast<std::size_t>(line.toUtf8().size()), kLongestMessage);
    // A row with no finding expects the report to call the data clean; otherwise the finding,
    // computed for kDrawn, must appear somewhere in the output.
    if (!row.finding)
        EXPECT_NE(output.find(" is clean"), std::string::npos) << output;
    else
        EXPECT_NE(output.find(row.finding(kDrawn)), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(OneFaultPerRow, BrokenDataMatrix, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
