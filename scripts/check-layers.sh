#!/usr/bin/env bash
# Folders include downwards. The engine's folders stand in the layer order below, lowest
# first; an engine file may include headers of its own folder and of folders below it,
# never of a folder above, unless the include is one of the exceptions listed with why.
# Windows (frm* and *_qt.* files) sit above the whole engine and app/ is the top, so
# neither is checked. A file belongs to the longest folder of the order that holds it.
# Arguments: the source folder, then the engine folders the build compiles (each must
# have its place in the order).
set -u
root=${1:-.}
shift || true
cd "$root" || exit 2

# The layer order, lowest first (the README's developer section gives the same).
layers="platform base game online rollfiles betposs config/pages stats/logs stats/rolls
stats/bets stats/summary stats/bankroll ui bets odds dice autoplay autobet/compiler
autobet/runtime autobet/store autobet/editor table/geometry table/sprites table/draw
table/window config files program seams app"

# Allowed upward includes: the including file, the folders above it that it may include
# ("*" every folder), and why. An entry that no longer matches an include fails the check,
# so the list only shrinks.
exceptions=$(cat <<'LIST'
# The forwarders of the window calls, which name each subsystem's window procedures.
# (The procedures of the whole game that reach every subsystem live in program/, above
# the subsystems; their declarations stay in game/ and ui/, where every layer calls them.)
game/window_calls.cpp        | *  | the forwarders of the window calls name each subsystem's window procedures
game/bet_copies.cpp          | stats/bets | a copied bet carries its statistics
game/stickman.cpp            | stats/rolls | the stickman reads the roll counts
stats/rolls/roll_totals.cpp  | odds stats/summary | the roll totals read the probable percentages and the statistics windows' rounding
stats/rolls/roll_freqs.cpp   | odds | the roll frequencies read the probable percentages
stats/rolls/roll_totals_print.cpp | stats/summary | the printout rounds its figures as the statistics windows do
stats/summary/summary_figures.cpp | odds table/draw table/sprites | the summary figures the comps and colours its figures as the windows do
stats/bets/bet_results.cpp   | stats/summary bets odds table/draw table/sprites | the bet results read the house advantage, the payoffs it is figured from and the roll rate, and colour their figures as the windows do
stats/logs/session_links.cpp | stats/rolls stats/bets stats/summary ui | a session's record is built from its statistics; the log's notices and resume question are message boxes
ui/message.cpp               | autobet/runtime | a message stops a running script
ui/message_keys.cpp          | dice autobet/runtime | message keys read the roll and script state
odds/probability_file.cpp    | files | the probability file is written through the game file's records
bets/change.cpp              | dice autoplay | a bet change reads the point and Auto-Play
bets/odds.cpp                | dice autoplay | odds read the point and Auto-Play
bets/operations.cpp          | dice autoplay autobet/runtime table/geometry table/draw | bet operations read the roll, scripts and chip places
bets/payoff.cpp              | dice | payoffs read the dice
bets/settle.cpp              | dice autoplay | settling reads the roll and Auto-Play
bets/settle_dialog.cpp       | dice autoplay table/draw | the settle question reads the roll and redraws bets
bets/working.cpp             | dice autobet/runtime table/geometry | working bets read the roll, the scripts and the chip places
dice/animation.cpp           | table/geometry table/draw | the dice animation draws on the table
dice/hand.cpp                | autoplay table/draw | a hand's end reads Auto-Play and redraws bets
dice/report.cpp              | autobet/runtime | the roll report reads the script state
dice/roll.cpp                | autoplay autobet/compiler autobet/runtime table/draw | a roll runs the scripts and Auto-Play and redraws
autoplay/handling.cpp        | autobet/runtime | Auto-Play reads the script state
autobet/compiler/compile.cpp | autobet/runtime | compiling reads the runtime's state
autobet/compiler/tokenize.cpp | autobet/runtime | reads the runtime's state
autobet/runtime/set_var.cpp  | table/geometry | setting a variable moves chips
table/sprites/colours.cpp    | table/draw | reads the drawing's colours
table/sprites/pictures.h     | table/draw | pictures are declared with the drawing's
table/window/hot_buttons.cpp | files | hot buttons read the hot keys
# The online table mirrors and drives the whole table.
online/host.cpp              | *  | the host seats, removes and rolls, and reopens its saved game
online/host_dispatch.cpp     | *  | the host places a client's bets through its own rules and rolls an acting host's dice
online/client.cpp            | *  | a client mirrors the host's seats, bets and dice and asks its user
online/senders.cpp           | *  | the senders read every seat's bets and the roll state
online/lifecycle.cpp         | *  | the end of a session stops the roll and reopens the saved game
online/table_frames.cpp      | *  | the table's rules, payoffs, game state and colours travel as frames
LIST
)

for d in "$@"; do
  case " $(echo $layers) " in *" $d "*) ;; *)
    echo "Engine folder $d has no place in the layer order (scripts/check-layers.sh)"; exit 1;;
  esac
done

files=$(for d in $layers; do [ "$d" != app ] && [ -d "$d" ] && find "$d" -path platform/qt -prune -o \( -name '*.cpp' -o -name '*.h' \) -print; done |
        grep -vE '/frm[^/]*$|_qt\.(cpp|h)$' | sort -u)
[ -n "$files" ] || { echo "no engine files found under $root"; exit 2; }

# Each include of a project header as FILE:LINE:HEADER.
includes=$(printf '%s\n' $files | xargs grep -nHE '^\s*#\s*include\s*"[^"]+"' |
           sed -E 's/^([^:]*):([0-9]+):\s*#\s*include\s*"([^"]+)".*/\1:\2:\3/')

printf '%s\n' "$includes" | awk -v layers="$layers" -v exceptions="$exceptions" '
function folder(path,   i, best) {
  best = ""
  for (i = 1; i <= n; i++)
    if (index(path, order[i] "/") == 1 && length(order[i]) > length(best)) best = order[i]
  return best
}
BEGIN {
  n = split(layers, order, /[ \t\n]+/)
  for (i = 1; i <= n; i++) rank[order[i]] = i
  m = split(exceptions, lines, "\n")
  for (i = 1; i <= m; i++) {
    line = lines[i]
    if (line ~ /^[ \t]*(#|$)/) continue
    split(line, parts, "|")
    who = parts[1]; gsub(/[ \t]/, "", who)
    k = split(parts[2], allowed, /[ \t]+/)
    for (j = 1; j <= k; j++) if (allowed[j] != "") { allow[who SUBSEP allowed[j]] = 1; used[who SUBSEP allowed[j]] = 0 }
    if (parts[3] ~ /^[ \t]*$/) { printf "Exception for %s gives no reason\n", who; bad = 1 }
  }
}
{
  split($0, f, ":")
  from = folder(f[1]); to = folder(f[3])
  if (from == "" || to == "" || rank[to] <= rank[from]) next
  if ((f[1] SUBSEP to) in allow) { used[f[1] SUBSEP to]++; next }
  if ((f[1] SUBSEP "*") in allow) { used[f[1] SUBSEP "*"]++; next }
  if (!shown++) print "Includes from a lower folder into a higher one (move the declaration down, or the caller up):"
  printf "  %s:%s includes %s (%s is above %s)\n", f[1], f[2], f[3], to, from
  bad = 1
}
END {
  for (key in used) if (used[key] == 0) {
    split(key, kk, SUBSEP)
    printf "Exception no longer needed, delete it: %s | %s\n", kk[1], kk[2]
    bad = 1
  }
  if (bad) exit 1
  print "every engine include points to its own layer or one below"
}'
