#!/usr/bin/env bash
# Builds the Debian package build/package/tolmarzu32_<version>_<arch>.deb: a release build
# without the tests and the generators, hardened with Debian's flags (dpkg-buildflags), installed under /usr, with
# the runtime dependencies dpkg-shlibdeps finds (Qt 6, SQLite, libzip) and those named in
# cmake/Install.cmake (the SQLite driver, the translations, the fonts). Install it with:
# apt install ./build/package/tolmarzu32_*.deb
#   scripts/package.sh [VERSION]
# VERSION (3.2.1, 3.2+1, ...) makes a package that upgrades one of an earlier version; the
# project's own version by default.
set -euo pipefail
cd "$(dirname "$0")/.."
version=${1:-}
if [ -n "$version" ] && ! [[ $version =~ ^[0-9][A-Za-z0-9.+~]*$ ]]; then
  echo "package.sh: version \"$version\": digits, letters, \".\", \"+\" and \"~\" only, starting with a digit" >&2
  exit 2
fi
scripts/deps.sh
BUILD_DIR=build/package scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DTOLMAR_TESTS=OFF -DTOLMAR_TOOLS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DTOLMAR_HARDENING=ON -DTOLMAR_PACKAGE_VERSION="$version"
# The package just made (an earlier version's stays beside it, for an upgrade).
(cd build/package && cpack -G DEB) | tee build/package/cpack.log
sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' build/package/cpack.log
