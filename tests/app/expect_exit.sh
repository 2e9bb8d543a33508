#!/usr/bin/env bash
# expect_exit.sh STATUS PATTERN -- COMMAND...
# Runs COMMAND; passes when it exits with STATUS and its output contains PATTERN.
want=$1; pattern=$2; shift 3
out=$("$@" 2>&1); got=$?
if [ "$got" != "$want" ]; then
  printf 'exit status %s, wanted %s; output:\n%s\n' "$got" "$want" "$out"; exit 1
fi
if [ -n "$pattern" ] && ! grep -qF -- "$pattern" <<<"$out"; then
  printf 'output lacks "%s":\n%s\n' "$pattern" "$out"; exit 1
fi
exit 0
