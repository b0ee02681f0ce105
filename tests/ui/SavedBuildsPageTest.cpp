// 配装: saving, loading, renaming, deleting, exporting and importing builds
// against the real main window, the list kept in its file across runs.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QUndoStack>

#include "model/BuildChanges.h"
#include "tests/support/BuildOf.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/ui/HandlerWorld.h"
#include "tests/ui/WindowRecord.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/SavedBuildsPage.h"

namespace {

// Fixture giving each test a fresh temporary folder for the builds list; pages are built on the
// window's build tools, so loads go through the same undo history the window uses.
class SavedBuildsPageTest : public HandlerTest {
protected:
    // Path of the list file in the temporary folder; pages are opened on it before the file
    // exists.
    QString file() const { return QString::fromStdString(folder.file("builds.json")); }
    std::unique_ptr<SavedBuildsPage> openPage() {
        return std::make_unique<SavedBuildsPage>(driver->buildTools(), file());
    }
    // Selects a row and, when a name is given, types it into the name box; an empty name is still
    // typed, which clears the box.
    static void select(SavedBuildsPage& page, int row, const char* name = nullptr) {
        page.select(row);
        if (name != nullptr) page.nameInput().setText(QString::fromUtf8(name));
    }
    static std::vector<std::string> names(const SavedBuildsPage& page) {
        std::vector<std::string> all;
        for (const SavedBuild& saved : page.builds()) all.push_back(saved.name);
        return all;
    }
    // The build tools' undo stack, used to count and name the steps a load adds.
    QUndoStack& history() { return driver->buildTools().history().stack(); }

    TemporaryDirectory folder;
};

TEST_F(SavedBuildsPageTest, SavedBuildsLoadThroughTheWindowAsOneStep) {
    start(1);
    click("bbtnPub2");
    click("imgHeroFace5");
    click("bbtnShop7");
    click("imgItemFace5");
    const Build first = CurrentBuild();
    const auto atFirst = RecordWindow(driver->form1());
    auto page = openPage();
    page->nameInput().setText("早期");
    page->saveCurrent();
    clickTimes("bbtnHeroLvl2", 5);
    type("editExtraStre", "9");
    page->nameInput().setText("后期");
    page->saveCurrent();
    const Build second = CurrentBuild();
    // Destroying the first page before opening the next leaves the file as the only thing the two
    // share.
    page.reset();

    page = openPage();  // a new page reads the file
    EXPECT_EQ(names(*page), (std::vector<std::string>{"早期", "后期"}));
    EXPECT_EQ(page->builds()[1].build, second);

    select(*page, 0);
    // The load must add exactly one undo step, named with the build's name, however many clicks it
    // replays.
    const int steps = history().count();
    page->loadSelected();
    EXPECT_EQ(CurrentBuild(), first);
    EXPECT_EQ(history().count(), steps + 1);
    EXPECT_EQ(history().text(steps).toStdString(), "载入配装 早期");
    // Loading is clicking: the window is as the clicks left it.
    EXPECT_EQ(RecordDifferences(atFirst, RecordWindow(driver->form1())), "");
    EXPECT_TRUE(messages().empty());
}

TEST_F(SavedBuildsPageTest, SavedBuildsSurviveARestart) {
    // Points the user data folder at the temporary folder so the window's own page keeps its list
    // there; the old value is put back at the end.
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder.path()));
    start(1);
    // Opens the analysis window with F2 when it is closed and returns its saved-builds page; it is
    // looked up anew on each call because restart replaces the window, and it throws if no such
    // page exists.
    const auto page = [&]() -> SavedBuildsPage& {
        if (!driver->analysis().isOpen()) driver->step("key:F2");
        for (AnalysisPage* p : driver->analysis().window()->pages())
            if (auto* saved = dynamic_cast<SavedBuildsPage*>(p)) return *saved;
        throw std::logic_error("no 配装 page");
    };
    click("bbtnPub3");
    click("imgHeroFace2");
    page().nameInput().setText("三号酒馆");
    page().saveCurrent();
    const Build saved = CurrentBuild();

    // The second run must find the build saved in the first through the file alone.
    restart(2);
    EXPECT_EQ(names(page()), std::vector<std::string>{"三号酒馆"});
    EXPECT_EQ(page().builds()[0].build, saved);
    qputenv("XDG_DATA_HOME", oldDataHome);
}

TEST_F(SavedBuildsPageTest, RenameDeleteExportAndImport) {
    start(1);
    auto page = openPage();
    for (const char* name : {"一", "二", "三"}) {
        page->nameInput().setText(QString::fromUtf8(name));
        page->saveCurrent();
    }
    // Renames the middle build, then deletes the first, so the list written out and exported is 双
    // then 三.
    select(*page, 1, "双");
    page->renameSelected();
    select(*page, 0);
    page->deleteSelected();
    const QString exported = QString::fromStdString(folder.file("export/list.json"));
    page->exportTo(exported);
    page.reset();

    page = openPage();
    EXPECT_EQ(names(*page), (std::vector<std::string>{"双", "三"}));
    // Into another list, twice: what the list holds already is not added again.
    SavedBuildsPage other(driver->buildTools(), QString::fromStdString(folder.file("other.json")));
    other.importFrom(exported);
    other.importFrom(exported);
    EXPECT_EQ(names(other), (std::vector<std::string>{"双", "三"}));
    // The imported builds must also reach other.json, not only the page's list in memory.
    EXPECT_EQ(SavedBuildsFile::Read(QString::fromStdString(folder.file("other.json"))),
              other.builds())
        << "an import is kept";
    // Importing a path that does not exist shows one message and leaves the two builds as they
    // were.
    page->importFrom(file() + ".missing");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text.rfind("无法导入配装列表\r", 0), 0u) << messages()[0].text;
    EXPECT_EQ(page->builds().size(), 2u);
}

