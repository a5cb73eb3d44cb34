// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of a round or a state: the window's figures and names
// written for the ear of a Slovak synthesiser. Figures stand without digit-group
// spaces, which espeak-ng would read as numbers of their own; units and
// abbreviations are words, in the forms Slovak gives them after each number, and a
// numeral whose gender espeak-ng would miss is a word ("jedna miliarda"); no
// colon or parenthesis is left for a screen reader to name. Every text is a run of
// sentences, so that a listener who stops after one has lost nothing before it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/Quiz.h"

namespace globina {

// The texts joined as sentences: a full stop added where a text does not end in one
// of its own (".", "?", "!"), empty texts left out.
std::string Sentences(const std::vector<std::string>& texts);

// What is measured: an area in square kilometres, or a number of people.
enum class Measure { Area, Population };

// A stored figure ("5 420 000") whole, with its unit: "5420000 obyvateľov",
// "1 kilometer štvorcový".
std::string SpokenWhole(std::string_view figure, Measure measure);

// A stored figure in the short form the result lines show, its tenths and unit in
// words: "43 celých 6 desatín milióna obyvateľov", "450 tisíc kilometrov štvorcových".
std::string SpokenMagnitude(std::string_view figure, Measure measure);

// A bar's value in words: "jedno percento", "dve percentá", "41 percent".
std::string SpokenPercent(int percent);

// A state's name with its abbreviations written out: "Demokrat. rep. Kongo" is
// "Demokratická republika Kongo".
std::string SpokenName(std::string_view name);

// A page among the window's pages, by its name and 0-based place: "Nastavenia, druhá
// stránka z troch." Up to ten pages. Without a name, the place alone: "druhá stránka z troch."
std::string SpokenPlace(std::string_view page, int index, int count);

// The question and its two states: "Ktorý z daných štátov má väčšiu rozlohu? Peru. Čad."
std::string SpokenQuestion(const QuizState& state);

// After an answer: the verdict first, then what was compared and both answered
// states with their figures, a verb agreeing with each name ("Filipíny majú"), then
// the next question. `answered` is the state before
// the answer, `next` after it.
std::string SpokenRound(const QuizState& answered, int choice, const QuizState& next);

// What the question of a round compares.
Measure MeasureOf(const QuizState& state);

// A result line of the quiz as a reader reads it: "Rusko, 145 celých dve desatiny
// milióna obyvateľov" where the screen shows "Rusko (145,2 MIL.)".
std::string SpokenResultLine(std::string_view name, std::string_view figure, Measure measure);

// The caption of the information page's area, which the screen writes "Rozloha v km²:".
inline constexpr char AreaCaption[] = "Rozloha";

// The information page's lines about a state as a reader reads them.
struct SpokenProfileLines {
    std::string Name;            // "Demokratická republika Kongo"
    std::string Area;            // the figure after AreaCaption: "49035 kilometrov štvorcových"
    std::string Population;      // "Počet obyvateľov 5420000"
    std::string Capital;         // "Hlavné mesto Bratislava, 441453 obyvateľov"
    std::string Region;          // "Oblasť Stredná Európa"
    std::string English;         // "Anglický názov Slovakia"
    std::string AreaBars;        // "Rozloha je 41 percent rozlohy Slovenska"
    std::string PopulationBars;  // "Slovensko má 15 percent jeho počtu obyvateľov"
};

// None for no state.
std::optional<SpokenProfileLines> SpokenLinesOf(std::string_view name);

// After a choice on the information page: the state, its figures, capital, region
// and English name, then what the bars show beside Slovakia. None for no state.
std::optional<std::string> SpokenProfile(std::string_view name);

}  // namespace globina
