#!/usr/bin/env bash
# Runs the fuzzers for a while each (default 60 seconds) and fails on any
# crash, hang or sanitizer report:
#  - datafile_fuzz: libFuzzer, in process, on the data-file reader; needs
#    clang++ (Debian: clang and libclang-rt-14-dev);
#  - AFL++ on the real life binary, fed arbitrary bytes on standard input;
#    needs AFL++ (Debian: afl++).
# A fuzzer whose tools are missing is skipped, with a line that says which
# and why; the run fails only on a finding, or when no fuzzer could run.
# Usage: fuzz/run.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

# Every tool is looked for first, so that a missing one is named before any
# build, not after the first fuzzer has run.
missing() {
    local tool
    for tool in "$@"; do
        if ! command -v "${tool%%:*}" >/dev/null; then
            echo "${tool%%:*} (Debian: ${tool#*:})"
            return
        fi
    done
}
libfuzzer_missing=$(missing clang++:clang)
afl_missing=$(missing clang++:clang afl-clang-fast++:afl++ afl-fuzz:afl++)
[[ -z $libfuzzer_missing ]] || echo "skipping libFuzzer: $libfuzzer_missing is not on PATH" >&2
[[ -z $afl_missing ]] || echo "skipping AFL++: $afl_missing is not on PATH" >&2
if [[ -n $libfuzzer_missing && -n $afl_missing ]]; then
    echo "fuzz/run.sh: no fuzzer can run on this machine" >&2
    exit 1
fi

root=$PWD
work=$root/build-fuzz/runs
rm -rf "$work" && mkdir -p "$work"
ran=0

# --- libFuzzer on the reader ----------------------------------------------------
run_libfuzzer() {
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
    ran=$((ran + 1))
}

# --- AFL++ on the whole program --------------------------------------------------
run_afl() {
    AFL_USE_ASAN=1 AFL_USE_UBSAN=1 cmake -S . -B build-fuzz/afl \
        -DCMAKE_CXX_COMPILER=afl-clang-fast++ -DLIFE_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
    AFL_USE_ASAN=1 AFL_USE_UBSAN=1 cmake --build build-fuzz/afl --target life
    echo "AFL++: life for ${seconds}s"
    # Scripts name board files relative to tests/, so the program runs there.
    # A crash or a hang found still ends afl-fuzz with status 0; any other
    # status means it could not fuzz here (the machine's core pattern, say).
    if ! (cd tests && AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
        AFL_NO_AFFINITY=1 AFL_SKIP_BIN_CHECK=0 \
        afl-fuzz -i "$root/fuzz/corpus/program" -o "$work/afl" -m none -t 5000 -V "$seconds" \
        -- "$root/build-fuzz/afl/life" >"$work/afl.log" 2>&1); then
        tail -30 "$work/afl.log"
        echo "skipping AFL++: afl-fuzz could not run here (its log is above)" >&2
        return
    fi
    grep -E "execs_done|saved_crashes|saved_hangs" "$work/afl/default/fuzzer_stats"
    faults=$(find "$work/afl/default/crashes" "$work/afl/default/hangs" -type f \
        ! -name README.txt | wc -l)
    if ((faults)); then
        echo "AFL++ found $faults crash or hang inputs:"
        find "$work/afl/default/crashes" "$work/afl/default/hangs" -type f ! -name README.txt
        exit 1
    fi
    ran=$((ran + 1))
}

[[ -n $libfuzzer_missing ]] || run_libfuzzer
[[ -n $afl_missing ]] || run_afl
if ((ran == 0)); then
    echo "fuzz/run.sh: no fuzzer could run on this machine" >&2
    exit 1
fi
echo "fuzzing found nothing ($ran of 2 fuzzers ran)"
