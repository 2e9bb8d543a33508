#!/usr/bin/env bash
# installed_game.sh CHECK ROOT_FILE [ARGS...]
# Checks of the game as `cmake --install` lays it out. "install BUILD_DIR" installs the build into a new
# folder outside the build tree and writes that folder's name to ROOT_FILE; the other checks read it.
set -euo pipefail
check=$1; root_file=$2; shift 2
app_id=org.worktruck.Worktruck

fail() { echo "$*"; exit 1; }
prefix() { cat "$root_file"; }
needs() {  # needs PROGRAM PACKAGE
  command -v "$1" >/dev/null || fail "$1 is not installed: scripts/setup installs it (Debian package $2)"
}

case $check in
install)
  build=$1
  dir=$(mktemp -d)
  cmake --install "$build" --prefix "$dir" >"$dir.log" 2>&1 || { cat "$dir.log"; rm -rf "$dir" "$dir.log"; fail "cmake --install failed"; }
  rm -f "$dir.log"
  echo "$dir" >"$root_file"
  ;;
remove)
  # Cleanup only: nothing to remove is no failure.
  if [ -f "$root_file" ]; then rm -rf "$(prefix)" "$root_file"; fi
  ;;
files)
  p=$(prefix)
  for f in bin/worktruck share/worktruck/content/scenes.json share/worktruck/content/icons/worktruck_256.png \
           share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml share/man/man6/worktruck.6.gz \
           share/doc/worktruck/README.md; do
    [ -f "$p/$f" ] || fail "$f is not installed"
  done
  [ -x "$p/bin/worktruck" ] || fail "bin/worktruck is not executable"
  for size in 16 22 24 32 48 64 128 256 512; do
    icon=share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$p/$icon" ] || fail "$icon is not installed"
    file -b "$p/$icon" | grep -q "PNG image data, $size x $size," || fail "$icon is not a $size px PNG: $(file -b "$p/$icon")"
  done
  ;;
no_build_paths)
  needs strings binutils
  exe=$(prefix)/bin/worktruck
  for dir in "$@"; do
    for d in "$dir" "$(realpath "$dir")"; do
      # The folder as a path of its own, not the tail of a relative one ("./src/..." when it is /src).
      pattern="(^|[^./[:alnum:]_-])$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$d")(/|$|[^[:alnum:]_.-])"
      if found=$(strings -a "$exe" | grep -E -- "$pattern"); then
        fail "the installed game still names $d:"$'\n'"$(head -5 <<<"$found")"
      fi
    done
  done
  ;;
metainfo)
  needs appstreamcli appstream
  appstreamcli validate --no-net --explain "$(prefix)/share/metainfo/$app_id.metainfo.xml"
  ;;
desktop_entry)
  needs desktop-file-validate desktop-file-utils
  desktop-file-validate "$(prefix)/share/applications/$app_id.desktop"
  ;;
manual)
  p=$(prefix)
  page=$(zcat "$p/share/man/man6/worktruck.6.gz")
  grep -q '^\.TH WORKTRUCK "6"' <<<"$page" || fail "the manual page is not worktruck(6): $(head -3 <<<"$page")"
  flags=$("$p/bin/worktruck" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$flags" ] || fail "worktruck --help lists no flags"
  for flag in $flags; do
    grep -qF -- "${flag//-/\\-}" <<<"$page" || fail "the manual page does not describe $flag"
  done
  ;;
runs_moved)
  script=$1
  moved=$(mktemp -d)
  trap 'rm -rf "$moved"' EXIT
  cp -a "$(prefix)/." "$moved/game"
  # As a new player starts it: nothing but a home folder to go by.
  out=$(env -u WORKTRUCK_CONTENT -u XDG_DATA_HOME HOME="$moved/home" \
        "$moved/game/bin/worktruck" --headless --script "$script" 2>&1) || fail "the moved game failed:"$'\n'"$out"
  grep -qF "content $moved/game/share/worktruck/content, profile $moved/home/.local/share/worktruck/profile.sqlite" \
    <<<"$out" || fail "the moved game did not take its own content and the player's data folder:"$'\n'"$out"
  [ -f "$moved/home/.local/share/worktruck/profile.sqlite" ] || fail "no profile was written in the player's data folder"
  ;;
lone)
  # The executable alone, outside any build tree: it says where it looked and how to give the content.
  lone=$(mktemp -d)
  trap 'rm -rf "$lone"' EXIT
  mkdir "$lone/bin"
  cp "$(prefix)/bin/worktruck" "$lone/bin/"
  out=$(env -u WORKTRUCK_CONTENT HOME="$lone" "$lone/bin/worktruck" --headless --frames 1 2>&1) && fail "the lone game ran:"$'\n'"$out"
  want="worktruck: no content folder: $lone/share/worktruck/content is not there and the game is not in a build tree; give it with --content DIR or WORKTRUCK_CONTENT"
  grep -qxF "$want" <<<"$out" || fail "the lone game did not say where it looked:"$'\n'"$out"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
