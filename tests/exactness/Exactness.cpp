// The calculation's results as text, for comparing one build of the program
// with another: native long double against the portable arithmetic on x86,
// and arm64 (under qemu) against x86. Built from the calculation core alone
// (tests/exactness/core-sources.txt): no Qt, no database.
//
//   vexlo-exactness operations COUNT SEED — per kind of operation, a digest
//       of COUNT results on operands from tests/numeric/ExtendedOperands.h
//   vexlo-exactness figures COUNT SEED — per random build, a digest of its
//       statistics, derived figures, their texts and every breakdown step
//   vexlo-exactness texts COUNT SEED — random extra-bonus texts next to
//       a half, each with the integer read from it
//
// Equal output means equal bits: the digests cover every bit of every value.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/NumberFormat.h"
#include "model/Calculation.h"
#include "model/CalculationSteps.h"
#include "model/DamageReduction.h"
#include "model/ExtraNumberText.h"
#include "model/IntegerRange.h"
#include "numeric/Extended.h"
#include "tests/numeric/ExtendedOperands.h"

namespace {

using ExtendedOperands::Random;

// FNV-1a over every byte given.
class Digest {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) m_hash = (m_hash ^ bytes[i]) * 0x100000001B3u;
    }
    template <class T>
        requires std::is_arithmetic_v<T>
    void add(T value) {
        add(&value, sizeof value);
    }
    void add(Extended x) {
        const ExtendedFloat::Bits bits = ExtendedMath::bitsOf(x);
        add(bits.significand);
        add(bits.signExponent);
    }
    void add(std::string_view text) { add(text.data(), text.size()); }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325u;
};

Extended extended(ExtendedFloat x) {
    return ExtendedMath::fromBits(x.bits());
}

// Every operation the calculation uses, each on its own stream of operands.
void operations(int count, std::uint64_t seed) {
    struct Kind {
        const char* name;
        void (*run)(Random&, Digest&);
    };
    const auto pair = [](char op, Random& r) {
        const auto [a, b] = ExtendedOperands::pairFor(op, r);
        return std::pair{extended(a), extended(b)};
    };
    static const auto& pairFor = pair;
    const Kind kinds[] = {
        {"sum", [](Random& r, Digest& d) { const auto [a, b] = pairFor('+', r); d.add(a + b); }},
        {"difference", [](Random& r, Digest& d) { const auto [a, b] = pairFor('-', r); d.add(a - b); }},
        {"product", [](Random& r, Digest& d) { const auto [a, b] = pairFor('*', r); d.add(a * b); }},
        {"quotient", [](Random& r, Digest& d) { const auto [a, b] = pairFor('/', r); d.add(a / b); }},
        {"comparison",
         [](Random& r, Digest& d) {
             const auto [a, b] = pairFor('<', r);
             d.add(static_cast<unsigned char>((a < b) | (a <= b) << 1 | (a == b) << 2 | (a > b) << 3 |
                                              (a >= b) << 4 | (a != b) << 5));
         }},
        {"double", [](Random& r, Digest& d) { d.add(static_cast<double>(extended(ExtendedOperands::operand(r)))); }},
        {"float", [](Random& r, Digest& d) { d.add(static_cast<float>(extended(ExtendedOperands::operand(r)))); }},
        {"nearestEven",
         [](Random& r, Digest& d) { d.add(IntegerRange::nearestEven(extended(ExtendedOperands::operand(r)))); }},
        {"truncated",
         [](Random& r, Digest& d) { d.add(IntegerRange::truncated(extended(ExtendedOperands::operand(r)))); }},
        {"loads",
         [](Random& r, Digest& d) {
             const std::uint64_t word = r.next() >> r.below(64);
             d.add(Extended(static_cast<std::int32_t>(word)));
             d.add(Extended(static_cast<std::int64_t>(word)));
             d.add(Extended(static_cast<float>(static_cast<std::int32_t>(word)) / 7));
             d.add(Extended(static_cast<double>(static_cast<std::int64_t>(word)) / 3));
         }},
    };
    for (const Kind& kind : kinds) {
        Random r(seed);
        Digest d;
        for (int i = 0; i < count; ++i) kind.run(r, d);
        std::printf("%s %d %016llx\n", kind.name, count, static_cast<unsigned long long>(d.value()));
    }
}

