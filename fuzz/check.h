// What must hold for every input of a fuzz target: a broken promise aborts, and libFuzzer keeps the input.
#pragma once
#include <cstdio>
#include <cstdlib>

#define QZR_FUZZ_CHECK(condition)                                                                                      \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: does not hold: %s\n", __FILE__, __LINE__, #condition);                        \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)