// Two pages on one file stand for two copies of the program: each change
// is made to the file as the other left it.
TEST_F(SavedBuildsPageTest, TwoCopiesOfTheProgramKeepEachOthersBuilds) {
    start(1);
    auto first = openPage();
    auto second = openPage();
    // Row -1 selects nothing, so the save adds a new build under the typed name.
    select(*first, -1, "甲");
    first->saveCurrent();
    select(*second, -1, "乙");
    second->saveCurrent();
    // The second page's list holds 甲 too: it read the file the first page had just written before
    // adding its own.
    EXPECT_EQ(names(*second), (std::vector<std::string>{"甲", "乙"}));

    select(*first, 0);
    first->deleteSelected();
    EXPECT_EQ(names(*first), std::vector<std::string>{"乙"});
    // An unnamed save numbers past what the other copy saved.
    select(*second, 1, "");
    second->saveCurrent();
    // A fresh page reads back what reached the file: 乙 and the unnamed build, without the 甲 the
    // first copy deleted.
    EXPECT_EQ(names(*openPage()), (std::vector<std::string>{"乙", "配装 2"}));
    EXPECT_TRUE(messages().empty());
}

// Something that is not a file stands in the list's place for a while: the
// save is refused at once, kept on the page, and written with the next one.
TEST_F(SavedBuildsPageTest, ASaveNotWrittenIsWrittenWithTheNext) {
    start(1);
    auto page = openPage();
    // A named pipe now sits where the list file goes, so the save cannot read the file; mode 0600
    // lets only the owner use it.
    ASSERT_EQ(mkfifo(file().toLocal8Bit().constData(), 0600), 0);
    select(*page, -1, "甲");
    page->saveCurrent();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text,
              "配装列表无法保存\r无法读取 " + file().toStdString() + "：不是普通文件");
    // The refused build still stays in the page's list, which is what the next save writes.
    EXPECT_EQ(names(*page), std::vector<std::string>{"甲"});

    // With the pipe gone, the next save writes both 甲 and 乙 and adds no second message.
    ASSERT_TRUE(QFile::remove(file()));
    select(*page, 0, "乙");
    page->saveCurrent();
    EXPECT_EQ(names(*openPage()), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(SavedBuildsPageTest, ACorruptFileIsKeptAsideAndReported) {
    start(1);
    // Cut off in the middle of the array, so the file is not valid JSON.
    const QByteArray corrupt = "{\"format\": 1, \"builds\": [ oops";
    {
        QFile writing(file());
        ASSERT_TRUE(writing.open(QIODevice::WriteOnly));
        writing.write(corrupt);
    }
    auto page = openPage();
    EXPECT_TRUE(page->builds().empty());
    ASSERT_EQ(messages().size(), 1u);
    const std::string& text = messages()[0].text;
    EXPECT_EQ(text.rfind("配装列表文件无法读取：不是 JSON 文件", 0), 0u) << text;
    // The message names the copy kept aside: its path starts with the list file's path plus this
    // suffix and runs to the next carriage return, which the substring below cuts out.
    const std::string aside = file().toStdString() + ".unreadable-";
    const std::size_t at = text.find(aside);
    ASSERT_NE(at, std::string::npos) << text;
    QFile kept(QString::fromStdString(text.substr(at, text.find('\r', at) - at)));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << text;
    // The kept copy must hold the corrupt bytes unchanged.
    EXPECT_EQ(kept.readAll(), corrupt);

    page->saveCurrent();  // a fresh list from here on
    // After the unreadable file is set aside the save starts from an empty list, so a reopened
    // page finds only the one new build.
    EXPECT_EQ(openPage()->builds().size(), 1u);
}

TEST_F(SavedBuildsPageTest, AListThatCannotBeWrittenIsSaidSoAndKeptForTheRun) {
    start(1);
    const QString blocker = QString::fromStdString(folder.file("taken"));
    {
        QFile writing(blocker);
        ASSERT_TRUE(writing.open(QIODevice::WriteOnly));  // a file where the folder should be
    }
    // The list path asks for a folder named taken, which is a plain file, so writing the list
    // fails.
    SavedBuildsPage page(driver->buildTools(), blocker + "/builds.json");
    page.nameInput().setText("无处保存");
    page.saveCurrent();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text.rfind("配装列表无法保存\r", 0), 0u) << messages()[0].text;
    // The build stays in the page's list for the rest of the run though it was never written.
    EXPECT_EQ(names(page), std::vector<std::string>{"无处保存"});
}

TEST_F(SavedBuildsPageTest, ABuildThisDataDoesNotOfferIsRefusedAndNothingChanges) {
    // Hero 30 is marked unavailable before start, while the build written straight into the file
    // below still names hero 30.
    heroes[30]["Available"] = Variant::integer(0);
    start(1);
    SavedBuildsFile::Write(file(), {{"旧数据", BuildOf(30, 5)}});
    auto page = openPage();
    const auto before = RecordWindow(driver->form1());
    select(*page, 0);
    page->loadSelected();
    ASSERT_EQ(messages().size(), 1u);
    // A refused load shows one message, leaves the window as it was and adds no undo step.
    EXPECT_EQ(messages()[0].text, "本数据没有配装“旧数据”中的英雄（编号 30）\r配装未作任何改动");
    EXPECT_EQ(RecordDifferences(before, RecordWindow(driver->form1())), "");
    EXPECT_EQ(history().count(), 0);
}

}  // namespace
