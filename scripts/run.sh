#!/usr/bin/env bash
# Installs what is needed, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_DIR=build/app scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMAR_TESTS=OFF
exec build/app/bin/TolmarZU32 "$@"
