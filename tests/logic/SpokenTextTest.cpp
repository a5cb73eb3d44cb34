// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/SpokenText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Countries.h"

namespace globina {
namespace {

// Pins the Slovak sentences spoken for quiz rounds, result lines, page places and country
// profiles. The small builders are tested first: figures and percentages become numeral, unit and
// noun in agreeing forms, short names are written out, and texts are joined into sentences. The
// round, result line and profile tests then expect the same pieces put together, so a changed
// wording in a builder can show up in several tables. Most checks compare the whole text; the
// plural verb test instead searches each text for the verb.
struct SentencesCase {
    std::vector<std::string> Texts;
    std::string Spoken;
};

class SentencesJoin : public testing::TestWithParam<SentencesCase> {};

// A text that already ends in a full stop, question mark or exclamation mark gets no second mark;
// another gets a full stop, and one space joins the sentences. Empty texts are left out, so they
// leave no stray stop.
TEST_P(SentencesJoin, EachEndedOnce) { EXPECT_EQ(Sentences(GetParam().Texts), GetParam().Spoken); }

INSTANTIATE_TEST_SUITE_P(
    Texts, SentencesJoin,
    testing::Values(SentencesCase{{"Správne", "Rozloha",
                                   "Čad má 1,3 milióna kilometrov štvorcových"},
                                  "Správne. Rozloha. Čad má 1,3 milióna kilometrov štvorcových."},
                    SentencesCase{{"Ktorý z daných štátov má väčšiu rozlohu?", "Peru"},
                                  "Ktorý z daných štátov má väčšiu rozlohu? Peru."},
                    SentencesCase{{"Washington, D.C.", "Kuba!"}, "Washington, D.C. Kuba!"},
                    SentencesCase{{"", "Niue", ""}, "Niue."}, SentencesCase{{}, ""}));

struct FigureCase {
    std::string Figure;  // as the table stores it
    // Selects the counted noun and with it the gender of the numeral: a figure of 2 is "dvaja
    // obyvatelia" for Population but "2 kilometre štvorcové" for Area.
    Measure Of;
    std::string Spoken;
};

// The words follow the figure rounded to a tenth of its unit. 1 278 720 000 is 1.27872 thousand
// million, so 1.3; 1 958 201 is 1.958 million, so 2.0, which loses its tenth and is spoken as a
// whole, "2 milióny". The unit is that of the unrounded figure: 999 999 stays in thousands and
// becomes "1000 tisíc", not "1 milión".
class MagnitudeSpoken : public testing::TestWithParam<FigureCase> {};

// A whole number and a decimal put the unit in different forms: 21 million takes "miliónov", but
// 43.6 million takes "milióna". The last digit alone does not decide the form, so 21 is followed
// by "miliónov" as 5 is, and not by "milión" as 1 is.
TEST_P(MagnitudeSpoken, UnitInWords) {
    EXPECT_EQ(SpokenMagnitude(GetParam().Figure, GetParam().Of), GetParam().Spoken);
}

// Each unit and scale after 1, 2, 3, 5 and 21 and with tenths: the numeral in the
// noun's gender where espeak-ng reads a digit in the masculine ("jedna miliarda",
// "dve tisíc"), a decimal in wholes and tenths; the largest and smallest figures.
INSTANTIATE_TEST_SUITE_P(
    Figures, MagnitudeSpoken,
    testing::Values(
        FigureCase{"1 278 720 000", Measure::Population,
                   "jedna celá 3 desatiny miliardy obyvateľov"},
        FigureCase{"2 147 000 000", Measure::Population,
                   "dve celé jedna desatina miliardy obyvateľov"},
        FigureCase{"2 000 000 000", Measure::Population, "dve miliardy obyvateľov"},
        FigureCase{"1 037 955 000", Measure::Population, "jedna miliarda obyvateľov"},
        FigureCase{"279 310 000", Measure::Population, "279 celých 3 desatiny milióna obyvateľov"},
        FigureCase{"43 586 000", Measure::Population, "43 celých 6 desatín milióna obyvateľov"},
        FigureCase{"21 000 000", Measure::Population, "21 miliónov obyvateľov"},
        FigureCase{"17 075 400", Measure::Area,
                   "17 celých jedna desatina milióna kilometrov štvorcových"},
        FigureCase{"9 984 670", Measure::Area, "10 miliónov kilometrov štvorcových"},
        FigureCase{"5 000 000", Measure::Population, "5 miliónov obyvateľov"},
        FigureCase{"3 000 000", Measure::Population, "3 milióny obyvateľov"},
        FigureCase{"2 766 890", Measure::Area, "dve celé 8 desatín milióna kilometrov štvorcových"},
        FigureCase{"1 958 201", Measure::Area, "2 milióny kilometrov štvorcových"},
        FigureCase{"1 000 000", Measure::Population, "1 milión obyvateľov"},
        FigureCase{"999 999", Measure::Population, "1000 tisíc obyvateľov"},
        FigureCase{"449 964", Measure::Area, "450 tisíc kilometrov štvorcových"},
        FigureCase{"112 090", Measure::Area,
                   "112 celých jedna desatina tisíca kilometrov štvorcových"},
        FigureCase{"49 035", Measure::Area, "49 tisíc kilometrov štvorcových"},
        FigureCase{"21 000", Measure::Population, "21 tisíc obyvateľov"},
        FigureCase{"5 000", Measure::Population, "5 tisíc obyvateľov"},
        FigureCase{"3 000", Measure::Population, "3 tisíc obyvateľov"},
        FigureCase{"2 000", Measure::Population, "dve tisíc obyvateľov"},
        FigureCase{"1 500", Measure::Population, "jedna celá 5 desatín tisíca obyvateľov"},
        FigureCase{"1 000", Measure::Population, "1 tisíc obyvateľov"},
        FigureCase{"682", Measure::Population, "682 obyvateľov"},
        FigureCase{"21", Measure::Area, "21 kilometrov štvorcových"},
        FigureCase{"5", Measure::Population, "5 obyvateľov"},
        FigureCase{"3", Measure::Area, "3 kilometre štvorcové"},
        FigureCase{"2", Measure::Population, "dvaja obyvatelia"},
        FigureCase{"2", Measure::Area, "2 kilometre štvorcové"},
        FigureCase{"1", Measure::Area, "1 kilometer štvorcový"}));

struct PercentCase {
    int Percent;
    std::string Spoken;
};

class PercentSpoken : public testing::TestWithParam<PercentCase> {};

TEST_P(PercentSpoken, NeuterNumeral) {
    EXPECT_EQ(SpokenPercent(GetParam().Percent), GetParam().Spoken);
}

// The noun has three forms: "percento" after 1, "percentá" after 2 and 3, "percent" after 0, 5, 21
// and 100. The row for 21 catches a rule that looks only at the last digit. 1 and 2 are written as
// words to carry the neuter; the other rows keep their digits.
INSTANTIATE_TEST_SUITE_P(Bars, PercentSpoken,
                         testing::Values(PercentCase{0, "0 percent"},
                                         PercentCase{1, "jedno percento"},
                                         PercentCase{2, "dve percentá"},
                                         PercentCase{3, "3 percentá"}, PercentCase{5, "5 percent"},
                                         PercentCase{21, "21 percent"},
                                         PercentCase{100, "100 percent"}));

// Only the spaces between digit groups go; no unit is brought in and nothing is rounded, so 49 035
// is spoken as 49035 where SpokenMagnitude says "49 tisíc". The noun still agrees with the number.
class WholeSpoken : public testing::TestWithParam<FigureCase> {};

TEST_P(WholeSpoken, WithoutDigitGroups) {
    EXPECT_EQ(SpokenWhole(GetParam().Figure, GetParam().Of), GetParam().Spoken);
}

// Every digit-group width, the smallest and largest figures of the table.
INSTANTIATE_TEST_SUITE_P(
    Figures, WholeSpoken,
    testing::Values(FigureCase{"1 278 720 000", Measure::Population, "1278720000 obyvateľov"},
                    FigureCase{"145 215 000", Measure::Population, "145215000 obyvateľov"},
                    FigureCase{"17 075 400", Measure::Area, "17075400 kilometrov štvorcových"},
                    FigureCase{"5 420 000", Measure::Population, "5420000 obyvateľov"},
                    FigureCase{"441 453", Measure::Population, "441453 obyvateľov"},
                    FigureCase{"49 035", Measure::Area, "49035 kilometrov štvorcových"},
                    FigureCase{"1 000", Measure::Population, "1000 obyvateľov"},
                    FigureCase{"21", Measure::Area, "21 kilometrov štvorcových"},
                    FigureCase{"2", Measure::Area, "2 kilometre štvorcové"},
                    FigureCase{"1", Measure::Area, "1 kilometer štvorcový"}));

// The result lines as a reader's review reads them: the name written out, the figure
// as the notice says it.
TEST(ResultLineSpoken, AsTheNoticeSaysIt) {
    // 145 215 000 is 145.215 million and rounds to 145.2, hence "dve desatiny". A comma stands
    // between name and figure where a round's sentence has a verb, so the name's number does not
    // matter here.
    EXPECT_EQ(SpokenResultLine("Rusko", "145 215 000", Measure::Population),
              "Rusko, 145 celých dve desatiny milióna obyvateľov");
    EXPECT_EQ(SpokenResultLine("Demokrat. rep. Kongo", "2 344 858", Measure::Area),
              "Demokratická republika Kongo, dve celé 3 desatiny milióna kilometrov štvorcových");
    EXPECT_EQ(SpokenResultLine("Vatikán", "1", Measure::Area), "Vatikán, 1 kilometer štvorcový");
}

// The index counts from 0 while the ordinal starts at first, so 0 is "prvá" and 2 is "tretia". The
// page count is spoken as a word in the genitive: "troch" for 3, "jednej" for 1.
TEST(PlaceSpoken, OrdinalAndCount) {
    EXPECT_EQ(SpokenPlace("Porovnaj štáty", 0, 3), "Porovnaj štáty, prvá stránka z troch.");
    EXPECT_EQ(SpokenPlace("Nastavenia", 1, 3), "Nastavenia, druhá stránka z troch.");
    EXPECT_EQ(SpokenPlace("Informácie o štátoch", 2, 3),
              "Informácie o štátoch, tretia stránka z troch.");
    EXPECT_EQ(SpokenPlace("Jediná", 0, 1), "Jediná, prvá stránka z jednej.");
    // Without a name, where a screen reader names the page's tab itself.
    EXPECT_EQ(SpokenPlace("", 1, 3), "druhá stránka z troch.");
    // Out of range, or more pages than it has words for: the name alone.
    EXPECT_EQ(SpokenPlace("Nastavenia", 3, 3), "Nastavenia.");
    // Index 1 is in range, so it is the count of 11 that drops the place here. In the check
    // before, index 3 is one past the last of 3 pages, which is 2.
    EXPECT_EQ(SpokenPlace("Nastavenia", 1, 11), "Nastavenia.");
}

struct NameCase {
    std::string Written;
    std::string Spoken;
};

class NameSpoken : public testing::TestWithParam<NameCase> {};

TEST_P(NameSpoken, AbbreviationsWrittenOut) {
    EXPECT_EQ(SpokenName(GetParam().Written), GetParam().Spoken);
}

// A name may hold two abbreviations, as "Demokrat. rep. Kongo" does, or end in one, as "Princov
// o." does. ĽDR has no full stop, so looking for stops alone would miss it. Slovensko shows that a
// name without abbreviations comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Names, NameSpoken,
    testing::Values(NameCase{"Slovensko", "Slovensko"},
                    NameCase{"Mikronézske fed. štáty", "Mikronézske federatívne štáty"},
                    NameCase{"Sv. Tomáš a Princov o.", "Svätý Tomáš a Princov ostrov"},
                    NameCase{"Demokrat. rep. Kongo", "Demokratická republika Kongo"},
                    NameCase{"Dominikánska rep.", "Dominikánska republika"},
                    NameCase{"Sv. Vincent a Grenadíny", "Svätý Vincent a Grenadíny"},
                    NameCase{"Spojené arab. emiráty", "Spojené arabské emiráty"},
                    NameCase{"Kórejská ĽDR", "Kórejská ľudovodemokratická republika"}));

// A question of this kind as the quiz poses it.
QuizState Question(int kind, const char* name1, const char* value1, const char* name2,
                   const char* value2, int larger) {
    // The values reach the members of QuizState by position, and figures and names are all plain
    // texts, so two swapped here would still compile. The larger side is taken as given, not
    // worked out from the figures, so callers must pass the 1 or 2 that fits them.
    return {larger, value1, value2, kind == KindArea ? AreaQuestion : PopulationQuestion,
            name1,  name2,  kind};
}

struct RoundCase {
    QuizState Answered;
    int Choice;
    std::string Spoken;
};

class RoundSpoken : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundSpoken, VerdictFirst) {
    // One next question serves all rows. It asks about population, so the area rows show that the
    // heading comes from the answered question and the closing question from this one. Its figures
    // appear in no expected text; speaking them would give the answer away.
    const QuizState next = Question(KindPopulation, "Južná Afrika", "43 586 000",
                                    "Demokrat. rep. Kongo", "51 965 000", 2);
    EXPECT_EQ(SpokenRound(GetParam().Answered, GetParam().Choice, next), GetParam().Spoken);
}

