#!/usr/bin/env bash
# The Debian package as the README has it made (scripts/package.sh) and installed: its fields,
# that apt would install it on this machine (a simulation: nothing is installed), what it ships
# (the program, its shared folders, the menu entry and icon, both manual pages, and the user's
# README rather than the developers'), the menu entry and lintian (an error fails, warnings are
# shown), and its program unpacked and started with --self-check as a user with an empty HOME.
#   package-test.sh <package.deb>
set -euo pipefail
deb=$(realpath "$1")
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "package-test: $*" >&2; exit 1; }

dpkg-deb --field "$deb" Package Version Architecture Depends
[ "$(dpkg-deb --field "$deb" Package)" = tolmarzu32 ] || fail "the package is not named tolmarzu32"
apt-get install --simulate --no-install-recommends "$deb" > "$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt would not install $deb"; }

dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|' > "$work/contents"
for f in /usr/bin/TolmarZU32 /usr/share/tolmarzu32/Picture/ /usr/share/tolmarzu32/Help/ /usr/share/tolmarzu32/Buttons/ \
         /usr/share/applications/tolmarzu32.desktop /usr/share/icons/hicolor/scalable/apps/tolmarzu32.svg \
         /usr/share/man/man1/TolmarZU32.1.gz /usr/share/man/ru/man1/TolmarZU32.1.gz \
         /usr/share/doc/tolmarzu32/README.md /usr/share/doc/tolmarzu32/copyright /usr/share/doc/tolmarzu32/changelog.gz; do
  grep -qxF "$f" "$work/contents" || fail "the package does not ship $f"
done
grep -q DEVELOPERS "$work/contents" && fail "the package ships the developers' notes"

dpkg-deb -x "$deb" "$work/root"
cmp -s "$work/root/usr/share/doc/tolmarzu32/README.md" "$source/README.md" ||
  fail "the README shipped is not the user's README.md"
# What the README links to is shipped beside it.
for link in $(grep -oE '\]\([^):#]+\)' "$work/root/usr/share/doc/tolmarzu32/README.md" | sed 's/^](//; s/)$//'); do
  [ -e "$work/root/usr/share/doc/tolmarzu32/$link" ] || fail "the README links $link, which the package does not ship"
done
desktop-file-validate "$work/root/usr/share/applications/tolmarzu32.desktop"
lintian --fail-on error "$deb"

# The program unpacked where the package puts it, relative to its shared files, started as a user.
runner=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ] && id nobody > /dev/null 2>&1 && command -v setpriv > /dev/null; then
  runner=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  owner=nobody
fi
mkdir -p "$work/home" "$work/tmp" "$work/run"
chown "$owner" "$work/home" "$work/tmp" "$work/run"
chmod 700 "$work/run"
env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
  "${runner[@]}" timeout 120 "$work/root/usr/bin/TolmarZU32" --self-check > "$work/out" 2> "$work/err" ||
  { cat "$work/out" "$work/err"; fail "the packaged program's self-check failed"; }
[ ! -s "$work/err" ] || { cat "$work/err"; fail "the packaged program's self-check wrote to its error output"; }
grep -qx "database: $work/home/.local/share/TolmarZU32/TolmarZU32.sqlite" "$work/out" ||
  { cat "$work/out"; fail "the packaged program keeps its database elsewhere than under HOME"; }
echo "package-test: ok ($(basename "$deb"), run as $owner)"
