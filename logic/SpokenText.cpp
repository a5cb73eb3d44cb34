// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/SpokenText.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/Countries.h"
#include "data/NumberText.h"
#include "logic/CountryProfile.h"
#include "logic/PluralNames.h"

namespace globina {
namespace {

// The numerals espeak-ng must be given as words: it reads a digit in the masculine,
// "jeden miliarda". Empty where the digit is read right.
struct Numerals {
    const char* One;
    const char* Two;
    const char* Three;
    const char* Four;
};

constexpr Numerals Masculine{"", "", "", ""};
constexpr Numerals Animate{"jeden", "dvaja", "traja", "štyria"};  // "dvaja obyvatelia"
constexpr Numerals Feminine{"jedna", "dve", "", ""};
constexpr Numerals Neuter{"jedno", "dve", "", ""};
constexpr Numerals OfThousands{"", "dve", "", ""};  // "dvetisíc"

// The forms a Slovak noun takes after a number: 1, 2 to 4, and 0 or 5 and more
// (numbers above 20 too: "dvadsaťdva miliónov"); a decimal takes the genitive
// singular, "43,6 milióna".
struct Forms {
    Numerals Said;
    const char* One;
    const char* Few;
    const char* Many;
    const char* Fraction;
};

constexpr Forms Kilometres{Masculine, "kilometer štvorcový", "kilometre štvorcové",
                           "kilometrov štvorcových", "kilometra štvorcového"};
constexpr Forms People{Animate, "obyvateľ", "obyvatelia", "obyvateľov", "obyvateľa"};
// The noun is the same after every whole number, so only the numeral before it changes: "dve
// tisíc", "5 tisíc".
constexpr Forms Thousands{OfThousands, "tisíc", "tisíc", "tisíc", "tisíca"};
constexpr Forms Millions{Masculine, "milión", "milióny", "miliónov", "milióna"};
constexpr Forms Billions{Feminine, "miliarda", "miliardy", "miliárd", "miliardy"};
constexpr Forms Percent{Neuter, "percento", "percentá", "percent", "percenta"};
// A decimal is read as Slovak reads it: "jedna celá tri desatiny".
constexpr Forms Wholes{Feminine, "celá", "celé", "celých", "celej"};
constexpr Forms Tenths{Feminine, "desatina", "desatiny", "desatín", "desatiny"};

// The decimal separator Counted takes apart into wholes and tenths.
constexpr char SpokenComma[] = ",";

// The comma is tested first, because a decimal takes the genitive singular whatever its digits.
// The other tests match the whole text, so "2" takes the Few form and "22" the Many form.
const char* FormFor(std::string_view figure, const Forms& forms) {
    if (figure.find(',') != std::string_view::npos) return forms.Fraction;
    if (figure == "1") return forms.One;
    if (figure == "2" || figure == "3" || figure == "4") return forms.Few;
    return forms.Many;
}

// A whole figure as espeak-ng is to read it before a noun of these forms.
std::string Numeral(std::string_view figure, const Numerals& said) {
    const char* word = "";
    if (figure == "1") word = said.One;
    if (figure == "2") word = said.Two;
    if (figure == "3") word = said.Three;
    if (figure == "4") word = said.Four;
    // An empty word falls back to the digits: "2" stays "2" before Millions and becomes "dve"
    // before Billions.
    return *word != '\0' ? std::string(word) : std::string(figure);
}

// A figure with a comma is said in two parts, each passed back to Counted, and then the noun's
// Fraction form. "1,2" with Millions gives "jedna celá" from Wholes, "dve desatiny" from Tenths,
// then "milióna". The part after the comma must be a single digit, since whatever stands there is
// counted as tenths.
std::string Counted(std::string_view figure, const Forms& forms) {
    const std::size_t comma = figure.find(',');
    if (comma == std::string_view::npos)
        return Numeral(figure, forms.Said).append(" ").append(FormFor(figure, forms));
    return Counted(figure.substr(0, comma), Wholes) + " " +
           Counted(figure.substr(comma + 1), Tenths) + " " + forms.Fraction;
}

const Forms& UnitOf(Measure measure) { return measure == Measure::Area ? Kilometres : People; }

// Parsing and printing again drops the digit-group spaces: "5 420 000" becomes "5420000".
std::string Whole(std::string_view figure) { return std::to_string(ParseNumber(figure)); }

// "Slovensko má 12 percent jeho rozlohy": the share of the larger side, in words;
// "ich rozlohy" for a state with a plural name.
std::string BarSentence(const BarPair& bars, bool plural, const char* own, const char* ofSlovakia,
                        const char* ofIts) {
    // Two full bars, as Slovakia itself has, are read from the state's side: "Rozloha je 100
    // percent rozlohy Slovenska".
    if (bars.Reference == 100)
        return std::string(own) + " je " + SpokenPercent(bars.Own) + " " + ofSlovakia;
    // The pronoun stands for the state, so it follows the number of the state's name, while the
    // verb stays singular with Slovakia.
    return "Slovensko má " + SpokenPercent(bars.Reference) + (plural ? " ich " : " jeho ") + ofIts;
}

}  // namespace

std::string Sentences(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        // Skipped before the separator is added, so an empty text leaves no doubled space.
        if (text.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += text;
        // The last byte is enough even in UTF-8, where no byte of a multi-byte letter equals an
        // ASCII mark.
        const char last = text.back();
        if (last != '.' && last != '?' && last != '!') joined += '.';
    }
    return joined;
}

std::string SpokenPercent(int percent) { return Counted(std::to_string(percent), Percent); }

std::string SpokenWhole(std::string_view figure, Measure measure) {
    return Counted(Whole(figure), UnitOf(measure));
}

std::string SpokenMagnitude(std::string_view figure, Measure measure) {
    // The comma is fixed here because Counted splits at it; with a point, "43.6" would be taken
    // for a whole figure.
    const Magnitude magnitude = MagnitudeOf(figure, SpokenComma);
    const Forms& unit = UnitOf(measure);
    switch (magnitude.Unit) {
        case Scale::Units:
            return Counted(magnitude.Figure, unit);
        case Scale::Thousands:
            // After the word for thousands, millions or billions the unit takes its Many form
            // whatever the figure: "2 milióny obyvateľov".
            return Counted(magnitude.Figure, Thousands) + " " + unit.Many;
        case Scale::Millions:
            return Counted(magnitude.Figure, Millions) + " " + unit.Many;
        case Scale::Billions:
            return Counted(magnitude.Figure, Billions) + " " + unit.Many;
    }
    return magnitude.Figure;
}

std::string SpokenName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> Words{{
        {"Sv.", "Svätý"},
        {"o.", "ostrov"},
        {"fed.", "federatívne"},
        {"Demokrat.", "Demokratická"},
        {"rep.", "republika"},
        {"arab.", "arabské"},
        {"ĽDR", "ľudovodemokratická republika"},
    }};
    std::string spoken;
    while (!name.empty()) {
        // For the last word find gives npos, which min turns into the length of what is left.
        const std::size_t end = std::min(name.find(' '), name.size());
        std::string_view word = name.substr(0, end);
        // Only a whole word is replaced. No replacement equals the written form of another entry,
        // so running on through the table changes a word at most once.
        for (const auto& [written, said] : Words)
            if (word == written) word = said;
        if (!spoken.empty()) spoken += ' ';
        spoken += word;
        // The added 1 steps over the space. After the last word it would point past the end, which
        // remove_prefix must not be given, hence the min.
        name.remove_prefix(std::min(end + 1, name.size()));
    }
    return spoken;
}

