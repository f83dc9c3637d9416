#!/usr/bin/env bash
# Installs what is needed, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh -DTOLMAR_TESTS=OFF
exec "${BUILD_DIR:-build}/bin/TolmarZU32" "$@"
