#!/usr/bin/env bash
# debian_package.sh BUILD_DIR SCRIPT
# Makes the Debian package as `cpack -G DEB` does, unpacks its files into a new root folder as dpkg would
# install them, and runs the game from there headless with SCRIPT.
set -euo pipefail
build=$1; script=$2
fail() { echo "$*"; exit 1; }
for tool in cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is not installed: scripts/setup installs it (Debian package ${tool#*:})"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$work"/out/worktruck_*.deb)
[ -f "${debs[0]}" ] || { cat "$work/cpack.log"; fail "cpack wrote no worktruck_*.deb"; }
deb=${debs[0]}

# The libraries the game links come from dpkg-shlibdeps, the font and OpenGL from the package's own list.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for want in libc6 libstdc++6 libsdl2-2.0-0 libsqlite3-0 libcurl4 fonts-dejavu-core libgl1 libegl1; do
  grep -qxF "$want" <<<"$names" || fail "the package does not depend on $want: $depends"
done

dpkg-deb -x "$deb" "$work/root"
exe=$work/root/usr/bin/worktruck
[ -x "$exe" ] || fail "the package has no usr/bin/worktruck: $(dpkg-deb -c "$deb" | head -20)"
out=$(env -u WORKTRUCK_CONTENT -u XDG_DATA_HOME HOME="$work/home" "$exe" --headless --script "$script" 2>&1) ||
  fail "the packaged game failed:"$'\n'"$out"
grep -qF "content $work/root/usr/share/worktruck/content," <<<"$out" ||
  fail "the packaged game did not take the package's content:"$'\n'"$out"
[ -f "$work/home/.local/share/worktruck/profile.sqlite" ] || fail "no profile was written in the player's data folder"
