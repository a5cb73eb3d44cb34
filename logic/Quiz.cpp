// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/Quiz.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "data/Countries.h"
#include "data/NumberText.h"
#include "logic/BarValue.h"

namespace globina {
namespace {

using Figures = std::array<std::int32_t, CountryCount>;

// The compared figures of every row, converted once: the draw is a rejection
// loop that may look at dozens of pairs for one question.
const Figures& FiguresOf(int kind) {
    static const auto convert = [](std::string_view CountryRow::*column) {
        Figures figures{};
        for (std::size_t row = 0; row < CountryCount; ++row)
            figures[row] = ParseNumber(Countries[row].*column);
        return figures;
    };
    // Both tables are built on the first call, whichever kind it asks for, and last until the
    // program ends, so the returned reference stays valid.
    static const Figures areas = convert(&CountryRow::Area);
    static const Figures populations = convert(&CountryRow::Population);
    return kind == KindArea ? areas : populations;
}

std::string_view CompareColumn(const CountryRow& row, int kind) {
    return kind == KindArea ? row.Area : row.Population;
}

// "Rusko (145,2 MIL.)"
std::string ResultLine(const std::string& name, const std::string& value,
                       std::string_view decimalSeparator) {
    const std::string magnitude = FormatMagnitude(value, decimalSeparator);
    std::string line;
    line.reserve(name.size() + magnitude.size() + 3);
    return line.append(name).append(" (").append(magnitude).append(")");
}

ResultPanel Judge(const QuizState& state, int choice, std::string_view decimalSeparator) {
    ResultPanel panel;
    const bool right = choice == state.FAnswer;
    panel.Verdict = right ? RightVerdict : WrongVerdict;
    panel.VerdictColour = right ? colours::clGreen : colours::clRed;
    // Only the area question has a lowercase "u", so the heading follows the
    // question just answered even when the setting has changed since.
    panel.Heading = state.Question.find('u') != std::string::npos ? AreaHeading : PopulationHeading;
    panel.Line1 = ResultLine(state.Name1, state.FValue1, decimalSeparator);
    panel.Line2 = ResultLine(state.Name2, state.FValue2, decimalSeparator);

    const std::int32_t x = ParseNumber(state.FValue1);
    const std::int32_t y = ParseNumber(state.FValue2);
    // A posed pair has passed PairQualifies, so both figures are above zero and the larger can be
    // the divisor. Figures of 2 000 000 and 3 000 000 give bars of 67 and 100.
    if (x < y) {
        panel.Bar1 = PercentBar(x, y);
        panel.Bar2 = 100;
    } else {
        panel.Bar1 = 100;
        panel.Bar2 = PercentBar(y, x);
    }
    return panel;
}

int KindFor(int setting, RandomEngine& engine) {
    if (setting == SettingArea) return KindArea;
    if (setting == SettingPopulation) return KindPopulation;
    // RandomBelow gives 0 or 1, hence KindArea or KindPopulation. Any setting other than the two
    // fixed ones lands here.
    return KindArea + RandomBelow(engine, 2);
}

void Pose(QuizState& state, int kind, RandomEngine& engine) {
    const Figures& figures = FiguresOf(kind);
    const int count = static_cast<int>(CountryCount);
    int s = 0;
    int q = 0;
    // Drawing the same row twice needs no check of its own: the difference is 0 and PairQualifies
    // turns it down. The loop has no other exit, so each kind needs at least one qualifying pair
    // in the table.
    do {
        s = RandomBelow(engine, count);
        q = RandomBelow(engine, count);
    } while (!PairQualifies(kind, figures[s], figures[q]));

    state.Kind = kind;
    state.Question = kind == KindArea ? AreaQuestion : PopulationQuestion;
    // A qualifying pair is never equal, so 2 means that the second figure is the larger.
    state.FAnswer = figures[s] > figures[q] ? 1 : 2;
    state.Name1 = Countries[s].Name;
    state.Name2 = Countries[q].Name;
    // The stored text is kept because Judge both formats it for the result line and parses it for
    // the bars.
    state.FValue1 = CompareColumn(Countries[s], kind);
    state.FValue2 = CompareColumn(Countries[q], kind);
}

}  // namespace

bool PairQualifies(int kind, std::int32_t a, std::int32_t b) {
    // 64-bit products: populations above 214 748 364 overflow ten times over in 32 bits.
    const std::int64_t wideA = a;
    const std::int64_t wideB = b;
    const std::int64_t bound = kind == KindArea ? 1'000'000 : 10'000'000;
    // Both ratio tests are strict: 3 000 000 against 300 000 fails because 10 x 300 000 is not
    // above 3 000 000, while 400 000 passes. They also rule out a zero figure.
    return std::llabs(wideA - wideB) > bound && 10 * wideA > wideB && 10 * wideB > wideA;
}

std::optional<ResultPanel> NextQuestion(QuizState& state, int setting, int choice,
                                        std::string_view decimalSeparator, RandomEngine& engine) {
    std::optional<ResultPanel> panel;
    // Judging comes before Pose, which overwrites the answer, names and figures that Judge reads.
    // While FAnswer is 0, `choice` is ignored and the caller gets no panel.
    if (state.FAnswer > 0) panel = Judge(state, choice, decimalSeparator);
    Pose(state, KindFor(setting, engine), engine);
    return panel;
}

}  // namespace globina
