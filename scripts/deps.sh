#!/usr/bin/env bash
# Installs every Debian package the project needs. Quick when all is present:
# apt-get update runs only when something is missing. `deps.sh --list` prints the names only.
# Installs without recommended packages: a package the build uses must be named here or be a
# dependency (not a recommendation) of one named here; scripts/check-deps.sh checks it.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libgl-dev qt6-translations-l10n
  libzip-dev libxcb1-dev libxcb-xtest0-dev zlib1g-dev libsqlite3-dev zip unzip libeigen3-dev file
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  tango-icon-theme
  xvfb openbox xdotool x11-utils imagemagick
  dpkg-dev lintian desktop-file-utils
)

if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
