#!/usr/bin/env bash
# run_twice.sh WORKTRUCK SCRIPT
# Runs a script twice, each time with a fresh profile, and fails unless both
# runs pass and print the same dumps: a driven level must end the same way
# on every run.
set -u
exe=$1; script=$2
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
for run in 1 2; do
  "$exe" --headless --script "$script" --profile "$dir/profile$run.sqlite" >"$dir/out$run" 2>&1 ||
    { cat "$dir/out$run"; echo "run $run failed"; exit 1; }
  grep '^{' "$dir/out$run" >"$dir/dump$run"
done
[ -s "$dir/dump1" ] || { echo "$script prints no dump to compare"; exit 1; }
diff "$dir/dump1" "$dir/dump2" >/dev/null || { echo "the two runs of $script ended differently"; diff "$dir/dump1" "$dir/dump2" | head -20; exit 1; }
