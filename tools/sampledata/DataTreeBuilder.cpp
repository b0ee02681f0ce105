/*
 * Builds a sample data tree from a source directory. It writes the database under the given
 * password, the skill-list texts as GBK with CR LF line ends, and drawn JPEG and GIF pictures for
 * every hero row, every item row and the fixed icons. Everything goes into a hidden temporary
 * directory beside the target and then replaces the target with renames. A failure before that
 * final step leaves any existing tree untouched, and the temporary directory removes itself.
 */
#include "tools/sampledata/DataTreeBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "data/DataPaths.h"
#include "data/store/DatabaseWriter.h"
#include "data/store/Gbk.h"
#include "tools/sampledata/GbkCheck.h"
#include "tools/sampledata/GifWriter.h"
#include "tools/sampledata/GuiApplication.h"
#include "tools/sampledata/HeroPictures.h"
#include "tools/sampledata/IconPictures.h"
#include "tools/sampledata/ItemPictures.h"
#include "tools/sampledata/SampleDataError.h"
#include "tools/sampledata/SampleSource.h"

namespace {

constexpr int kJpegQuality = 92;              // fixed, so the bytes do not drift
constexpr int kSkillsPerHero = 4;             // skill icons 3.jpg … 6.jpg
constexpr const char* kDataPrefix = "Data/";  // DataPaths name files under the program directory

// The DataPaths names begin with "Data/"; inside the tree they lose it.
QString inTree(const QDir& root, const std::string& dataPath) {
    // The path must begin with "Data/"; a name "Data/a/b.jpg" becomes a/b.jpg under root.
    const std::string relative = dataPath.substr(std::string(kDataPrefix).size());
    return root.filePath(QString::fromStdString(relative));
}

void makeParent(const QString& path) {
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw SampleDataError(path.toStdString() + ": cannot create the directory");
}

void saveJpeg(const QImage& image, const QString& path) {
    makeParent(path);
    if (!image.save(path, "JPG", kJpegQuality))
        throw SampleDataError(path.toStdString() + ": cannot write JPEG");
}

void saveBytes(const std::string& bytes, const QString& path) {
    makeParent(path);
    QFile file(path);
    // Opening, a short write or a failed flush each count as a failure.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.flush())
        throw SampleDataError(path.toStdString() + ": cannot write");
}

HeroLook heroLook(const SourceTable& heroes, int sn) {
    HeroLook look;
    look.serialNumber = sn;
    look.offered = heroes.offered(sn);
    look.quality = heroes.integer(sn, "HeroQuality");
    look.name = QString::fromStdString(heroes.text(sn, "HeroName"));
    // k runs from 1 to 4 into skillNames[0..3], reading the columns "Skill1Name" to "Skill4Name".
    for (int k = 1; k <= kSkillsPerHero; ++k)
        look.skillNames[std::size_t(k - 1)] =
            QString::fromStdString(heroes.text(sn, "Skill" + std::to_string(k) + "Name"));
    return look;
}

ItemLook itemLook(const SourceTable& items, int sn) {
    // The column names are used exactly as the source table spells them.
    return ItemLook{sn, items.offered(sn), QString::fromStdString(items.text(sn, "ItenNameCN")),
                    items.integer(sn, "ItemPrice")};
}

// Windows text-file habits: CR LF line ends, no byte-order mark, GBK.
std::string skillTextFile(const std::string& utf8, int n) {
    std::string text = utf8;
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::string crlf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR goes in only before an LF that lacks one, so existing CR LF pairs stay single:
        // "a\nb\r\nc" becomes "a\r\nb\r\nc". A lone CR passes through unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) crlf += '\r';
        crlf += text[i];
    }
    std::optional<std::string> gbk = Gbk::encode(crlf);
    // The error names the first character GBK cannot hold, or says "a character" when none is
    // found.
    if (!gbk) {
        throw SampleDataError("skill-list/" + std::to_string(n) + ".txt: no GBK form for " +
                              FirstNonGbkCharacter(crlf).value_or("a character"));
    }
    return *gbk;
}

