// Start-up benchmark: time from process start to the first painted main window,
// and peak memory, of drel against a minimal Qt Widgets program with the same
// menu bar texts in the same font (minimal_window.cpp), over alternating runs.
// Prints the medians and their ratios, then one more run of drel with its
// start-up trace (drel.startup): where its time goes.
// Targets: first paint at most 1.05 times the minimal program's, peak memory
// at most 1.1 times; exit status 0 when both hold.
//
// Both programs run with a home of their own (bench_guard.h), so drel starts
// from a fresh profile; a run that has not ended after 30 s is stopped, and
// the benchmark gives up after its time limit.
//
// usage: startup_bench [--smoke] DREL MINIMAL [RUNS]   (default 9 runs;
// --smoke: one run and no target checked)

#include "bench_guard.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Sample {
    double seconds;
    long peakKilobytes;
};

constexpr unsigned kRunLimitSeconds = 30;

// Runs the program to its first paint; its stderr goes to `errors` (Qt's
// start-up chatter would drown the figures).
Sample RunOnce(char const* program, char const* errors = "/dev/null", bool trace = false)
{
    auto const start = std::chrono::steady_clock::now();
    pid_t const child = fork();
    if (child == 0) {
        setenv("DREL_EXIT_AFTER_FIRST_PAINT", "1", 1);
        if (trace)
            setenv("QT_LOGGING_RULES", "drel.startup.debug=true", 1);
        if (!std::freopen(errors, "w", stderr))
            _exit(126);
        // The alarm outlives exec: a program that never paints is ended by it.
        alarm(kRunLimitSeconds);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    auto const elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        std::fprintf(stderr, "%s did not paint within %u s; stopped\n", program, kRunLimitSeconds);
        std::exit(1);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly (status %d)\n", program, status);
        std::exit(1);
    }
    return { elapsed, usage.ru_maxrss };
}

template<typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// drel's own account of its start-up, from one more run.
void PrintTrace(char const* drel, std::string const& folder)
{
    std::string const log = folder + "/startup-trace.txt";
    RunOnce(drel, log.c_str(), true);
    std::printf("\nwhere drel's start-up time goes (one run, QT_LOGGING_RULES=drel.startup.debug=true):\n");
    std::ifstream lines(log);
    bool any = false;
    for (std::string line; std::getline(lines, line);) {
        if (auto const at = line.find("start-up: "); at != std::string::npos) {
            std::printf("  %s\n", line.c_str() + at + 10);
            any = true;
        }
    }
    if (!any)
        std::printf("  (no trace: this drel logs no drel.startup steps)\n");
}

constexpr double kTimeRatio = 1.05;
constexpr double kMemoryRatio = 1.1;

}

int main(int argc, char** argv)
{
    bool const smoke = TakeSmokeFlag(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--smoke] DREL MINIMAL [RUNS]\n", argv[0]);
        return 2;
    }
    GiveUpAfter(BenchTimeLimitSeconds(900), "startup_bench");
    int const runs = smoke ? 1 : argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    FreshHome const home;

    RunOnce(argv[1]); // warm the file cache for both, and write drel's first profile
    RunOnce(argv[2]);
    std::vector<double> drelTimes, minimalTimes;
    std::vector<long> drelMemory, minimalMemory;
    for (int i = 0; i < runs; ++i) {
        auto const drel = RunOnce(argv[1]);
        auto const minimal = RunOnce(argv[2]);
        drelTimes.push_back(drel.seconds);
        drelMemory.push_back(drel.peakKilobytes);
        minimalTimes.push_back(minimal.seconds);
        minimalMemory.push_back(minimal.peakKilobytes);
    }
    double const drelTime = Median(drelTimes), minimalTime = Median(minimalTimes);
    long const drelPeak = Median(drelMemory), minimalPeak = Median(minimalMemory);
    double const timeRatio = drelTime / minimalTime;
    double const memoryRatio = static_cast<double>(drelPeak) / static_cast<double>(minimalPeak);
    std::printf("runs: %d (alternating)\n", runs);
    std::printf("first paint: drel %.1f ms, minimal %.1f ms, ratio %.2f (target <= %.2f)\n", drelTime * 1e3,
        minimalTime * 1e3, timeRatio, kTimeRatio);
    std::printf("peak memory: drel %ld KiB, minimal %ld KiB, ratio %.2f (target <= %.2f)\n", drelPeak, minimalPeak,
        memoryRatio, kMemoryRatio);
    PrintTrace(argv[1], home.Path());
    if (smoke) {
        std::printf("smoke run: targets not checked\n");
        return 0;
    }
    bool const met = timeRatio <= kTimeRatio && memoryRatio <= kMemoryRatio;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
