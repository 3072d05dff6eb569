// How the loops over whole rows ask for the widest vectors the processor has.
//
// A loop of fixed length over a row's bytes is vector code at -O2, but only
// as wide as every processor of its kind runs: 16 bytes on x86-64. Where
// the system can choose a function's version when the program starts
// (glibc's indirect functions, on x86-64 Linux), such a loop is built twice,
// for processors with AVX2 and for the rest, and each processor runs the
// widest it has. Everywhere else it is built once, as before, and so it is
// in fuzz builds, whose coverage instrumentation (AFL++'s, with clang 14)
// cannot take a function built twice.
#pragma once

#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && \
    !defined(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
#define WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDEST_VECTORS
#endif
