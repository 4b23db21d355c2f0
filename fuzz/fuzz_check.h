#pragma once

// A property check for fuzz targets: a violation prints what went wrong and
// aborts, which libFuzzer records as a finding and a regression run as a
// failed test.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, ...)                                                                                    \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "fuzz check failed: %s\n  ", #condition);                                             \
            std::fprintf(stderr, __VA_ARGS__);                                                                         \
            std::fputc('\n', stderr);                                                                                  \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)
