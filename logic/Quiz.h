// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-choice quiz: judge the answer to the question on display, pose the next.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "logic/DesignColours.h"
#include "logic/Random.h"

namespace globina {

inline constexpr char AreaQuestion[] = "Ktorý z daných štátov má väčšiu rozlohu?";
inline constexpr char PopulationQuestion[] = "Ktorý z daných štátov má viac obyvateľov?";
inline constexpr char RightVerdict[] = "Predchádzajúca otázka: SPRÁVNE";
inline constexpr char WrongVerdict[] = "Predchádzajúca otázka: NESPRÁVNE";
inline constexpr char AreaHeading[] = "ROZLOHA";
inline constexpr char PopulationHeading[] = "POČET OBYVATEĽOV";

// The question-type setting: the index of the settings page's radio group.
enum QuestionSetting : int { SettingArea = 0, SettingPopulation = 1, SettingRandom = 2 };

// The question kind: 1 compares areas, 2 populations.
enum QuestionKind : int { KindArea = 1, KindPopulation = 2 };

struct QuizState {
    std::int32_t FAnswer = 0;  // 0 before the first question, then 1 or 2 (the larger)
    std::string FValue1;       // compared column of the first state, as stored
    std::string FValue2;       // the same for the second state
    std::string Question;      // the question on display
    std::string Name1;         // first state's Name (first button)
    std::string Name2;         // second state's Name (second button)
    int Kind = 0;              // 0 before the first question, then KindArea or KindPopulation
};

struct ResultPanel {
    std::string Verdict;
    Colour VerdictColour;
    std::string Heading;
    std::string Line1;
    std::string Line2;
    int Bar1 = 0;
    int Bar2 = 0;
};

// True when figures a and b of this kind may be asked about: they differ by more
// than 10^kind x 100 000 and neither is ten times the other or more.
bool PairQualifies(int kind, std::int32_t a, std::int32_t b);

// Judges `choice` (1 or 2) when a question is posed, then always poses the next
// question of the kind the setting asks for. Returns the result panel when it judged,
// its figures written with the user's decimal separator (UTF-8).
std::optional<ResultPanel> NextQuestion(QuizState& state, int setting, int choice,
                                        std::string_view decimalSeparator, RandomEngine& engine);

}  // namespace globina