// The order is fixed: verdict, heading, both states with their figures, then the next question and
// its two names. Figures take the rounded form, so 83 600 is "83 celých 6 desatín tisíca", and
// names are written out.
INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundSpoken,
    testing::Values(
        RoundCase{Question(KindArea, "Mexiko", "1 958 201", "Švédsko", "449 964", 1), 1,
                  "Správne. Rozloha. Mexiko má 2 milióny kilometrov štvorcových. Švédsko má 450 "
                  "tisíc kilometrov štvorcových. Ktorý z daných štátov má viac obyvateľov? Južná "
                  "Afrika. Demokratická republika Kongo."},
        RoundCase{Question(KindPopulation, "Čína", "1 278 720 000", "Sv. Tomáš a Princov o.",
                           "140 000", 1),
                  2,
                  "Nesprávne. Počet obyvateľov. Čína má jedna celá 3 desatiny miliardy obyvateľov. "
                  "Svätý Tomáš a "
                  "Princov ostrov má 140 tisíc obyvateľov. Ktorý z daných štátov má viac "
                  "obyvateľov? Južná Afrika. Demokratická republika Kongo."},
        // Plural names take a plural verb.
        RoundCase{Question(KindArea, "Filipíny", "300 000", "Spojené arab. emiráty", "83 600", 1),
                  1,
                  "Správne. Rozloha. Filipíny majú 300 tisíc kilometrov štvorcových. Spojené "
                  "arabské emiráty majú 83 celých 6 desatín tisíca kilometrov štvorcových. Ktorý "
                  "z daných štátov má viac obyvateľov? Južná Afrika. Demokratická republika "
                  "Kongo."}));

