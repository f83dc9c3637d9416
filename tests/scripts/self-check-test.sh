#!/usr/bin/env bash
# The program's --self-check as a user meets it, on the installed layout (no Data folder beside
# the executable: the database lives under HOME), as an unprivileged user when run as root and
# `nobody` exists, each start under a time limit that catches one that waits for an answer:
# a sound database gives "self-check: ok" with nothing on the error output; random bytes in the
# database (with SQLite's header or without), an empty database beside its backup, a read-only or
# unreadable database, a data folder without the right to write, a missing temporary folder, a
# Data folder beside the program the user may not write into, a missing display, a display whose
# server lacks the screen named, a display no server is on, a server that refuses the connection
# in the middle of its setup and a platform Qt cannot start are each named on the console and end
# with 1, never an abort; a display just started is used; a start without --self-check on a
# display it cannot use says so in words and ends with 1. After the first start (which makes the database, as a
# first start does) no file under HOME changes; aliases.ini is never written. Every line is
# English but for names in quotes and the program's own words in «».
#   self-check-test.sh <TolmarZU32 of a build folder>
set -uo pipefail
exe=$1
bin=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
failed=0

# The executable in a folder of its own with the shipped folders of the build beside it.
mkdir -p "$work/prog"
cp -l "$exe" "$work/prog/" 2> /dev/null || cp "$exe" "$work/prog/"
for d in Picture Help Buttons; do ln -s "$bin/$d" "$work/prog/$d"; done

runner=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ] && id nobody > /dev/null 2>&1 && command -v setpriv > /dev/null; then
  runner=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  owner=nobody
fi
home=$work/home
mkdir -p "$home" "$work/tmp" "$work/run"
chown "$owner" "$home" "$work/tmp" "$work/run" "$work/prog"
chmod 700 "$work/run"
data=$home/.local/share/TolmarZU32
db=$data/TolmarZU32.sqlite

# A sanitized build's options go with it (its suppressions of what libraries keep by design).
keep_env=()
for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do [ -n "${!v:-}" ] && keep_env+=("$v=${!v}"); done

