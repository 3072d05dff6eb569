#!/usr/bin/env bash
# Runs both fuzzers for a while each (default 60 seconds) and fails on any
# crash, hang or sanitizer report:
#  - datafile_fuzz: libFuzzer, in process, on the data-file reader;
#  - AFL++ on the real life binary, fed arbitrary bytes on standard input.
# Needs clang++ (Debian: clang and libclang-rt-14-dev) and AFL++ (afl++).
# Usage: fuzz/run.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

# Every tool is looked for first, so that a missing one is named before any
# build, not after the first fuzzer has run.
for tool in clang++:clang afl-clang-fast++:afl++ afl-fuzz:afl++; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "fuzz/run.sh needs ${tool%%:*} (Debian: ${tool#*:}); it is not on PATH" >&2
        exit 1
    fi
done

root=$PWD
work=$root/build-fuzz/runs
rm -rf "$work" && mkdir -p "$work"

# --- libFuzzer on the reader ----------------------------------------------------
cmake -S . -B build-fuzz/libfuzzer -DCMAKE_CXX_COMPILER=clang++ -DLIFE_FUZZ=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz/libfuzzer --target datafile_fuzz
mkdir -p "$work/datafile"
cp fuzz/corpus/datafile/* "$work/datafile/"
echo "libFuzzer: datafile_fuzz for ${seconds}s"
(cd "$work" && "$root/build-fuzz/libfuzzer/fuzz/datafile_fuzz" -max_total_time="$seconds" \
    -timeout=5 -print_final_stats=1 datafile "$root/fuzz/corpus/datafile" 2>libfuzzer.log) || {
    tail -50 "$work/libfuzzer.log"
    echo "datafile_fuzz found a fault: $work"
    exit 1
}
grep -E "stat::number_of_executed_units|Done" "$work/libfuzzer.log" || true

# --- AFL++ on the whole program --------------------------------------------------
AFL_USE_ASAN=1 AFL_USE_UBSAN=1 cmake -S . -B build-fuzz/afl -DCMAKE_CXX_COMPILER=afl-clang-fast++ \
    -DLIFE_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
AFL_USE_ASAN=1 AFL_USE_UBSAN=1 cmake --build build-fuzz/afl --target life
echo "AFL++: life for ${seconds}s"
# Scripts name board files relative to tests/, so the program runs there.
(cd tests && AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
    AFL_NO_AFFINITY=1 AFL_SKIP_BIN_CHECK=0 \
    afl-fuzz -i "$root/fuzz/corpus/program" -o "$work/afl" -m none -t 5000 -V "$seconds" \
    -- "$root/build-fuzz/afl/life" >"$work/afl.log" 2>&1) || {
    tail -30 "$work/afl.log"
    echo "afl-fuzz failed to run"
    exit 1
}
grep -E "execs_done|saved_crashes|saved_hangs" "$work/afl/default/fuzzer_stats"
faults=$(find "$work/afl/default/crashes" "$work/afl/default/hangs" -type f ! -name README.txt | wc -l)
if ((faults)); then
    echo "AFL++ found $faults crash or hang inputs:"
    find "$work/afl/default/crashes" "$work/afl/default/hangs" -type f ! -name README.txt
    exit 1
fi
echo "fuzzing found nothing"