// The verb agrees with the name for every state of the table: a plural verb for
// exactly these, in the table's order; a name missed here, or one the table no longer
// has, fails.
TEST(RoundSpoken, PluralVerbForEveryPluralName) {
    const QuizState next = Question(KindArea, "Peru", "1 285 216", "Čad", "1 284 000", 1);
    std::vector<std::string> plural;
    for (const CountryRow& row : Countries) {
        const std::string name(row.Name);
        const QuizState answered =
            Question(KindArea, name.c_str(), "1 000", "Peru", "1 285 216", 2);
        const std::string said = SpokenRound(answered, 2, next);
        // The sentence holds the written-out name, so the search must use that form: "Spojené
        // arab. emiráty" would not be found as the table writes it.
        const std::string spoken = SpokenName(name);
        const bool singularVerb = said.find(spoken + " má ") != std::string::npos;
        const bool pluralVerb = said.find(spoken + " majú ") != std::string::npos;
        // Exactly one of the two verbs must follow the name. Finding neither, as when the name is
        // spoken differently, fails just as finding both does.
        EXPECT_NE(singularVerb, pluralVerb) << said;
        // The table's own spelling is collected, not the spoken one, which is why the expected
        // list keeps "fed." and "arab." in short form.
        if (pluralVerb) plural.push_back(name);
    }
    const std::vector<std::string> expected{"Šalamúnove ostrovy",
                                            "Severné Mariány",
                                            "Mikronézske fed. štáty",
                                            "Marshallove ostrovy",
                                            "Kapverdy",
                                            "Seychely",
                                            "Komory",
                                            "Spojené štáty americké",
                                            "Bahamy",
                                            "Spojené arab. emiráty",
                                            "Maledivy",
                                            "Filipíny"};
    EXPECT_EQ(plural, expected);
}

