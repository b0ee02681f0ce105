/*
 * Opens the game data for the model commands by setting the program-wide state the application
 * uses: the program path, AppPath, the data directory and the DataMo pointer. It then opens the
 * hero and item tables and reads a Session from them. Lookups, sums and evaluations go through
 * that session, and model failures reach a CliFailureSink, which throws CommandFailure. The
 * destructor clears DataMo and the data directory again.
 */
#include "tools/CliData.h"

#include <filesystem>

#include "app/CommandLine.h"
#include "data/DataError.h"
#include "data/ProgramLocation.h"
#include "data/store/GameDatabase.h"
#include "model/CommonSub.h"
#include "model/Messages.h"
#include "model/builds/DataFingerprint.h"
#include "tools/CliArguments.h"
#include "tools/CliFailureSink.h"

namespace {

// A program file name inside the directory: only its directory is used.
constexpr const char* kProgramFileName = "vexlo";
constexpr const char* kItemsFail = "the items do not sum";

}  // namespace

CliData::CliData(const std::string& dataDirectory) {
    const std::filesystem::path programDirectory =
        std::filesystem::absolute(dataDirectory).lexically_normal().parent_path();
    SetProgramFilePath((programDirectory / kProgramFileName).string());
    AppPath = ProgramDirectory();
    SetDataDirectory(dataDirectory);
    // A failure to connect shows again, as one line, when the tables open.
    m_dataModule = std::make_unique<TDataMo>([](const std::string&) {}, OpenGameDatabase);
    // The global DataMo borrows the module this object owns.
    DataMo = m_dataModule.get();
    DataMo->ADODataSetHero.Open();
    DataMo->ADODataSetItem.Open();
    // The session reads its records once, after both tables are open.
    m_session = std::make_unique<Session>(OpenedSessionRecords());
}

CliData::~CliData() {
    // DataMo is cleared in the body, before members are destroyed, so it never points at a
    // destroyed module.
    DataMo = nullptr;
    SetDataDirectory({});
}

std::uint32_t CliData::dataFingerprint() const {
    // Computed on the first call and kept in the mutable member, so a const CliData can still fill
    // it.
    if (!m_dataFingerprint)
        m_dataFingerprint =
            DataFingerprint(DataMo->ADODataSetHero.table(), DataMo->ADODataSetItem.table());
    return *m_dataFingerprint;
}

CHero CliData::loadHero(std::int32_t heroSN) {
    const HeroRecords::Entry* hero = m_session->records().game.heroes().find(heroSN);
    if (hero == nullptr) throw UsageError("no hero " + std::to_string(heroSN) + " in HeroData");
    // A row that exists but did not load completely ends the command, since fail never returns.
    if (!hero->complete) {
        CliFailureSink failures("hero " + std::to_string(heroSN) + " does not load");
        failures.fail(Messages::kDatabaseModelError);
    }
    return hero->hero;
}

Evaluation CliData::evaluate(const Build& build) const {
    CliFailureSink failures(kItemsFail);
    // Evaluate tells the sink of every rejection before it returns nothing,
    // and this sink ends the command there.
    return m_session->evaluate(build, failures).value();
}

CItem CliData::sumItems(const InventorySlots& slots) const {
    CliFailureSink failures(kItemsFail);
    try {
        return SumItems(m_session->records().game.items(), slots, failures);
    } catch (const DataError& e) {  // a read the sum does not guard
        // fail is [[noreturn]], so no return statement is needed after the catch.
        failures.fail(e.what());
    }
}

std::vector<std::int32_t> CliData::offeredItems() const {
    std::vector<std::int32_t> offered;
    for (const ItemCatalogue::Item& item : m_session->records().catalogue->offered())
        offered.push_back(item.sn);
    return offered;
}

std::string DefaultProgramDirectory() {
    // /proc/self/exe names this tool's own executable on Linux.
    const std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path toolDirectory = tool.parent_path();
    if (std::filesystem::is_directory(toolDirectory / "Data")) return toolDirectory.string();
    // Without a Data directory beside the tool, the path is app under the tool's parent:
    // build/tools/vexlo-cli gives build/app.
    return (toolDirectory.parent_path() / "app").string();
}

std::string DefaultDataDirectory() {
    return (std::filesystem::path(DefaultProgramDirectory()) / "Data").string();
}

void AddDataOption(CommandLine& line) {
    line.addOption("data", "DIR", "the Data directory (default: the program's, as for ui)");
}
