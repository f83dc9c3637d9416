#!/usr/bin/env bash
# The start walk sees what the program says when it starts and closes: stand-ins for the program
# (the program itself behind a script) that write to the error output, end with a failing status
# at a normal close, or end before their window shows, fail the walk, which names the fault and
# keeps the output. One whose start works longer than WALK_STALL in a child of its script, as a
# program on a busy machine does, passes.
#   start-walk-test.sh PROGRAM_DIR
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
real="$(cd "$1" && pwd)/TolmarZU32"
[ -x "$real" ] || { echo "no executable TolmarZU32 in $1"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=1; }

# stand_in NAME BODY: a program folder whose TolmarZU32 runs BODY beside a copy of the program
# (the walk copies the executable alone into its own folder)
stand_in() {
  mkdir -p "$work/$1"
  printf '#!/usr/bin/env bash\n[ -x ./real ] || cp "%s" ./real\n%s\n' "$real" "$2" >"$work/$1/TolmarZU32"
  chmod +x "$work/$1/TolmarZU32"
}
stand_in warns 'echo "QWidget::setMinimumSize: a warning at start" >&2; exec ./real "$@"'
stand_in fails './real "$@" & c=$!; trap "kill \$c; wait \$c; exit 143" TERM; wait $c; exit 3'
stand_in ends 'echo "cannot start" >&2; exit 1'

while IFS='|' read -r name want kept; do
  bash "$root/scripts/start-walk.sh" "$work/$name" "$work/out-$name" 1 >"$work/$name.txt" 2>&1
  rc=$?
  [ $rc -eq 1 ] || fail "$name: the walk ended with $rc, not 1: $(cat "$work/$name.txt")"
  grep -q "ERROR.*$want" "$work/out-$name/report.txt" ||
    fail "$name: the report does not name \"$want\": $(cat "$work/out-$name/report.txt")
the walk's log: $(tail -n 20 "$work/out-$name/walk.log")"
  if [ -n "$kept" ]; then
    grep -q "$kept" "$work/out-$name/output/start-01.err" 2>/dev/null || fail "$name: the error output was not kept"
  fi
done <<'EOF_CASES'
warns|the error output holds .* bytes (output/start-01.err), from: QWidget::setMinimumSize: a warning at start|a warning at start
fails|closed by Alt+F4, exit status 3|
ends|no main window came up: the program ended (start 1); the program ended before the walk closed it, exit status 1; the error output|cannot start
EOF_CASES

stand_in slow '(timeout 3 bash -c "while :; do :; done"; exec ./real "$@") & c=$!; trap "kill \$c; wait \$c" TERM; wait $c'
WALK_STALL=1 bash "$root/scripts/start-walk.sh" "$work/slow" "$work/out-slow" 1 >"$work/slow.txt" 2>&1 ||
  fail "slow: a start at work behind its script failed the walk: $(cat "$work/slow.txt")
the walk's log: $(tail -n 20 "$work/out-slow/walk.log")"

[ $fails -eq 0 ] && echo "start walk faults: all checks passed"
exit $fails
