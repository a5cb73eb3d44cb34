// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Four million figures, the same on every platform: the magnitude texts and bar
// values of a fixed stream of inputs are folded into one fingerprint, written
// below as a literal. Every build checks it, whatever its long double, CPU or
// compiler; where x87 exists the same stream computed in long double must give it too.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "data/NumberText.h"
#include "logic/BarValue.h"
#include "tests/support/ExtendedReference.h"
#include "tests/support/MagnitudeReference.h"

namespace globina {
namespace {

constexpr int FiguresPerKind = 1'000'000;

// The fingerprint the x87 long double figures give (checked below where x87 exists).
constexpr std::uint64_t ExpectedFingerprint = 0x6d1e4d6576179990;

// FNV-1a over the texts and the bar values, the values as four bytes, low byte
// first, so that the fingerprint does not depend on the platform's byte order.
class Fingerprint {
public:
    void Add(std::string_view text) {
        for (const char c : text) AddByte(static_cast<unsigned char>(c));
        AddByte(0);
    }
    void Add(int value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) AddByte((bits >> shift) & 0xff);
    }
    std::uint64_t Value() const { return FHash; }

private:
    void AddByte(std::uint32_t byte) { FHash = (FHash ^ byte) * 0x100000001b3; }
    std::uint64_t FHash = 0xcbf29ce484222325;
};

// The computations a fingerprint is made of: the program's own, or x87's.
struct Figures {
    std::string (*Magnitude)(std::int32_t n);
    int (*Percent)(std::int64_t part, std::int64_t whole);
    int (*Quotient)(std::int64_t numerator, std::int64_t denominator);
};

const Figures Program{
    [](std::int32_t n) { return FormatMagnitude(std::to_string(n), ","); },
    PercentBar,
    QuotientBar,
};

const Figures X87{
    [](std::int32_t n) { return reference::ReferenceText(n, ","); },
    reference::ReferencePercentBar,
    reference::ReferenceQuotientBar,
};

// mt19937_64's sequence is fixed by the standard; the draws use only shifts and
// remainders of it, never a distribution, whose results the standard leaves open.
class Inputs {
public:
    // A non-negative integer of a random bit width below the given one, so that
    // small figures come as often as huge ones.
    std::int64_t Below2To(int bits) {
        const auto width = static_cast<int>(FEngine() % static_cast<std::uint64_t>(bits));
        return static_cast<std::int64_t>(FEngine() >> (63 - width) >> 1);
    }
    std::uint64_t Draw(std::uint64_t bound) { return FEngine() % bound; }
    bool Coin() { return (FEngine() & 1) != 0; }

private:
    std::mt19937_64 FEngine{20261216};
};

std::uint64_t FingerprintOf(const Figures& figures) {
    Inputs inputs;
    Fingerprint fingerprint;
    // Any 32-bit figure, negative ones among them.
    for (int i = 0; i < FiguresPerKind; ++i) {
        const auto n = static_cast<std::int32_t>(inputs.Below2To(32));
        fingerprint.Add(figures.Magnitude(inputs.Coin() ? -n : n));
    }
    // Figures whose hundredths of the unit are exactly 5, where the rounding is decided.
    constexpr std::int64_t Units[] = {1'000, 1'000'000, 1'000'000'000};
    for (int i = 0; i < FiguresPerKind; ++i) {
        const std::int64_t hundredth = Units[inputs.Draw(3)] / 100;
        const auto tenths = static_cast<std::uint64_t>(INT32_MAX / hundredth / 10);
        const auto n = (static_cast<std::int64_t>(inputs.Draw(tenths)) * 10 + 5) * hundredth;
        fingerprint.Add(figures.Magnitude(static_cast<std::int32_t>(n)));
    }
    // A part of a whole, as the bars show populations and areas.
    for (int i = 0; i < FiguresPerKind; ++i) {
        const std::int64_t whole = inputs.Below2To(41) + 1;
        const auto part =
            static_cast<std::int64_t>(inputs.Draw(static_cast<std::uint64_t>(whole) + 1));
        fingerprint.Add(figures.Percent(part, whole));
    }
    // A constant over a figure, with a quotient that fits the bar's int.
    for (int i = 0; i < FiguresPerKind; ++i) {
        const std::int64_t numerator = inputs.Below2To(62);
        const std::int64_t denominator = (numerator >> 30) + 1 + inputs.Below2To(40);
        fingerprint.Add(figures.Quotient(numerator, denominator));
    }
    return fingerprint.Value();
}

TEST(SameFigures, AsTheFingerprintSays) { EXPECT_EQ(FingerprintOf(Program), ExpectedFingerprint); }

TEST(SameFigures, AsX87GivesThem) {
    if (!reference::HasX87) GTEST_SKIP() << "no x87 long double here: the literal checks";
    EXPECT_EQ(FingerprintOf(X87), ExpectedFingerprint);
}

}  // namespace
}  // namespace globina
