// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes FormatMagnitude. A text is rejected exactly when ParseNumber rejects it,
// with the same message; an accepted number gives a short text of the form
// "-?digits(,digit)? UNIT" with the unit n calls for, or n itself below 1 000,
// within half a tenth of a unit of n / unit and equal to the tenths the rule computes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "data/NumberText.h"
#include "fuzz/Printable.h"
#include "fuzz/TextTarget.h"
#include "tests/support/MagnitudeReference.h"

namespace {

using globina::reference::ReferenceText;
using globina::reference::Unit;
using globina::reference::UnitFor;

[[noreturn]] void Mismatch(std::string_view text, const std::string& what) {
    std::fprintf(stderr, "MISMATCH FormatMagnitude(\"%s\"): %s\n", Printable(text).c_str(),
                 Printable(what).c_str());
    std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "-?digits(,digit)?" followed by the suffix, or whole digits with no suffix; the
// value it spells is returned for the distance check.
std::optional<long double> ParseShortForm(std::string_view text, std::string_view suffix,
                                          char separator) {
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) {
        return std::nullopt;
    }
    std::string_view number = text.substr(0, text.size() - suffix.size());
    bool negative = false;
    if (!number.empty() && number.front() == '-') {
        negative = true;
        number.remove_prefix(1);
    }
    std::size_t i = 0;
    long double value = 0;
    while (i < number.size() && IsDigit(number[i])) value = value * 10 + (number[i++] - '0');
    if (i == 0 || i > 10) return std::nullopt;
    if (i < number.size()) {
        // A tenths digit only with a unit, and never a trailing zero.
        if (suffix.empty() || number[i] != separator || i + 2 != number.size() ||
            !IsDigit(number[i + 1]) || number[i + 1] == '0') {
            return std::nullopt;
        }
        value += (number[i + 1] - '0') / 10.0L;
    }
    return negative ? -value : value;
}

void CheckAccepted(std::string_view text, std::int32_t n) {
    const Unit unit = UnitFor(n);
    const std::string comma = globina::FormatMagnitude(text, ",");
    const auto shown = ParseShortForm(comma, unit.Suffix, ',');
    if (!shown) Mismatch(text, "malformed \"" + comma + "\" for " + std::to_string(n));
    const long double exact = static_cast<long double>(n) / unit.Size;
    if (std::fabs(*shown - exact) > 0.05L + 1e-9L) {
        Mismatch(text, "\"" + comma + "\" is more than half a tenth from " + std::to_string(n));
    }
    if (comma != ReferenceText(n, ",")) {
        Mismatch(text, "got \"" + comma + "\", expected \"" + ReferenceText(n, ",") + "\"");
    }
    // The full stop, and Pashto's separator of two bytes, which must stay whole.
    for (const std::string_view separator : {".", "\xd9\xab"}) {
        const std::string other = globina::FormatMagnitude(text, separator);
        if (other != ReferenceText(n, separator)) {
            Mismatch(text, "with \"" + std::string(separator) + "\" got \"" + other +
                               "\", expected \"" + ReferenceText(n, separator) + "\"");
        }
    }
}

void Check(std::string_view text) {
    std::optional<std::int32_t> n;
    std::string parseMessage;
    try {
        n = globina::ParseNumber(text);
    } catch (const globina::ConversionError& error) {
        parseMessage = error.what();
    }
    if (n) {
        CheckAccepted(text, *n);
        return;
    }
    try {
        const std::string result = globina::FormatMagnitude(text, ",");
        Mismatch(text, "accepted a text ParseNumber rejects, gave \"" + result + "\"");
    } catch (const globina::ConversionError& error) {
        if (parseMessage != error.what()) {
            Mismatch(text, std::string("error \"") + error.what() + "\", ParseNumber says \"" +
                               parseMessage + "\"");
        }
    }
}

// n written as the table writes its figures: groups of three separated by one space.
std::string Grouped(std::int32_t n) {
    const std::string digits = std::to_string(n < 0 ? -static_cast<std::int64_t>(n) : n);
    std::string text = n < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ' ';
        text += digits[i];
    }
    return text;
}

// The reference must give the rule's own examples, rounding traps among them,
// before it judges anything.
void CheckReference() {
    struct Example {
        std::int32_t N;
        std::string_view Text;
    };
    constexpr Example examples[] = {
        {1278720000, "1,3 MLD."},
        {1037955000, "1 MLD."},
        {279310000, "279,3 MIL."},
        {17075400, "17,1 MIL."},
        {9984670, "10 MIL."},
        {31750000, "31,7 MIL."},
        {5420000, "5,4 MIL."},
        {3950000, "3,9 MIL."},
        {1000000, "1 MIL."},
        {49035, "49 TIS."},
        {999950, "999,9 TIS."},
        {5650, "5,7 TIS."},
        {1000, "1 TIS."},
        {999999, "1000 TIS."},
        {999951, "1000 TIS."},
        {999999999, "1000 MIL."},
        {1000000000, "1 MLD."},
        {999, "999"},
        {508, "508"},
        {2, "2"},
        {-5, "-5"},
    };
    for (const Example& example : examples) {
        if (ReferenceText(example.N, ",") != example.Text) {
            std::fprintf(stderr, "reference is wrong for %d: %s\n", example.N,
                         ReferenceText(example.N, ",").c_str());
            std::abort();
        }
    }
    if (Grouped(-2147483647 - 1) != "-2 147 483 648" || Grouped(21) != "21" ||
        Grouped(7692030) != "7 692 030") {
        std::fprintf(stderr, "Grouped is wrong\n");
        std::abort();
    }
}

// Most raw texts are rejected, so the first four bytes also give a number
// written as a table figure: every run formats at least one accepted number.
void CheckInput(std::string_view text) {
    Check(text);
    if (text.size() >= sizeof(std::int32_t)) {
        std::int32_t n = 0;
        std::memcpy(&n, text.data(), sizeof n);
        const std::string figure = Grouped(n);
        Check(figure);
    }
}

}  // namespace

GLOBINA_TEXT_FUZZ_TARGET(CheckReference, CheckInput)