std::string SpokenPlace(std::string_view page, int index, int count) {
    // "Stránka" is feminine: the ordinal in the nominative, the count in the genitive.
    static constexpr std::array<std::string_view, 10> Ordinals{
        "prvá",   "druhá",  "tretia", "štvrtá",  "piata",
        "šiesta", "siedma", "ôsma",   "deviata", "desiata"};
    static constexpr std::array<std::string_view, 10> Counts{
        "jednej",   "dvoch",    "troch",  "štyroch",   "piatich",
        "šiestich", "siedmich", "ôsmich", "deviatich", "desiatich"};
    // These bounds guard both lookups below: past them count is 1 to 10 and index is below count.
    // Otherwise the page name is said alone, or nothing when that is empty too.
    if (index < 0 || index >= count || count > static_cast<int>(Counts.size()))
        return Sentences({std::string(page)});
    // Index 1 of count 3 takes Ordinals[1] and Counts[2]: "druhá stránka z troch".
    const std::string place = std::string(Ordinals[static_cast<std::size_t>(index)]) +
                              " stránka z " +
                              std::string(Counts[static_cast<std::size_t>(count - 1)]);
    return Sentences({page.empty() ? place : std::string(page) + ", " + place});
}

std::string SpokenQuestion(const QuizState& state) {
    return Sentences({state.Question, SpokenName(state.Name1), SpokenName(state.Name2)});
}

