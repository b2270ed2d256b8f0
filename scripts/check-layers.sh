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
table/window config files seams app"

# Allowed upward includes: the including file, the folders above it that it may include
# ("*" every folder), and why. An entry that no longer matches an include fails the check,
# so the list only shrinks.
exceptions=$(cat <<'LIST'
# Procedures of the whole game, which reach every subsystem by design.
game/defaults.cpp            | *  | SetDefaultGame sets every subsystem's start-up settings
game/model.cpp               | *  | ResetGameModel resets every subsystem's state
game/reset.cpp               | *  | a new game or session clears every subsystem
game/startup.cpp             | *  | start-up loads the pictures, the table and the start-up game
game/shutdown.cpp            | ui | shutdown unloads the windows through the reload list
game/players.cpp             | *  | a player sits down or leaves: scripts, statistics, logs, seat places
game/seats.cpp               | *  | a seat is filled or emptied: bets, scripts, statistics, seat places
game/pass_dice.cpp           | *  | passing the dice ends the shooter: bets, statistics, online, table
game/buy_in.cpp              | online stats/rolls stats/bankroll ui dice | a buy-in asks, records and tells the peers
game/bankroll_limits.cpp     | ui dice table/draw | the bankroll limits stop the roll and redraw the stacks
game/window_calls.cpp        | *  | the forwarders of the window calls name each subsystem's window procedures
game/bet_copies.cpp          | stats/bets | a copied bet carries its statistics
game/stickman.cpp            | stats/rolls | the stickman reads the roll counts
stats/rolls/roll_totals.cpp  | odds stats/summary | the roll totals read the probable percentages and the statistics windows' rounding
stats/rolls/roll_freqs.cpp   | odds | the roll frequencies read the probable percentages
stats/summary/summary_figures.cpp | odds table/draw table/sprites | the summary figures the comps and colours its figures as the windows do
stats/bets/bet_results.cpp   | stats/summary bets odds table/draw table/sprites | the bet results read the house advantage, the payoffs it is figured from and the roll rate, and colour their figures as the windows do
ui/color_palette.cpp         | dice table/draw table/window files | the palette recolours the table, the dice and the roll files
ui/file_request.cpp          | odds dice autobet/runtime autobet/editor files | the file dialogs open every kind of file
ui/reload.cpp                | bets table/sprites files | a new language reloads every window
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
