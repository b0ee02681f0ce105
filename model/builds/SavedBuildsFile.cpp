#include "model/builds/SavedBuildsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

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
    if (!value.isArray() || array.size() != static_cast<qsizetype>(N))
        fail(std::string("“") + field + "”应有 " + std::to_string(N) + " 个整数");
    std::array<std::int32_t, N> result{};
    for (std::size_t i = 0; i < N; ++i)
        result[i] = integer(array[static_cast<qsizetype>(i)], field);
    return result;
}

SavedBuild fromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    if (!value.isObject() || !object.value("name").isString()) fail("有一个配装没有名称");
    SavedBuild saved;
    saved.name = text(object.value("name").toString());
    saved.build.heroSN = integer(object.value("hero"), "hero");
    saved.build.level = integer(object.value("level"), "level");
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

}  // namespace

QString SavedBuildsFile::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(kFileName);
}

std::vector<SavedBuild> SavedBuildsFile::Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("无法读取 " + text(path) + "：" + text(file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        fail("不是 JSON 文件（" + text(error.errorString()) + "）");
    const QJsonObject root = document.object();
    if (root.value("format").toInt() != kFormat || !root.value("builds").isArray())
        fail("不是格式 1 的配装列表");
    std::vector<SavedBuild> builds;
    for (const QJsonValue& entry : root.value("builds").toArray())
        builds.push_back(fromJson(entry));
    return builds;
}

SavedBuildsFile::Loaded SavedBuildsFile::Load(const QString& path) {
    Loaded loaded;
    if (!QFileInfo::exists(path)) return loaded;
    try {
        loaded.builds = Read(path);
    } catch (const std::runtime_error& unreadable) {
        loaded.problem = unreadable.what();
        const QString aside =
            path + ".unreadable-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
        if (QFile::rename(path, aside)) loaded.keptAside = aside;
    }
    return loaded;
}

void SavedBuildsFile::Write(const QString& path, const std::vector<SavedBuild>& builds) {
    QJsonArray list;
    for (const SavedBuild& saved : builds) list.append(toJson(saved));
    const QJsonObject root{{"format", kFormat}, {"builds", list}};

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail("无法建立 " + text(path) + " 所在的文件夹");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 ||
        !file.commit())
        fail("无法写入 " + text(path) + "：" + text(file.errorString()));
}