std::string SpokenRound(const QuizState& answered, int choice, const QuizState& next) {
    // The measure and figures come from `answered`, so it must be a copy taken before
    // NextQuestion, which overwrites its state in place.
    const Measure measure = MeasureOf(answered);
    const bool area = measure == Measure::Area;
    const auto has = [measure](const std::string& name, const std::string& figure) {
        // IsPluralName gets the name as the table writes it: "Mikronézske fed. štáty" is in its
        // list, the spoken form with "federatívne" is not.
        return SpokenName(name) + (IsPluralName(name) ? " majú " : " má ") +
               SpokenMagnitude(figure, measure);
    };
    return Sentences({choice == answered.FAnswer ? "Správne" : "Nesprávne",
                      area ? "Rozloha" : "Počet obyvateľov", has(answered.Name1, answered.FValue1),
                      has(answered.Name2, answered.FValue2), SpokenQuestion(next)});
}

Measure MeasureOf(const QuizState& state) {
    // Kind 0, before the first question, also gives Population.
    return state.Kind == KindArea ? Measure::Area : Measure::Population;
}

std::string SpokenResultLine(std::string_view name, std::string_view figure, Measure measure) {
    return SpokenName(name) + ", " + SpokenMagnitude(figure, measure);
}

std::optional<SpokenProfileLines> SpokenLinesOf(std::string_view name) {
    const std::optional<std::size_t> row = FindCountry(name);
    const std::optional<CountryProfile> profile = ProfileOf(name);
    // From here the row supplies the wording and the profile only the bars, since the profile's
    // own lines hold colons, parentheses and digit-group spaces.
    if (!row || !profile) return std::nullopt;
    const CountryRow& country = Countries[*row];
    const bool plural = IsPluralName(country.Name);
    SpokenProfileLines lines;
    lines.Name = SpokenName(country.Name);
    lines.Area = SpokenWhole(country.Area, Measure::Area);
    // The noun stands before the number here, so neither has to change its form to agree with the
    // other.
    lines.Population = "Počet obyvateľov " + Whole(country.Population);
    lines.Capital = "Hlavné mesto " + std::string(country.Capital);
    if (!country.CapitalPopulation.empty())
        lines.Capital += ", " + SpokenWhole(country.CapitalPopulation, Measure::Population);
    lines.Region = "Oblasť " + std::string(country.Region);
    lines.English = "Anglický názov " + std::string(country.EnglishName);
    lines.AreaBars = BarSentence({profile->AreaBar, profile->ReferenceAreaBar}, plural, "Rozloha",
                                 "rozlohy Slovenska", "rozlohy");
    lines.PopulationBars =
        BarSentence({profile->PopulationBar, profile->ReferencePopulationBar}, plural,
                    "Počet obyvateľov", "počtu obyvateľov Slovenska", "počtu obyvateľov");
    return lines;
}

std::optional<std::string> SpokenProfile(std::string_view name) {
    const std::optional<SpokenProfileLines> lines = SpokenLinesOf(name);
    if (!lines) return std::nullopt;
    // The area line is stored without its caption, so AreaCaption is put before it here; Sentences
    // then closes each line with a full stop.
    return Sentences({lines->Name, std::string(AreaCaption) + " " + lines->Area, lines->Population,
                      lines->Capital, lines->Region, lines->English, lines->AreaBars,
                      lines->PopulationBars});
}

}  // namespace globina
