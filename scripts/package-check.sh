#!/usr/bin/env bash
# Makes the package, installs it on this machine, starts the installed game headless (as the
# desktop file's command does, from /) and purges it, then checks that no file of it is left.
# Refuses to run where ragbrawl is already installed, so nobody's install is removed by a check.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if dpkg-query -W -f='${Status}' ragbrawl 2>/dev/null | grep -q "install ok installed"; then
    echo "ragbrawl is installed here already; the check installs and purges its own, so it stops" >&2
    exit 1
fi
deb="$("$root/scripts/package.sh" | grep '\.deb$' | tail -n 1)"
files="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}')"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
"${sudo_cmd[@]}" apt-get install -y -qq "$deb" >/dev/null
exec_line="$(sed -n 's/^Exec=//p' /usr/share/applications/ragbrawl.desktop)"
(cd / && HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
    PATH="/usr/games:$PATH" $exec_line --headless --frames 10)
ragbrawl_version="$(/usr/games/ragbrawl --version)"
"${sudo_cmd[@]}" dpkg --purge ragbrawl >/dev/null
left=0
for file in $files; do
    if [ -e "$file" ]; then
        echo "left after removal: $file" >&2
        left=1
    fi
done
[ -e /usr/share/ragbrawl ] && { echo "left after removal: /usr/share/ragbrawl" >&2; left=1; }
[ "$left" = 0 ] || exit 1
echo "installed, ran ($ragbrawl_version) and removed $(basename "$deb"): $(echo "$files" | wc -l) files, none left"
