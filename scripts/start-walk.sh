#!/usr/bin/env bash
# start-walk.sh - starts the program again and again as users start it, and checks each time that
# its main window comes up maximised, its frame over the whole room the screen leaves it (one start
# of thirteen once showed it at 200 x 100, its title and menu cut: the program's fitting resized the
# window the desktop had just maximised, which took it out of that state, and the desktop gave it
# back the size it had before).
#   start-walk.sh PROGRAM_DIR OUT_DIR [STARTS]
# STARTS (20) starts, half on a 1366 x 768 screen and half on a 1280 x 720 one, each its own Xvfb
# display under openbox, with the program copied to a scratch folder (portable mode: its Data
# folder beside it). Of each ten: the first with no database and a fresh HOME (the program seeds
# the database), the others with the database already there, every other one with a fresh HOME
# and the rest with the settings the start before left; the last five on two cores (the first two
# the walk may use) beside two busy loops on the same cores; the fifth and the tenth with openbox started only once
# the main window has shown (the window manager answering late). Each start waits for the main
# window and for the program, the window manager and the X server to stand still
# (scripts/walk-patience.sh: no deadline on the clock; a program that stops answering for
# WALK_STALL seconds fails the start), measures the window with its frame (xwininfo,
# _NET_FRAME_EXTENTS, _NET_WM_STATE against the root's _NET_WORKAREA) and closes the program with
# Alt+F4 (pressed once more, and noted, where the first reached nothing: the program did nothing
# at all after it). A start is an ERROR also when the program did not end with status 0 at that close (a
# sanitizer's report at exit, a crash, a program Alt+F4 does not end) or wrote anything to its
# error output (a Qt warning counts). Prints one line per start:
#   start <TAB> screen <TAB> conditions <TAB> x <TAB> y <TAB> width <TAB> height <TAB> state <TAB> FULL / SMALL / ERROR <TAB> notes
# and at the end "start walk: N starts, F full, S small, E errors, T s". OUT_DIR receives
# report.txt, walk.log, the program's output and error output of every start that wrote any
# (output/start-NN.out, output/start-NN.err) and screenshots (shots/) of the first start on each
# screen and of every start that falls short (WALK_SHOTS=all: of every start). Exit status 0
# only if every start showed the main window full and closed clean; 2 when a display could not
# be set up.
# Needs: Xvfb, openbox, xdotool, xprop, xwininfo, xdpyinfo (x11-utils), import (ImageMagick), taskset.

set -u
export MAGICK_THREAD_LIMIT=1
[ $# -ge 2 ] || { echo "usage: $0 PROGRAM_DIR OUT_DIR [STARTS]" >&2; exit 2; }
PROG_SRC=$1
OUT_DIR=$2
STARTS=${3:-20}
[[ $STARTS =~ ^[0-9]+$ ]] && [ "$STARTS" -ge 1 ] || { echo "STARTS must be a number" >&2; exit 2; }
[ -x "$PROG_SRC/TolmarZU32" ] || { echo "no executable TolmarZU32 in $PROG_SRC" >&2; exit 2; }
for t in Xvfb openbox xdotool xprop xwininfo xdpyinfo import taskset; do
  command -v "$t" >/dev/null 2>&1 || { echo "missing tool: $t" >&2; exit 2; }
done
mkdir -p "$OUT_DIR/shots" "$OUT_DIR/output" || exit 2
OUT_DIR=$(cd "$OUT_DIR" && pwd)
PROG_SRC=$(cd "$PROG_SRC" && pwd)
LOG="$OUT_DIR/walk.log"
REPORT="$OUT_DIR/report.txt"
: >"$LOG"
: >"$REPORT"
rm -f "$OUT_DIR"/output/start-*
MAIN_TITLE_RE='^Программа Tolmar'
SCREENS=(1366x768 1280x720)
POLL=0.03 SETTLE_MS=300

now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $(( t / 1000 )); }
log() { printf '%s %s\n' "$(date +%T.%3N)" "$*" >>"$LOG"; }
out() { printf '%s\n' "$*" | tee -a "$REPORT"; }

