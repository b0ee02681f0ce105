/*
 * Keeps saved builds in a JSON file holding a format number and an array of builds. Each build has
 * a name, hero, level, and slot and extra integer arrays. Reading goes from ReadDataFile to parse
 * to fromJson for each entry, and every fault is thrown as a runtime_error with a message for the
 * user. Read treats a missing file as an error. Load treats a missing file as an empty list and
 * moves an unreadable one aside. Update reads, changes and writes the list while holding a lock
 * file beside it.
 */
#include "model/files/SavedBuildsFile.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>

#include "data/store/AtomicWrite.h"
#include "data/store/DataFile.h"

namespace {

constexpr int kFormat = 1;
const char* const kFileName = "builds.json";

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error(why);
}

std::string text(const QString& string) {
    return string.toStdString();
}

std::int32_t integer(const rapidjson::Value* value, const char* field) {
    // A missing member or a non-number becomes 0.5, which fails the whole-number test, so all
    // three cases share the "not an integer" message.
    const double number = value != nullptr && value->IsNumber() ? value->GetDouble() : 0.5;
    // Values are read as doubles, so 3.0 is accepted as 3, while 3.5 or 3e10 fail.
    if (number != std::floor(number) || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        fail(std::string("“") + field + "”不是整数");
    return static_cast<std::int32_t>(number);
}

template <std::size_t N>
std::array<std::int32_t, N> integers(const rapidjson::Value* value, const char* field) {
    // The array must hold exactly N elements; one more or one fewer fails rather than being cut or
    // padded.
    if (value == nullptr || !value->IsArray() || value->Size() != N)
        fail(std::string("“") + field + "”应有 " + std::to_string(N) + " 个整数");
    std::array<std::int32_t, N> result{};
    for (rapidjson::SizeType i = 0; i < N; ++i) result[i] = integer(&(*value)[i], field);
    return result;
}

// The object's member of that name, or null.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() ? &found->value : nullptr;
}

SavedBuild fromJson(const rapidjson::Value& value) {
    // An entry that is not an object is reported as a build without a name.
    const rapidjson::Value* name = value.IsObject() ? member(value, "name") : nullptr;
    if (name == nullptr || !name->IsString()) fail("有一个配装没有名称");
    SavedBuild saved;
    saved.name.assign(name->GetString(), name->GetStringLength());
    saved.build.heroSN = integer(member(value, "hero"), "hero");
    saved.build.level = integer(member(value, "level"), "level");
    // Only the level is range-checked here; hero, slot and extra numbers only have to be 32-bit
    // integers.
    if (saved.build.level < GameLimits::kMinLevel || saved.build.level > GameLimits::kMaxLevel)
        fail("配装“" + saved.name + "”的等级超出 1～25");
    saved.build.slots = integers<GameLimits::kInventorySlots>(member(value, "slots"), "slots");
    saved.build.extras = integers<GameLimits::kExtraCount>(member(value, "extras"), "extras");
    return saved;
}

void writeNumbers(rapidjson::Writer<rapidjson::StringBuffer>& json, const char* key,
                  const auto& values) {
    json.Key(key);
    json.StartArray();
    for (std::int32_t value : values) json.Int(value);
    json.EndArray();
}

// Compact, in the order of the format's description.
rapidjson::StringBuffer toJson(const std::vector<SavedBuild>& builds) {
    rapidjson::StringBuffer bytes;
    rapidjson::Writer<rapidjson::StringBuffer> json(bytes);
    json.StartObject();
    json.Key("format");
    json.Int(kFormat);
    json.Key("builds");
    json.StartArray();
    for (const SavedBuild& saved : builds) {
        json.StartObject();
        json.Key("name");
        json.String(saved.name.data(), static_cast<rapidjson::SizeType>(saved.name.size()));
        json.Key("hero");
        json.Int(saved.build.heroSN);
        json.Key("level");
        json.Int(saved.build.level);
        writeNumbers(json, "slots", saved.build.slots);
        writeNumbers(json, "extras", saved.build.extras);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return bytes;
}

// The builds of a file that exists and reads. Parsed without recursion, so
// that no nesting, however deep, can exhaust the stack, and names are
// checked to be UTF-8.
std::vector<SavedBuild> parse(const QByteArray& bytes) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(
        bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (document.HasParseError())
        fail(std::string("不是 JSON 文件（") +
             rapidjson::GetParseError_En(document.GetParseError()) + "，位置 " +
             std::to_string(document.GetErrorOffset()) + "）");
    const rapidjson::Value* format = document.IsObject() ? member(document, "format") : nullptr;
    const rapidjson::Value* entries = document.IsObject() ? member(document, "builds") : nullptr;
    // The format is compared as a double, so "format": 1.0 is accepted as format 1.
    if (format == nullptr || !format->IsNumber() || format->GetDouble() != kFormat ||
        entries == nullptr || !entries->IsArray())
        fail("不是格式 1 的配装列表");
    std::vector<SavedBuild> builds;
    builds.reserve(entries->Size());
    // One bad entry fails the whole file; no partial list is returned.
    for (const rapidjson::Value& entry : entries->GetArray()) builds.push_back(fromJson(entry));
    return builds;
}

// The file's builds; nullopt when there is no file.
std::optional<std::vector<SavedBuild>> readIfThere(const QString& path) {
    const DataFileContent content = ReadDataFile(text(path), SavedBuildsFile::kSizeLimit);
    // A missing file is told apart from other read problems, so that each caller decides whether
    // it is an error.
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
    if (!builds)
        fail("无法读取 " + text(path) + "：" + DescribeForUser(DataFileProblem::Missing, 0));
    return std::move(*builds);
}

SavedBuildsFile::Loaded SavedBuildsFile::Load(const QString& path) {
    Loaded loaded;
    try {
        // A missing file yields an empty list with no problem set.
        loaded.builds = readIfThere(path).value_or(std::vector<SavedBuild>{});
    } catch (const std::runtime_error& unreadable) {
        loaded.problem = unreadable.what();
        // The suffix is the current time to the millisecond, in yyyyMMdd-HHmmss-zzz form.
        const QString aside =
            path + ".unreadable-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
        // Renamed only, never copied: a copy would read a FIFO or a device.
        const QByteArray from = QFile::encodeName(path);
        // keptAside stays unset when the rename fails, and the builds are empty either way.
        if (std::rename(from.constData(), QFile::encodeName(aside).constData()) == 0)
            loaded.keptAside = aside;
    }
    return loaded;
}

void SavedBuildsFile::Write(const QString& path, const std::vector<SavedBuild>& builds) {
    const rapidjson::StringBuffer bytes = toJson(builds);
    makeDirectoryFor(path);
    WriteFileAtomically(text(path), std::string_view(bytes.GetString(), bytes.GetSize()));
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
    // The list is read while the lock is held, so a change another copy wrote earlier is kept. An
    // unreadable file fails the update here, before change runs, and the file is neither renamed
    // nor overwritten.
    std::vector<SavedBuild> builds = readIfThere(path).value_or(std::vector<SavedBuild>{});
    change(builds);
    // The lock is released when `lock` leaves scope, including when change or Write throws; if
    // change throws, nothing is written.
    Write(path, builds);
    return builds;
}