void writeTree(const SampleSource& source, const QDir& root, const std::string& password) {
    WriteDatabase(inTree(root, DataPaths::Database()).toStdString(), password,
                  {source.heroes.content(), source.items.content()});

    // Files 1 to kSkillListCount take skillTexts[0] onward.
    for (int n = 1; n <= kSkillListCount; ++n)
        saveBytes(skillTextFile(source.skillTexts[std::size_t(n - 1)], n),
                  inTree(root, DataPaths::SkillListText(n)));

    // Every hero row from 1 to rowCount gets a portrait, four skill icons and a GIF figure;
    // whether the row is offered is passed on to the drawing.
    for (int sn = 1; sn <= source.heroes.schema().rowCount; ++sn) {
        const HeroLook look = heroLook(source.heroes, sn);
        saveJpeg(HeroPortrait(look), inTree(root, DataPaths::HeroPortrait(sn)));
        for (int k = 1; k <= kSkillsPerHero; ++k)
            saveJpeg(HeroSkillIcon(look, k), inTree(root, DataPaths::HeroSkillIcon(sn, k)));
        const QString figure = inTree(root, DataPaths::HeroFigure(sn));
        WriteGif(HeroFigure(look), figure.toStdString());
    }
    for (int sn = 1; sn <= source.items.schema().rowCount; ++sn)
        saveJpeg(ItemPicture(itemLook(source.items, sn)), inTree(root, DataPaths::ItemPicture(sn)));

    // One attribute icon for each quality from 1 to 3.
    for (int quality = 1; quality <= 3; ++quality)
        saveJpeg(AttributeIcon(quality), inTree(root, DataPaths::AttributeIcon(quality)));
    saveJpeg(ArmourIcon(), inTree(root, DataPaths::OtherPicture("4.jpg")));
    saveJpeg(DamageIcon(), inTree(root, DataPaths::OtherPicture("5.jpg")));
    saveJpeg(AuthorPicture(), inTree(root, DataPaths::OtherPicture("my.jpg")));
}

// Puts the finished tree at `target`, moving an old tree aside first and
// removing it only once the new one stands.
void moveIntoPlace(QTemporaryDir& built, const QString& target) {
    const QFileInfo old(target);
    std::optional<QTemporaryDir> retired;
    // isSymLink is checked as well because exists() follows links and is false for a dangling one.
    // Any link, even to a directory, is refused.
    if (old.exists() || old.isSymLink()) {
        if (!old.isDir() || old.isSymLink())
            throw SampleDataError(target.toStdString() + ": exists and is not a directory");
        // QTemporaryDir reserves a unique hidden name beside the target and creates it, so it is
        // removed at once to let rename take that name. On destruction retired then deletes
        // whatever lies at that path, which is the old tree.
        retired.emplace(old.absolutePath() + "/." + old.fileName() + ".old-XXXXXX");
        if (!retired->isValid() || !QDir().rmdir(retired->path()) ||
            !QDir().rename(target, retired->path()))
            throw SampleDataError(target.toStdString() + ": cannot move the old tree aside");
    }
    if (!QDir().rename(built.path(), target)) {
        // The old tree is put back; built still auto-removes, so the new tree is deleted.
        if (retired) QDir().rename(retired->path(), target);
        throw SampleDataError(target.toStdString() + ": cannot move the new tree into place");
    }
    // The new tree now is the target, so built must not delete it.
    built.setAutoRemove(false);
    // `retired` removes the old tree as it goes out of scope.
}

}  // namespace

void BuildDataTree(const std::string& sourceDirectory, const std::string& dataDirectory,
                   const std::string& password) {
    // The source is read before anything is created on disk, so a bad source leaves the target and
    // its parent as they were.
    const SampleSource source = ReadSampleSource(sourceDirectory);
    EnsureGuiApplication();

    const QFileInfo target(QString::fromStdString(dataDirectory));
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent))
        throw SampleDataError(parent.toStdString() + ": cannot create the directory");
    // The working directory sits in the target's own parent, so the final rename stays within one
    // directory and needs no copy.
    QTemporaryDir built(parent + "/." + target.fileName() + ".building-XXXXXX");
    if (!built.isValid())
        throw SampleDataError(parent.toStdString() + ": cannot create a working directory");
    // QTemporaryDir makes its directory private (0700); the tree is for reading by anyone.
    QFile::setPermissions(built.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther);
    // The whole tree is written before the target is touched.
    writeTree(source, QDir(built.path()), password);
    moveIntoPlace(built, target.absoluteFilePath());
}
