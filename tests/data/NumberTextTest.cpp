// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace globina {
namespace {

// Checks reading a number from a table text and shortening such a text for display. ParseNumber
// ignores spaces and gives a 32-bit value, or throws a ConversionError that quotes the text
// without its spaces. FormatMagnitude shortens a text to at most one decimal and a unit, with the
// decimal separator its caller passes. Each list of cases feeds a parameterised suite. The
// magnitude list feeds three tests, which derive their expected texts from one written with a
// comma.
struct ParseCase {
    std::string Text;
    std::int32_t Value;
};

class ParseNumberAccepts : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberAccepts, GivesTheValue) {
    EXPECT_EQ(ParseNumber(GetParam().Text), GetParam().Value);
}

// Spaces may stand anywhere, even between sign and digits: "- 5" is -5 and " 1 2 3 " is 123. The
// last two cases are the limits of 32 bits; the lowest is written as a difference because
// 2147483648 does not fit a 32-bit int before the minus is applied.
INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberAccepts,
                         testing::Values(ParseCase{"1 278 720 000", 1278720000},
                                         ParseCase{"21", 21}, ParseCase{"7 692 030", 7692030},
                                         ParseCase{"0", 0}, ParseCase{" 1 2 3 ", 123},
                                         ParseCase{"-5", -5}, ParseCase{"+5", 5},
                                         ParseCase{"- 5", -5}, ParseCase{"007", 7},
                                         ParseCase{"2 147 483 647", 2147483647},
                                         ParseCase{"-2 147 483 648", -2147483647 - 1}));

struct RejectCase {
    std::string Text;
    std::string Message;
};

// The message is compared too, not just the type of the exception.
class ParseNumberRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(ParseNumberRejects, WithTheTextWithoutSpaces) {
    try {
        ParseNumber(GetParam().Text);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and googletest reports it as a failure.
        FAIL() << "accepted '" << GetParam().Text << "'";
    } catch (const ConversionError& error) {
        // Compares characters because Message is a std::string; with a const char* on both sides
        // EXPECT_EQ would compare addresses.
        EXPECT_EQ(error.what(), GetParam().Message);
    }
}

// Only the plain space is dropped: a tab or a no-break space stays in the quoted text and makes it
// invalid. The two cases with 2 147 483 648 and -2 147 483 649 lie one beyond the 32-bit limits.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberRejects,
    testing::Values(RejectCase{"", "'' is not a valid integer value"},
                    RejectCase{"   ", "'' is not a valid integer value"},
                    RejectCase{"-", "'-' is not a valid integer value"},
                    RejectCase{"+", "'+' is not a valid integer value"},
                    RejectCase{"+-5", "'+-5' is not a valid integer value"},
                    RejectCase{"--5", "'--5' is not a valid integer value"},
                    RejectCase{"++5", "'++5' is not a valid integer value"},
                    RejectCase{"12a", "'12a' is not a valid integer value"},
                    RejectCase{"1 2a", "'12a' is not a valid integer value"},
                    RejectCase{"1\t000", "'1\t000' is not a valid integer value"},
                    RejectCase{"1\u00a0000", "'1\u00a0000' is not a valid integer value"},
                    RejectCase{"\u0661\u0662", "'\u0661\u0662' is not a valid integer value"},
                    RejectCase{"$1F", "'$1F' is not a valid integer value"},
                    RejectCase{"0x1F", "'0x1F' is not a valid integer value"},
                    RejectCase{"1.5", "'1.5' is not a valid integer value"},
                    RejectCase{"2 147 483 648", "'2147483648' is not a valid integer value"},
                    RejectCase{"-2 147 483 649", "'-2147483649' is not a valid integer value"},
                    RejectCase{"99999999999999999999",
                               "'99999999999999999999' is not a valid integer value"}));

// Comma is the expected text with a comma as separator. It has none where the tenth is 0 ("49
// TIS.") or the number is below 1000 and stays as it is.
struct MagnitudeCase {
    std::string Text;
    std::string Comma;
};

class FormatMagnitudeGives : public testing::TestWithParam<MagnitudeCase> {};

// The unit is fixed before rounding, so 999 999 gives "1000 TIS." and not "1 MIL.". No decimal
// rule for halves explains all the expected texts: 5.65 goes up to 5,7 while 3.95 goes down to 3,9
// and 31.75 to 31,7. Do not recompute them by hand with such a rule.
TEST_P(FormatMagnitudeGives, CommaSeparatedText) {
    EXPECT_EQ(FormatMagnitude(GetParam().Text, ","), GetParam().Comma);
}

// The comma of the expected text replaced by another separator, kept whole.
std::string WithSeparator(std::string text, std::string_view separator) {
    // The first comma is enough, as an expected text has at most one.
    const std::size_t comma = text.find(',');
    // A text without a comma, such as "10 MIL.", is the same for every separator. Otherwise one
    // byte makes way for the whole separator, whatever its length.
    if (comma != std::string::npos) text.replace(comma, 1, separator);
    return text;
}

TEST_P(FormatMagnitudeGives, FullStopVariant) {
    EXPECT_EQ(FormatMagnitude(GetParam().Text, "."), WithSeparator(GetParam().Comma, "."));
}

// Pashto's U+066B ARABIC DECIMAL SEPARATOR is two bytes in UTF-8 (D9 AB), and a
// separator may be longer still; no byte of it may be lost.
TEST_P(FormatMagnitudeGives, SeparatorOfSeveralBytes) {
    EXPECT_EQ(FormatMagnitude(GetParam().Text, "\xd9\xab"),
              WithSeparator(GetParam().Comma, "\xd9\xab"));
    EXPECT_EQ(FormatMagnitude(GetParam().Text, "<sep>"), WithSeparator(GetParam().Comma, "<sep>"));
}

// The table's examples, the unit boundaries and the rounding traps whose
// hundredths digit is 5.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormatMagnitudeGives,
    testing::Values(
        MagnitudeCase{"1 278 720 000", "1,3 MLD."}, MagnitudeCase{"1 037 955 000", "1 MLD."},
        MagnitudeCase{"279 310 000", "279,3 MIL."}, MagnitudeCase{"17 075 400", "17,1 MIL."},
        MagnitudeCase{"9 984 670", "10 MIL."}, MagnitudeCase{"31 750 000", "31,7 MIL."},
        MagnitudeCase{"5 420 000", "5,4 MIL."}, MagnitudeCase{"3 950 000", "3,9 MIL."},
        MagnitudeCase{"1 000 000", "1 MIL."}, MagnitudeCase{"49 035", "49 TIS."},
        MagnitudeCase{"999 950", "999,9 TIS."}, MagnitudeCase{"5 650", "5,7 TIS."},
        MagnitudeCase{"1 000", "1 TIS."}, MagnitudeCase{"999 999", "1000 TIS."},
        MagnitudeCase{"999 951", "1000 TIS."}, MagnitudeCase{"999 999 999", "1000 MIL."},
        MagnitudeCase{"1 000 000 000", "1 MLD."}, MagnitudeCase{"2 147 483 647", "2,1 MLD."},
        MagnitudeCase{"999", "999"}, MagnitudeCase{"508", "508"}, MagnitudeCase{"2", "2"},
        MagnitudeCase{"0", "0"}));

TEST(FormatMagnitude, PassesTheConversionErrorOn) {
    // The empty text fails in the parsing, so no formatted text may come back for it.
    EXPECT_THROW(FormatMagnitude("", ","), ConversionError);
    EXPECT_THROW(FormatMagnitude("12a", ","), ConversionError);
}

}  // namespace
}  // namespace globina
