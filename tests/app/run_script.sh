#!/usr/bin/env bash
# run_script.sh WORKTRUCK SCRIPT [FLAGS...]
# Runs a script against the shipped game with a fresh profile of its own.
set -u
exe=$1; script=$2; shift 2
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
"$exe" --headless --script "$script" --profile "$dir/profile.sqlite" "$@"
