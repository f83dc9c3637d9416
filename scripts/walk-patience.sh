# walk-patience.sh - the waits of scripts/desktop-walk.sh, sourced by it (and by its test).
# Needs APP_PID, OB_PID and XVFB_PID (each may be empty), POLL, SETTLE_MS, a function log and
# a function now_ms; WALK_STALL and WALK_FORM_CPU as the walk documents them.
#
# The walk waits on the program, never on the clock alone. A wait ends when what it waits for
# comes, or when its patience (seconds) is spent. Patience is spent by the time in which the
# program, the window manager and the X server all stand still, and by the CPU time they use
# while they work; the time in which one of them is ready to run and waits for a core costs
# nothing. A machine five times slower (or five times as busy) therefore waits five times as
# long, while a program that has stopped answering spends a wait's patience as fast as on an
# idle machine.
# Stillness is judged from the run time the kernel keeps for each of their threads (schedstat,
# in nanoseconds): a burst of a millisecond between two samples counts as movement, where CPU
# ticks (10 ms) and the state at the sample would miss it. So a still window of SETTLE_MS means
# that none of the three ran at all for that long, not that none ran much.
# Above every wait stands the stall guard: once the program itself has made no progress (no CPU
# time, never ready to run, not even when poked after half that time; the program is APP_PID with
# every process under it, as a program run behind a script works in a child while the script
# waits) for WALK_STALL seconds, or has used WALK_FORM_CPU seconds of CPU on
# one line, or has ended, STALLED says so, every wait fails at once and the session ends. A wait
# that gives up on a program that did nothing at all while it waited first asks the program
# whether it still answers (poke, a function of the caller: an event any live program takes in)
# until it moves or the guard trips, so a stall is named at the step where it began.
# While ENDING is set (the walk itself closed the program), the program's end is what the walk
# waits for: the guard keeps watching for a program that stops answering, not for its end.
TICK_MS=$(( 1000 / $(getconf CLK_TCK 2>/dev/null || echo 100) ))
STALL_MS=$(( ${WALK_STALL:-60} * 1000 ))
FORM_CPU_TICKS=$(( ${WALK_FORM_CPU:-300} * 1000 / TICK_MS ))
STALLED='' STEP='' ENDING='' UNMOVED=0
USED=0                  # patience spent since the start, all waits together (ms)
SAMPLE_T=0 SAMPLE_TICKS=0 SAMPLE_NS=0 SAMPLE_PW=0 STILL_PW=-1 MOVED=0
POKED=0                 # when the guard last asked an idle program (ms)
POKE_SEEN=0             # the program's last progress before that asking (ms)
PROG_TICKS=-1 PROG_NS=-1 PROG_SEEN=0 LINE_TICKS=0 S_PROG=0
# nap SECONDS: a pause without a process of its own (a read that times out on a pipe no one
# writes to); the polls below would otherwise start a sleep process 30 times a second
[ -n "${NAP_FD:-}" ] || exec {NAP_FD}<> <(:)
nap() { read -r -t "$1" -u "$NAP_FD" _; return 0; }

