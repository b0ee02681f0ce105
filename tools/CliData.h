#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataAccess.h"
#include "model/Calculation.h"
#include "model/CommonHero.h"
#include "model/session/Session.h"

class CommandLine;

// The game data opened the way the program opens it, for the model
// commands: the Data directory's parent becomes the program's directory, the
// database is read from the Data directory given (whatever its name), the
// data module is created and both tables are opened. DataMo points to it
// while this object lives. The records are read once, into a session: the
// tool finds heroes and items, and evaluates builds, through it.
class CliData {
public:
    // Throws DataError when the database does not open.
    explicit CliData(const std::string& dataDirectory);
    ~CliData();
    CliData(const CliData&) = delete;
    CliData& operator=(const CliData&) = delete;

    // The hero's database values as hero selection loads them, in a hero of
    // its own, from the records read once. Throws UsageError for a number
    // without a row; a row that does not load ends the command ("hero 7 does
    // not load: …").
    CHero loadHero(std::int32_t heroSN);
    // The build's figures from the records read once, as the window's
    // recomputation forms them; call it for a hero that loadHero loaded. A
    // failure ends the command ("the items do not sum: …").
    Evaluation evaluate(const Build& build) const;
    // The items' totals alone, failing as evaluate does.
    CItem sumItems(const InventorySlots& slots) const;
    // The items the shops offer: serial numbers 1 … 144 whose row is marked
    // available, ascending.
    std::vector<std::int32_t> offeredItems() const;
    const Session& session() const { return *m_session; }
    // The fingerprint build codes carry of the opened tables, worked out the
    // first time it is asked for: every code of a --codes file checks it.
    std::uint32_t dataFingerprint() const;

private:
    std::unique_ptr<TDataMo> m_dataModule;
    std::unique_ptr<Session> m_session;
    mutable std::optional<std::uint32_t> m_dataFingerprint;
};

// The program's directory, as this tool finds it: its own directory when that
// holds a Data tree (installed beside the program), else app beside it (the
// build tree's tools and app).
std::string DefaultProgramDirectory();
// DefaultProgramDirectory()'s Data.
std::string DefaultDataDirectory();
// --data DIR, with that default, worded alike in every command's --help.
void AddDataOption(CommandLine& line);
