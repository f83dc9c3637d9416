#!/usr/bin/env bash
# Installs what is needed, builds the whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer (TOLMAR_SANITIZE) in build/sanitize and runs it offscreen. Any report
# ends its test, which then fails. Arguments go to ctest, as with scripts/test.sh. With
# BUILD_TARGETS only those are built (CI: `BUILD_TARGETS=test_platform ... -L '^test_platform$'`);
# with SANITIZE_BUILD_ONLY=1 it stops once they are built (CI builds them beside the desktop walks).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_DIR=build/sanitize scripts/build.sh -DTOLMAR_TESTS=ON -DTOLMAR_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1
[ "${SANITIZE_BUILD_ONLY:-}" != 1 ] || exit 0
export QT_QPA_PLATFORM=offscreen
. scripts/tests-home.sh
tests_home build/sanitize
# Leaks are looked for too: what Qt and fontconfig keep to the end of the process stays reachable,
# so none of theirs is reported. A use after return is looked for as well (a local's address kept).
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# What libraries keep by design to the end of the process (libdbus's bus connections under X).
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
ctest --test-dir build/sanitize --output-on-failure --parallel "$(nproc)" "$@"
