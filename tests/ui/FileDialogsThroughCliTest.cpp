// The files of the analysis window through vexlo-cli ui, its file dialogs
// answered by file: steps: the saved builds' list exported and imported, the
// growth plot saved; a dialog nobody answers ends the run; whatever stands
// in builds.json's place (a FIFO, a device, 100 MB, a full disk) ends the
// run at once with a message and loses no build, as does a save while
// another copy holds the list; and the run's own dump and pictures on a full
// disk keep the old files.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <filesystem>
#include <functional>
#include <iterator>

#include "model/files/SavedBuildsFile.h"
#include "tests/support/BuildOf.h"
#include "tests/support/CliRunner.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/InPlaceOfAFile.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// F2, then the 配装 tab to the front (the fifth).
const QStringList kToSavedBuilds = {"key:F2", "key:Ctrl+Tab", "key:Ctrl+Tab", "key:Ctrl+Tab",
                                    "key:Ctrl+Tab"};

class FileDialogsThroughCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_app = new TemporaryDirectory;
        s_built = RunVexloCli({"build-data", "--out", appDir() + "/Data"});
    }
    static void TearDownTestSuite() {
        delete s_app;
        s_app = nullptr;
    }
    void SetUp() override { ASSERT_EQ(s_built.exitCode, 0) << s_built.err; }

    static QString appDir() { return QString::fromStdString(s_app->path()); }
    QString file(const char* name) const { return QString::fromStdString(m_work.file(name)); }
    // builds.json in the user's data directory of the runs.
    QString savedBuilds() const {
        return QString::fromStdString(m_dataHome.path()) + "/vexlo-cli/builds.json";
    }

    // A run of the ui command with the arguments after its usual ones;
    // `inChild` runs in its process first.
    CliRun runUi(const QStringList& args, const std::function<void()>& inChild = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", QString::fromStdString(m_dataHome.path()));
        return RunVexloCli(QStringList{"ui", "--app-dir", appDir(), "--seed", "3"} + args,
                           environment, inChild);
    }
    // One run with the steps, its state dumped.
    CliRun run(const QStringList& steps, const std::function<void()>& inChild = {}) {
        return runUi(QStringList{"--dump", file("dump.json")} + steps, inChild);
    }
    QJsonArray messages() const {
        QFile dump(file("dump.json"));
        EXPECT_TRUE(dump.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(dump.readAll()).object().value("messages").toArray();
    }

    inline static TemporaryDirectory* s_app = nullptr;
    inline static CliRun s_built;
    TemporaryDirectory m_dataHome;
    TemporaryDirectory m_work;
};

