#!/usr/bin/env bash
# Loading a 1000 x 1000 board file of every format, beside reading its bytes.
#
# Usage: bench/load_files.sh [ROUNDS]. Builds the program and the measuring
# tool in a Release build (build-release in the checkout; the tool is built
# where the benchmarks are, with libbenchmark-dev installed), writes
# the files into a temporary folder, and prints each format's ratio: the CPU
# time of a run that loads the file less that of a run that loads three
# cells, over the CPU time of reading the file with read(2) in 64 KiB blocks,
# the least of several interleaved rounds of each.
set -euo pipefail
cd "$(dirname "$0")/.."

# CMake's own default generator, as the other build commands use: Ninja is
# not among the prerequisites. At most 4 jobs, as on a shared machine.
build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel 4 --target life load_measure >/dev/null

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$build/bench/load_measure" "$build/life" "$folder" "${1:-7}"
