// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up against a floor: runs programs in alternation, each many times, and
// prints per program the median wall time from fork to exit and the median peak
// resident memory (the kernel's ru_maxrss of the child), then each program's
// ratio to the first one and its memory beyond it.
//
//   startup_compare [--runs N] [--warmup N] [--goal RATIO MIB] FLOOR PROGRAM...
//
// The programs take no arguments and must exit 0 by themselves (the measuring
// builds end right after their window's first paint). The order of the programs
// turns round every round, so that neither always runs right after the other.
// With --goal each program is also judged: at most RATIO times the floor's time
// and at most MIB more peak memory.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A program that has not painted by then is stuck; its run fails.
constexpr unsigned RunTimeoutSeconds = 30;

struct Sample {
    double Milliseconds = 0;     // wall time
    double CpuMilliseconds = 0;  // user and system time: less swayed by other work on the machine
    long PeakKiB = 0;
};

double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

struct Program {
    std::string Path;
    std::vector<Sample> Samples;
};

bool RunOnce(const std::string& path, Sample& sample) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return false;
    }
    if (child == 0) {
        alarm(RunTimeoutSeconds);  // survives exec: SIGALRM ends a program that hangs
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        std::perror(path.c_str());
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    do {
        waited = wait4(child, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    const auto end = std::chrono::steady_clock::now();
    if (waited < 0) {
        std::perror("wait4");
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: ended with status %d%s\n", path.c_str(),
                     WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status),
                     WIFEXITED(status) ? "" : " (signal)");
        return false;
    }
    sample.Milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    sample.CpuMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    sample.PeakKiB = usage.ru_maxrss;  // KiB on Linux
    return true;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool ParseCount(const char* text, int& count) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100000) return false;
    count = static_cast<int>(value);
    return true;
}

int Usage(const char* self) {
    std::fprintf(stderr, "usage: %s [--runs N] [--warmup N] [--goal RATIO MIB] FLOOR PROGRAM...\n",
                 self);
    return 2;
}

struct Options {
    int Runs = 31;
    int Warmup = 3;
    double GoalRatio = 0;  // 0: no goal
    double GoalMiB = 0;
    std::vector<Program> Programs;
};

bool ParseArguments(int argc, char* argv[], Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            if (!ParseCount(argv[++i], options.Runs) || options.Runs == 0) return false;
        } else if (arg == "--warmup" && i + 1 < argc) {
            if (!ParseCount(argv[++i], options.Warmup)) return false;
        } else if (arg == "--goal" && i + 2 < argc) {
            options.GoalRatio = std::strtod(argv[++i], nullptr);
            options.GoalMiB = std::strtod(argv[++i], nullptr);
            if (options.GoalRatio <= 0) return false;
        } else if (arg.starts_with("--")) {
            return false;
        } else {
            options.Programs.push_back({std::string(arg), {}});
        }
    }
    return options.Programs.size() >= 2;
}

// Warm-up rounds fill the page cache and the font cache and are not counted; in
// the counted rounds the order of the programs turns round every round.
bool RunAll(Options& options) {
    std::vector<Program>& programs = options.Programs;
    for (int round = 0; round < options.Warmup; ++round) {
        for (const Program& program : programs) {
            Sample ignored;
            if (!RunOnce(program.Path, ignored)) return false;
        }
    }
    for (int round = 0; round < options.Runs; ++round) {
        const bool backwards = round % 2 == 1;
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& program = programs[backwards ? programs.size() - 1 - k : k];
            Sample sample;
            if (!RunOnce(program.Path, sample)) return false;
            program.Samples.push_back(sample);
        }
    }
    return true;
}

void Report(const Options& options) {
    double floorMs = 0;
    double floorCpuMs = 0;
    long floorKiB = 0;
    std::printf("%d alternating runs each, medians:\n", options.Runs);
    for (const Program& program : options.Programs) {
        std::vector<double> times;
        std::vector<double> cpuTimes;
        std::vector<long> peaks;
        for (const Sample& sample : program.Samples) {
            times.push_back(sample.Milliseconds);
            cpuTimes.push_back(sample.CpuMilliseconds);
            peaks.push_back(sample.PeakKiB);
        }
        const double ms = Median(times);
        const double cpuMs = Median(cpuTimes);
        const long kib = Median(peaks);
        const std::string name = program.Path.substr(program.Path.find_last_of('/') + 1);
        std::printf("  %-26s %6.1f ms (min %.1f, max %.1f), CPU %5.1f ms, peak RSS %6ld KiB",
                    name.c_str(), ms, *std::min_element(times.begin(), times.end()),
                    *std::max_element(times.begin(), times.end()), cpuMs, kib);
        if (&program == &options.Programs.front()) {
            floorMs = ms;
            floorCpuMs = cpuMs;
            floorKiB = kib;
            std::printf("  (floor)\n");
            continue;
        }
        const double ratio = ms / floorMs;
        const double extraMiB = static_cast<double>(kib - floorKiB) / 1024.0;
        std::printf("\n    %.2fx the floor's time (CPU %.2fx), %+.1f MiB", ratio,
                    cpuMs / floorCpuMs, extraMiB);
        if (options.GoalRatio > 0) {
            const bool within = ratio <= options.GoalRatio && extraMiB <= options.GoalMiB;
            std::printf("  %s", within ? "within the goal" : "OVER the goal");
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    if (!ParseArguments(argc, argv, options)) return Usage(argv[0]);
    if (!RunAll(options)) return 1;
    Report(options);
    return 0;
}
