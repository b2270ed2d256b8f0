#!/usr/bin/env bash
# The folder's README.txt tells a user the one command that installs what the programs need.
# Every Qt library the shipped programs link must come from a package that command names,
# and every package it names must be a package Debian installs (not a source package).
#   check-dist-readme.sh README.txt PROGRAM...
set -u
readme=$1; shift
command_line=$(grep -E '^\s*sudo apt-get install ' "$readme")
if [ -z "$command_line" ]; then
  echo "$readme names no 'sudo apt-get install' command"; exit 1
fi
named=" $(echo "$command_line" | sed -E 's/^\s*sudo apt-get install //') "
status=0
for p in $named; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    echo "$readme names '$p', which is not an installed binary package here"; status=1
  fi
done
# What the named packages install, with everything they depend on (read from dpkg, no network).
closure=$(dpkg-query -W -f='${Package}\t${Depends}\n' | awk -F'\t' -v named="$named" '
  { n = split($2, alts, ","); deps[$1] = ""
    for (i = 1; i <= n; i++) { d = alts[i]; sub(/\|.*/, "", d); sub(/\(.*/, "", d); sub(/:any/, "", d)
                               gsub(/ /, "", d); if (d != "") deps[$1] = deps[$1] " " d } }
  END { m = split(named, queue, " "); for (i = 1; i <= m; i++) seen[queue[i]] = 1
        while (m > 0) { p = queue[m--]; k = split(deps[p], ds, " ")
                        for (j = 1; j <= k; j++) if (!(ds[j] in seen)) { seen[ds[j]] = 1; queue[++m] = ds[j] } }
        for (p in seen) printf " %s", p; print " " }')
libs=$(for program in "$@"; do ldd "$program" | awk '/libQt6/ {print $3}'; done | sort -u)
for lib in $libs; do
  pkg=$(dpkg -S "$(readlink -f "$lib")" 2>/dev/null | head -1 | cut -d: -f1)
  [ -z "$pkg" ] && { echo "no package owns $lib"; status=1; continue; }
  case "$closure" in
    *" $pkg "*) ;;
    *) echo "$(basename "$lib") comes from $pkg, which the command does not install"; status=1 ;;
  esac
done
[ $status -eq 0 ] && echo "README.txt's install command covers every Qt library the programs link"
exit $status
