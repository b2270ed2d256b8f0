#!/usr/bin/env bash
# Runs a command with its whole process group stopped and resumed over and over, as a
# busy machine would: STOP_MS stopped after every RUN_MS running (300 and 5 by default).
# A test that passes only when the machine keeps up fails here.
#   scripts/run-paused.sh ctest --test-dir build/test -R '^(game|files)$'
set -euo pipefail
RUN_MS=${RUN_MS:-5}
STOP_MS=${STOP_MS:-300}
[ $# -gt 0 ] || { echo "usage: $0 command [args...]" >&2; exit 2; }

setsid "$@" &
child=$!
# setsid makes the child the leader of a new process group whose id is its pid.
trap 'kill -CONT -- -$child 2>/dev/null; kill -TERM -- -$child 2>/dev/null' INT TERM
run_s=$(awk "BEGIN { print $RUN_MS / 1000 }")
stop_s=$(awk "BEGIN { print $STOP_MS / 1000 }")
while kill -0 "$child" 2>/dev/null; do
  sleep "$run_s"
  kill -STOP -- -"$child" 2>/dev/null || break
  sleep "$stop_s"
  kill -CONT -- -"$child" 2>/dev/null || break
done
wait "$child"
