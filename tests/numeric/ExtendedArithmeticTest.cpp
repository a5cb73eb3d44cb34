// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/ExtendedArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "numeric/BitCast.h"
#include "numeric/WideArithmetic.h"
#include "tests/support/ContinuousIntegration.h"
#include "tests/support/ExtendedReference.h"

namespace globina {
namespace {

// Holds the Extended arithmetic, and the two-word integer multiply and divide, to exact expected
// results. Literal tables run first through operands, quotient, product and nearest integer, and
// need no reference library; the same operands then go to reference::CheckQuotientEverywhere,
// whose empty Mismatches text means agreement. Random operands follow in the AgainstReferences
// fixture, which skips or fails in SetUp where the platform has neither x87 nor MPFR. The two_word
// functions are called directly, so they are checked even where a native 128-bit integer exists,
// and there they are also compared with the native ones.
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();

// A value is its significand times 2 to the exponent, with the top bit of a nonzero significand
// set: 1 is 0x8000000000000000 with exponent -63. All three parts are compared exactly, with no
// tolerance, so an error in the last bit fails.
void ExpectValue(const Extended& value, bool negative, std::uint64_t significand, int exponent) {
    EXPECT_EQ(value.Negative(), negative) << reference::Describe(value);
    EXPECT_EQ(value.Significand(), significand) << reference::Describe(value);
    EXPECT_EQ(value.Exponent(), exponent) << reference::Describe(value);
}

// A bar's steps, a / b and its product by 100, with the values x87 gives written
// out, so that a platform without a reference checks them too.
struct IntegerTrap {
    std::int64_t A;
    std::int64_t B;
    // One sign serves both the quotient and its hundredfold, because multiplying by a positive 100
    // cannot change it.
    bool Negative;
    std::uint64_t QuotientSignificand;
    int QuotientExponent;
    std::int64_t QuotientNearest;
    std::uint64_t HundredfoldSignificand;
    int HundredfoldExponent;
    // Int64Min when the hundredfold lies outside 64 bits, as for Int64Max / 3 times 100.
    std::int64_t HundredfoldNearest;
};

class IntegerQuotient : public testing::TestWithParam<IntegerTrap> {};

TEST_P(IntegerQuotient, HundredfoldAndNearestAreX87s) {
    const IntegerTrap& trap = GetParam();
    // The division must come first, since its rounding decides the result. 5900000 / 20000000
    // rounds to a value just under 0.295, and times 100 it gives 0xebffffffffffffff with exponent
    // -59, just under 29.5, so the nearest integer is 29. Multiplying first would give exactly
    // 29.5, a tie that goes to the even 30.
    const Extended quotient = Extended(trap.A) / Extended(trap.B);
    const Extended hundredfold = quotient * Extended(std::int64_t{100});
    ExpectValue(quotient, trap.Negative, trap.QuotientSignificand, trap.QuotientExponent);
    ExpectValue(hundredfold, trap.Negative, trap.HundredfoldSignificand, trap.HundredfoldExponent);
    EXPECT_EQ(RoundHalfEven(quotient), trap.QuotientNearest);
    EXPECT_EQ(RoundHalfEven(hundredfold), trap.HundredfoldNearest);
    // The last argument is the multiplier, the same 100 as in the product above.
    EXPECT_EQ(reference::CheckQuotientEverywhere("a / b", trap.A, trap.B, 100).Mismatches, "");
}

// The exact halves (29 from 5 900 000 against 20 000 000, the 0.5 and 2.5 of the
// information page's bars), the largest figures, 1 and 0, and the 64-bit ends.
INSTANTIATE_TEST_SUITE_P(
    Traps, IntegerQuotient,
    testing::Values(
        IntegerTrap{5900000, 20000000, false, 0x970a3d70a3d70a3d, -65, 0, 0xebffffffffffffff, -59,
                    29},
        IntegerTrap{24517, 49035, false, 0xfffea9da2b9d3e7d, -65, 0, 0xc7fef4b27212d8d2, -58, 50},
        IntegerTrap{2710000, 5420000, false, 0x8000000000000000, -64, 0, 0xc800000000000000, -58,
                    50},
        IntegerTrap{4903500, 9807000, false, 0x8000000000000000, -64, 0, 0xc800000000000000, -58,
                    50},
        IntegerTrap{4903500, 1961400, false, 0xa000000000000000, -62, 2, 0xfa00000000000000, -56,
                    250},
        IntegerTrap{542000000, 216800000, false, 0xa000000000000000, -62, 2, 0xfa00000000000000,
                    -56, 250},
        IntegerTrap{4903500, 17075400, false, 0x93079e7d69f0547c, -65, 0, 0xe5bbe7a3f5878402, -59,
                    29},
        IntegerTrap{542000000, 1278720000, false, 0xd9045b3a2b9045b4, -65, 0, 0xa98b67457208b675,
                    -58, 42},
        IntegerTrap{1, 1278720000, false, 0xd6f69cac15a090b4, -94, 0, 0xa7f0aa6670e5710d, -87, 0},
        IntegerTrap{1, 2147483647, false, 0x8000000100000002, -94, 0, 0xc800000190000003, -88, 0},
        IntegerTrap{0, 1278720000, false, 0, 0, 0, 0, 0, 0},
        IntegerTrap{1, 1, false, 0x8000000000000000, -63, 1, 0xc800000000000000, -57, 100},
        IntegerTrap{1278720000, 1278720000, false, 0x8000000000000000, -63, 1, 0xc800000000000000,
                    -57, 100},
        IntegerTrap{2147483647, 2147483647, false, 0x8000000000000000, -63, 1, 0xc800000000000000,
                    -57, 100},
        IntegerTrap{-7, 2, true, 0xe000000000000000, -62, -4, 0xaf00000000000000, -55, -350},
        IntegerTrap{Int64Min, 1, true, 0x8000000000000000, 0, Int64Min, 0xc800000000000000, 6,
                    Int64Min},
        IntegerTrap{Int64Max, 3, false, 0xaaaaaaaaaaaaaaa9, -2, 3074457345618258602,
                    0x8555555555555554, 5, Int64Min}));

// Tenth's step: a double quotient over the double nearest 0.1, kept with 64 bits,
// then its nearest integer, the tenths shown.
struct DoubleTrap {
    double X;
    double Y;
    bool Negative;
    std::uint64_t QuotientSignificand;
    // Not bound by the exponent range of a double: the smallest subnormal over 1e308 has exponent
    // -2161 here, and the largest double over that subnormal has 2034.
    int QuotientExponent;
    std::int64_t Nearest;
};

class DoubleQuotient : public testing::TestWithParam<DoubleTrap> {};

TEST_P(DoubleQuotient, NearestIsX87s) {
    const DoubleTrap& trap = GetParam();
    // The quotient has to keep all 64 bits. The double nearest 0.1 is slightly above 0.1, so 31.75
    // over it is 0x9ebffffffffffd85 with exponent -55, just under 317.5, and rounds to 317.
    // Rounded to the 53 bits of a double it would become exactly 317.5, and the tie would go to
    // 318.
    const Extended quotient = Extended(trap.X) / Extended(trap.Y);
    ExpectValue(quotient, trap.Negative, trap.QuotientSignificand, trap.QuotientExponent);
    EXPECT_EQ(RoundHalfEven(quotient), trap.Nearest);
    EXPECT_EQ(reference::CheckQuotientEverywhere("x / y", trap.X, trap.Y, 100).Mismatches, "");
}

// 31.75 lands below the half (31,7), 5.65 above it (5,7), 3.95 below (3,9); the
// unit's top end; the largest figures; 0; the smallest subnormal and the largest double.
INSTANTIATE_TEST_SUITE_P(
    Traps, DoubleQuotient,
    testing::Values(DoubleTrap{31.75, 0.1, false, 0x9ebffffffffffd85, -55, 317},
                    DoubleTrap{5.65, 0.1, false, 0xe200000000000078, -58, 57},
                    DoubleTrap{3.95, 0.1, false, 0x9dffffffffffff88, -58, 39},
                    DoubleTrap{999.95, 0.1, false, 0x9c3dffffffffff8f, -50, 9999},
                    DoubleTrap{999.951, 0.1, false, 0x9c3e0a3d70a3d58f, -50, 10000},
                    DoubleTrap{999.999999, 0.1, false, 0x9c3ffffd60e94c8f, -50, 10000},
                    DoubleTrap{1.0, 0.1, false, 0x9ffffffffffffd80, -60, 10},
                    DoubleTrap{2.147483647, 0.1, false, 0xabcc77102cc8df51, -59, 21},
                    DoubleTrap{1.27872, 0.1, false, 0xcc985f06f69446ce, -60, 13},
                    DoubleTrap{17.0754, 0.1, false, 0xaac10624dd2f1355, -56, 171},
                    DoubleTrap{0.0, 0.1, false, 0, 0, 0},
                    DoubleTrap{-31.75, 0.1, true, 0x9ebffffffffffd85, -55, -317},
                    DoubleTrap{0x1p-1074, 1e308, false, 0xe61acf033d1a4529, -2161, 0},
                    DoubleTrap{std::numeric_limits<double>::max(), 0x1p-1074, false,
                               0xfffffffffffff800, 2034, Int64Min}));

struct NearestCase {
    std::int64_t A;
    std::int64_t B;
    std::int64_t Nearest;
};

class NearestInteger : public testing::TestWithParam<NearestCase> {};

// A tie goes to the even neighbour on either side of zero: 3 / 2 and 5 / 2 both give 2, and -5 / 2
// gives -2. Off a tie the nearer integer wins, so 3 / 4 gives 1.
TEST_P(NearestInteger, HalvesGoToTheEvenNeighbour) {
    const NearestCase& c = GetParam();
    EXPECT_EQ(RoundHalfEven(Extended(c.A) / Extended(c.B)), c.Nearest);
    EXPECT_EQ(reference::CheckQuotientEverywhere("a / b", c.A, c.B, 1).Mismatches, "");
}

// 2.5 + 2^-61 and 2.5 - 2^-61, just off the half, are exact with a 64-bit significand.
constexpr std::int64_t TwoTo61 = std::int64_t{1} << 61;
// The expected result for Int64Max / 2, which is 2^62 - 0.5: a tie whose even neighbour is 2^62.
constexpr std::int64_t TwoTo62 = std::int64_t{1} << 62;
// TwoTo61 is halved before the multiplication by 5 because 5 * 2^61 would overflow a signed 64-bit
// integer, while 5 * 2^60 fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestInteger,
    testing::Values(NearestCase{1, 2, 0}, NearestCase{3, 2, 2}, NearestCase{5, 2, 2},
                    NearestCase{-5, 2, -2}, NearestCase{-1, 2, 0}, NearestCase{1, 4, 0},
                    NearestCase{3, 4, 1}, NearestCase{5 * (TwoTo61 / 2) + 1, TwoTo61, 3},
                    NearestCase{5 * (TwoTo61 / 2) - 1, TwoTo61, 2},
                    NearestCase{Int64Max, 1, Int64Max}, NearestCase{Int64Min + 1, 1, Int64Min + 1},
                    NearestCase{Int64Max, 2, TwoTo62}, NearestCase{1, Int64Max, 0}));

// Just past the range counts as outside too: Int64Min times -1 is 2^63, one more than Int64Max.
// Int64Min is also the correct result for Int64Min itself, so a caller cannot tell the two cases
// apart by the returned integer alone.
TEST(NearestInteger, OutsideSixtyFourBitsIsX87sIndefinite) {
    const Extended twoTo64 = Extended(std::int64_t{1} << 32) * Extended(std::int64_t{1} << 32);
    EXPECT_EQ(RoundHalfEven(twoTo64), Int64Min);
    EXPECT_EQ(RoundHalfEven(Extended(Int64Min) * Extended(std::int64_t{-1})), Int64Min);
    EXPECT_EQ(RoundHalfEven(Extended(1e300)), Int64Min);
}

// The sign of a zero result follows from both operands' signs, as for other values, while
// significand and exponent are 0. Rounding to an integer drops the sign, as integers have no
// negative zero.
TEST(Extended, ZeroKeepsItsSign) {
    ExpectValue(Extended(0.0) / Extended(-3.0), true, 0, 0);
    ExpectValue(Extended(-0.0) * Extended(std::int64_t{100}), true, 0, 0);
    EXPECT_EQ(RoundHalfEven(Extended(-0.0)), 0);
}

// Conversion shifts the leading bit to the top and adjusts the exponent, losing nothing. Int64Max
// has 63 bits, so it moves up by one and takes exponent -1; the subnormal 2^-1074 becomes 2^63
// times 2^-1137.
TEST(Extended, ConversionsAreExact) {
    ExpectValue(Extended(std::int64_t{-1}), true, 0x8000000000000000, -63);
    ExpectValue(Extended(Int64Max), false, 0xfffffffffffffffe, -1);
    ExpectValue(Extended(0.1), false, 0xccccccccccccd000, -67);
    ExpectValue(Extended(0x1p-1074), false, 0x8000000000000000, -1137);
    ExpectValue(Extended(std::numeric_limits<double>::max()), false, 0xfffffffffffff800, 960);
}

// Random operands of every width, held against each reference the platform has.
class AgainstReferences : public testing::Test {
protected:
    // A skip or fatal failure raised here keeps the test body from running, so the random loops do
    // not run without a reference.
    void SetUp() override {
        if (reference::HasX87 || reference::HasMpfr) return;
#if defined(__EMSCRIPTEN__)
        GTEST_SKIP() << "WebAssembly has no x87 long double and no MPFR: the literal tables check";
#else
        // Every other platform has MPFR: only the build machine lacked it.
        constexpr const char* Missing =
            "no x87 long double here, and the build found no MPFR (Debian package libmpfr-dev)";
        // FAIL returns from SetUp, so the skip below is reached only outside continuous
        // integration.
        if (support::InContinuousIntegration()) FAIL() << Missing;
        GTEST_SKIP() << Missing;
#endif
    }
    // The fixed seed makes a failure repeatable, and the standard fixes this engine's output
    // across platforms. GoogleTest builds a new fixture for each test, so both random tests start
    // at the same point of the sequence.
    std::mt19937_64 engine{20240917};
    // An integer of a random bit width, so that small figures come as often as huge ones.
    std::int64_t AnyInteger() {
        const auto width = static_cast<int>(engine() % 64);
        // The shift by 64 - width is split in two because width 0 would need a shift by 64, which
        // is undefined for a 64-bit word. Width 3 leaves 0 to 7. At most 63 bits remain, so the
        // negation below cannot overflow and Int64Min is not drawn.
        const auto value = static_cast<std::int64_t>(engine() >> (63 - width) >> 1);
        return (engine() & 1) != 0 ? -value : value;
    }
    double AnyFiniteDouble() {
        // Random bit patterns reach subnormals and extreme exponents alike; infinities and NaNs,
        // about one pattern in 2048, are drawn again.
        for (;;) {
            const auto value = BitCast<double>(engine());
            if (std::isfinite(value)) return value;
        }
    }
};

TEST_F(AgainstReferences, IntegerQuotientsAndTheirProducts) {
    for (int i = 0; i < 100'000; ++i) {
        const std::int64_t a = AnyInteger();
        std::int64_t b = AnyInteger();
        // Width 0 alone makes zero come up about once in 64 draws, so it is replaced rather than
        // left to chance.
        if (b == 0) b = 1;
        const auto report = reference::CheckQuotientEverywhere("a / b", a, b, AnyInteger());
        ASSERT_EQ(report.Mismatches, "") << a << " / " << b;
    }
}

TEST_F(AgainstReferences, DoubleQuotientsAndTheirProducts) {
    for (int i = 0; i < 100'000; ++i) {
        const double x = AnyFiniteDouble();
        double y = AnyFiniteDouble();
        // The comparison also catches -0.0. The hexfloat output below shows a failing pair
        // exactly, without decimal rounding.
        if (y == 0) y = 1;
        const auto report = reference::CheckQuotientEverywhere("x / y", x, y, AnyInteger());
        ASSERT_EQ(report.Mismatches, "") << std::hexfloat << x << " / " << y;
    }
}

// The product's high word comes first: {1, 0} is 2^64, the result of 2^63 times 2.
struct WideCase {
    std::uint64_t A;
    std::uint64_t B;
    Wide Product;
};

class TwoWordProduct : public testing::TestWithParam<WideCase> {};

TEST_P(TwoWordProduct, IsTheFullProduct) {
    EXPECT_EQ(two_word::Multiply(GetParam().A, GetParam().B), GetParam().Product);
}

constexpr std::uint64_t WordMax = std::numeric_limits<std::uint64_t>::max();
INSTANTIATE_TEST_SUITE_P(Cases, TwoWordProduct,
                         testing::Values(WideCase{0, WordMax, {0, 0}},
                                         WideCase{WordMax, WordMax, {WordMax - 1, 1}},
                                         WideCase{0xffffffff, 0xffffffff, {0, 0xfffffffe00000001}},
                                         WideCase{std::uint64_t{1} << 63, 2, {1, 0}},
                                         WideCase{0x100000001, 0xffffffff, {0, 0xffffffffffffffff}},
                                         WideCase{0x123456789abcdef0,
                                                  0xfedcba9876543210,
                                                  {0x121fa00ad77d7422, 0x236d88fe5618cf00}}));

// The result is quotient, then remainder: 7 / 2 gives {3, 1}. In these cases the dividend's high
// word is below the divisor, which is what keeps the quotient within one word.
struct WideDivisionCase {
    Wide Dividend;
    std::uint64_t Divisor;
    WideQuotient Result;
};

class TwoWordQuotient : public testing::TestWithParam<WideDivisionCase> {};

TEST_P(TwoWordQuotient, HasItsRemainder) {
    EXPECT_EQ(two_word::Divide(GetParam().Dividend, GetParam().Divisor), GetParam().Result);
}

// The last two need the bit shifted out of the remainder.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoWordQuotient,
    testing::Values(WideDivisionCase{{0, 7}, 2, {3, 1}},
                    WideDivisionCase{{1, 0}, 3, {0x5555555555555555, 1}},
                    WideDivisionCase{{WordMax - 1, 1}, WordMax, {WordMax, 0}},
                    WideDivisionCase{{WordMax - 1, WordMax}, WordMax, {WordMax, WordMax - 1}},
                    WideDivisionCase{
                        {0x8000000000000000, 0}, 0x8000000000000001, {0xfffffffffffffffe, 2}}));

#if defined(GLOBINA_HAS_INT128)
TEST(TwoWord, AgreesWithInt128) {
    std::mt19937_64 engine{7};
    for (int i = 0; i < 200'000; ++i) {
        // Whole words and words of a few bits, where carries between halves bunch up.
        const std::uint64_t a = i % 2 == 0 ? engine() : engine() >> (engine() % 64);
        // The differing periods of 2 and 3 mix whole and shortened words in all four combinations
        // over six rounds.
        const std::uint64_t b = i % 3 == 0 ? engine() : engine() >> (engine() % 64);
        ASSERT_EQ(two_word::Multiply(a, b), native::Multiply(a, b)) << a << " x " << b;
        // Skipped only after the multiplication, so that a zero factor is still checked; the
        // remainder operation below would be undefined for it.
        if (b == 0) continue;
        // Taking a % b as the high word keeps it below the divisor, so the quotient fits in 64
        // bits.
        const Wide dividend{a % b, engine()};
        ASSERT_EQ(two_word::Divide(dividend, b), native::Divide(dividend, b))
            << dividend.High << ":" << dividend.Low << " / " << b;
    }
}
#endif

}  // namespace
}  // namespace globina
