// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Differential fuzzing of the portable 64-bit-significand arithmetic: every input
// gives a quotient of two integers or of two doubles, its product by 100 or by
// another integer, and the nearest integers of both, each held against x87 long
// double and GNU MPFR at 64 bits; its words also go through the two-word 128-bit
// path and unsigned __int128. Any difference is a mismatch.

#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numeric/WideArithmetic.h"
#include "tests/support/ExtendedReference.h"

namespace {

static_assert(globina::reference::HasX87 && globina::reference::HasMpfr && GLOBINA_HAS_INT128,
              "the differential target needs x87 long double, MPFR and __int128");

long Compared = 0;

// Reads the input front to back; past its end, zero bytes.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
    std::uint8_t Byte() { return FAt < FSize ? FData[FAt++] : 0; }
    std::uint64_t Word() {
        std::uint64_t word = 0;
        for (int i = 0; i < 8; ++i) word = (word << 8) | Byte();
        return word;
    }
    // A 64-bit integer cut to a width the next byte picks, so that figures of a
    // few digits come as often as the widest.
    std::int64_t Integer() {
        const int shift = Byte() % 64;
        return static_cast<std::int64_t>(Word()) >> shift;
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FAt = 0;
};

template <class Operand>
void Check(const char* name, Operand a, Operand b, std::int64_t factor) {
    const auto report = globina::reference::CheckQuotientEverywhere(name, a, b, factor);
    ++Compared;
    if (report.Mismatches.empty()) return;
    std::fprintf(stderr, "MISMATCH %s", report.Mismatches.c_str());
    std::abort();
}

void PrintCount() {
    std::printf("extended_arithmetic_fuzz: %ld inputs compared with x87 and MPFR, 0 mismatches\n",
                Compared);
}

// A bit pattern of infinity or NaN made finite by clearing its exponent's top bit.
double FiniteDouble(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) return value;
    bits &= ~(std::uint64_t{1} << 62);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The two-word 128-bit path, which MSVC builds, against unsigned __int128.
void CheckTwoWord(std::uint64_t a, std::uint64_t b) {
    using namespace globina;
    const bool product = two_word::Multiply(a, b) == native::Multiply(a, b);
    const Wide dividend{b == 0 ? 0 : a % b, a ^ b};
    const bool quotient = b == 0 || two_word::Divide(dividend, b) == native::Divide(dividend, b);
    if (product && quotient) return;
    std::fprintf(stderr, "MISMATCH two-word %s of %016" PRIx64 " and %016" PRIx64 "\n",
                 product ? "quotient" : "product", a, b);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    std::atexit(PrintCount);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader input(data, size);
    const std::uint8_t kind = input.Byte();
    // The bars multiply by 100; other factors test the product in general.
    const std::int64_t factor = (kind & 2) != 0 ? input.Integer() : 100;
    // A zero divisor is outside the arithmetic's domain: it stands for 1.
    if ((kind & 1) == 0) {
        const std::int64_t a = input.Integer();
        const std::int64_t b = input.Integer();
        Check("a / b", a, b == 0 ? 1 : b, factor);
        CheckTwoWord(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    } else {
        const std::uint64_t xBits = input.Word();
        const std::uint64_t yBits = input.Word();
        const double y = FiniteDouble(yBits);
        Check("x / y", FiniteDouble(xBits), y == 0 ? 1.0 : y, factor);
        CheckTwoWord(xBits, yBits);
    }
    return 0;
}