TEST_F(FileDialogsThroughCli, AListExportedInOneRunIsImportedInAnother) {
    const QString exported = file("导出.json");
    const CliRun saving = run(
        kToSavedBuilds + QStringList{"click:保存当前配装", "file:" + exported, "click:导出列表…"});
    ASSERT_EQ(saving.exitCode, 0) << saving.err;
    const std::vector<SavedBuild> saved = SavedBuildsFile::Read(savedBuilds());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(SavedBuildsFile::Read(exported), saved);

    ASSERT_TRUE(QFile::remove(savedBuilds()));
    const CliRun importing =
        run(kToSavedBuilds + QStringList{"file:" + exported, "click:导入列表…"});
    ASSERT_EQ(importing.exitCode, 0) << importing.err;
    EXPECT_EQ(SavedBuildsFile::Read(savedBuilds()), saved);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FileDialogsThroughCli, ThePlotIsSavedWhereTheDialogSaysOrNotAtAll) {
    const QString png = file("成长.png");
    const CliRun cancelled = run({"key:F2", "file:", "click:保存图像…"});
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.err;
    EXPECT_FALSE(QFile::exists(png));

    const CliRun saved = run({"key:F2", "file:" + png, "click:保存图像…"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    QFile picture(png);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_TRUE(picture.read(8).startsWith("\x89PNG"));
}

TEST_F(FileDialogsThroughCli, ADialogNobodyAnswersEndsTheRun) {
    const CliRun unanswered = run({"key:F2", "click:保存图像…", "key:Esc"});
    EXPECT_EQ(unanswered.exitCode, 2);
    const std::string line =
        "vexlo-cli ui: click:保存图像… opened the file dialog 保存成长曲线 with no file:PATH step "
        "before it to answer it\n";
    EXPECT_TRUE(unanswered.err.ends_with(line)) << unanswered.err;
}

// What stands in builds.json's place is moved aside at once, with the reason.
TEST_F(FileDialogsThroughCli, AnythingButAFileUnderTheListsNameIsSetAsideAtOnce) {
    for (const InPlaceOfAFile& row : ThingsInPlaceOfAFile()) {
        SCOPED_TRACE(row.shows);
        std::filesystem::remove_all(savedBuilds().toStdString());
        std::filesystem::create_directories(
            std::filesystem::path(savedBuilds().toStdString()).parent_path());
        row.make(savedBuilds().toStdString());

        const CliRun opened = run(kToSavedBuilds);

        ASSERT_EQ(opened.exitCode, 0) << opened.err;
        ASSERT_EQ(messages().size(), 1);
        const std::string text = messages()[0].toObject().value("text").toString().toStdString();
        EXPECT_EQ(text.rfind("配装列表文件无法读取：无法读取 " + savedBuilds().toStdString() +
                                 "：" + row.reason + "\r原文件已改名保存为\r",
                             0),
                  0u)
            << text;
    }
}

// A file-size limit stands for a full disk: the list of 4 000 builds no
// longer fits (the run's dump still does), so the save fails, is said so,
// and the file keeps every build.
TEST_F(FileDialogsThroughCli, ASaveOnAFullDiskKeepsTheListAndSaysSo) {
    std::vector<SavedBuild> before;
    for (int n = 1; n <= 4000; ++n) before.push_back({"配装 " + std::to_string(n), BuildOf(n)});
    SavedBuildsFile::Write(savedBuilds(), before);
    const auto size = static_cast<std::int64_t>(QFileInfo(savedBuilds()).size());

    const CliRun full = run(kToSavedBuilds + QStringList{"click:保存当前配装"},
                            [size] { LimitFileSize(size - 100); });

    ASSERT_EQ(full.exitCode, 0) << full.err;
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].toObject().value("text").toString().toStdString(),
              "配装列表无法保存\r无法写入 " + savedBuilds().toStdString() + "：File too large");
    EXPECT_EQ(SavedBuildsFile::Read(savedBuilds()), before);
}

// Another copy of the program in the middle of a change to the list (it
// holds the lock and does not let go): the save waits a while, then says so,
// and the list keeps every build.
TEST_F(FileDialogsThroughCli, ASaveWhileAnotherCopyHoldsTheListSaysSoAndKeepsIt) {
    const std::vector<SavedBuild> before = {{"甲", BuildOf(15)}, {"乙", BuildOf(40)}};
    SavedBuildsFile::Write(savedBuilds(), before);
    QLockFile otherCopy(savedBuilds() + ".lock");
    ASSERT_TRUE(otherCopy.tryLock(0));

    const CliRun busy = run(kToSavedBuilds + QStringList{"click:保存当前配装"});

    ASSERT_EQ(busy.exitCode, 0) << busy.err;
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].toObject().value("text").toString().toStdString(),
              "配装列表无法保存\r另一个程序正在修改配装列表，5 秒内未能等到它完成（锁文件 " +
                  savedBuilds().toStdString() + ".lock）");
    EXPECT_EQ(SavedBuildsFile::Read(savedBuilds()), before);
}

// The run's own files on a full disk (a file-size limit below any of them):
// each is written whole or not at all, and the run ends saying which file
// and why, the old one intact.
TEST_F(FileDialogsThroughCli, ARunsOwnFileNotWrittenKeepsTheOldOneAndSaysSo) {
    const struct {
        const char* option;
        QStringList steps;
    } rows[] = {
        {"--dump", {}},
        {"--screenshot", {}},
        {"--analysis-screenshot", {"key:F2"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option);
        TemporaryDirectory folder;
        const std::string path = folder.file("上次的文件");
        const QByteArray old = "the last run's";
        {
            QFile last(QString::fromStdString(path));
            ASSERT_TRUE(last.open(QIODevice::WriteOnly));
            last.write(old);
        }

        const CliRun full = runUi(QStringList{row.option, QString::fromStdString(path)} + row.steps,
                                  [] { LimitFileSize(64); });

        EXPECT_EQ(full.exitCode, 2);
        // Qt's own notes may come before the run's one line.
        EXPECT_TRUE(full.err.ends_with("vexlo-cli ui: cannot write " + path + ": File too large\n"))
            << full.err;
        QFile kept(QString::fromStdString(path));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

}  // namespace
