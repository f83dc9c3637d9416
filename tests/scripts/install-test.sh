#!/usr/bin/env bash
# The installed program: `cmake --install` into a temporary prefix, then the program's
# --self-check started from there offscreen with HOME an empty folder (as an unprivileged user
# when run as root and `nobody` exists). The database must be created under that HOME, a
# calculation must save and load (in the self-check's copy of the database), a second start
# must find the same database unchanged by the check, with nothing beside it, and nothing under
# the prefix may change. A copy of the executable beside a writable Data folder
# (portable mode, as in the build tree) keeps its database there and leaves HOME alone.
#   install-test.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
fail() { echo "install-test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }
for f in bin/TolmarZU32 share/tolmarzu32/Picture share/tolmarzu32/Help share/tolmarzu32/Buttons \
         share/applications/tolmarzu32.desktop share/icons/hicolor/scalable/apps/tolmarzu32.svg; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done

# Every entry under the prefix with its kind, mode, size, time and checksum.
snapshot() {
  (cd "$prefix" && find . -printf '%y %m %s %T@ %p\n' | sort &&
   find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
chmod -R a-w "$prefix"
snapshot > "$work/before"

runner=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ] && id nobody > /dev/null 2>&1 && command -v setpriv > /dev/null; then
  runner=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  owner=nobody
fi

# start <home> <executable>: the self-check as the user of the test, with nothing of ours in
# the environment but a HOME and a TMPDIR.
start() {
  local home=$1 exe=$2
  mkdir -p "$home" "$home.tmp"
  chown "$owner" "$home" "$home.tmp"
  env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$home.tmp" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
    "${runner[@]}" timeout 300 "$exe" --self-check
}

home=$work/home
out=$(start "$home" "$prefix/bin/TolmarZU32" 2>&1) || { echo "$out"; fail "the installed program's self-check failed"; }
echo "$out"
db=$home/.local/share/TolmarZU32/TolmarZU32.sqlite
[ -s "$db" ] || fail "no database at $db"
grep -qx "database: $db" <<< "$out" || fail "the program names another database"
[ "$(stat -c %U "$db")" = "$owner" ] || fail "the database does not belong to $owner"

# The second start finds the same database. The self-check saves its calculation only in a copy
# of it, so the user's database is as the first start made it.
made=$(sha256sum < "$db")
out=$(start "$home" "$prefix/bin/TolmarZU32" 2>&1) || { echo "$out"; fail "the second start's self-check failed"; }
grep -qx "database: $db" <<< "$out" || { echo "$out"; fail "the second start names another database"; }
grep -q '^saved as ".*" and loaded back: R = [0-9]' <<< "$out" || { echo "$out"; fail "the second start's self-check did not save"; }
[ "$(sha256sum < "$db")" = "$made" ] || fail "the self-check wrote into the user's database $db"
[ "$(ls -A "$(dirname "$db")")" = "$(basename "$db")" ] || fail "the self-check left files beside the user's database"

snapshot > "$work/after"
diff "$work/before" "$work/after" || fail "something under the prefix changed"

# Portable mode: a writable Data folder beside the executable holds the database.
portable=$work/portable
mkdir -p "$portable/Data"
cp "$prefix/bin/TolmarZU32" "$portable/"
cp -r "$prefix/share/tolmarzu32/." "$portable/"
chown -R "$owner" "$portable"
out=$(start "$work/home2" "$portable/TolmarZU32" 2>&1) || { echo "$out"; fail "the portable self-check failed"; }
[ -s "$portable/Data/TolmarZU32.sqlite" ] || fail "no database in the portable Data folder"
[ ! -e "$work/home2/.local/share/TolmarZU32" ] || fail "the portable program wrote a database under HOME"
echo "install-test: ok (run as $owner)"