# check <name> <exit code> <line wanted> [NAME=VALUE...]: the self-check with nothing of ours in
# the environment but a HOME, a TMPDIR, a runtime folder as a login gives one, and what is given
# (offscreen when nothing is).
check() {
  local name=$1 code=$2 line=$3
  shift 3
  [ $# -gt 0 ] || set -- QT_QPA_PLATFORM=offscreen
  env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 "${keep_env[@]}" "$@" \
    "${runner[@]}" timeout 60 "$work/prog/TolmarZU32" --self-check "${args[@]}" > "$work/out" 2> "$work/err"
  local got=$? why=""
  [ "$got" -eq "$code" ] || why=" exit $got, not $code"
  grep -qxF -- "$line" "$work/out" || why+=" no line \"$line\""
  [ ! -s "$work/err" ] || why+=" something on the error output"
  ! sed -e 's/"[^"]*"//g' -e 's/«[^»]*»//g' "$work/out" | LC_ALL=C.UTF-8 grep -qP '[\x{0400}-\x{04FF}]' ||
    why+=" a line not in English"
  if [ -n "$why" ]; then
    echo "self-check-test: $name:$why"
    sed 's/^/  out: /' "$work/out"
    sed 's/^/  err: /' "$work/err"
    failed=1
  fi
}
# Every file and folder under HOME with its kind, mode, size, time and checksum.
snapshot() {
  (cd "$home" && find . -printf '%y %m %s %T@ %p\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}
unchanged() {
  snapshot > "$work/after"
  diff "$work/before" "$work/after" > /dev/null || { echo "self-check-test: $1: files under HOME changed"; diff "$work/before" "$work/after" | head -20; failed=1; }
}

args=()
check "first start" 0 "self-check: ok"
grep -qx "database: $db" "$work/out" || { echo "self-check-test: the database named is not $db"; cat "$work/out"; failed=1; }
[ -s "$db" ] || { echo "self-check-test: no database made at $db"; failed=1; }
[ -z "$(find "$home" -name aliases.ini)" ] || { echo "self-check-test: the first start wrote aliases.ini"; failed=1; }
snapshot > "$work/before"
check "sound database" 0 "self-check: ok"
grep -q '^saved as ".*" and loaded back: R = [0-9]' "$work/out" || { echo "self-check-test: nothing saved and loaded"; cat "$work/out"; failed=1; }
unchanged "sound database"

cp -p "$db" "$work/sound.sqlite"
cp -p "$db" "$db.bak"
snapshot > "$work/before"
check "no display" 1 "self-check: FAILED" LC_ALL=C.UTF-8
grep -q '^problem: no display answers' "$work/out" || { echo "self-check-test: no display: not named"; failed=1; }
grep -q '^saved as ' "$work/out" || { echo "self-check-test: no display: the calculation was not checked offscreen"; failed=1; }
unchanged "no display"
args=(-platform xcb)
check "no display for -platform xcb" 1 "self-check: FAILED" LC_ALL=C.UTF-8
grep -q '^problem: no display answers' "$work/out" || { echo "self-check-test: -platform xcb: no display not named"; failed=1; }
args=()
unchanged "no display for -platform xcb"

# A start (no --self-check) that cannot open its window: it says so in words on the error output,
# writes nothing else, and ends with 1, never Qt's abort.
start_fails() {
  local name=$1
  shift
  env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 "${keep_env[@]}" "$@" \
    "${runner[@]}" timeout 60 "$work/prog/TolmarZU32" "${args[@]}" > "$work/out" 2> "$work/err"
  local got=$? why=""
  [ "$got" -eq 1 ] || why=" exit $got, not 1"
  grep -q '^TolmarZU32: окно программы не может открыться: ' "$work/err" || why+=" not said in words"
  [ ! -s "$work/out" ] || why+=" something on the standard output"
  if [ -n "$why" ]; then
    echo "self-check-test: start on $name:$why"
    sed 's/^/  err: /' "$work/err"
    failed=1
  fi
}
# An X server of the test's own on a free display (Xvfb picks it), with the arguments given.
start_x() {
  local fd=$work/xfd
  rm -f "$fd"
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp "$@" 3> "$fd" 2> /dev/null &
  xpid=$!
  disown "$xpid"  # a server that fails is no news of the shell's
  for _ in $(seq 200); do [ -s "$fd" ] && break; sleep 0.05; done
  xdisplay=:$(cat "$fd")
}
stop_x() {
  kill "$xpid" 2> /dev/null
  for _ in $(seq 100); do kill -0 "$xpid" 2> /dev/null || break; sleep 0.05; done
}
if command -v Xvfb > /dev/null; then
  # A server that answers but lacks the screen named, and a display no server is on: the check goes
  # on offscreen and fails, naming why.
  start_x -noreset
  free=$((${xdisplay#:} + 100))
  while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
  snapshot > "$work/before"
  check "a screen the display lacks" 1 "self-check: FAILED" DISPLAY="$xdisplay.9"
  grep -q "^problem: no display answers (DISPLAY \"$xdisplay.9\", .*has no screen 9" "$work/out" ||
    { echo "self-check-test: a screen the display lacks: not named"; cat "$work/out"; failed=1; }
  grep -q '^saved as ' "$work/out" || { echo "self-check-test: a screen the display lacks: not checked offscreen"; failed=1; }
  check "no X server on the display" 1 "self-check: FAILED" DISPLAY=":$free"
  grep -q "^problem: no display answers (DISPLAY \":$free\", .*no X server answers" "$work/out" ||
    { echo "self-check-test: no X server on the display: not named"; cat "$work/out"; failed=1; }
  check "a display name that is none" 1 "self-check: FAILED" DISPLAY="no display"
  grep -q '^problem: no display answers' "$work/out" || { echo "self-check-test: a display name that is none: not named"; failed=1; }
  start_fails "a screen the display lacks" DISPLAY="$xdisplay.9"
  start_fails "no X server on the display" DISPLAY=":$free"
  stop_x
  unchanged "displays that cannot be used"
  # A server that accepts the connection and refuses it in the middle of its setup (it wants a
  # cookie the program has none of): its reason is said, not written on the error output.
  { printf '\001\000\000\001x\000\0010\000\022MIT-MAGIC-COOKIE-1\000\020'; printf '0123456789abcdef'; } > "$work/xauth"
  start_x -noreset -auth "$work/xauth"
  snapshot > "$work/before"
  check "an X server that refuses the connection" 1 "self-check: FAILED" DISPLAY="$xdisplay"
  grep -q "^problem: no display answers (DISPLAY \"$xdisplay\", .*refused the connection (\"Authorization required" "$work/out" ||
    { echo "self-check-test: an X server that refuses the connection: not named"; cat "$work/out"; failed=1; }
  start_fails "an X server that refuses the connection" DISPLAY="$xdisplay"
  stop_x
  unchanged "an X server that refuses the connection"
  # A server just started, with no other client: it resets as its last client leaves, and the
  # program's own connection must not meet that.
  for i in 1 2; do
    start_x
    check "a display just started ($i)" 0 "self-check: ok" DISPLAY="$xdisplay"
    stop_x
  done
else
  echo "self-check-test: no Xvfb: the displays of a server of its own are not tried"
fi
# A platform Qt cannot start: the check fails saying so; a start says so in words.
args=(-platform nosuchplugin)
check "a platform Qt cannot start" 1 "self-check: FAILED" QT_QPA_PLATFORM=offscreen
grep -q '^problem: Qt could not start its platform "nosuchplugin"' "$work/out" ||
  { echo "self-check-test: a platform Qt cannot start: not named"; cat "$work/out"; failed=1; }
start_fails "a platform Qt cannot start"
args=()

head -c 65536 /dev/urandom > "$db"
snapshot > "$work/before"
check "random bytes" 1 "problem: the database file is no SQLite database (its first bytes are not SQLite's header): it is damaged or another program's file"
unchanged "random bytes"

{ printf 'SQLite format 3\0'; head -c 65536 /dev/urandom; } > "$db"
snapshot > "$work/before"
check "damaged behind SQLite's header" 1 "problem: the database is damaged: file is not a database"
unchanged "damaged behind SQLite's header"

: > "$db"
snapshot > "$work/before"
check "empty beside its backup" 1 "problem: the database file is empty (0 bytes), though its backup is there"
unchanged "empty beside its backup"

cp -p "$work/sound.sqlite" "$db"
if [ "$owner" != root ]; then
  chmod 444 "$db"
  snapshot > "$work/before"
  check "read-only database" 1 "problem: no write right to the database file: calculations can be made and loaded, but not saved"
  unchanged "read-only database"
  chmod 644 "$db"
  chmod 555 "$data"
  snapshot > "$work/before"
  check "data folder without write right" 1 \
    "problem: no write right in the data folder $data: the program stops at its start (it keeps the database's backup there)"
  unchanged "data folder without write right"
  chmod 755 "$data"
  chmod 000 "$db"
  snapshot > "$work/before"
  check "unreadable database" 1 "problem: the database file cannot be read: Permission denied"
  unchanged "unreadable database"
  chmod 644 "$db"

  # A Data folder beside the program that this user may not write into: a start would work on
  # a database of its own under HOME, and what was saved beside the program would not be seen.
  mkdir "$work/prog/Data"
  chmod 555 "$work/prog/Data"
  saved_home=$home
  home=$work/home2
  mkdir -p "$home"
  chown "$owner" "$home"
  snapshot > "$work/before"
  check "Data folder beside the program without write right" 1 \
    "problem: this user may not write into the Data folder beside the program, $work/prog/Data: a start works on the database $home/.local/share/TolmarZU32/TolmarZU32.sqlite instead, and the calculations saved in that folder are not seen"
  unchanged "Data folder beside the program without write right"
  home=$saved_home
  rm -rf "$work/prog/Data"
else
  echo "self-check-test: run as root without nobody: the write rights are not tried"
fi

snapshot > "$work/before"
check "missing temporary folder" 1 "problem: no private temporary folder for the copy in $work/missing: it does not exist" \
  TMPDIR="$work/missing" QT_QPA_PLATFORM=offscreen
unchanged "missing temporary folder"

# A portable copy moved from where its alias points: the alias stays as it was.
mkdir "$work/prog/Data"
cp -p "$work/sound.sqlite" "$work/prog/Data/TolmarZU32.sqlite"
chown -R "$owner" "$work/prog/Data"
mkdir -p "$home/.config/TolmarZU32"
printf '[TolmarZU32]\nDRIVER=SQLITE\nPATH=/elsewhere/Data\n' > "$home/.config/TolmarZU32/aliases.ini"
snapshot > "$work/before"
check "portable copy moved" 0 "self-check: ok"
grep -qx "database: $work/prog/Data/TolmarZU32.sqlite" "$work/out" || { echo "self-check-test: portable copy: another database checked"; cat "$work/out"; failed=1; }
unchanged "portable copy moved"
rm -rf "$work/prog/Data"

[ $failed -eq 0 ] && echo "self-check-test: ok (run as $owner)"
exit $failed
