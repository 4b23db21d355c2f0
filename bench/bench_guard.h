#pragma once

// What every benchmark does to run unattended to its end: a home of its own
// (a new profile and data folder, never the user's), a time limit after which
// it gives up with a message instead of waiting for an answer that never
// comes, and a smoke mode: `--smoke` runs a handful of iterations and checks
// no target, so that CTest catches a benchmark that hangs or crashes.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include <stdlib.h>

// Removes "--smoke" from the arguments; returns whether it was there.
inline bool TakeSmokeFlag(int& argc, char** argv)
{
    bool smoke = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return smoke;
}

// The time limit in seconds: DREL_BENCH_TIME_LIMIT when set, else `fallback`.
inline int BenchTimeLimitSeconds(int fallback)
{
    char const* text = std::getenv("DREL_BENCH_TIME_LIMIT");
    int const seconds = text ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : fallback;
}

// Ends the process with status 4 and a message once `seconds` have passed,
// whatever it is doing: waiting in a message box's loop, for a paint, or for
// a child process.
inline void GiveUpAfter(int seconds, char const* program)
{
    std::thread([seconds, program] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::fprintf(stderr,
            "%s: gave up after %d s (DREL_BENCH_TIME_LIMIT sets the limit): it waited for something that did not "
            "come\n",
            program, seconds);
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(4);
    }).detach();
}

// Points HOME and the XDG folders of configuration, data, cache and state at
// a new temporary folder while it lives, then removes the folder. Made before
// the application object, so that Qt and the profile see the new folders.
class FreshHome {
public:
    FreshHome()
    {
        char const* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/drel-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("drel benchmark: cannot make a temporary home");
            std::exit(2);
        }
        m_path = pattern;
        setenv("HOME", m_path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_path + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_path + "/.local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (m_path + "/.cache").c_str(), 1);
        setenv("XDG_STATE_HOME", (m_path + "/.local/state").c_str(), 1);
    }
    ~FreshHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    FreshHome(FreshHome const&) = delete;
    FreshHome& operator=(FreshHome const&) = delete;

    std::string const& Path() const { return m_path; }

private:
    std::string m_path;
};
