#pragma once
#include <cstdio>
#include <cstdlib>

// A broken property stops the fuzzer with its message, like a crash, so
// libFuzzer keeps the input that showed it.
#define FUZZ_CHECK(cond)                                                             \
    do {                                                                             \
        if (!(cond)) {                                                               \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, \
                         #cond);                                                     \
            std::abort();                                                            \
        }                                                                            \
    } while (0)