XVFB_PID='' OB_PID='' APP_PID='' SCRATCH='' BUSY=()
# shellcheck source=walk-stop.sh
. "$(dirname "${BASH_SOURCE[0]}")/walk-stop.sh"
stop_busy() { local p; for p in "${BUSY[@]}"; do stop_pid "$p"; done; BUSY=(); }
stop_display() { stop_pid "$OB_PID"; stop_pid "$XVFB_PID"; OB_PID='' XVFB_PID=''; }
cleanup() {
  trap - EXIT INT TERM HUP
  stop_busy
  stop_pid "$APP_PID"
  stop_display
  [ -n "$SCRATCH" ] && [ -d "$SCRATCH" ] && rm -rf "$SCRATCH"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# shellcheck source=walk-patience.sh
. "$(dirname "${BASH_SOURCE[0]}")/walk-patience.sh"
MAIN_WIN=
poke() {   # a property of the main window set: the program takes the event in, to no effect
  [ -n "$MAIN_WIN" ] && xprop -id "$MAIN_WIN" -f _TOLMAR_WALK_POKE 32c -set _TOLMAR_WALK_POKE 1 2>/dev/null
  return 0
}

SCRATCH=$(mktemp -d -t start-walk.XXXXXX) || exit 2
mkdir "$SCRATCH/prog" || exit 2
cp -a "$PROG_SRC/TolmarZU32" "$SCRATCH/prog/" || exit 2
for d in Picture Help Buttons; do
  [ -d "$PROG_SRC/$d" ] && { cp -a "$PROG_SRC/$d" "$SCRATCH/prog/" || exit 2; }
done
unset XDG_CONFIG_DIRS XDG_DATA_DIRS SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
HOME_N=0
fresh_home() {   # a new, empty HOME and XDG folders
  HOME_N=$((HOME_N + 1))
  local h="$SCRATCH/home$HOME_N"
  mkdir -p "$h/home" "$h/config" "$h/data" "$h/cache" "$h/state" "$h/runtime"
  chmod 700 "$h/runtime"
  export HOME="$h/home" XDG_CONFIG_HOME="$h/config" XDG_DATA_HOME="$h/data" XDG_CACHE_HOME="$h/cache"
  export XDG_STATE_HOME="$h/state" XDG_RUNTIME_DIR="$h/runtime"
}

# start_display WIDTHxHEIGHT: Xvfb on the first free display and openbox on it, waited for
start_display() {
  local n
  STALLED=''
  : >"$SCRATCH/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$SCRATCH/display" >>"$SCRATCH/xvfb.log" 2>&1 &
  XVFB_PID=$!
  xvfb_up() {
    kill -0 "$XVFB_PID" 2>/dev/null || return 2
    n=$(head -n 1 "$SCRATCH/display" 2>/dev/null)
    [[ $n =~ ^[0-9]+$ ]] && xdpyinfo -display ":$n" >/dev/null 2>&1
  }
  wait_for 10 xvfb_up || return 1
  export DISPLAY=":$n"
  start_wm || return 1
  log "display $DISPLAY ($1): Xvfb $XVFB_PID, openbox $OB_PID"
}
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_wm() {
  openbox --sm-disable >>"$SCRATCH/openbox.log" 2>&1 &
  OB_PID=$!
  wait_for 10 wm_up
}
# shown_unmanaged: the main window is on the display, no window manager yet to manage it
shown_unmanaged() {
  MAIN_WIN=$(xdotool search --onlyvisible --name "$MAIN_TITLE_RE" 2>/dev/null | head -n 1)
  [ -n "$MAIN_WIN" ]
}

clients() {   # managed top-level windows, decimal ids
  local h
  for h in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-fA-F]*'); do printf '%d\n' "$h"; done
}
# standing: the managed windows bottom to top by title, the active one marked with *
standing() {
  local w active list=()
  active=$(xdotool getactivewindow 2>/dev/null)
  for w in $(clients); do
    list+=("$([ "$w" = "$active" ] && echo '*')«$(xdotool getwindowname "$w" 2>/dev/null)»")
  done
  [ ${#list[@]} -gt 0 ] && (IFS=,; echo "${list[*]}") || echo none
}
# children_of PID: the processes PID started
children_of() {
  local parent=$1 f s
  for f in /proc/[0-9]*/stat; do
    { read -r s <"$f"; } 2>/dev/null || continue
    s=${s##*) }
    set -- $s
    [ "$2" = "$parent" ] && { f=${f#/proc/}; echo "${f%/stat}"; }
  done
}
# threads_of PID: the threads of the process and of its children, each by name, state and what it waits in
threads_of() {
  local p t list=()
  for p in "$1" $(children_of "$1"); do
    for t in /proc/"$p"/task/*; do
      [ -r "$t/stat" ] || continue
      list+=("$(cat "$t/comm" 2>/dev/null) $(sed 's/.*) \([A-Z]\).*/\1/' "$t/stat" 2>/dev/null) $(cat "$t/wchan" 2>/dev/null)")
    done
  done
  [ ${#list[@]} -gt 0 ] && (IFS=,; echo "${list[*]}") || echo none
}
find_main() {
  local w
  for w in $(clients); do
    xdotool getwindowname "$w" 2>/dev/null | grep -q "$MAIN_TITLE_RE" && { MAIN_WIN=$w; return 0; }
  done
  return 1
}
# geom WIN: OX OY OW OH, the window with its frame; STATE, its maximised state (one xwininfo and
# one xprop: the start's own time is what the walk should spend)
geom() {
  local line cx=0 cy=0 cw=0 ch=0 fl=0 fr=0 ft=0 fb=0 vert=0 horz=0
  while IFS= read -r line; do
    case $line in
      *"Absolute upper-left X:"*) cx=${line##*: } ;;
      *"Absolute upper-left Y:"*) cy=${line##*: } ;;
      "  Width: "*) cw=${line##*: } ;;
      "  Height: "*) ch=${line##*: } ;;
    esac
  done < <(xwininfo -id "$1" 2>/dev/null)
  while IFS= read -r line; do
    case $line in
      _NET_FRAME_EXTENTS*=*) line=${line#*= }; IFS=', ' read -r fl fr ft fb <<<"$line" ;;
      _NET_WM_STATE*) [[ $line == *_NET_WM_STATE_MAXIMIZED_VERT* ]] && vert=1
                      [[ $line == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] && horz=1 ;;
    esac
  done < <(xprop -id "$1" _NET_FRAME_EXTENTS _NET_WM_STATE 2>/dev/null)
  OX=$((cx - fl)) OY=$((cy - ft)) OW=$((cw + fl + fr)) OH=$((ch + ft + fb))
  STATE=normal
  [ $vert = 1 ] && [ $horz = 1 ] && STATE=maximised
}
# still_main: the main window measured twice alike, the program idle between
still_main() {
  local last='' i
  for i in 1 2 3 4 5 6; do
    geom "$MAIN_WIN"
    [ "$OX $OY $OW $OH $STATE" = "$last" ] && return 0
    last="$OX $OY $OW $OH $STATE"
    wait_idle 5
  done
  return 0
}
gone() { ! kill -0 "$APP_PID" 2>/dev/null; }
main_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$((MAIN_WIN))" ]; }

# one_start K SCREEN BUSY LATE CONDITIONS FIRST: the program started (beside busy loops, the window
# manager started only once its main window showed), its main window measured, the program closed
one_start() {
  local k=$1 screen=$2 busy=$3 late=$4 conditions=$5 first=$6 status note='' wa wx wy ww wh code='' ended=''
  local output
  output="$OUT_DIR/output/start-$(printf %02d "$k")"
  STALLED='' STEP="start $k" PROG_TICKS=-1 PROG_NS=-1 MAIN_WIN=''
  if [ "$late" = 1 ]; then stop_pid "$OB_PID"; OB_PID=''; fi
  if [ "$busy" = 1 ]; then
    for _ in 1 2; do taskset -c "$CORES" bash -c 'while :; do :; done' & BUSY+=($!); done
  fi
  (cd "$SCRATCH/prog" && exec env QT_QPA_PLATFORM=xcb taskset -c "$CORES" ./TolmarZU32 >"$output.out" 2>"$output.err") &
  APP_PID=$!
  PROG_SEEN=$(now_ms)
  sample; LINE_TICKS=$S_PROG
  log "start $k on $screen ($conditions): pid $APP_PID"
  if [ "$late" = 1 ]; then
    wait_for 60 shown_unmanaged && log "start $k: main window shown with no window manager"
    start_wm || { echo "openbox did not start" >&2; exit 2; }
  fi
  if wait_for 60 find_main; then
    log "start $k: main window up"
    wait_idle 20 || log "start $k: the program did not settle"
    still_main
    log "start $k: measured"
    read -r wx wy ww wh _ < <(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ' | tr ',' ' ')
    wa="${ww}x${wh}+${wx}+${wy}"
    if [ "$STATE" = maximised ] && [ "$OX" -le "${wx:-0}" ] && [ "$OY" -le "${wy:-0}" ] &&
       [ $((OX + OW)) -ge $(( ${wx:-0} + ${ww:-0} )) ] && [ $((OY + OH)) -ge $(( ${wy:-0} + ${wh:-0} )) ]; then
      status=FULL
    else
      status=SMALL note="the screen's room $wa"
    fi
    [ "$status" = FULL ] && [ "${WALK_SHOTS:-}" != all ] && [ "$first" = 0 ] ||
      import -window root "$OUT_DIR/shots/start-$(printf %02d "$k").png" 2>/dev/null
  else
    status=ERROR note="no main window came up${STALLED:+: $STALLED}"
    OX=- OY=- OW=- OH=- STATE=-
    import -window root "$OUT_DIR/shots/start-$(printf %02d "$k").png" 2>/dev/null
  fi
  stop_busy
  # Closed as a user closes it: Alt+F4 to the main window; ended by its PID when that fails.
  if [ -n "$MAIN_WIN" ] && ! gone; then
    xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null
    # Alt+F4 closes the window that has the focus: none, on a busy machine, until the window
    # manager has given it (the window manager's own patience, not the program's).
    wait_for 10 main_active || log "start $k: the main window did not come active"
    ENDING=1
    xdotool key alt+F4
    if wait_for 10 gone; then
      ended="closed by Alt+F4"
    elif [ "$UNMOVED" = 1 ] && [ -z "$STALLED" ] && ! gone; then
      # The program did nothing at all since the press: the key never reached it (a window
      # manager just started, on a busy machine, once let it fall). Pressed again as a user
      # presses it again; the report says so.
      log "start $k: Alt+F4 reached nothing (active $(xdotool getactivewindow 2>/dev/null), focus $(xdotool getwindowfocus 2>/dev/null), main $MAIN_WIN): pressed again"
      xdotool key alt+F4
      wait_for 10 gone && ended="closed by a second Alt+F4" note="${note:+$note; }the first Alt+F4 reached nothing"
    fi
    ENDING=''
  elif gone; then
    ended="the program ended before the walk closed it"
  fi
  if [ -n "$ended" ]; then
    wait "$APP_PID"; code=$?
    ended="$ended, exit status $code"
  else
    # What stood on the screen then, for whoever reads why the close went nowhere.
    [ -n "$MAIN_WIN" ] && {
      note="${note:+$note; }windows then: $(standing); threads then: $(threads_of "$APP_PID")"
      import -window root "$OUT_DIR/shots/start-$(printf %02d "$k")-not-closed.png" 2>/dev/null
    }
    stop_pid "$APP_PID"
    ended="${MAIN_WIN:+Alt+F4 did not end the program: }ended by the walk"
  fi
  log "start $k: $ended"
  APP_PID=''
  # What the program said on a start and a close that went well: nothing on its error output.
  if [ "$code" != 0 ]; then
    status=ERROR note="${note:+$note; }$ended"
  fi
  if [ -s "$output.err" ]; then
    status=ERROR
    note="${note:+$note; }the error output holds $(wc -c <"$output.err") bytes (output/${output##*/}.err), from: $(grep -m 1 -v '^[[:space:]=]*$' "$output.err" | head -c 300 | tr '\t' ' ')"
  fi
  [ -s "$output.out" ] || rm -f "$output.out"
  [ -s "$output.err" ] || rm -f "$output.err"
  out "$(printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s' "$k" "$screen" "$conditions" "$OX" "$OY" "$OW" "$OH" "$STATE" "$status" "$note")"
  STARTED=$((STARTED + 1))
  case $status in FULL) FULL=$((FULL + 1)) ;; SMALL) SMALL=$((SMALL + 1)) ;; *) ERRORS=$((ERRORS + 1)) ;; esac
}

CORES=$(two_cores)
STARTED=0 FULL=0 SMALL=0 ERRORS=0
t0=$(now_ms)
out "# start walk; start<TAB>screen<TAB>conditions<TAB>x<TAB>y<TAB>width<TAB>height<TAB>state<TAB>status<TAB>notes"
per_screen=$(( (STARTS + ${#SCREENS[@]} - 1) / ${#SCREENS[@]} ))
k=0
for screen in "${SCREENS[@]}"; do
  [ "$k" -lt "$STARTS" ] || break
  start_display "$screen" || { echo "could not set up a display of $screen" >&2; exit 2; }
  for ((i = 0; i < per_screen && k < STARTS; i++)); do
    k=$((k + 1))
    conditions=()
    if [ $((i % 10)) -eq 0 ]; then
      rm -rf "$SCRATCH/prog/Data"; mkdir "$SCRATCH/prog/Data"; fresh_home
      conditions+=("no database, fresh HOME")
    elif [ $((i % 2)) -eq 1 ]; then
      fresh_home; conditions+=("database there, fresh HOME")
    else
      conditions+=("database and settings there")
    fi
    busy=0 late=0
    [ $((i % 10)) -ge 5 ] && { busy=1; conditions+=("taskset -c $CORES, two busy loops"); }
    [ $((i % 5)) -eq 4 ] && { late=1; conditions+=("window manager started after the window showed"); }
    one_start "$k" "$screen" "$busy" "$late" "$(IFS=';'; echo "${conditions[*]}" | sed 's/;/; /g')" $((i == 0 ? 1 : 0))
  done
  stop_display
done
out "start walk: $STARTED starts, $FULL full, $SMALL small, $ERRORS errors, $(( ($(now_ms) - t0) / 1000 )) s"
[ "$FULL" -eq "$STARTED" ]
