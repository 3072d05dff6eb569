#!/bin/sh
# Ctrl-C under Wine: SIGINT reaches a Windows program as the console's Ctrl-C
# event. It must stop Animate and Play's turns and bring back the main menu,
# with the rest of the input still answering. (A read that is already waiting
# is not woken by Wine, as it is by Windows: Play stops at its next answer.)
# Usage: wine_ctrl_c.sh WORKDIR PROGRAM [EMULATOR...]
set -u
# A program that ended early must be reported, not end this script by SIGPIPE.
trap "" PIPE
workdir=$1
shift
mkdir -p "$workdir"
fifo=$workdir/ctrl_c.fifo
out=$workdir/ctrl_c.out
fail() {
    echo "$*"
    cat "$out"
    exit 1
}

# Starts the program ("$@") on a FIFO that the script then writes through
# descriptor 3; $pid is the program's, for SIGINT.
session() {
    rm -f "$fifo"
    mkfifo "$fifo" || exit 1
    "$@" <"$fifo" >"$out" 2>&1 &
    pid=$!
    exec 3>"$fifo"
}
# Waits until the output holds at least $2 lines that match $1.
await() {
    tries=0
    while [ "$(tr -d '\r' <"$out" | grep -c "$1")" -lt "$2" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 600 ] || fail "never saw $2 lines of $1"
        sleep 0.1
    done
}
finish() {
    exec 3>&-
    wait "$pid"
    status=$?
    rm -f "$fifo"
    [ "$status" -eq 0 ] || fail "life exited with $status, not 0"
}

# Animate, interrupted after a few frames; then Display and Stop.
frame='^||||||||||||||||||||||$'
session "$@"
printf '3\nx\n5\n' >&3
await "$frame" 8
kill -INT "$pid"
sleep 1
printf '3\nq\n6\n' >&3
finish
frames=$(grep -c '^Rows: ' "$out")
[ "$frames" -eq 2 ] || fail "Animate was not stopped, or Display did not follow ($frames statistics lines)"
shown=$(tr -d '\r' <"$out" | grep -c "$frame")
[ "$shown" -lt 150 ] || fail "Animate ran on after Ctrl-C"

# Play's turns, each answered a moment after it is shown.
session "$@"
printf '3\nx\n1\n60\ny\n' >&3
await '^Rows: ' 2
turn=0
while [ "$turn" -lt 60 ]; do
    sleep 0.05
    printf 'x\n' >&3
    turn=$((turn + 1))
    [ "$turn" -eq 20 ] && kill -INT "$pid"
done
printf '6\n' >&3
finish
turns=$(grep -c '^Rows: ' "$out")
[ "$turns" -gt 1 ] && [ "$turns" -lt 30 ] || fail "Play was not stopped ($turns turns shown)"
# The answers that followed reached the main menu.
grep -q 'Please enter an option from 1 to 6.' "$out" || fail "the answers after Ctrl-C were lost"
echo "Ctrl-C stopped Animate and Play's turns"
