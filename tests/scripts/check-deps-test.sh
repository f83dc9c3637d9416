#!/usr/bin/env bash
# scripts/check-deps.sh against a fake CMakeCache.txt, with dpkg and apt-cache replaced by
# stand-ins that know a few packages: it passes when every package found is named in deps.sh
# or pulled in by one, and fails naming the package and the line to add when one is not.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
# The paths need not exist: the stand-in dpkg knows them.
cm=/usr/lib/x86_64-linux-gnu/cmake

# dpkg -S: the owners of the paths listed in owners.txt ("package path" per line).
cat > "$work/bin/dpkg" <<STUB
#!/usr/bin/env bash
shift
status=0
for p in "\$@"; do
  o=\$(awk -v p="\$p" '\$2 == p { print \$1 }' "$work/owners.txt" | paste -sd, | sed 's/,/, /g')
  if [ -n "\$o" ]; then echo "\$o: \$p"; else echo "dpkg-query: no path found matching pattern \$p" >&2; status=1; fi
done
exit \$status
STUB
# apt-cache depends --recurse: qt6-base-dev depends on libopengl-dev.
cat > "$work/bin/apt-cache" <<'STUB'
#!/usr/bin/env bash
for a in "$@"; do
  [[ $a == -* || $a == depends ]] && continue
  echo "$a"
  if [ "$a" = qt6-base-dev ]; then printf '  Depends: libopengl-dev\n |Depends: <libc-dev>\nlibopengl-dev\n'; fi
done
STUB
chmod +x "$work/bin/dpkg" "$work/bin/apt-cache"

cat > "$work/owners.txt" <<EOF2
qt6-base-dev:amd64 $cm/Named
libopengl-dev:amd64 /usr/lib/x86_64-linux-gnu/libOpenGL.so
libfoo-dev:amd64 $cm/Foo
otherfoo $cm/Foo
EOF2

fails=0
check() {  # check <expected status> <cache lines...>
  local want=$1; shift
  # Include folders are not packages of their own: never asked about.
  printf '%s\n' "# fake" "$@" "Qt6Core_INCLUDE_DIR:PATH=/usr/include" "CMAKE_HOME_DIRECTORY:INTERNAL=/x" > "$work/CMakeCache.txt"
  out=$(PATH="$work/bin:$PATH" "$root/scripts/check-deps.sh" "$work/CMakeCache.txt" 2>&1)
  status=$?
  if [ "$status" != "$want" ]; then
    echo "FAIL: status $status, expected $want for: $*"; echo "$out"; fails=1
  fi
}
expect() { grep -qF -- "$1" <<< "$out" || { echo "FAIL: no '$1' in:"; echo "$out"; fails=1; }; }

# Named directly, and pulled in as a dependency of a named package.
check 0 "Named_DIR:PATH=$cm/Named" "pkgcfg_lib_GL_OpenGL:FILEPATH=/usr/lib/x86_64-linux-gnu/libOpenGL.so"

# A CMake package from packages nobody names (a folder two of them share).
check 1 "Named_DIR:PATH=$cm/Named" "Foo_DIR:PATH=$cm/Foo"
expect "Foo_DIR=$cm/Foo comes from libfoo-dev otherfoo"
expect "Add to the packages of scripts/deps.sh: libfoo-dev"
if grep -q "Named_DIR" <<< "$out"; then echo "FAIL: Named_DIR reported"; fails=1; fi

# A pkg-config library that no package installed.
check 1 "pkgcfg_lib_BAR_bar:FILEPATH=/usr/local/lib/libbar.so"
expect "pkgcfg_lib_BAR_bar=/usr/local/lib/libbar.so belongs to no Debian package"

exit $fails
