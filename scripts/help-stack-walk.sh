#!/usr/bin/env bash
# help-stack-walk.sh - the help among the program's windows on a real desktop: runs the walk
# HelpStackWalk of the test program on its own Xvfb display under openbox, once at 1280 x 720 and
# once at 1366 x 768, both on two cores beside two busy loops on them (as a busy CI machine; where
# the cores are at work already, a suite running beside the walk, that work is the load). The
# walk opens dialogs over calculation forms over the maximised main window (the norms dialog, the
# settings and the soils, the potentials window, a similar calculation beside a form), asks for the
# help and clicks the windows and their controls in turn as a user clicks (through the X server's
# test extension; xdotool for a letter no key has), reading the window manager's stacking after
# every click (tests/walk/HelpStackWalkTest.cpp); HelpClearWalk asks for the help
# from the range editor, the norms dialog and its tables, the references the form's bar opens and
# the settings and their soils, and holds their buttons clear of it (at 1366 x 768 and 1024 x 600,
# where only this walk runs; the suite walks it offscreen at 1280 x 720 as openbox places there);
# then the seeded random walk
# StackRandomWalk: 300 presses and keys at random points of the two forms in turn, their similar
# calculations, the dialogs the presses open and the help (TOLMAR_WALK_SEED, TOLMAR_WALK_PRESSES
# choose others; a violation prints its seed and the presses before it).
#   help-stack-walk.sh TEST_BIN_DIR OUT_DIR
# Prints the walk's count of each screen ("[ stack    ] F faults in N clicks on W x H") and at the
# end "help stack walk: S screens, F failed, T s". OUT_DIR receives each run's output
# (walk-WxH.txt). Exit status 0 only when the walk passed on every screen; 2 when a display could
# not be set up. Its waits have no deadline on the clock but the walk's own for a program that
# stopped answering.
# Needs: Xvfb, openbox, xdotool, xdpyinfo (x11-utils), xprop, taskset.

set -u
[ $# -ge 2 ] || { echo "usage: $0 TEST_BIN_DIR OUT_DIR" >&2; exit 2; }
BIN=$1
OUT_DIR=$2
[ -x "$BIN/test_walk" ] || { echo "no executable test_walk in $BIN" >&2; exit 2; }
for t in Xvfb openbox xdotool xdpyinfo xprop taskset; do
  command -v "$t" >/dev/null 2>&1 || { echo "missing tool: $t" >&2; exit 2; }
done
mkdir -p "$OUT_DIR" || exit 2
OUT_DIR=$(cd "$OUT_DIR" && pwd)
BIN=$(cd "$BIN" && pwd)

XVFB_PID='' OB_PID='' BUSY=() SCRATCH=''
# shellcheck source=walk-stop.sh
. "$(dirname "${BASH_SOURCE[0]}")/walk-stop.sh"
cleanup() {
  trap - EXIT INT TERM HUP
  local p
  for p in "${BUSY[@]}"; do stop_pid "$p"; done
  stop_pid "$OB_PID"
  stop_pid "$XVFB_PID"
  [ -n "$SCRATCH" ] && rm -rf "$SCRATCH"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
SCRATCH=$(mktemp -d -t help-stack-walk.XXXXXX) || exit 2

# until CMD succeeds, polling; false after SECONDS of failing (only a display that never comes)
wait_up() {
  local limit=$(( $1 * 20 )) i
  shift
  for ((i = 0; i < limit; i++)); do "$@" && return 0; sleep 0.05; done
  return 1
}
xvfb_up() {
  local n
  n=$(head -n 1 "$SCRATCH/display" 2>/dev/null)
  [[ $n =~ ^[0-9]+$ ]] && xdpyinfo -display ":$n" >/dev/null 2>&1 && DISPLAY=":$n"
}
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

CORES=$(two_cores)
t0=$SECONDS
screens=0 failed=0
for screen in ${HELP_STACK_SCREENS:-1280x720 1366x768 1024x600}; do
  filter=${HELP_STACK_FILTER:-HelpStackWalk.*:HelpClearWalk.*:StackRandomWalk.*}
  # The small screen holds the help clear of the dialogs' buttons; the stacking is walked on the
  # others, the help clear of the buttons once more on the laptop's.
  if [ -z "${HELP_STACK_FILTER:-}" ]; then
    case $screen in
      1024x600) filter='HelpClearWalk.*' ;;
      1280x720) filter='HelpStackWalk.*:StackRandomWalk.*' ;;
    esac
  fi
  : >"$SCRATCH/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$SCRATCH/display" >>"$SCRATCH/xvfb.log" 2>&1 &
  XVFB_PID=$!
  wait_up 30 xvfb_up || { echo "no Xvfb display of $screen" >&2; exit 2; }
  export DISPLAY
  openbox --sm-disable >>"$SCRATCH/openbox.log" 2>&1 &
  OB_PID=$!
  wait_up 30 wm_up || { echo "openbox did not start on $DISPLAY" >&2; exit 2; }
  if cores_busy "$CORES"; then
    echo "$screen: the cores $CORES at work already, no busy loops of the walk's own"
  else
    for _ in 1 2; do taskset -c "$CORES" bash -c 'while :; do :; done' & BUSY+=($!); done
  fi
  out="$OUT_DIR/walk-$screen.txt"
  (cd "$BIN" && QT_QPA_PLATFORM=xcb taskset -c "$CORES" ./test_walk --gtest_filter="$filter") >"$out" 2>&1
  code=$?
  for p in "${BUSY[@]}"; do stop_pid "$p"; done
  BUSY=()
  stop_pid "$OB_PID"
  stop_pid "$XVFB_PID"
  OB_PID='' XVFB_PID=''
  screens=$((screens + 1))
  # A walk that ran: its count; one skipped (no desktop reached) fails too.
  if [ "$code" -ne 0 ] || ! grep -q '^\[ stack    \]' "$out"; then
    failed=$((failed + 1))
    echo "$screen: FAILED (exit status $code), see $out"
    grep -E '^\[ stack|^\[ random   \] (seed|the last| )|Failure|error:|: the |not in front|over the|: over «|moved as|off the screen|moves since asked' "$out" | head -60
  else
    echo "$screen: $(grep '^\[ stack    \]' "$out" | sed 's/^\[ stack    \] //' | paste -sd ';' | sed 's/;/; /g')"
  fi
done
echo "help stack walk: $screens screens, $failed failed, $((SECONDS - t0)) s"
[ "$failed" -eq 0 ]
