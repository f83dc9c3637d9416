#!/usr/bin/env bash
# The program's command line on a console without a display: --help, -h, --version and -v
# answer and end with 0 before anything needs a display (no window, no database); a wrong
# option or a stray argument ends with a message and 2. Qt's own options pass.
#   command-line-test.sh <TolmarZU32>
set -uo pipefail
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
failed=0

# expect <exit code> <stdout pattern> <stderr pattern> -- <arguments>: an empty pattern wants nothing.
expect() {
  local code=$1 out=$2 err=$3
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" timeout 60 "$exe" "$@" > "$work/out" 2> "$work/err"
  local got=$? why=""
  [ "$got" -eq "$code" ] || why="exit $got, not $code"
  if [ -z "$out" ]; then [ ! -s "$work/out" ] || why+=" output not wanted"
  else grep -qE -- "$out" "$work/out" || why+=" output without /$out/"; fi
  if [ -z "$err" ]; then [ ! -s "$work/err" ] || why+=" error output not wanted"
  else grep -qE -- "$err" "$work/err" || why+=" error output without /$err/"; fi
  if [ -n "$why" ]; then
    echo "command-line-test: TolmarZU32 $*:$why"
    sed 's/^/  out: /' "$work/out"
    sed 's/^/  err: /' "$work/err"
    failed=1
  fi
}

usage='^Использование: TolmarZU32'
for a in --help -h '-?'; do
  expect 0 "$usage" "" -- "$a"
  grep -q -- '--self-check' "$work/out" || { echo "command-line-test: $a does not name --self-check"; failed=1; }
done
for a in --version -v; do
  expect 0 '^Tolmar ZU 3\.2, версия [0-9]' "" -- "$a"
done
expect 0 "$usage" "" -- -platform offscreen -style fusion --help
expect 0 'версия' "" -- --platform=offscreen -v

expect 2 "" 'неизвестный параметр --bogus' -- --bogus
expect 2 "" 'неизвестный параметр -x' -- -x
expect 2 "" 'лишний аргумент расчет\.sqlite' -- расчет.sqlite
expect 2 "" 'после параметра -platform нужно значение' -- -platform
expect 2 "" 'параметр --help не принимает значения' -- --help=yes
grep -q 'TolmarZU32 --help' "$work/err" || { echo "command-line-test: a wrong command line does not point to --help"; failed=1; }

[ -z "$(ls -A "$work/home")" ] || { echo "command-line-test: the program wrote under HOME:"; find "$work/home"; failed=1; }
[ $failed -eq 0 ] && echo "command-line-test: ok"
exit $failed
