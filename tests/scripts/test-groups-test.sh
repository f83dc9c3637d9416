#!/usr/bin/env bash
# CTest's listing of the gtest suites (cmake/TestGroups.cmake) against two stand-in programs: one
# lists a suite, one cannot start. The one that cannot start is a failing test by its name with
# its error output; the other's group still runs, and the run ends on CTest's summary. Each is
# labelled with its program's name.
#   test-groups-test.sh <cmake/TestGroups.cmake> <cmake>
set -uo pipefail
groups=$1 cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

cat > "$work/test_sound" <<'SH'
#!/bin/sh
[ "$1" = --gtest_list_tests ] && printf 'Sound.\n  Works\n'
exit 0
SH
cat > "$work/test_broken" <<'SH'
#!/bin/sh
echo 'TestMain.cpp:68: runtime error: member access within null pointer' >&2
exit 1
SH
chmod +x "$work/test_sound" "$work/test_broken"
for p in sound broken; do
  cat >> "$work/CTestTestfile.cmake" <<CM
set(TOLMAR_GROUP_EXE [==[$work/test_$p]==])
set(TOLMAR_GROUP_FILE [==[$work/test_${p}_groups.cmake]==])
set(TOLMAR_GROUP_DIR [==[$work]==])
set(TOLMAR_GROUP_SIZE 20)
set(TOLMAR_GROUP_COST "")
set(TOLMAR_GROUP_CMAKE [==[$cmake]==])
include([==[$groups]==])
CM
done

# Twice: the second run lists the broken program again rather than taking its failure for a list.
for run in 1 2; do
  (cd "$work" && ctest --output-on-failure > "$work/out" 2>&1)
  got=$?
  why=""
  [ "$got" -ne 0 ] || why+=" ended with 0"
  grep -q 'tests failed out of 2' "$work/out" || why+=" no summary of two tests"
  grep -qE 'test_broken_CANNOT_LIST_TESTS .*Failed' "$work/out" || why+=" the broken program not named as failing"
  grep -q 'runtime error: member access' "$work/out" || why+=" its error output not shown"
  grep -qE 'Sound .*Passed' "$work/out" || why+=" the sound program's group did not run"
  if [ -n "$why" ]; then
    echo "test-groups-test: run $run:$why"
    sed 's/^/  ctest: /' "$work/out"
    failed=1
  fi
done
# By the program's label: its groups alone, the failure among them.
(cd "$work" && ctest -L '^test_broken$' > "$work/out" 2>&1)
grep -q '1 tests failed out of 1' "$work/out" || { echo "test-groups-test: -L test_broken:"; sed 's/^/  ctest: /' "$work/out"; failed=1; }
(cd "$work" && ctest -L '^test_sound$' > "$work/out" 2>&1) || { echo "test-groups-test: -L test_sound failed:"; sed 's/^/  ctest: /' "$work/out"; failed=1; }
grep -q 'tests passed, 0 tests failed out of 1' "$work/out" || { echo "test-groups-test: -L test_sound ran other than its group"; failed=1; }
[ $failed -eq 0 ] && echo "test-groups-test: ok"
exit $failed
