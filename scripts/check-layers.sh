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

# The layer order, lowest first (docs/DEVELOPING.md gives the same).
layers="platform base game rollfiles betposs config/pages stats/logs stats/rolls stats/bets stats/summary
stats/bankroll ui bets odds dice autoplay autobet/compiler autobet/runtime autobet/store
autobet/editor table/geometry table/sprites table/draw table/window config files online
program app"

# The model's headers: every folder's state.h, and the headers below, each with why it
# stands at the model's level. They belong to game/, the model's layer, so every layer may
# read them; each includes nothing above game/ and declares state, record layouts or the
# entries of a subsystem that sits high because it reads every other one.
model=$(cat <<'LIST'
autobet/compiler/edit_text.h      | the script editor's working copy and settings, state only, which the compiler, the script run and the store read
autobet/compiler/compile_all.h    | ScriptsCompiled and the compiler's one entry: the store, a roll and the table commands ask for a compile after a change, and the compiler sits above them because it reads their state
online/senders.h                  | the senders that every change a peer must see calls (a bet, a working flag, a roll, a scheme, the configuration); online/ sits above every subsystem whose state it sends
online/messages.h                 | the protocol's table of messages (name, code text, directions), data only, which the senders above and both peers' dispatchers name
online/frm_online.h               | the online peers' procedures that the seats, the players, the table reset and the scripts call (sync a client, move a player, end the session), above them for the same reason
table/geometry/chip_positions.h   | the chip spot of each bet, a table of state that bet handling, the scripts and the drawing read
files/record_stream.h             | the game file's record layouts and their byte readers and writers, which the probability file of odds/ shares; nothing in it reads a subsystem
LIST
)

# Allowed upward includes: the including file, the folders above it that it may include
# ("*" every folder), and why. An entry that no longer matches an include fails the check,
# so the list only shrinks.
exceptions=$(cat <<'LIST'
# (The procedures of the whole game that reach every subsystem, and the forwarders of the
# window calls, live in program/, above the subsystems; their declarations stay in game/
# and ui/, where every layer calls them.)
betposs/outcomes.cpp         | odds table/geometry | the outcome table rounds wins to the chip unit as the settlement does, and colours its figures as the statistics windows do
stats/rolls/roll_totals.cpp  | odds | the roll totals compare with the probable percentages of the dice in use
stats/rolls/roll_freqs.cpp   | odds | the roll frequencies compare with the probable percentages
stats/summary/summary_figures.cpp | odds | the summary's comps and house advantage are figured by the odds
stats/bets/bet_results.cpp   | odds | the bet results show each bet's house advantage
stats/logs/session_links.cpp | ui | the log's notices and its resume question are message boxes
ui/message_keys.cpp          | dice | a message box's key toggles Auto-Roll
bets/operations.cpp          | table/draw | a changed bet is stacked again (DrawBet); not a window call, because DrawBet keeps the chip-drop log that the game file saves and the play reads, headless too, and paints only through window calls
bets/settle.cpp              | dice autoplay | a won bet goes to Auto-Play's handling; a failed step stops the roll
bets/settle_dialog.cpp       | table/draw | the settle question stacks again the bets it settles (DrawBet, kept out of the window calls as for bets/operations.cpp)
dice/hand.cpp                | table/draw | a hand's end stacks again the bets it takes down (DrawBet, as for bets/operations.cpp)
dice/roll.cpp                | autobet/runtime table/draw | a roll runs the scripts, and stacks the bets again (DrawBet, as for bets/operations.cpp)
table/sprites/pictures.h     | table/draw | the sprites' pictures are declared with the drawing's
table/window/hot_buttons.cpp | files | the hot buttons are the hot-keys file's rows
LIST
)

for d in "$@"; do
  [ -f "$d" ] && continue
  case " $(echo $layers) " in *" $d "*) ;; *)
    echo "Engine folder $d has no place in the layer order (scripts/check-layers.sh)"; exit 1;;
  esac
done

for h in $(printf '%s\n' "$model" | sed -nE 's/^([^ #|]+)[ \t]*\|.*/\1/p'); do
  [ -f "$h" ] || { echo "Model header $h no longer exists: delete it from the list (scripts/check-layers.sh)"; exit 1; }
done

files=$(for d in $layers; do [ "$d" != app ] && [ -d "$d" ] && find "$d" -path platform/qt -prune -o \( -name '*.cpp' -o -name '*.h' \) -print; done |
        grep -vE '/frm[^/]*$|_qt\.(cpp|h)$' | sort -u)
[ -n "$files" ] || { echo "no engine files found under $root"; exit 2; }

# Each include of a project header as FILE:LINE:HEADER.
includes=$(printf '%s\n' $files | xargs grep -nHE '^\s*#\s*include\s*"[^"]+"' |
           sed -E 's/^([^:]*):([0-9]+):\s*#\s*include\s*"([^"]+)".*/\1:\2:\3/')

printf '%s\n' "$includes" | awk -v layers="$layers" -v models="$model" -v exceptions="$exceptions" '
function folder(path,   i, best) {
  if (path in model || (path ~ /\/state\.h$/ && path !~ /^(platform|base)\//)) return "game"
  best = ""
  for (i = 1; i <= n; i++)
    if ((path == order[i] || index(path, order[i] "/") == 1) && length(order[i]) > length(best))
      best = order[i]
  return best
}
BEGIN {
  k = split(models, mm, "\n")
  for (i = 1; i <= k; i++) {
    if (mm[i] ~ /^[ \t]*(#|$)/) continue
    split(mm[i], parts, "|")
    who = parts[1]; gsub(/[ \t]/, "", who)
    model[who] = 1
    if (parts[2] ~ /^[ \t]*$/) { printf "Model header %s gives no reason\n", who; bad = 1 }
  }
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
