#!/usr/bin/env bash
# garbage_profile.sh WORKTRUCK CONTENT
# A profile replaced by garbage: the game starts fresh, says where the old
# file went, and the old file is still on disk with its bytes.
set -u
exe=$1; content=$2
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
printf 'this is not a profile\n' > "$dir/profile.sqlite"
out=$("$exe" --headless --content "$content" --scene Start --frames 5 --profile "$dir/profile.sqlite" 2>&1)
status=$?
[ $status -eq 0 ] || { echo "exit status $status: $out"; exit 1; }
moved=$(ls "$dir" | grep 'profile.sqlite.damaged-' | head -n 1)
[ -n "$moved" ] || { echo "nothing moved aside: $(ls "$dir")"; exit 1; }
grep -qF "$dir/$moved" <<<"$out" || { echo "the log does not name $moved: $out"; exit 1; }
[ "$(cat "$dir/$moved")" = "this is not a profile" ] || { echo "the old file changed"; exit 1; }
[ -s "$dir/profile.sqlite" ] || { echo "no fresh profile"; exit 1; }
exit 0
