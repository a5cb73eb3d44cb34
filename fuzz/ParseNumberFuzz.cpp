// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes ParseNumber against a digit-by-digit reference written from the rule:
// every input must give the same number, or a ConversionError with the same message.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "data/NumberText.h"
#include "fuzz/Printable.h"
#include "fuzz/TextTarget.h"

namespace {

struct Outcome {
    std::optional<std::int32_t> Value;  // empty when the text is rejected
    std::string Message;                // the error's message when rejected
};

// Ordinary spaces out, then an optional sign and at least one decimal digit,
// accumulated in 64 bits and checked against the 32-bit range.
Outcome Reference(std::string_view text) {
    std::string stripped;
    for (const char c : text) {
        if (c != ' ') stripped += c;
    }
    Outcome rejected{std::nullopt, "'" + stripped + "' is not a valid integer value"};

    std::size_t i = 0;
    bool negative = false;
    if (i < stripped.size() && (stripped[i] == '+' || stripped[i] == '-')) {
        negative = stripped[i] == '-';
        ++i;
    }
    if (i == stripped.size()) return rejected;

    // Saturates just past the range, so a long run of digits cannot overflow.
    constexpr std::int64_t pastRange = std::int64_t{1} << 32;
    std::int64_t magnitude = 0;
    for (; i < stripped.size(); ++i) {
        const char c = stripped[i];
        if (c < '0' || c > '9') return rejected;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > pastRange) magnitude = pastRange;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return rejected;
    }
    return {static_cast<std::int32_t>(value), {}};
}

Outcome Actual(std::string_view text) {
    try {
        return {globina::ParseNumber(text), {}};
    } catch (const globina::ConversionError& error) {
        return {std::nullopt, error.what()};
    }
    // Any other exception escapes and the fuzzer reports it as a crash.
}

std::string Describe(const Outcome& outcome) {
    return outcome.Value ? std::to_string(*outcome.Value)
                         : "error \"" + Printable(outcome.Message) + "\"";
}

[[noreturn]] void Mismatch(std::string_view text, const Outcome& expected, const Outcome& actual) {
    std::fprintf(stderr, "MISMATCH ParseNumber(\"%s\"): expected %s, got %s\n",
                 Printable(text).c_str(), Describe(expected).c_str(), Describe(actual).c_str());
    std::abort();
}

void Check(std::string_view text) {
    const Outcome expected = Reference(text);
    const Outcome actual = Actual(text);
    // what() is a C string: a message is compared up to an embedded NUL, as far
    // as the error box can show it.
    const bool same = expected.Value == actual.Value &&
                      std::string_view(expected.Message.c_str()) == actual.Message;
    if (!same) Mismatch(text, expected, actual);
}

// The reference itself must agree with the rule's own examples before it judges anything.
void CheckReference() {
    struct Example {
        std::string_view Text;
        std::optional<std::int32_t> Value;
    };
    constexpr Example examples[] = {
        {"1 278 720 000", 1278720000},
        {"21", 21},
        {"7 692 030", 7692030},
        {" 1 2 3 ", 123},
        {"- 5", -5},
        {"+5", 5},
        {"007", 7},
        {"2 147 483 647", 2147483647},
        {"-2 147 483 648", -2147483647 - 1},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"+-5", std::nullopt},
        {"1\t000", std::nullopt},
        {"0x1F", std::nullopt},
        {"2 147 483 648", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Example& example : examples) {
        if (Reference(example.Text).Value != example.Value) {
            std::fprintf(stderr, "reference is wrong for \"%s\"\n",
                         Printable(example.Text).c_str());
            std::abort();
        }
    }
    if (Reference("1 2a").Message != "'12a' is not a valid integer value") {
        std::fprintf(stderr, "reference gives the wrong message\n");
        std::abort();
    }
}

}  // namespace

GLOBINA_TEXT_FUZZ_TARGET(CheckReference, Check)
