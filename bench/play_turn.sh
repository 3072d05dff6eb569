#!/usr/bin/env bash
# What a Play turn costs beside its yardstick, at 23x43, 200x400 and
# 1000x1000: the program's processor time (user + system) for a run of N
# turns on a random board of that --size, less the same run with no turn,
# divided by N; standard output to /dev/null, the answers from a pipe. The
# yardstick: the same bytes written to /dev/null in write(2) calls of 64 KiB
# (the program's output buffer), plus one generation of the engine of 64
# cells per word (bench/word_engine.h, built at -O2 with no machine-specific
# flags). Each figure is the least of ROUNDS rounds, the runs of each round
# side by side.
#
#   bench/play_turn.sh            builds a Release program in build-play-turn/
#   BUILD=dir ROUNDS=9 bench/play_turn.sh
#   CELLS=braille bench/play_turn.sh   the same with --cells braille
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-play-turn}
rounds=${ROUNDS:-5}
cells=${CELLS:-chars}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target life >/dev/null
"${CXX:-g++}" -std=c++17 -O2 -I"$root" "$root/bench/play_turn.cpp" -o "$build/play_turn"
tool=$build/play_turn
life=$build/life

# Size and turns: enough turns that a run takes a good part of a second.
printf '%-10s %14s %14s %7s\n' size 'turn (us)' 'yardstick (us)' ratio
for job in 23x43:20000 200x400:2000 1000x1000:300; do
    size=${job%%:*}
    turns=${job##*:}
    rows=${size%%x*}
    cols=${size##*x}
    best_turn=
    best_yardstick=
    for ((round = 0; round < rounds; ++round)); do
        played=$("$tool" run "$turns" "$life" --size "$size" --cells "$cells")
        idle=$("$tool" run 0 "$life" --size "$size" --cells "$cells")
        yardstick=$("$tool" yardstick "$rows" "$cols" "$turns" "$cells" | cut -d' ' -f1)
        turn=$(awk -v p="$played" -v i="$idle" -v n="$turns" 'BEGIN { printf "%.9f", (p - i) / n }')
        best_turn=$(awk -v a="$turn" -v b="${best_turn:-$turn}" 'BEGIN { print (a < b ? a : b) }')
        best_yardstick=$(awk -v a="$yardstick" -v b="${best_yardstick:-$yardstick}" \
            'BEGIN { print (a < b ? a : b) }')
    done
    awk -v s="$size" -v t="$best_turn" -v y="$best_yardstick" \
        'BEGIN { printf "%-10s %14.2f %14.2f %7.2f\n", s, t * 1e6, y * 1e6, t / y }'
done
