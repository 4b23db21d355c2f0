// Start-up benchmark: time from process start to the first painted main window,
// and peak memory, of drel against a minimal Qt Widgets program, over
// alternating runs. Prints the medians and their ratios (target: both <= 1.2).
//
// usage: startup_bench DREL MINIMAL [RUNS]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double seconds;
    long peakKilobytes;
};

Sample RunOnce(char const* program)
{
    auto const start = std::chrono::steady_clock::now();
    pid_t const child = fork();
    if (child == 0) {
        setenv("DREL_EXIT_AFTER_FIRST_PAINT", "1", 1);
        // Qt's start-up chatter would drown the figures.
        if (!std::freopen("/dev/null", "w", stderr))
            _exit(126);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    auto const elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DREL MINIMAL [RUNS]\n", argv[0]);
        return 2;
    }
    int const runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    RunOnce(argv[1]); // warm the file cache for both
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
    std::printf("runs: %d (alternating)\n", runs);
    std::printf("first paint: drel %.1f ms, minimal %.1f ms, ratio %.2f\n", drelTime * 1e3, minimalTime * 1e3,
        drelTime / minimalTime);
    std::printf("peak memory: drel %ld KiB, minimal %ld KiB, ratio %.2f\n", drelPeak, minimalPeak,
        static_cast<double>(drelPeak) / static_cast<double>(minimalPeak));
    return 0;
}
