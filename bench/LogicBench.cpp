// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "data/NumberText.h"
#include "logic/Quiz.h"

namespace globina {
namespace {

// A run for each question-type setting.
void EverySetting(benchmark::internal::Benchmark* run) {
    // Each Arg registers a separate run, whose value the benchmark reads back as range(0); the
    // name only labels it in the report.
    run->ArgName("setting")->Arg(SettingArea)->Arg(SettingPopulation)->Arg(SettingRandom);
}

void PoseQuestion(benchmark::State& bench) {
    const int setting = static_cast<int>(bench.range(0));
    // The fixed seed gives every run of a setting the same random sequence, so timings compare
    // like with like.
    RandomEngine engine(42);
    QuizState state;
    // Posed outside the timed loop, so that the first timed call already has a question to judge.
    NextQuestion(state, setting, 1, ",", engine);
    for ([[maybe_unused]] auto _ : bench) {
        // Answering judges the last question and poses the next one.
        auto panel = NextQuestion(state, setting, 1, ",", engine);
        benchmark::DoNotOptimize(panel);
    }
}
BENCHMARK(PoseQuestion)->Apply(EverySetting);

void PoseWithoutJudging(benchmark::State& bench) {
    const int setting = static_cast<int>(bench.range(0));
    RandomEngine engine(42);
    QuizState state;
    for ([[maybe_unused]] auto _ : bench) {
        // The state outlives the iteration, so the answer is cleared before every call, not once
        // before the loop.
        state.FAnswer = 0;
        auto panel = NextQuestion(state, setting, 1, ",", engine);
        benchmark::DoNotOptimize(panel);
    }
}
BENCHMARK(PoseWithoutJudging)->Apply(EverySetting);

void FormatMagnitudeOf(benchmark::State& bench) {
    for ([[maybe_unused]] auto _ : bench) {
        for (const char* text : {"1 278 720 000", "31 750 000", "5 650", "508"}) {
            auto result = FormatMagnitude(text, ",");
            benchmark::DoNotOptimize(result);
        }
    }
    // One iteration formats all four texts: 1000 iterations count as 4000 items. The factor must
    // follow the list's length.
    bench.SetItemsProcessed(bench.iterations() * 4);
}
BENCHMARK(FormatMagnitudeOf);

void ParseNumberOf(benchmark::State& bench) {
    for ([[maybe_unused]] auto _ : bench) benchmark::DoNotOptimize(ParseNumber("1 278 720 000"));
}
BENCHMARK(ParseNumberOf);

}  // namespace
}  // namespace globina
