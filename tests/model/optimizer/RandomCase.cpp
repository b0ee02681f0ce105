/*
 * Draws reproducible random optimizer cases. RandomWorld holds one std::mt19937 seeded with the
 * case number. MakeRandomCase takes its draws in a fixed order: the pool, a row per item, the
 * hero, level, extras, budget, kept and excluded items. Adding or reordering a draw therefore
 * changes every later value for the same seed, and on a given standard library a seed always
 * replays the same case. The free slots are then cut until the multisets to enumerate number at
 * most 4000, or only one slot is left.
 */
#include "tests/model/optimizer/RandomCase.h"

#include <random>

#include "tests/support/GameTables.h"

const char* const kRandomCaseGoals[13] = {
    "dps",
    "ehp",
    "hp",
    "mp",
    "armor",
    "attackspeed",
    "attackinterval",
    "damage",
    "hpregen",
    "mpregen",
    "movespeed",
    "dps=1,ehp=0.05",
    "mp=-1,armor=2,hpregen=3",
};

namespace {

// Items the model treats by rules of their own, and some plain ones.
constexpr std::int32_t kRuleItems[] = {73, 98,  102, 105, 18, 111, 135, 136,
                                       99, 110, 109, 87,  56, 69,  61};
constexpr std::int32_t kPlainItems[] = {1,  2,  3,  4,  5,  13, 14,  15,  22, 37,
                                        40, 44, 50, 63, 77, 80, 124, 127, 141};

// A random world: its pool, its hero, its request. Every choice is drawn
// from the seed, so a failing seed replays.
class RandomWorld {
public:
    explicit RandomWorld(unsigned seed) : m_random(seed) {}

    // Both bounds are inclusive.
    int between(int low, int high) { return std::uniform_int_distribution<>(low, high)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    // Mostly small positive numbers, now and then a negative one.
    int amount(int high) { return chance(0.2) ? -between(1, high / 2 + 1) : between(0, high); }
    // Quarters, or an awkward decimal that no binary fraction holds.
    double fraction(int high) { return chance(0.3) ? amount(high) * 0.65 : amount(high * 4) / 4.0; }

    // The size must be at most the 34 listed items. The list is shuffled and cut to its first size
    // entries, so the pool holds no repeats.
    std::vector<std::int32_t> pool(int size) {
        std::vector<std::int32_t> all(std::begin(kRuleItems), std::end(kRuleItems));
        all.insert(all.end(), std::begin(kPlainItems), std::end(kPlainItems));
        std::shuffle(all.begin(), all.end(), m_random);
        all.resize(static_cast<std::size_t>(size));
        return all;
    }

    std::vector<Variant> itemRow(std::int32_t sn) {
        const auto integer = Variant::integer;
        return ItemRow({{"ItemSN", integer(sn)},
                        {"ItemPrice", integer(chance(0.05) ? -between(1, 300) : between(0, 2500))},
                        {"ItemStrengthAdd", integer(amount(12))},
                        {"ItemAgilityAdd", integer(amount(12))},
                        {"ItemIntelligenceAdd", integer(amount(12))},
                        {"ItemAttackAddA", integer(amount(40))},
                        {"ItemHPAdd", integer(amount(300))},
                        {"ItemMPAdd", integer(amount(300))},
                        {"ItemAttackSpeedAdd", integer(amount(30))},
                        {"ItemHPRegainA", Variant::real(fraction(6))},
                        {"ItemMPRegainA", Variant::real(amount(100))},
                        {"ItemArmorAdd", Variant::real(fraction(8))}});
    }

    HeroBase hero() {
        HeroBase h;
        h.HeroQuality = between(1, 3);
        h.InitialStrength = between(10, 30);
        h.InitialAgility = between(10, 30);
        h.InitialIntelligence = between(10, 30);
        h.StrengthGrow = between(5, 35) / 10.0;
        h.AgilityGrow = between(5, 35) / 10.0;
        h.IntelligenceGrow = between(5, 35) / 10.0;
        h.InitialHP = between(100, 700);
        h.InitialMP = between(50, 400);
        h.InitialDef = between(-3, 5);
        h.InitialDamage1 = between(10, 50);
        // The second damage value is never below the first.
        h.InitialDamage2 = h.InitialDamage1 + between(0, 10);
        h.MoveSpeed = between(250, 350);
        h.BaseAttackTime = static_cast<float>(between(12, 20) / 10.0);
        h.BasicHpRegain = static_cast<float>(between(0, 20) / 10.0);
        h.BasicMpRegain = static_cast<float>(between(0, 10) / 100.0);
        return h;
    }

    Extras extras() {
        // Half the cases have no extras.
        if (chance(0.5)) return {};
        // Large negative bonuses reach the armour pole and a negative damage percentage.
        return {between(-40, 20), between(-60, 20),  between(-40, 20),
                between(-25, 10), between(-180, 80), between(-60, 30)};
    }

    std::mt19937 m_random;
};

}  // namespace

// The enumeration stays below a few thousand inventories.
RandomCase MakeRandomCase(unsigned seed, int largestPool) {
    RandomWorld world(seed);
    RandomCase c;
    const int poolSize = world.between(3, largestPool);
    const std::vector<std::int32_t> pool = world.pool(poolSize);
    for (std::int32_t sn : pool) c.items.push_back(world.itemRow(sn));
    c.hero = world.hero();
    c.level = world.between(1, 25);
    c.extras = world.extras();
    c.request.offered = pool;
    // The goal comes from the seed, not the generator, so seeds 0 to 12 cover each of the 13 goals
    // once.
    c.request.goal = ParseGoal(kRandomCaseGoals[seed % std::size(kRandomCaseGoals)]);
    c.request.budget = world.between(0, 7000);
    if (world.chance(0.2)) c.request.keep = {pool[0]};
    // The keep and exclude choices use different pool entries, so one item is never both. The
    // exclusion needs more than two items in the pool.
    if (world.chance(0.2) && poolSize > 2) c.request.exclude = {pool[1]};
    const int keptCount = static_cast<int>(c.request.keep.size());
    int freeSlots = kInventorySlots - keptCount;
    // Multisets of `freeSlots` from n items: C(n + freeSlots, freeSlots).
    const auto multisets = [&](int s) {
        double count = 1;
        // The running product gives C(n + s, s), which counts every multiset of at most s items
        // from n. For n = 20 this is 230230 at s = 6, 10626 at s = 4 and 1771 at s = 3, so the
        // loop settles on 3.
        for (int i = 1; i <= s; ++i) count = count * (poolSize + i) / i;
        return count;
    };
    while (freeSlots > 1 && multisets(freeSlots) > 4000) --freeSlots;
    // freeSlots is set when the slots were cut, and in three cases of ten otherwise. Left unset,
    // the request falls back to its default count.
    if (freeSlots < kInventorySlots - keptCount || world.chance(0.3))
        c.request.freeSlots = freeSlots;
    return c;
}
