#!/usr/bin/env bash
# Installs what is needed, builds and starts the program. What the program writes beside itself
# (its database, in build/app/bin/Data) belongs to whoever runs it: run through sudo, the build is
# given back to the user who called sudo and the program starts as that user; run as root itself,
# it says on the console whose the folder is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_DIR=build/app scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMAR_TESTS=OFF -DTOLMAR_TOOLS=OFF
exe=build/app/bin/TolmarZU32
if [ "$(id -u)" -eq 0 ]; then
  user=${SUDO_USER:-}
  if [ -n "$user" ] && [ "$user" != root ] && id "$user" > /dev/null 2>&1; then
    group=$(id -gn "$user")
    chown -R "$user:$group" build
    echo "run.sh: built through sudo: build/ is given back to $user, and the program starts as $user"
    home=$(getent passwd "$user" | cut -d: -f6)
    exec setpriv --reuid="$user" --regid="$group" --init-groups env HOME="$home" USER="$user" LOGNAME="$user" "$exe" "$@"
  fi
  echo "run.sh: started as root: the program keeps its database in build/app/bin/Data, which is" \
       "$(stat -c %U build/app/bin/Data)'s; another user's program, which may not write there, keeps a database" \
       "of its own in ~/.local/share/TolmarZU32. Build and start as the user who will use the program" \
       "(the scripts call sudo themselves)."
fi
exec "$exe" "$@"
