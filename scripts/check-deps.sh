#!/usr/bin/env bash
# Fails when the build found something on this machine that scripts/deps.sh would not install
# on a fresh one: every CMake package (the <Name>_DIR entries of CMakeCache.txt) and every
# pkg-config library (pkgcfg_lib_*) under /usr must belong to a Debian package that deps.sh
# names or that one of those depends on (recommendations are not installed, so they do not count).
#   scripts/check-deps.sh [build/test/CMakeCache.txt]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache=${1:-build/test/CMakeCache.txt}
[ -f "$cache" ] || { echo "check-deps: no $cache (configure first)" >&2; exit 2; }

mapfile -t named < <("$here/deps.sh" --list)
declare -A allowed=()
while read -r p; do
  [ -n "$p" ] && allowed[$p]=1
done < <(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
           --no-replaces --no-enhances "${named[@]}" 2>/dev/null |
         sed -E 's/^ *\|?(Pre)?Depends: *//; s/[<>]//g; s/:.*$//' | grep -v '^ ' | sort -u)
for p in "${named[@]}"; do allowed[$p]=1; done

# The entries, and per entry the file asked about: a package's configuration file names one
# owner, while its folder may be shared.
names=() paths=() probes=()
while IFS='=' read -r entry path; do
  name=${entry%%:*}
  probe=$path
  if [[ $name == *_DIR ]]; then
    for f in "$path/${name%_DIR}Config.cmake" "$path"/*[Cc]onfig.cmake; do
      [ -f "$f" ] && { probe=$f; break; }
    done
  fi
  names+=("$name") paths+=("$path") probes+=("$probe")
done < <(grep -E '^([A-Za-z0-9_.+-]+_DIR:PATH|pkgcfg_lib_[A-Za-z0-9_.+-]+:FILEPATH)=/usr/' "$cache" |
         grep -Ev '_INCLUDE_DIR:' || true)

# Owners of paths in one dpkg call ("a, b: /path" per line): dpkg reads its file lists once.
declare -A owner=()
ask_dpkg() {
  [ $# -gt 0 ] || return 0
  while IFS= read -r line; do
    [[ $line == diversion* ]] && continue
    owner[${line#*: }]=$(printf '%s' "${line%%: /*}" | sed -E 's/:[a-z0-9]+//g; s/,//g')
  done < <(dpkg -S "$@" 2>/dev/null || true)
}
ask_dpkg "${probes[@]}"
# A path that dpkg does not know as written may be a link into what a package installed.
again=()
for i in "${!probes[@]}"; do
  if [ -z "${owner[${probes[$i]}]:-}" ] && [ -e "${probes[$i]}" ]; then
    real=$(readlink -f "${probes[$i]}")
    probes[$i]=$real
    again+=("$real")
  fi
done
ask_dpkg "${again[@]}"

failed=0
for i in "${!names[@]}"; do
  read -r -a pkgs <<< "${owner[${probes[$i]}]:-}"
  if [ ${#pkgs[@]} -eq 0 ]; then
    echo "check-deps: ${names[$i]}=${paths[$i]} belongs to no Debian package; the build must not rely on it."
    failed=1
    continue
  fi
  ok=0
  for p in "${pkgs[@]}"; do [ -n "${allowed[$p]:-}" ] && ok=1; done
  if [ $ok -eq 0 ]; then
    echo "check-deps: ${names[$i]}=${paths[$i]} comes from ${pkgs[*]}, which scripts/deps.sh does not install."
    echo "  Add to the packages of scripts/deps.sh: ${pkgs[0]}"
    failed=1
  fi
done

[ $failed -eq 0 ] && echo "check-deps: every package the build found is installed by scripts/deps.sh."
exit $failed
