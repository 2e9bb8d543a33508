#!/usr/bin/env bash
# full_disk_profile.sh WORKTRUCK
# A saved profile on a 256 KiB file system that is full at start, then read-only: the game still
# shows its cash and level, says on screen that progress cannot be saved, and loses nothing on disk.
# Mounting needs root; the file system lives in a mount namespace of its own, so nothing outlives
# the test. Exit 77 (skipped) where that is not possible.
set -u
exe=$1
if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
  echo "full_disk_profile: needs root and a mount namespace; skipped"
  exit 77
fi
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
export dir exe
unshare -m bash -eu -c '
  mkdir "$dir/fs"
  mount -t tmpfs -o size=256k tmpfs "$dir/fs"
  profile=$dir/fs/profile.sqlite
  run() { "$exe" --headless --script "$1" --profile "$profile"; }

  printf "prefs set-int Cash 1234\nprefs set-int LevelNo 6\n" > "$dir/save.wts"
  run "$dir/save.wts"

  # The notice and the values read back, whatever the session then changes.
  cat > "$dir/check.wts" <<SCRIPT
load GamePlay
frames 2
expect prefs-int Cash 1234
expect prefs-int LevelNo 6
expect text Canvas/GameCanvas/HUD/CashText "1234"
expect text Canvas/GameCanvas/HUD/LevelText "Level #  7"
expect active SaveNotice/Panel true
expect text SaveNotice/Panel/Text "Progress cannot be saved: \$REASON. The game keeps trying."
prefs set-int Cash 99
SCRIPT
  dd if=/dev/zero of="$dir/fs/filler" bs=4k 2>/dev/null || true
  sed "s/\$REASON/disk I\/O error (No space left on device)/" "$dir/check.wts" > "$dir/full.wts"
  run "$dir/full.wts"

  mount -o remount,ro "$dir/fs"
  sed "s/\$REASON/the file is read-only/" "$dir/check.wts" > "$dir/readonly.wts"
  run "$dir/readonly.wts"

  # Room again: nothing of the saved progress was lost, and saving works.
  mount -o remount,rw "$dir/fs"
  rm "$dir/fs/filler"
  printf "expect prefs-int Cash 1234\nexpect prefs-int LevelNo 6\nframes 1\nexpect active SaveNotice/Panel false\n" > "$dir/after.wts"
  run "$dir/after.wts"
'