// Every step and note of the breakdown, into the digest.
class DigestRecorder final : public StepRecorder {
public:
    explicit DigestRecorder(Digest& digest) : m_digest(digest) {}
    void step(const CalculationStep& step) override {
        m_digest.add(step.field);
        m_digest.add(step.formula);
        for (const StepTerm& term : step.terms) {
            m_digest.add(term.value);
            m_digest.add(term.field);
        }
        m_digest.add(step.exact);
        m_digest.add(step.stored);
        m_digest.add(static_cast<int>(step.rounding));
        m_digest.add(NumberFormat::general(step.exact));
    }
    void note(std::string_view field, std::string_view text) override {
        m_digest.add(field);
        m_digest.add(text);
    }

private:
    Digest& m_digest;
};

// Mostly what a game row or a user holds; now and then an extreme.
std::int32_t anInteger(Random& r, std::int32_t low, std::int32_t high) {
    if (r.below(50) == 0) return static_cast<std::int32_t>(r.next());
    return low + static_cast<std::int32_t>(r.below(static_cast<std::uint32_t>(high - low + 1)));
}
double hundredths(Random& r, std::int32_t low, std::int32_t high) {
    if (r.below(100) == 0) return static_cast<double>(static_cast<std::int64_t>(r.next())) / 7;
    return anInteger(r, low, high) / 100.0;
}
float hundredthsSingle(Random& r, std::int32_t low, std::int32_t high) {
    if (r.below(200) == 0) return r.coin() ? 3e38f * 10 : 1e-42f;  // ∞ or a subnormal
    return static_cast<float>(hundredths(r, low, high));
}

HeroBase randomHero(Random& r) {
    HeroBase h;
    h.HeroQuality = anInteger(r, 0, 4);
    h.InitialStrength = anInteger(r, 10, 30);
    h.InitialAgility = anInteger(r, 10, 30);
    h.InitialIntelligence = anInteger(r, 10, 30);
    h.StrengthGrow = hundredths(r, 100, 350);
    h.AgilityGrow = hundredths(r, 100, 350);
    h.IntelligenceGrow = hundredths(r, 100, 350);
    h.InitialHP = anInteger(r, 150, 700);
    h.InitialMP = anInteger(r, 50, 300);
    h.InitialDef = anInteger(r, -3, 8);
    h.InitialDamage1 = anInteger(r, 20, 60);
    // Wraps as the game's 32-bit cells would: a draw may be any integer.
    h.InitialDamage2 = static_cast<std::int32_t>(static_cast<std::uint32_t>(h.InitialDamage1) +
                                                 static_cast<std::uint32_t>(anInteger(r, 0, 20)));
    h.MoveSpeed = anInteger(r, 270, 330);
    h.BaseAttackTime = hundredthsSingle(r, -10, 230);
    h.BasicHpRegain = hundredthsSingle(r, 0, 300);
    h.BasicMpRegain = hundredthsSingle(r, 0, 200);
    return h;
}

CItem randomItems(Random& r) {
    CItem t;
    t.StrengthAdd = anInteger(r, 0, 60);
    t.AgilityAdd = anInteger(r, 0, 60);
    t.IntelligenceAdd = anInteger(r, 0, 60);
    t.AttackAddA = anInteger(r, 0, 150);
    t.DamagePercent = r.coin() ? 0 : 15;
    t.HPAdd = anInteger(r, 0, 2000);
    t.MPAdd = anInteger(r, 0, 1000);
    t.ArmorAdd = hundredthsSingle(r, -500, 3000);
    t.MoveSpeedAdd = anInteger(r, 0, 120);
    t.MoveSpeedPercent = anInteger(r, 0, 12);
    t.PriceTotal = anInteger(r, 0, 30000);
    t.AttackSpeedAdd = anInteger(r, -40, 200);
    t.HPRegainA = hundredthsSingle(r, 0, 2000);
    t.MPRegainA = hundredthsSingle(r, 0, 30000);
    t.MPRegainAura = r.coin() ? 0.0f : (r.coin() ? 0.65f : 0.8f);
    return t;
}

