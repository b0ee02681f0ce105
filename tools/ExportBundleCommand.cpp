// vexlo-cli export-bundle: the game data of a Data tree in one data bundle,
// for the model where there is no database (the WebAssembly core).

#include <cstdio>
#include <filesystem>

#include "data/ConfigKeys.h"
#include "data/DataAccess.h"
#include "data/DataPaths.h"
#include "data/store/AtomicWrite.h"
#include "data/store/IniFile.h"
#include "model/bundle/BundleFormat.h"
#include "model/bundle/BundleLoad.h"
#include "tools/CliArguments.h"
#include "tools/CliData.h"
#include "tools/Commands.h"

namespace {

// The values Config.ini sets, read by the program's own rules.
std::vector<std::pair<std::string, std::string>> configOf(const std::string& dataDirectory) {
    // Only the file name of DataPaths::ConfigIni() is used, joined to the given data directory, so
    // --data also chooses which Config.ini is read.
    const std::filesystem::path file = std::filesystem::path(dataDirectory) /
                                       std::filesystem::path(DataPaths::ConfigIni()).filename();
    const IniFile ini(file.string());
    std::vector<std::pair<std::string, std::string>> config;
    // Keys are taken in the order of ConfigKeys::kAll. A key whose value reads as empty (absent or
    // blank) is left out of the bundle rather than stored empty.
    for (const char* key : ConfigKeys::kAll)
        if (std::string value = ini.ReadString(ConfigKeys::kSection, key, ""); !value.empty())
            config.emplace_back(key, std::move(value));
    return config;
}

int exportBundle(const Arguments& args) {
    CommandLine line("vexlo-cli export-bundle", "--out FILE [--data DIR]",
                     "Writes the game data of a Data tree (both tables of the database and what "
                     "Config.ini sets) into one data bundle; the pictures stay files. A bundle "
                     "that the model could not use is not written.");
    line.addOption("out", "FILE", "the bundle to write (replaced whole, or left as it was)");
    AddDataOption(line);
    // A false result means --help or --version has already been answered, so the command ends with
    // 0 and writes nothing.
    if (!line.parse(args)) return 0;
    const std::optional<std::string> out = line.value("out");
    const std::string data = line.value("data").value_or(DefaultDataDirectory());
    if (!line.positional().empty() || !out) throw line.usageError();

    // Nothing below names gameData. It is built for its effect and stays in scope while DataMo's
    // two tables are read and the bundle is written.
    CliData gameData(data);
    const std::string bytes = BundleFormat::Encode(
        {DataMo->ADODataSetHero.table(), DataMo->ADODataSetItem.table(), configOf(data)});
    // If LoadBundle throws, WriteFileAtomically never runs, so a bundle the model rejects never
    // replaces the file at --out.
    LoadBundle(bytes);  // judged as every reader will judge it
    WriteFileAtomically(*out, bytes);
    std::printf("export-bundle: %s, %zu bytes\n", out->c_str(), bytes.size());
    return 0;
}

}  // namespace

int RunExportBundle(const Arguments& args) {
    return RunReportingFailures("export-bundle", exportBundle, args);
}
