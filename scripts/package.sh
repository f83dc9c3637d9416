#!/usr/bin/env bash
# Builds the Debian package build/package/tolmarzu32_<version>_<arch>.deb: a release build
# without the tests, installed under /usr, with the runtime dependencies dpkg-shlibdeps finds
# (Qt 6, SQLite, libzip) and those named in cmake/Install.cmake (the SQLite driver, the
# translations, the fonts). Install it with: apt install ./build/package/tolmarzu32_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_DIR=build/package scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DTOLMAR_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
(cd build/package && cpack -G DEB)
ls -1 build/package/tolmarzu32_*.deb
