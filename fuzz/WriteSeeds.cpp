// Writes the seed databases of the two database fuzzers: a small game
// database, once encrypted with the password setting and once plain, and a
// plain one whose rows hold the awkward values (Null, reals in integer
// columns, huge numbers, texts in number columns).
//   fuzz-write-seeds <corpus directory>
#include <filesystem>
#include <iostream>
#include <limits>

#include "data/Settings.h"
#include "data/store/DatabaseWriter.h"
#include "tests/support/GameTables.h"

namespace {

// Two heroes and three items with ordinary values; the second hero and the last two items set only
// some columns, and item 73 is one the item sum treats by a rule of its own (HasItemRule), so the
// seed reaches the aura pass.
std::vector<TableContent> SmallGame() {
    return {
        HeroTable({
            HeroRow({{"HeroSN", Variant::integer(1)},
                     {"HeroName", Variant::text("铁壁")},
                     {"HeroQuality", Variant::integer(1)},
                     {"initialStrength", Variant::integer(22)},
                     {"StrengthGrow", Variant::real(2.7)},
                     {"initialHP", Variant::integer(530)},
                     {"BaseAttackTime", Variant::real(1.7)},
                     {"MoveSpeed", Variant::integer(300)}}),
            HeroRow({{"HeroSN", Variant::integer(2)},
                     {"HeroName", Variant::text("Swift")},
                     {"HeroQuality", Variant::integer(2)},
                     {"initialAgility", Variant::integer(25)},
                     {"AgilityGrow", Variant::real(3.1)},
                     {"BaseAttackTime", Variant::real(1.4)}}),
        }),
        ItemTable({
            ItemRow({{"ItemSN", Variant::integer(1)},
                     {"ItemStrengthAdd", Variant::integer(3)},
                     {"ItemPrice", Variant::integer(450)}}),
            ItemRow({{"ItemSN", Variant::integer(2)}, {"ItemArmorAdd", Variant::real(2.5)}}),
            ItemRow(
                {{"ItemSN", Variant::integer(73)}, {"ItemAttackSpeedAdd", Variant::integer(15)}}),
        }),
    };
}

// Values at the edges of each column's type: the largest and smallest finite double, the largest
// 32-bit integer, a real 2.5 in a column that holds integers, a zero base attack time, a text that
// reads as a number and two Null cells.
std::vector<TableContent> AwkwardGame() {
    const double huge = std::numeric_limits<double>::max();
    return {
        HeroTable({
            HeroRow({{"HeroSN", Variant::integer(1)},
                     {"initialStrength", Variant::real(2.5)},
                     {"StrengthGrow", Variant::real(huge)},
                     {"initialHP", Variant::integer(2147483647)},
                     {"BaseAttackTime", Variant::real(0.0)}}),
            HeroRow({{"HeroSN", Variant::integer(2)},
                     {"Skill4Level3", Variant()},
                     {"initialAgility", Variant::text("12")}}),
        }),
        ItemTable({
            ItemRow({{"ItemSN", Variant::integer(1)}, {"ItemPrice", Variant::integer(2147483647)}}),
            ItemRow({{"ItemSN", Variant::integer(2)},
                     {"ItemPrice", Variant::integer(1)},
                     {"ItemArmorAdd", Variant::real(-huge)}}),
            ItemRow({{"ItemSN", Variant::integer(3)}, {"ItemHPAdd", Variant()}}),
        }),
    };
}

}  // namespace

// Any argument count other than one directory prints the usage and exits with 2;
// create_directories leaves existing directories alone, so the tool can run again over an existing
// corpus.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz-write-seeds <corpus directory>\n";
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    std::filesystem::create_directories(corpus / "database_encrypted");
    std::filesystem::create_directories(corpus / "database_plain");
    // The encrypted copy takes the password that DefaultSettings holds; the plain copies pass
    // none.
    const std::string password = DefaultSettings().databasePassword;
    WriteDatabase((corpus / "database_encrypted" / "small.mdb").string(), password, SmallGame());
    // The same small game in both forms, so the two seeds differ only in the encryption.
    WriteDatabase((corpus / "database_plain" / "small.mdb").string(), "", SmallGame());
    // The awkward rows are seeded in plain form only.
    WriteDatabase((corpus / "database_plain" / "awkward.mdb").string(), "", AwkwardGame());
    return 0;
}
