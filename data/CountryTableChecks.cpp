// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table's rules, checked when the program is built: a wrong row fails
// the build instead of showing up as a strange bar or quiz question.

#include "data/Countries.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace globina {
namespace {

// Turns the country table's rules into compile-time assertions, so nothing here is called while
// the program runs. Small text predicates are first proved on sample strings, then loops apply
// them to the rows of Countries, and the assertions at the end name the rule that broke. The range
// and maximum checks read figures with FigureValue, which skips anything but digits, so they mean
// something only alongside the format check. Row numbers are zero-based and written out by hand,
// so inserting or moving a row means updating them too.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits without sign or leading zero, grouped by threes from the right,
// groups separated by exactly one ordinary space: "21", "2 831", "7 692 030".
constexpr bool IsNumberText(std::string_view text) {
    // The empty test must come first, because front() on an empty view is undefined. The digit
    // test then rules out a sign, a leading space and a leading zero at once.
    if (text.empty() || text.front() < '1' || text.front() > '9') {
        return false;
    }
    std::size_t groupLength = 0;
    bool firstGroup = true;
    for (const char c : text) {
        if (c == ' ') {
            // Only the leftmost group may be shorter than three digits. In "2  831" the second
            // space finds a group length of 0 and fails.
            if (groupLength == 0 || (!firstGroup && groupLength != 3)) {
                return false;
            }
            firstGroup = false;
            groupLength = 0;
        } else if (IsDigit(c)) {
            // The fourth digit in a row fails here, which is how "2831" is rejected.
            if (++groupLength > 3) {
                return false;
            }
        } else {
            return false;
        }
    }
    // No space follows the last group, so the loop never judged its length. "2 83" ends with 2 and
    // "2 831 " with 0, and both fail.
    return firstGroup ? groupLength > 0 : groupLength == 3;
}

constexpr std::int64_t Int32Max = 2147483647;

constexpr bool IsFigureBelowInt32Max(std::string_view numberText) {
    // The bound itself, "2 147 483 647", has 13 characters, so a longer well-formed text is larger
    // anyway. Testing the length first also keeps FigureValue from overflowing its 64 bits.
    return numberText.size() <= 13 && FigureValue(numberText) < Int32Max;
}

static_assert(IsNumberText("21") && IsNumberText("2 831") && IsNumberText("1 278 720 000"));
static_assert(!IsNumberText("") && !IsNumberText("0") && !IsNumberText("021") &&
              !IsNumberText("2831") && !IsNumberText("2  831") && !IsNumberText(" 2 831") &&
              !IsNumberText("2 831 ") && !IsNumberText("2 83") && !IsNumberText("-21") &&
              !IsNumberText("2.831"));
static_assert(FigureValue("1 278 720 000") == 1278720000 &&
              !IsFigureBelowInt32Max("2 147 483 647"));

// Whether no row holds the same text in the column as another: sorted, equal texts lie
// side by side, which keeps the build quick where comparing every pair of rows would not.
template <std::size_t Count, typename Row>
constexpr bool TextsAreDistinct(const std::array<Row, Count>& rows, std::string_view Row::*column) {
    // Sorting works on a copy of the views, since the rows are constant and their order carries
    // meaning.
    std::array<std::string_view, Count> texts{};
    std::transform(rows.begin(), rows.end(), texts.begin(),
                   [column](const Row& row) { return row.*column; });
    std::sort(texts.begin(), texts.end());
    return std::adjacent_find(texts.begin(), texts.end()) == texts.end();
}

constexpr bool FiguresAreWellFormed() {
    for (const CountryRow& row : Countries) {
        if (!IsNumberText(row.Area) || !IsNumberText(row.Population)) {
            return false;
        }
        // An empty capital figure passes here; which rows may have one is settled by
        // CapitalPopulationIsEmptyOnlyWhereExpected.
        if (!row.CapitalPopulation.empty() && !IsNumberText(row.CapitalPopulation)) {
            return false;
        }
    }
    return true;
}

constexpr bool FiguresAreInRange() {
    for (const CountryRow& row : Countries) {
        if (FigureValue(row.Area) < 1 || FigureValue(row.Population) < 1000) {
            return false;
        }
        if (!IsFigureBelowInt32Max(row.Area) || !IsFigureBelowInt32Max(row.Population)) {
            return false;
        }
        if (!row.CapitalPopulation.empty() && !IsFigureBelowInt32Max(row.CapitalPopulation)) {
            return false;
        }
    }
    return true;
}

// The result is compared with a known figure below, so a digit group too many in some row, which
// is still well formed, shows up as a new maximum.
constexpr std::int64_t LargestArea() {
    std::int64_t largest = 0;
    for (const CountryRow& row : Countries) {
        largest = FigureValue(row.Area) > largest ? FigureValue(row.Area) : largest;
    }
    return largest;
}

constexpr std::int64_t LargestPopulation() {
    std::int64_t largest = 0;
    for (const CountryRow& row : Countries) {
        largest = FigureValue(row.Population) > largest ? FigureValue(row.Population) : largest;
    }
    return largest;
}

// Only these four states have no figure for their capital.
constexpr std::array<std::size_t, 4> RowsWithoutCapitalPopulation{7, 9, 10, 93};

constexpr bool CapitalPopulationIsEmptyOnlyWhereExpected() {
    for (std::size_t i = 0; i < Countries.size(); ++i) {
        bool expectedEmpty = false;
        for (const std::size_t row : RowsWithoutCapitalPopulation) {
            expectedEmpty = expectedEmpty || row == i;
        }
        // The comparison works both ways: a figure missing from an unlisted row fails, and so does
        // one filled in for a listed row.
        if (Countries[i].CapitalPopulation.empty() != expectedEmpty) {
            return false;
        }
    }
    return true;
}

struct RegionBlock {
    std::string_view Region;
    // Both bounds are inclusive, so a block of one row has equal bounds.
    std::size_t FirstRow;
    std::size_t LastRow;
};

constexpr std::array<RegionBlock, 23> RegionBlocks{{
    {"Austrália", 0, 1},
    {"Melanézia", 2, 5},
    {"Mikronézia", 6, 11},
    {"Polynézia", 12, 15},
    {"Severná Afrika", 16, 20},
    {"Západná Afrika", 21, 36},
    {"Stredná Afrika", 37, 46},
    {"Východná Afrika", 47, 57},
    {"Južná Afrika", 58, 68},
    {"Severná Amerika", 69, 71},
    {"Stredná Amerika", 72, 93},
    {"Južná Amerika", 94, 106},
    {"Juhozápadná Ázia", 107, 123},
    {"Stredná Ázia", 124, 129},
    {"Južná Ázia", 130, 136},
    {"Juhovýchodná Ázia", 137, 147},
    {"Východná Ázia", 148, 153},
    {"Stredná Európa", 154, 161},
    {"Západná Európa", 162, 167},
    {"Severná Európa", 168, 175},
    {"Južná Európa", 176, 185},
    {"Juhovýchodná Európa", 186, 193},
    {"Východná Európa", 194, 197},
}};

// Each block starts where the previous one ended and the last ends at the table's end.
constexpr bool RegionBlocksCoverTheTable() {
    std::size_t nextRow = 0;
    for (const RegionBlock& block : RegionBlocks) {
        // After rows 0 to 1 the next block must start at 2; a gap or an overlap fails.
        if (block.FirstRow != nextRow || block.LastRow < block.FirstRow) {
            return false;
        }
        nextRow = block.LastRow + 1;
    }
    return nextRow == Countries.size();
}

constexpr bool RowsLieInTheirRegionBlocks() {
    for (const RegionBlock& block : RegionBlocks) {
        // The size test keeps the index inside the table when a block runs past its end, leaving
        // RegionBlocksCoverTheTable to report that.
        for (std::size_t i = block.FirstRow; i <= block.LastRow && i < Countries.size(); ++i) {
            if (Countries[i].Region != block.Region) {
                return false;
            }
        }
    }
    return true;
}

static_assert(TextsAreDistinct(Countries, &CountryRow::Name),
              "a name is the key of its row and must occur once");
static_assert(TextsAreDistinct(Countries, &CountryRow::EnglishName),
              "an English name names one state");
static_assert(FiguresAreWellFormed(),
              "figures are digit groups of three separated by single spaces");
static_assert(FiguresAreInRange(),
              "area at least 1, population at least 1 000, every figure below 2 147 483 647");
static_assert(LargestArea() == 17075400, "Russia is the largest state");
static_assert(LargestPopulation() == 1278720000, "China is the most populous state");
static_assert(CapitalPopulationIsEmptyOnlyWhereExpected(),
              "only rows 7, 9, 10 and 93 lack a capital population");
static_assert(RegionBlocksCoverTheTable(),
              "the region blocks follow one another over rows 0 to 197");
static_assert(RowsLieInTheirRegionBlocks(), "every row carries the region of its block");
// Without this, a region split into two blocks would pass both checks above.
static_assert(TextsAreDistinct(RegionBlocks, &RegionBlock::Region),
              "a region's rows lie together, in one block");

}  // namespace
}  // namespace globina
