// A game database of arbitrary bytes, opened and read through the program's
// own road: the data module opens Data/hsdata.mdb beside the program, both
// tables are read, heroes are loaded, an inventory is summed and the
// statistics derived. Built twice: with the password setting (the shipped,
// encrypted form) and with an empty one, which reads a plain SQLite file, so
// that mutations reach the table contents rather than stop at the page
// authentication.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/DataAccess.h"
#include "data/DataError.h"
#include "data/DataPaths.h"
#include "data/ProgramLocation.h"
#include "data/Settings.h"
#include "data/store/GameDatabase.h"
#include "fuzz/FuzzDirectory.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/FailureSink.h"

#ifndef VEXLO_FUZZ_PASSWORD
#error "VEXLO_FUZZ_PASSWORD names the password setting the target runs with"
#endif

namespace {

// The database failure is the expected answer to a broken database; the
// fuzzer only looks for crashes, hangs and leaks.
class SilentFailures : public FailureSink {
public:
    void fail(std::string_view) override {}
};

void Prepare() {
    static SilentFailures failures;
    SetProcedureFailures(&failures);
    SetProgramFilePath(FuzzDirectory() + "/vexlo");
    std::filesystem::create_directories(DataPaths::Join(FuzzDirectory(), "Data"));
    Settings settings = DefaultSettings();
    settings.databasePassword = VEXLO_FUZZ_PASSWORD;
    SetSettings(settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (Prepare(), true);
    (void)prepared;
    {
        std::ofstream out(DataPaths::Join(ProgramDirectory(), DataPaths::Database()),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    TDataMo module([](const std::string&) {}, OpenGameDatabase);
    DataMo = &module;
    try {
        module.ADODataSetHero.Open();
        module.ADODataSetItem.Open();
        // Heroes 1 and 2 and a missing one; items 1 to 3, a missing one and
        // two of the special, non-stacking serial numbers.
        Inventory = {1, 2, 3, 999, 73, 98};
        for (std::int32_t sn : {1, 2, 999}) {
            CurrentHero = CHero{};
            CurrentHero.HeroSN = sn;
            CurrentHero.LoadHero();
            ItemTotals.Clear();
            ItemTotals.SumInventory();
            CurrentHero.Calculate();
        }
    } catch (const DataError&) {
        // A data set that would not open: start-up's message, not a crash.
    }
    DataMo = nullptr;
    return 0;
}
