// The skill list and the export driven through vexlo-cli ui over the sample
// data, as a user would click them, read back from the dump.

#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>

#include "data/DataPaths.h"
#include "data/store/Gbk.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// The superuser may write anywhere: the tool then runs as nobody.
void asOrdinaryUser() {
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0) return;
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(127);
}

void runCli(const QStringList& args,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    const CliRun run = RunVexloCli(args, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

std::string fileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

TEST(ExportThroughCli, Hero15SkillListAndExport) {
    TemporaryDirectory app;
    const QString dir = QString::fromStdString(app.path());
    runCli({"build-data", "--out", dir + "/Data"});
    const QString dump = dir + "/dump.json";
    // A Chinese locale whose long time format names the zone first.
    QProcessEnvironment chinese = QProcessEnvironment::systemEnvironment();
    chinese.insert("LANG", "zh_CN.UTF-8");
    chinese.remove("LC_ALL");
    chinese.remove("LC_TIME");
    chinese.insert("TZ", "Asia/Shanghai");
    runCli({"ui", "--app-dir", dir, "--seed", "5", "--dump", dump, "click:bbtnPub2",
            "click:imgHeroFace3", "click:TabSheet6", "click:bbtnInvoke", "click:Form2.Image7",
            "click:TabSheet2", "click:bbtnSave"},
           chinese);

    const QJsonObject window =
        QJsonDocument::fromJson(QByteArray::fromStdString(fileBytes(dump.toStdString()))).object();
    ASSERT_FALSE(window.isEmpty());
    EXPECT_TRUE(window["messages"].toArray().isEmpty());
    const QJsonObject controls = window["controls"].toObject();
    auto text = [&](const char* name, const char* key) {
        return controls[name].toObject()[key].toString().toStdString();
    };

    // Image7 is tag 2: the skill list shows 2.txt, its final line break gone.
    EXPECT_TRUE(controls["Form2"].toObject()["visible"].toBool());
    std::string skill = *Gbk::decode(fileBytes(app.file(DataPaths::SkillListText(2))));
    ASSERT_TRUE(skill.ends_with("\r\n"));
    skill.resize(skill.size() - 2);
    EXPECT_EQ(text("Form2.Memo1", "text"), skill);

    // The export: one file, named after the hero, holding memoSave's text.
    const std::string heroName =
        window["CurrentHero"].toObject()["HeroName"].toString().toStdString();
    const std::string exportFile = DataPaths::ExportFile(heroName);
    EXPECT_EQ(window["filesWritten"].toArray(), QJsonArray{QString::fromStdString(exportFile)});
    EXPECT_EQ(text("bbtnSave", "caption"), "文件已经保存在-\\信息保存");
    EXPECT_FALSE(controls["bbtnSave"].toObject()["enabled"].toBool());
    const std::string saved = fileBytes(app.file(exportFile));
    EXPECT_EQ(saved, *Gbk::encode(text("memoSave", "text") + "\r\n"));
    EXPECT_TRUE(saved.starts_with(
        *Gbk::encode("----------K.V.R.Z----------\r\nVEXLO版本:Vexlo 6.68c\r\n")));
    // The date line: the short date and the time, no zone between them.
    const QString dateLine = QString::fromStdString(*Gbk::decode(saved)).split("\r\n").value(2);
    EXPECT_TRUE(QRegularExpression("^\\d{4}/\\d{1,2}/\\d{1,2}( \\d{2}:\\d{2}:\\d{2})?$")
                    .match(dateLine)
                    .hasMatch())
        << dateLine.toStdString();
}

// A step no user could do ends the run with exit code 2 and a line naming the
// control and why; --force plays it.
TEST(ExportThroughCli, StepsOutOfReachNeedForce) {
    TemporaryDirectory app;
    const QString dir = QString::fromStdString(app.path());
    runCli({"build-data", "--out", dir + "/Data"});
    const QStringList exportSteps = {"ui", "--app-dir", dir, "--seed", "5", "click:bbtnSave"};

    const CliRun refused = RunVexloCli(exportSteps);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("vexlo-cli ui: click:bbtnSave refused: bbtnSave is on the tab "
                               "sheet TabSheet2, which is not in front\n"),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(QFile::exists(dir + "/" + QString::fromStdString(DataPaths::ExportDirectory())));

    runCli(QStringList(exportSteps) << "--force");
    EXPECT_TRUE(QFile::exists(dir + "/" + QString::fromStdString(DataPaths::ExportDirectory())));
}

// An installed program's directory cannot be written by its user: the export
// goes to 信息保存 in the user's documents directory, with the same name,
// bytes and caption.
TEST(ExportThroughCli, UnwritableProgramDirectoryExportsToDocuments) {
    TemporaryDirectory work;
    const std::string app = work.file("app");
    const std::string home = work.file("home");
    runCli({"build-data", "--out", QString::fromStdString(app + "/Data")});
    // Only the program's directory is closed; nobody must reach it and its
    // home, which it may write.
    namespace fs = std::filesystem;
    fs::create_directories(home);
    fs::permissions(work.path(), fs::perms(0755));
    fs::permissions(app, fs::perms(0555));
    fs::permissions(home, fs::perms(0777));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "/.config"));
    const QString dump = QString::fromStdString(home + "/dump.json");
    const CliRun run = RunVexloCli({"ui", "--app-dir", QString::fromStdString(app), "--seed", "5",
                                    "--dump", dump, "click:TabSheet2", "click:bbtnSave"},
                                   environment, asOrdinaryUser);
    fs::permissions(app, fs::perms(0755));  // so that the directory can go
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const QJsonObject window =
        QJsonDocument::fromJson(QByteArray::fromStdString(fileBytes(dump.toStdString()))).object();
    const QJsonObject controls = window["controls"].toObject();
    auto text = [&](const char* name, const char* key) {
        return controls[name].toObject()[key].toString().toStdString();
    };
    EXPECT_EQ(text("bbtnSave", "caption"), "文件已经保存在-\\信息保存");
    const std::string heroName =
        window["CurrentHero"].toObject()["HeroName"].toString().toStdString();
    const std::string saved = fileBytes(home + "/Documents/" + DataPaths::ExportFile(heroName));
    EXPECT_EQ(saved, *Gbk::encode(text("memoSave", "text") + "\r\n"));
    EXPECT_FALSE(fs::exists(app + "/" + DataPaths::ExportDirectory()));
}

}  // namespace