void digestStatistics(Digest& d, const Statistics& s) {
    d.add(s.LevelStrength), d.add(s.LevelAgility), d.add(s.LevelIntelligence);
    d.add(s.Strength), d.add(s.Agility), d.add(s.Intelligence);
    d.add(s.BonusStrength), d.add(s.BonusAgility), d.add(s.BonusIntelligence);
    d.add(s.HP), d.add(s.MP), d.add(s.BaseArmor), d.add(s.BonusArmor), d.add(s.hasDamage);
    d.add(s.DamageMin), d.add(s.DamageMax), d.add(s.DamageBonus), d.add(s.AttackSpeed);
    d.add(s.AttackInterval), d.add(s.HpRegain), d.add(s.MpRegain), d.add(s.TotalMoveSpeed);
}

void digestFigure(Digest& d, const std::optional<Extended>& figure) {
    d.add(figure.has_value());
    if (!figure) return;
    d.add(*figure);
    d.add(NumberFormat::fixed(*figure, 2, 1));
    d.add(NumberFormat::general(*figure));
}

void figures(int count, std::uint64_t seed) {
    Random r(seed);
    for (int i = 0; i < count; ++i) {
        const HeroBase hero = randomHero(r);
        const std::int32_t level = anInteger(r, 1, 25);
        Extras extras{};
        for (std::int32_t& extra : extras) extra = r.below(3) == 0 ? anInteger(r, -20, 100) : 0;
        const CItem items = randomItems(r);

        Digest d;
        DigestRecorder steps(d);
        const Statistics stats = CalculateStatistics(hero, level, extras, items, &steps);
        const double armor = TotalArmorOf(hero, stats.Agility, extras, items, &steps);
        d.add(DamageReductionPercent(armor, &steps));
        const DerivedFigures derived = DeriveFigures(stats, armor, &steps);
        digestStatistics(d, stats);
        d.add(armor);
        for (const auto* figure : {&derived.damagePerHit, &derived.attacksPerSecond, &derived.dps, &derived.ehp})
            digestFigure(d, *figure);
        std::printf("build %d %016llx\n", i, static_cast<unsigned long long>(d.value()));
    }
}

// Texts of 20 to 40 digits a little above or below an integer and a half:
// read in binary128 and then rounded, or in the extended format at once,
// they must give the same integer.
void texts(int count, std::uint64_t seed) {
    Random r(seed);
    for (int i = 0; i < count; ++i) {
        // One draw a statement: the order of a call's arguments differs
        // between compilers.
        std::string text = r.coin() ? "-" : "";
        text += std::to_string(r.below(1u << 31));
        const bool aboveHalf = r.coin();
        text += aboveHalf ? ".5" : ".4";
        text.append(12 + r.below(24), aboveHalf ? '0' : '9');
        text += static_cast<char>('0' + r.below(10));
        const std::optional<std::int32_t> value = ReadExtraNumber(text);
        std::printf("%s %s\n", text.c_str(), value ? std::to_string(*value).c_str() : "none");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 4 ? argv[1] : "";
    if (mode != "operations" && mode != "figures" && mode != "texts") {
        std::fprintf(stderr, "usage: vexlo-exactness operations|figures|texts COUNT SEED\n");
        return 2;
    }
    const int count = std::atoi(argv[2]);
    const std::uint64_t seed = std::strtoull(argv[3], nullptr, 0);
    if (mode == "operations")
        operations(count, seed);
    else if (mode == "figures")
        figures(count, seed);
    else
        texts(count, seed);
    return 0;
}