struct ProfileCase {
    std::string Name;
    std::string Spoken;
};

// Each bar gives the smaller side as a percentage of the larger, and the two bars choose their
// wording separately. Slovinsko has 20273 / 49035 of Slovakia's area, 41.3 percent, so 41. Fínsko
// is larger in area, so Slovakia has 49035 / 338145 of it, 14.501 percent, so 15; its population
// is smaller, 5188000 / 5420000, 95.7 percent, so 96.
class ProfileSpoken : public testing::TestWithParam<ProfileCase> {};

// The possessive follows the state's number: "jeho rozlohy" for Čína, "ich rozlohy" for Filipíny.
// The state's population is spoken without a noun, since its label already names it. A percentage
// may round to 0: for Čína, 5420000 / 1278720000 is 0.42 percent.
TEST_P(ProfileSpoken, StateFirstBarsInWords) {
    // The result is an optional. Compared with a string, one without a value is simply unequal, so
    // a name that is not found fails the check without being dereferenced.
    EXPECT_EQ(SpokenProfile(GetParam().Name), GetParam().Spoken);
}

// Slovakia itself; states smaller than Slovakia on both bars, larger on both, and
// mixed; a capital without its population; a plural name.
INSTANTIATE_TEST_SUITE_P(
    States, ProfileSpoken,
    testing::Values(
        ProfileCase{"Slovensko",
                    "Slovensko. Rozloha 49035 kilometrov štvorcových. Počet obyvateľov 5420000. "
                    "Hlavné mesto Bratislava, 441453 obyvateľov. Oblasť Stredná Európa. Anglický "
                    "názov Slovakia. Rozloha je 100 percent rozlohy Slovenska. Počet obyvateľov je "
                    "100 percent počtu obyvateľov Slovenska."},
        ProfileCase{"Vatikán",
                    "Vatikán. Rozloha 1 kilometer štvorcový. Počet obyvateľov 1000. Hlavné mesto "
                    "Vatikán, 1000 obyvateľov. Oblasť Južná Európa. Anglický názov Vatican City. "
                    "Rozloha je 0 percent rozlohy Slovenska. Počet obyvateľov je 0 percent počtu "
                    "obyvateľov Slovenska."},
        ProfileCase{"Čína",
                    "Čína. Rozloha 9557172 kilometrov štvorcových. Počet obyvateľov 1278720000. "
                    "Hlavné mesto Peking, 6690000 obyvateľov. Oblasť Východná Ázia. Anglický názov "
                    "China. Slovensko má jedno percento jeho rozlohy. Slovensko má 0 percent jeho "
                    "počtu obyvateľov."},
        ProfileCase{"Nauru",
                    "Nauru. Rozloha 21 kilometrov štvorcových. Počet obyvateľov 12000. Hlavné "
                    "mesto Yaren. Oblasť Mikronézia. Anglický názov Nauru. Rozloha je 0 percent "
                    "rozlohy Slovenska. Počet obyvateľov je 0 percent počtu obyvateľov "
                    "Slovenska."},
        ProfileCase{"Slovinsko",
                    "Slovinsko. Rozloha 20273 kilometrov štvorcových. Počet obyvateľov 1992000. "
                    "Hlavné mesto Ľubľana, 265881 obyvateľov. Oblasť Juhovýchodná Európa. "
                    "Anglický názov Slovenia. Rozloha je 41 percent rozlohy Slovenska. Počet "
                    "obyvateľov je 37 percent počtu obyvateľov Slovenska."},
        ProfileCase{"Fínsko",
                    "Fínsko. Rozloha 338145 kilometrov štvorcových. Počet obyvateľov 5188000. "
                    "Hlavné mesto Helsinki, 559718 obyvateľov. Oblasť Severná Európa. Anglický "
                    "názov Finland. Slovensko má 15 percent jeho rozlohy. Počet obyvateľov je 96 "
                    "percent počtu obyvateľov Slovenska."},
        ProfileCase{"Filipíny",
                    "Filipíny. Rozloha 300000 kilometrov štvorcových. Počet obyvateľov 77131000. "
                    "Hlavné mesto Manila, 1581082 obyvateľov. Oblasť Juhovýchodná Ázia. Anglický "
                    "názov Philippines. Slovensko má 16 percent ich rozlohy. Slovensko má 7 "
                    "percent ich počtu obyvateľov."}));

TEST(ProfileSpoken, NoneForNoState) {
    EXPECT_EQ(SpokenProfile(""), std::nullopt);
    EXPECT_EQ(SpokenProfile("Atlantída"), std::nullopt);
}

}  // namespace
}  // namespace globina
