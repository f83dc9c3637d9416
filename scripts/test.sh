#!/usr/bin/env bash
# Installs what is needed, builds and runs the whole test suite offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Light optimisation and no debug information: the suite builds in half the time.
BUILD_DIR=build/test scripts/build.sh -DTOLMAR_TESTS=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)" "$@"
