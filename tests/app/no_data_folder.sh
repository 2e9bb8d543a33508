#!/usr/bin/env bash
# no_data_folder.sh WORKTRUCK
# A user with no HOME, no XDG_DATA_HOME and no entry in the user database: the game has nowhere to keep
# the profile, says so and how to give one, and writes nothing in the folder it was started from.
# Taking on a user id of no account needs root; exit 77 (skipped) elsewhere.
set -u
exe=$1
uid=54321
if [ "$(id -u)" -ne 0 ] || getent passwd "$uid" >/dev/null || ! command -v setpriv >/dev/null; then
  echo "no_data_folder: needs root, setpriv and a user id with no account; skipped"
  exit 77
fi
dir=$(mktemp -d); content=$(mktemp -d); trap 'rm -rf "$dir" "$content"' EXIT
chmod 777 "$dir"
# A content folder that user can read, wherever the build tree lies (a checkout in a private folder
# would otherwise stop the game at its content before it ever looks for the data folder).
chmod 755 "$content"
cd "$dir"
out=$(env -u HOME -u XDG_DATA_HOME setpriv --reuid="$uid" --regid="$uid" --clear-groups \
      "$exe" --headless --frames 1 --content "$content" 2>&1); got=$?
[ "$got" = 2 ] || { printf 'exit status %s, wanted 2; output:\n%s\n' "$got" "$out"; exit 1; }
want="worktruck: no folder for the player's data: neither XDG_DATA_HOME nor HOME names an absolute folder, and the user database gives no absolute home folder; give the profile's file with --profile FILE"
grep -qxF "$want" <<<"$out" || { printf 'output lacks "%s":\n%s\n' "$want" "$out"; exit 1; }
[ -z "$(ls -A "$dir")" ] || { echo "the game wrote into the folder it was started from:"; ls -A "$dir"; exit 1; }