# program_tree: APP_PID and the processes under it (those its main threads started), in PROG_TREE
program_tree() {
  local i=0 kids
  PROG_TREE=()
  [ -n "$APP_PID" ] || return 0
  PROG_TREE=("$APP_PID")
  while [ $i -lt ${#PROG_TREE[@]} ]; do
    kids=''
    { read -r kids <"/proc/${PROG_TREE[$i]}/task/${PROG_TREE[$i]}/children"; } 2>/dev/null
    PROG_TREE+=($kids)
    i=$((i + 1))
  done
}

# ran_ns PID: the run time of all of PID's threads (ns) in RAN_NS
ran_ns() {
  local f ns
  RAN_NS=0
  for f in /proc/"$1"/task/*/schedstat; do
    ns=0
    { read -r ns _ <"$f"; } 2>/dev/null
    RAN_NS=$(( RAN_NS + ${ns:-0} ))
  done
}

# sample: the program's, the window manager's and the X server's state now; adds what the time
# since the last sample cost to USED, sets MOVED (one of them ran since the last sample, however
# briefly, or is ready to run or waits on the disk) and keeps the stall guard.
sample() {
  local t=${EPOCHREALTIME/[.,]/} pid s ticks=0 run=0 prun=0 ptick=0 pns=0 ns alive=0 dt cost mine all=0 pw=0
  t=$(( t / 1000 ))
  program_tree
  for pid in "${PROG_TREE[@]}" "$OB_PID" "$XVFB_PID"; do
    [ -n "$pid" ] || continue
    { read -r s <"/proc/$pid/stat"; } 2>/dev/null || continue
    s=${s##*) }
    set -- $s
    mine=0
    [ "$pid" = "$OB_PID" ] || [ "$pid" = "$XVFB_PID" ] || mine=1
    case $1 in D|R) run=1; [ $mine = 1 ] && prun=1 ;; esac
    ticks=$(( ticks + ${12} + ${13} ))
    ran_ns "$pid"; all=$(( all + RAN_NS ))
    [ "$pid" = "$XVFB_PID" ] || pw=$(( pw + RAN_NS ))
    [ $mine = 1 ] || continue
    ptick=$(( ptick + ${12} + ${13} ))
    [ "$pid" = "$APP_PID" ] && [ "$1" != Z ] && alive=1
    # the time its main thread ran, to the nanosecond: an event taken in shows here at once
    ns=0
    { read -r ns _ <"/proc/$pid/schedstat"; } 2>/dev/null
    pns=$(( pns + ${ns:-0} ))
  done
  dt=$(( t - SAMPLE_T ))
  # patience is spent by the CPU they used while at work, by the time itself while they rest
  if [ $run -eq 1 ] || [ $ticks -ne "$SAMPLE_TICKS" ]; then
    cost=$(( (ticks - SAMPLE_TICKS) * TICK_MS ))
    [ $cost -le $dt ] || cost=$dt
    [ $cost -ge 0 ] || cost=0
  else
    cost=$dt
  fi
  MOVED=0
  if [ $run -eq 1 ] || [ $ticks -ne "$SAMPLE_TICKS" ] || [ $all -ne "$SAMPLE_NS" ]; then MOVED=1; fi
  USED=$(( USED + cost )); SAMPLE_T=$t; SAMPLE_TICKS=$ticks SAMPLE_NS=$all SAMPLE_PW=$pw
  [ -n "$APP_PID" ] && [ -z "$STALLED" ] || return 0
  S_PROG=$ptick
  if [ $prun -eq 1 ] || [ "$ptick" -ne "$PROG_TICKS" ] || [ "$pns" -ne "$PROG_NS" ]; then
    PROG_SEEN=$t; PROG_TICKS=$ptick; PROG_NS=$pns
  fi
  if [ $alive -eq 0 ]; then
    [ -z "$ENDING" ] || return 0
    STALLED="the program ended${STEP:+ ($STEP)}"
  elif [ $(( t - PROG_SEEN )) -ge $(( STALL_MS / 2 )) ] && [ "$POKED" -le "$PROG_SEEN" ] && [ -z "$ENDING" ]; then
    # Idle half the guard's time: maybe only nothing was asked of it (the walk waiting on a busy
    # window manager). Asked once, a live program moves; one that stopped does not.
    POKED=$t POKE_SEEN=$PROG_SEEN
    poke
  elif [ $(( t - PROG_SEEN )) -ge "$STALL_MS" ]; then
    STALLED="the program stopped answering: no progress for $(( (t - PROG_SEEN) / 1000 )) s${STEP:+ ($STEP)}"
  elif [ $(( ptick - LINE_TICKS )) -ge "$FORM_CPU_TICKS" ]; then
    STALLED="the program stopped answering: busy for ${WALK_FORM_CPU:-300} s of CPU on one line${STEP:+ ($STEP)}"
  fi
  [ -z "$STALLED" ] || log "STALLED: $STALLED"
}
# wait_begin: a sample that closes the time before the wait (spent by no wait); sets U0
wait_begin() { sample; U0=$USED; }
step() { STEP=$1; log "$1"; }

# wait_for SECONDS CMD...: until CMD succeeds (it runs in this shell and may set variables);
# false once SECONDS of patience are spent or the program stopped answering
wait_for() {
  local s=$(( $1 * 1000 )) U0 t0
  shift
  wait_begin; t0=$SAMPLE_T UNMOVED=0
  while :; do
    "$@" && return 0
    [ -z "$STALLED" ] || return 1
    if [ $(( USED - U0 )) -ge $s ]; then
      # UNMOVED: the program did nothing at all while the wait lasted before it was asked, here
      # or by the guard (which asks a program idle for half its time, maybe within the wait: on a
      # busy machine the wait may begin well after the program's last progress).
      UNMOVED=0
      if [ "$PROG_SEEN" -le "$t0" ] || { [ "$POKED" -ge "$t0" ] && [ "$POKE_SEEN" -le "$t0" ]; }; then
        UNMOVED=1
        answering
      fi
      return 1
    fi
    nap "$POLL"
    sample
  done
}

# answering: pokes the program until it moves (true) or the stall guard trips (false)
answering() {
  local t0=$SAMPLE_T next=0
  [ -n "$APP_PID" ] || return 0
  log "the program did nothing while a wait lasted: does it answer?"
  while [ -z "$STALLED" ]; do
    [ "$SAMPLE_T" -lt "$next" ] || { poke; next=$(( SAMPLE_T + 500 )); }
    nap "$POLL"
    sample
    [ "$PROG_SEEN" -lt "$t0" ] || return 0
  done
  return 1
}

# wait_idle MAX_SECONDS [STILL_MS]: until the program, the window manager and the X server
# stand still that long; false when MAX_SECONDS of patience went first
wait_idle() {
  local max_ms=$(( ${1:-5} * 1000 )) still_ms=${2:-$SETTLE_MS} since U0
  STILL_PW=-1
  wait_begin; since=$SAMPLE_T
  while :; do
    nap "$POLL"
    sample
    [ -z "$STALLED" ] || return 1
    [ $MOVED -eq 0 ] || since=$SAMPLE_T
    [ $(( SAMPLE_T - since )) -ge "$still_ms" ] && { STILL_PW=$SAMPLE_PW; return 0; }
    [ $(( USED - U0 )) -ge "$max_ms" ] && return 1
  done
}

# unmoved: neither the program nor the window manager has run since the last wait_idle found all
# three still (the X server answers the walk's own queries meanwhile). With no input sent since,
# what they showed then stands: a window's rectangle read now is the one they left.
unmoved() {
  [ "$STILL_PW" -ge 0 ] || return 1
  sample
  [ "$SAMPLE_PW" = "$STILL_PW" ]
}
