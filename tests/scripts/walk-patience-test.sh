#!/usr/bin/env bash
# The desktop walk's waits (scripts/walk-patience.sh) against stand-ins for the program: a
# program that waits for a core on a busy machine spends no patience and trips no guard; one
# that stopped, ended or spins without end ends the wait through the stall guard, which names it.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
pids=()
work=$(mktemp -d)
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=1; }

POLL=0.03 SETTLE_MS=300 LOG=/dev/null
now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $(( t / 1000 )); }
log() { :; }
OB_PID='' XVFB_PID=''
# One CPU this test may use: the busy loops below share it.
cpu=$(taskset -cp $$ | sed 's/.*: *//; s/[,-].*//')
spin() { taskset -c "$cpu" bash -c 'while :; do :; done' & pids+=($!); disown; }

# load WALK_STALL WALK_FORM_CPU: the waits afresh, with the program APP_PID at a step
load() {
  WALK_STALL=$1 WALK_FORM_CPU=$2
  . "$root/scripts/walk-patience.sh"
  STEP="calculating \"Form\"" PROG_SEEN=$(now_ms)
  sample; LINE_TICKS=$S_PROG
}
never() { return 1; }
poke() { :; }

# A program that stopped answering, one that ended, one that spins without end: a wait with
# all the patience in the world ends through the guard, which says what happened.
sleep 600 & pids+=($!); stopped=$!; disown; kill -STOP "$stopped"
sleep 0.1 & ended=$!; wait "$ended"
spin; spinning=${pids[-1]}
while read -r pid stall cpu_max want; do
  APP_PID=$pid
  load "$stall" "$cpu_max"
  if wait_for 600 never; then fail "wait_for succeeded for pid $pid"; fi
  case $STALLED in
    *"$want"*"(calculating \"Form\")") ;;
    *) fail "pid $pid: STALLED is \"$STALLED\", expected \"$want ... (calculating \"Form\")\"" ;;
  esac
done <<EOF
$stopped 2 300 the program stopped answering: no progress for
$ended 2 300 the program ended
$spinning 600 1 the program stopped answering: busy for 1 s of CPU on one line
EOF
kill -9 "$spinning" "$stopped"

# A program behind a script that waits for it (a wrapper, a stand-in): what its child and
# grandchild do is the program's progress. One at work behind two scripts trips no guard in a wait
# that lasts beyond WALK_STALL; one stopped behind a script is stalled as if it stood alone.
bash -c 'bash -c "taskset -c '"$cpu"' bash -c \"while :; do :; done\" & wait" & wait' & pids+=($!); wrapped=$!; disown
bash -c 'sleep 600 & wait' & pids+=($!); wrapped_stopped=$!; disown
kids=''
until [ -n "$kids" ]; do { read -r kids <"/proc/$wrapped_stopped/task/$wrapped_stopped/children"; } 2>/dev/null; done
kill -STOP $kids
APP_PID=$wrapped
load 1 600
t0=$(now_ms)
if wait_for 2 never; then fail "wait_for succeeded behind a script"; fi
[ -z "$STALLED" ] || fail "a program at work behind a script: $STALLED"
[ $(( $(now_ms) - t0 )) -ge 1500 ] || fail "a program at work behind a script: the wait ended before its patience was spent"
APP_PID=$wrapped_stopped
load 1 600
if wait_for 600 never; then fail "wait_for succeeded for a stopped program behind a script"; fi
case $STALLED in *"no progress for"*) ;; *) fail "a stopped program behind a script: STALLED is \"$STALLED\"" ;; esac
for APP_PID in "$wrapped" "$wrapped_stopped"; do program_tree; kill -9 "${PROG_TREE[@]}" 2>/dev/null; done

# A program the walk closed itself: its end is what the wait waits for, no stall.
sleep 600 & APP_PID=$!
load 2 300
ENDING=1
kill "$APP_PID"
gone() { ! kill -0 "$APP_PID" 2>/dev/null; }
while ! gone; do sleep 0.05; done   # ended before the wait looks
wait_for 5 gone || fail "the end of a program the walk closed: the wait failed"
[ -z "$STALLED" ] || fail "the end of a program the walk closed: STALLED is \"$STALLED\""
ENDING=''

# A program still, and one at work: wait_idle sees the first settle and gives up on the second
# once it has used the patience in CPU.
sleep 600 & pids+=($!); APP_PID=$!; disown
load 60 300
wait_idle 5 || fail "wait_idle on a sleeping program: not idle"
spin; APP_PID=${pids[-1]} spinning=${pids[-1]}
load 60 300
if wait_idle 1; then fail "wait_idle on a spinning program: idle"; fi
[ -z "$STALLED" ] || fail "wait_idle on a spinning program: $STALLED"

