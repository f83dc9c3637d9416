# Sourced by the test scripts once the build is done (ccache keeps its copies under the user's
# HOME): the tests then run with a HOME and XDG folders of their own, made afresh under the build
# folder given, so that nothing they start (Qt's test mode, openbox's log, the program's settings)
# writes into the user's home, nor leaves anything in /tmp. Usage: tests_home BUILD_DIR
tests_home() {
  local home
  home="$(cd "$1" && pwd)/home"
  rm -rf "$home"
  mkdir -p "$home/.config" "$home/.cache" "$home/.local/share" "$home/.local/state" "$home/.runtime" "$home/tmp"
  chmod 700 "$home/.runtime"
  export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
  export XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/.runtime"
  # Their temporary folders too: whatever ends a test's process (a kill, a crash), nothing it made
  # stays in the system's temporary folder; the next run begins by removing the home.
  export TMPDIR="$home/tmp"
}
