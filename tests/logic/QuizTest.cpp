// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/Quiz.h"

#include <gtest/gtest.h>

#include <set>

#include "data/Countries.h"
#include "data/NumberText.h"

namespace globina {
namespace {

// Checks the two-country quiz from its pairing rule to its result panel. A table of figure pairs
// pins PairQualifies at its bounds. The Quiz fixture then drives NextQuestion, which judges the
// question held in state, returns the panel for it and replaces state with the next question, so a
// test that needs the answered question must copy it or write it out before the call.
// ExpectWellPosed derives a posed question again from the country table, while the later tests set
// state by hand to pin exact texts and bar values.
struct PairCase {
    int Kind;
    std::int32_t A;
    std::int32_t B;
    bool Qualifies;
};

class PairRule : public testing::TestWithParam<PairCase> {};

TEST_P(PairRule, Decides) {
    EXPECT_EQ(PairQualifies(GetParam().Kind, GetParam().A, GetParam().B), GetParam().Qualifies);
}

// Area needs a difference above 1,000,000 and population one above 10,000,000. The ratio has to be
// exact near the 32-bit limit too: ten times 214,748,364 is 2,147,483,640, not above
// 2,147,483,647, so that pair fails, while 214,748,365 gives 2,147,483,650 and passes.
INSTANTIATE_TEST_SUITE_P(Pairs, PairRule,
                         testing::Values(
                             // Exactly at the bound, and one above it, both ways round.
                             PairCase{KindArea, 2'000'000, 1'000'000, false},
                             PairCase{KindArea, 2'000'001, 1'000'000, true},
                             PairCase{KindArea, 1'000'000, 2'000'001, true},
                             PairCase{KindPopulation, 30'000'000, 20'000'000, false},
                             PairCase{KindPopulation, 30'000'001, 20'000'000, true},
                             // Equal figures never differ enough.
                             PairCase{KindArea, 9'984'670, 9'984'670, false},
                             // Ratios exactly 10 and 0.1 fail; just inside passes.
                             PairCase{KindArea, 20'000'000, 2'000'000, false},
                             PairCase{KindArea, 2'000'000, 20'000'000, false},
                             PairCase{KindArea, 19'999'999, 2'000'000, true},
                             PairCase{KindPopulation, 100'000'000, 10'000'000, false},
                             PairCase{KindPopulation, 99'999'999, 10'000'000, true},
                             // Ten times these overflows 32 bits.
                             PairCase{KindPopulation, 1'278'720'000, 1'037'955'000, true},
                             PairCase{KindPopulation, 1'037'955'000, 279'310'000, true},
                             PairCase{KindPopulation, 2'147'483'647, 214'748'364, false},
                             PairCase{KindPopulation, 2'147'483'647, 214'748'365, true},
                             // Area's bound is lower than population's.
                             PairCase{KindArea, 9'000'000, 3'000'000, true},
                             PairCase{KindPopulation, 9'000'000, 3'000'000, false}));

// A kind without a qualifying pair could never be asked in a way that ExpectWellPosed accepts. The
// parameterised cases run as Pairs/PairRule, so this plain test can share the suite name.
TEST(PairRule, TheTableHoldsAPairForEachKind) {
    for (int kind : {KindArea, KindPopulation}) {
        bool found = false;
        for (const CountryRow& first : Countries)
            for (const CountryRow& second : Countries) {
                const auto column = kind == KindArea ? &CountryRow::Area : &CountryRow::Population;
                found = found || PairQualifies(kind, ParseNumber(first.*column),
                                               ParseNumber(second.*column));
            }
        EXPECT_TRUE(found) << "kind " << kind;
    }
}

class Quiz : public testing::Test {
protected:
    // The fixture is built anew for each test, so a test's draws do not depend on which tests ran
    // before it.
    RandomEngine engine{20021215};
    QuizState state;

    const CountryRow& RowNamed(const std::string& name) const {
        const auto row = FindCountry(name);
        // ASSERT_TRUE cannot stand in a function that returns a value, so a missing name is only
        // recorded as a failure; row 0 then keeps the returned reference valid.
        EXPECT_TRUE(row) << name;
        return Countries[row.value_or(0)];
    }

    // The question on display is a pair from the table, of its kind, that passes
    // the pairing rule, and FAnswer names the larger.
    void ExpectWellPosed() const {
        const bool area = state.Question == AreaQuestion;
        // A failure here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(area || state.Question == PopulationQuestion) << state.Question;
        EXPECT_EQ(state.Kind, area ? KindArea : KindPopulation);
        const CountryRow& first = RowNamed(state.Name1);
        const CountryRow& second = RowNamed(state.Name2);
        EXPECT_EQ(state.FValue1, area ? first.Area : first.Population);
        EXPECT_EQ(state.FValue2, area ? second.Area : second.Population);
        const auto a = ParseNumber(state.FValue1);
        const auto b = ParseNumber(state.FValue2);
        EXPECT_TRUE(PairQualifies(area ? KindArea : KindPopulation, a, b));
        EXPECT_NE(state.Name1, state.Name2);
        EXPECT_EQ(state.FAnswer, a > b ? 1 : 2);
    }
};

// With state still as constructed there is no question to judge, so the choice of 1 counts for
// nothing and no panel comes back, yet the first question is posed.
TEST_F(Quiz, StartUpCallPosesWithoutJudging) {
    const auto panel = NextQuestion(state, SettingRandom, 1, ",", engine);
    EXPECT_FALSE(panel);
    ExpectWellPosed();
}

struct SettingCase {
    int Setting;
    std::string Question;
    std::string Heading;
};

class QuizSetting : public Quiz, public testing::WithParamInterface<SettingCase> {};

TEST_P(QuizSetting, AsksOnlyItsKind) {
    // This first call only poses a question; each call in the loop answers the one before it,
    // which is why a panel is required there.
    NextQuestion(state, GetParam().Setting, 1, ",", engine);
    for (int step = 0; step < 200; ++step) {
        EXPECT_EQ(state.Question, GetParam().Question);
        ExpectWellPosed();
        const auto panel = NextQuestion(state, GetParam().Setting, 1 + step % 2, ",", engine);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->Heading, GetParam().Heading);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, QuizSetting,
                         testing::Values(SettingCase{SettingArea, AreaQuestion, AreaHeading},
                                         SettingCase{SettingPopulation, PopulationQuestion,
                                                     PopulationHeading}));

TEST_F(Quiz, RandomSettingAsksBothKinds) {
    std::set<std::string> questions;
    NextQuestion(state, SettingRandom, 1, ",", engine);
    for (int step = 0; step < 100; ++step) {
        ExpectWellPosed();
        questions.insert(state.Question);
        NextQuestion(state, SettingRandom, 1, ",", engine);
    }
    EXPECT_EQ(questions, (std::set<std::string>{AreaQuestion, PopulationQuestion}));
}

TEST_F(Quiz, HeadingFollowsTheQuestionAnsweredNotTheNewSetting) {
    NextQuestion(state, SettingArea, 1, ",", engine);
    const auto panel = NextQuestion(state, SettingPopulation, 1, ",", engine);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Heading, AreaHeading);
    EXPECT_EQ(state.Question, PopulationQuestion);
}

TEST_F(Quiz, VerdictDescribesTheQuestionJustAnswered) {
    NextQuestion(state, SettingRandom, 1, ",", engine);
    for (int step = 0; step < 50; ++step) {
        const bool answerRight = step % 2 == 0;
        // FAnswer is 1 or 2, so 3 - FAnswer is the other choice.
        const int choice = answerRight ? state.FAnswer : 3 - state.FAnswer;
        const QuizState answered = state;
        const auto panel = NextQuestion(state, SettingRandom, choice, ",", engine);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->Verdict, answerRight ? RightVerdict : WrongVerdict);
        // The design's green and red, written out.
        EXPECT_EQ(panel->VerdictColour, (answerRight ? Colour{0, 128, 0} : Colour{255, 0, 0}));
        EXPECT_EQ(panel->Line1,
                  answered.Name1 + " (" + FormatMagnitude(answered.FValue1, ",") + ")");
        EXPECT_EQ(panel->Line2,
                  answered.Name2 + " (" + FormatMagnitude(answered.FValue2, ",") + ")");
        // The larger fills its bar; a qualifying pair keeps the other at 10 or more.
        EXPECT_EQ(answered.FAnswer == 1 ? panel->Bar1 : panel->Bar2, 100);
        EXPECT_GE(std::min(panel->Bar1, panel->Bar2), 10);
        ExpectWellPosed();
    }
}

TEST_F(Quiz, ResultShowsAreasInMagnitudeForm) {
    // Kind is left at its default here and in the tests below, which expect different headings, so
    // the heading cannot rest on it. 17.0754 million rounds to 17,1 and 9.98467 million to 10.0,
    // whose zero tenth is dropped. The smaller bar is 9,984,670 / 17,075,400, or 58.47 percent, so
    // 58.
    state = {1, "17 075 400", "9 984 670", AreaQuestion, "Rusko", "Kanada"};
    const auto panel = NextQuestion(state, SettingArea, 1, ",", engine);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Line1, "Rusko (17,1 MIL.)");
    EXPECT_EQ(panel->Line2, "Kanada (10 MIL.)");
    EXPECT_EQ(panel->Heading, AreaHeading);
    EXPECT_EQ(panel->Verdict, RightVerdict);
    EXPECT_EQ(panel->Bar1, 100);
    EXPECT_EQ(panel->Bar2, 58);
}

// The separator goes into the result lines whole: Pashto's is two bytes (D9 AB).
TEST_F(Quiz, ResultLinesKeepASeparatorOfSeveralBytes) {
    state = {1, "77 131 000", "31 750 000", PopulationQuestion, "Filipíny", "B"};
    const auto panel = NextQuestion(state, SettingPopulation, 1, "\xd9\xab", engine);
    ASSERT_TRUE(panel);
    // The literal is split because a hex escape takes in every hex digit after it: in one piece,
    // the 1 would join the AB.
    EXPECT_EQ(panel->Line1,
              "Filipíny (77\xd9\xab"
              "1 MIL.)");
    // 31.75 million is a tie between two tenths and is expected to go down to 31.7.
    EXPECT_EQ(panel->Line2,
              "B (31\xd9\xab"
              "7 MIL.)");
}

TEST_F(Quiz, BarOfAnExactHalfInDoubleIsRoundedWithExtendedPrecision) {
    // 5,900,000 / 20,000,000 is 29.5 percent. As an exact tie, rounding half to even would give
    // 30; in extended precision the value falls just short of the tie, so 29 is expected.
    state = {2, "5 900 000", "20 000 000", PopulationQuestion, "A", "B"};
    const auto panel = NextQuestion(state, SettingPopulation, 2, ",", engine);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Heading, PopulationHeading);
    EXPECT_EQ(panel->Bar1, 29);
    EXPECT_EQ(panel->Bar2, 100);
}

TEST_F(Quiz, ABrokenFigureRaisesTheConversionError) {
    // The second figure is well formed, so the error can only come from 12a; it has to leave
    // NextQuestion rather than end in a panel.
    state = {1, "12a", "1 000", AreaQuestion, "A", "B"};
    EXPECT_THROW(NextQuestion(state, SettingArea, 1, ",", engine), ConversionError);
}

}  // namespace
}  // namespace globina