# A program that wakes every 100 ms for a burst far shorter than a CPU tick (a timer, a repaint)
# is at work, whichever process of the three it is: no still window of SETTLE_MS comes, and the
# wait gives up once its patience is spent.
mkfifo "$work/never"
bash -c 'exec 3<>"$1"; while :; do read -rt 0.1 -u 3 _; for i in 1 2 3 4 5 6 7 8; do :; done; done' _ "$work/never" &
pids+=($!); bursty=$!; disown
sleep 600 & pids+=($!); asleep_app=$!; disown
while read -r app ob what; do
  [ "$ob" != - ] || ob=''
  APP_PID=$app OB_PID=$ob
  load 60 300
  t0=$(now_ms)
  if wait_idle 2; then fail "wait_idle on $what: idle after $(( $(now_ms) - t0 )) ms"; fi
  [ -z "$STALLED" ] || fail "wait_idle on $what: $STALLED"
done <<EOF
$bursty - a program with short bursts
$asleep_app $bursty a sleeping program beside a window manager with short bursts
EOF
OB_PID=''
kill -9 "$bursty" "$asleep_app"

# A wait that gives up on a program that did nothing while it lasted asks whether it answers:
# one that takes the poke in (a line on its pipe) is not stalled; one asleep for good is, named
# at that wait's step.
mkfifo "$work/pipe"
bash -c 'while read -r _; do :; done' <"$work/pipe" & pids+=($!); reader=$!; disown
exec 3>"$work/pipe"
sleep 600 & pids+=($!); asleep=$!; disown
# On a busy machine the stand-ins may still be starting (running, not yet asleep): a program that
# moved during the wait is rightly not asked, so each is let fall asleep first.
settled() {
  local s0 s1
  while :; do
    read -r s0 _ <"/proc/$1/schedstat"; sleep 0.2; read -r s1 _ <"/proc/$1/schedstat"
    [ "$s0" = "$s1" ] && [ "$(sed 's/.*) //; s/ .*//' "/proc/$1/stat")" = S ] && return 0
  done
}
settled "$reader"; settled "$asleep"
# STALLED as `want` says: naming the step where it began, or empty where `want` is.
stalled_as() {
  if [ -n "$1" ]; then
    case $STALLED in *"$1"*"(calculating \"Form\")") ;; *) fail "$2: STALLED is \"$STALLED\"" ;; esac
  else
    [ -z "$STALLED" ] || fail "$2: $STALLED"
  fi
}
# A wait begun `pause` s after the last look at the program (the walk's shell held up on a busy
# machine) ends after the guard asked the program, which moved for it: it did nothing on its own.
while read -r pid pk pause want; do
  APP_PID=$pid
  poke() { [ "$pk" = pipe ] && echo >&3; return 0; }
  load 2 300
  sleep "$pause"
  if wait_for 1 never; then fail "wait_for succeeded for pid $pid"; fi
  [ "$UNMOVED" = 1 ] || fail "a wait on pid $pid ($pk, begun $pause s late), which did nothing while it lasted, says it moved"
  stalled_as "$want" "a wait given up on pid $pid"
  # Left idle past WALK_STALL with nothing asked of it (the walk waiting on a busy window
  # manager), it is asked before the guard trips: stalled only where it does not answer, as soon
  # as before.
  load 1 300
  t0=$(now_ms)
  until [ -n "$STALLED" ] || [ $(( $(now_ms) - t0 )) -ge 3000 ]; do nap 0.03; sample; done
  stalled_as "$want" "pid $pid left idle"
done <<EOF
$reader pipe 0
$reader pipe 0.3
$asleep none 0 the program stopped answering: no progress for
EOF
poke() { :; }

# What a still program showed stands until it runs again: a line it takes in is seen, however
# little it ran for it.
APP_PID=$reader
load 60 300
wait_idle 5 || fail "wait_idle on a program waiting for its input: not idle"
unmoved || fail "a still program, nothing sent: moved"
# However long a busy machine keeps it waiting for a core: once it has run, it moved.
read -r before _ <"/proc/$reader/schedstat"
echo >&3
while read -r now _ <"/proc/$reader/schedstat" && [ "$now" = "$before" ]; do nap 0.01; done
if unmoved; then fail "a program that took a line in: unmoved"; fi

# A working program on a machine busy with other work (three loops beside it on its CPU): the
# time it waits for the CPU costs no patience, so a wait of 1 s lasts well over 1 s, and the
# guard (1 s without progress) never trips.
APP_PID=$spinning
spin; spin; spin
load 1 300
t0=$(now_ms)
if wait_for 1 never; then fail "wait_for succeeded"; fi
took=$(( $(now_ms) - t0 ))
[ "$UNMOVED" = 0 ] || fail "a wait on a working program says it did nothing"
[ -z "$STALLED" ] || fail "a program waiting for the CPU tripped the guard: $STALLED"
[ "$took" -ge 2000 ] || fail "a wait of 1 s on a busy CPU ended after $took ms: the time waiting for the CPU was counted"

[ $fails -eq 0 ] && echo "walk patience: all checks passed"
exit $fails
