// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds the portable 64-bit-significand arithmetic against the references a
// platform has: x87 long double where long double has a 64-bit significand, and
// GNU MPFR at 64 bits, rounding to nearest, where the build found it
// (GLOBINA_HAVE_MPFR). Shared by the unit tests and the differential fuzz target.

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "numeric/ExtendedArithmetic.h"

#if defined(GLOBINA_HAVE_MPFR)
#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>
#endif

namespace globina::reference {

inline constexpr bool HasX87 = std::numeric_limits<long double>::digits == 64;
#if defined(GLOBINA_HAVE_MPFR)
inline constexpr bool HasMpfr = true;
#else
inline constexpr bool HasMpfr = false;
#endif

inline std::string Describe(const Extended& value) {
    char text[64];
    std::snprintf(text, sizeof text, "%s0x%016" PRIx64 "p%d", value.Negative() ? "-" : "",
                  value.Significand(), value.Exponent());
    return text;
}

// The mismatches of one operation, "" when every reference agrees.
struct Report {
    std::string Mismatches;
    void Add(const std::string& operation, const std::string& reference, const std::string& got,
             const std::string& expected) {
        Mismatches +=
            operation + " against " + reference + ": " + got + ", expected " + expected + "\n";
    }
};

// x87: conversions of integers and doubles to long double are exact, and each
// operation rounds once with the 64-bit significand, as the portable code must.
struct X87 {
    using Value = long double;
    static constexpr const char* Name = "x87";
    static Value From(std::int64_t v) { return static_cast<Value>(v); }
    static Value From(double v) { return static_cast<Value>(v); }
    static Value Quotient(Value a, Value b) { return a / b; }
    static Value Product(Value a, Value b) { return a * b; }
    static std::int64_t Nearest(Value v) { return std::llrint(v); }
    static bool Same(const Extended& mine, Value v) {
        const long double magnitude =
            std::ldexp(static_cast<long double>(mine.Significand()), mine.Exponent());
        return (mine.Negative() ? -magnitude : magnitude) == v &&
               mine.Negative() == std::signbit(v);
    }
    static std::string Text(Value v) {
        char text[64];
        std::snprintf(text, sizeof text, "%La", v);
        return text;
    }
};

#if defined(GLOBINA_HAVE_MPFR)
// MPFR values at 64 bits with round to nearest, halves to even, held by value.
class MpfrValue {
public:
    MpfrValue() { mpfr_init2(FValue, 64); }
    MpfrValue(const MpfrValue& other) : MpfrValue() { mpfr_set(FValue, other.FValue, MPFR_RNDN); }
    MpfrValue& operator=(const MpfrValue& other) {
        mpfr_set(FValue, other.FValue, MPFR_RNDN);
        return *this;
    }
    ~MpfrValue() { mpfr_clear(FValue); }
    mpfr_ptr Get() { return FValue; }
    mpfr_srcptr Get() const { return FValue; }

private:
    mpfr_t FValue;
};

struct Mpfr {
    using Value = MpfrValue;
    static constexpr const char* Name = "MPFR";
    static Value From(std::int64_t v) {
        Value result;
        mpfr_set_sj(result.Get(), v, MPFR_RNDN);
        return result;
    }
    static Value From(double v) {
        Value result;
        mpfr_set_d(result.Get(), v, MPFR_RNDN);
        return result;
    }
    static Value Quotient(const Value& a, const Value& b) {
        Value result;
        mpfr_div(result.Get(), a.Get(), b.Get(), MPFR_RNDN);
        return result;
    }
    static Value Product(const Value& a, const Value& b) {
        Value result;
        mpfr_mul(result.Get(), a.Get(), b.Get(), MPFR_RNDN);
        return result;
    }
    // Outside 64 bits the portable code gives x87's INT64_MIN.
    static std::int64_t Nearest(const Value& v) {
        Value whole;
        mpfr_rint(whole.Get(), v.Get(), MPFR_RNDN);
        if (!mpfr_fits_intmax_p(whole.Get(), MPFR_RNDN))
            return std::numeric_limits<std::int64_t>::min();
        return mpfr_get_sj(whole.Get(), MPFR_RNDN);
    }
    static bool Same(const Extended& mine, const Value& v) {
        Value converted;
        mpfr_set_uj_2exp(converted.Get(), mine.Significand(), mine.Exponent(), MPFR_RNDN);
        if (mine.Negative()) mpfr_neg(converted.Get(), converted.Get(), MPFR_RNDN);
        return mpfr_equal_p(converted.Get(), v.Get()) != 0 &&
               mine.Negative() == (mpfr_signbit(v.Get()) != 0);
    }
    static std::string Text(const Value& v) {
        char text[96];
        mpfr_snprintf(text, sizeof text, "%Ra", v.Get());
        return text;
    }
};
#endif

// The quotient a / b, its product by `factor` and the nearest integers of both,
// computed by the portable code and by reference R from the same operands.
template <class R, class Operand>
void CheckQuotient(Report& report, const std::string& name, Operand a, Operand b,
                   std::int64_t factor) {
    const Extended quotient = Extended(a) / Extended(b);
    const Extended product = quotient * Extended(factor);
    const typename R::Value expectedQuotient = R::Quotient(R::From(a), R::From(b));
    const typename R::Value expectedProduct = R::Product(expectedQuotient, R::From(factor));
    const std::string times = " x " + std::to_string(factor);
    if (!R::Same(quotient, expectedQuotient))
        report.Add(name, R::Name, Describe(quotient), R::Text(expectedQuotient));
    if (!R::Same(product, expectedProduct))
        report.Add(name + times, R::Name, Describe(product), R::Text(expectedProduct));
    if (RoundHalfEven(quotient) != R::Nearest(expectedQuotient))
        report.Add("nearest integer to " + name, R::Name, std::to_string(RoundHalfEven(quotient)),
                   std::to_string(R::Nearest(expectedQuotient)));
    if (RoundHalfEven(product) != R::Nearest(expectedProduct))
        report.Add("nearest integer to " + name + times, R::Name,
                   std::to_string(RoundHalfEven(product)),
                   std::to_string(R::Nearest(expectedProduct)));
}

// Every reference the platform has; Mismatches is empty when all agree.
template <class Operand>
Report CheckQuotientEverywhere(const std::string& name, Operand a, Operand b, std::int64_t factor) {
    Report report;
    if constexpr (HasX87) CheckQuotient<X87>(report, name, a, b, factor);
#if defined(GLOBINA_HAVE_MPFR)
    CheckQuotient<Mpfr>(report, name, a, b, factor);
#endif
    return report;
}

}  // namespace globina::reference
