#!/usr/bin/env bash
# A stand-in under seams/ is there only until its subsystem defines the real procedure.
# Fails when a weak definition in a seams object has a strong (non-weak) definition in
# any other object given (the engine, the windows, the tests): the weak one must go.
# Arguments: archives (.a) and object files (.o), as the build has them now.
set -u
[ $# -gt 0 ] || { echo "usage: $0 ARCHIVE-OR-OBJECT..."; exit 2; }
listing=$(nm -A -C --defined-only "$@" 2>/dev/null) || { echo "nm failed"; exit 2; }
# Each line: FILE[:MEMBER]:ADDRESS TYPE NAME, as FILE<tab>TYPE<tab>NAME (paths hold no spaces).
table=$(printf '%s\n' "$listing" | sed -nE 's/^([^ ]*\.o):[0-9a-f]* ([A-Za-z]) (.*)$/\1\t\2\t\3/p')
# Weak: W and V; strong: T, D, B, R (a file's own static t/d/b/r is no twin).
weak=$(printf '%s\n' "$table" | awk -F'\t' '$1 ~ /_seams\.cpp\.o$/ && $2 ~ /^[WV]$/ {print $3}' | sort -u)
strong=$(printf '%s\n' "$table" | awk -F'\t' '$1 !~ /_seams\.cpp\.o$/ && $2 ~ /^[TDBR]$/ {print $3}' | sort -u)
twins=$(comm -12 <(printf '%s\n' "$weak") <(printf '%s\n' "$strong"))
if [ -n "$twins" ]; then
  echo "Stand-ins in seams/ that have a real definition (delete the stand-in):"
  printf '  %s\n' "$twins"
  exit 1
fi
echo "no stand-in in seams/ has a real twin ($(printf '%s\n' "$weak" | grep -c .) stand-ins)"
