#!/usr/bin/env bash
# Installs what is needed, builds and runs the whole test suite offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Light optimisation and no debug information: the suite builds in half the time.
flags=(-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DTOLMAR_HARDENING=OFF)
# TOLMAR_TEST_AS_PACKAGE=1 (CI, which makes the package next): the program's libraries compile
# as scripts/package.sh compiles them (CMake's release flags, hardened); the package's build then
# compiles nothing again, ccache gives it what this one compiled. The test code keeps its light optimisation.
[ "${TOLMAR_TEST_AS_PACKAGE:-}" != 1 ] || flags=("-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG" -DTOLMAR_HARDENING=ON)
BUILD_DIR=build/test scripts/build.sh -DTOLMAR_TESTS=ON -DCMAKE_BUILD_TYPE=Release "${flags[@]}"
export QT_QPA_PLATFORM=offscreen
. scripts/tests-home.sh
tests_home build/test
# One test more than the cores: the walks that mostly wait on a program or a display (the start and
# quit walks, the patience tests) leave their core to the others instead of holding it idle.
ctest --test-dir build/test --output-on-failure --parallel "$(( $(nproc) + 1 ))" "$@"
