/*
 * Reads and writes the user's saved builds as a JSON object holding a format number and a list of
 * builds, each checked field by field as it is read. readIfThere tells a missing file apart from
 * one that cannot be read. Load turns any read failure into an empty list plus a message and
 * renames the bad file aside, while Read throws instead. Write replaces the file in one atomic
 * write. Update holds a lock file across reading, changing and writing, so two processes do not
 * interleave.
 */
#include "model/builds/SavedBuildsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>

#include "data/AtomicWrite.h"
#include "data/DataFile.h"

namespace {

constexpr int kFormat = 1;
const char* const kFileName = "builds.json";

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error(why);
}

std::string text(const QString& string) {
    return string.toStdString();
}

QJsonArray numbers(const auto& values) {
    QJsonArray array;
    for (std::int32_t value : values) array.append(value);
    return array;
}

std::int32_t integer(const QJsonValue& value, const char* field) {
    // The fractional default also makes a missing value fail the floor test: 3.0 passes, while 3.5
    // and 1e10 fail.
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || number != std::floor(number) ||
        number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        fail(std::string("“") + field + "”不是整数");
    return static_cast<std::int32_t>(number);
}

template <std::size_t N>
std::array<std::int32_t, N> integers(const QJsonValue& value, const char* field) {
    const QJsonArray array = value.toArray();
    // The count must match exactly, so a list one entry short or long fails the whole build.
    if (!value.isArray() || array.size() != static_cast<qsizetype>(N))
        fail(std::string("“") + field + "”应有 " + std::to_string(N) + " 个整数");
    std::array<std::int32_t, N> result{};
    for (std::size_t i = 0; i < N; ++i)
        result[i] = integer(array[static_cast<qsizetype>(i)], field);
    return result;
}

SavedBuild fromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    // The name is checked first so that the level message below can quote it.
    if (!value.isObject() || !object.value("name").isString()) fail("有一个配装没有名称");
    SavedBuild saved;
    saved.name = text(object.value("name").toString());
    saved.build.heroSN = integer(object.value("hero"), "hero");
    saved.build.level = integer(object.value("level"), "level");
    // Only the level is range-checked here; hero and item serial numbers can be any int32.
    if (saved.build.level < GameLimits::kMinLevel || saved.build.level > GameLimits::kMaxLevel)
        fail("配装“" + saved.name + "”的等级超出 1～25");
    saved.build.slots = integers<GameLimits::kInventorySlots>(object.value("slots"), "slots");
    saved.build.extras = integers<GameLimits::kExtraCount>(object.value("extras"), "extras");
    return saved;
}

QJsonObject toJson(const SavedBuild& saved) {
    return {{"name", QString::fromStdString(saved.name)},
            {"hero", saved.build.heroSN},
            {"level", saved.build.level},
            {"slots", numbers(saved.build.slots)},
            {"extras", numbers(saved.build.extras)}};
}

// The builds of a file that exists and reads.
std::vector<SavedBuild> parse(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        fail("不是 JSON 文件（" + text(error.errorString()) + "）");
    const QJsonObject root = document.object();
    // A missing format, one that is not an integer, or a top-level array yields 0 here and fails
    // the match.
    if (root.value("format").toInt() != kFormat || !root.value("builds").isArray())
        fail("不是格式 1 的配装列表");
    std::vector<SavedBuild> builds;
    const QJsonArray entries = root.value("builds").toArray();
    builds.reserve(static_cast<std::size_t>(entries.size()));
    // One bad entry fails the whole file; no partial list is returned.
    for (const QJsonValue& entry : entries) builds.push_back(fromJson(entry));
    return builds;
}

// The file's builds; nullopt when there is no file.
std::optional<std::vector<SavedBuild>> readIfThere(const QString& path) {
    const DataFileContent content = ReadDataFile(text(path), SavedBuildsFile::kSizeLimit);
    // Missing is the only problem that counts as no file; any other read problem throws with the
    // user's description.
    if (content.problem == DataFileProblem::Missing) return std::nullopt;
    if (content.problem != DataFileProblem::None)
        fail("无法读取 " + text(path) + "：" +
             DescribeForUser(content.problem, SavedBuildsFile::kSizeLimit));
    return parse(content.bytes);
}

void makeDirectoryFor(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail("无法建立 " + text(path) + " 所在的文件夹");
}

}  // namespace

QString SavedBuildsFile::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(kFileName);
}

std::vector<SavedBuild> SavedBuildsFile::Read(const QString& path) {
    std::optional<std::vector<SavedBuild>> builds = readIfThere(path);
    // Unlike Load and Update, Read treats a missing file as an error.
    if (!builds) fail("无法读取 " + text(path) + "：" + DescribeForUser(DataFileProblem::Missing, 0));
    return std::move(*builds);
}

SavedBuildsFile::Loaded SavedBuildsFile::Load(const QString& path) {
    Loaded loaded;
    try {
        // A missing file gives an empty list with no problem set.
        loaded.builds = readIfThere(path).value_or(std::vector<SavedBuild>{});
    } catch (const std::runtime_error& unreadable) {
        loaded.problem = unreadable.what();
        const QString aside =
            path + ".unreadable-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
        // Renamed only, never copied: a copy would read a FIFO or a device.
        const QByteArray from = QFile::encodeName(path);
        // If the rename fails, keptAside stays empty and the file stays where it was.
        if (std::rename(from.constData(), QFile::encodeName(aside).constData()) == 0)
            loaded.keptAside = aside;
    }
    return loaded;
}

void SavedBuildsFile::Write(const QString& path, const std::vector<SavedBuild>& builds) {
    QJsonArray list;
    for (const SavedBuild& saved : builds) list.append(toJson(saved));
    const QJsonObject root{{"format", kFormat}, {"builds", list}};
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);

    // The directory must exist before WriteFileAtomically can put the whole new file in place.
    makeDirectoryFor(path);
    WriteFileAtomically(text(path), std::string_view(bytes.constData(), bytes.size()));
}

std::vector<SavedBuild> SavedBuildsFile::Update(const QString& path, const Change& change) {
    makeDirectoryFor(path);
    const QString lockPath = path + ".lock";
    // A lock left behind by a copy that has ended is taken over at once.
    QLockFile lock(lockPath);
    // tryLock waits up to kLockWaitMs. LockFailedError means another holder kept the lock that
    // long; any other error means the lock file could not be made.
    if (!lock.tryLock(kLockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            fail("另一个程序正在修改配装列表，" + std::to_string(kLockWaitMs / 1000) +
                 " 秒内未能等到它完成（锁文件 " + text(lockPath) + "）");
        fail("无法建立锁文件 " + text(lockPath));
    }
    // The list is read again under the lock, so the change applies to what is on disk now rather
    // than to a copy the caller held.
    std::vector<SavedBuild> builds = readIfThere(path).value_or(std::vector<SavedBuild>{});
    change(builds);
    // The lock is released when `lock` leaves scope, which happens after the write.
    Write(path, builds);
    return builds;
}
