#!/usr/bin/env bash
# Makes the program's sound files: the stickman voice set "Sam" (18 calls spoken by
# espeak-ng) and the dice, check and win sounds (synthesised by sox). Every file is a
# small mono 11025 Hz 8-bit WAV, whatever its extension says. Needs espeak-ng and sox;
# the build does not: the outputs are committed in resources/.
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

wav() { sox "$1" -r 11025 -c 1 -b 8 -e unsigned-integer -t wav "$2" "${@:3}"; }

# The calls, by number: 1 the rack call, 2..12 the totals, 13 pass, 14 miss, 15 barred,
# 16 the hard way, 17 the come-out, 18 a new shooter.
calls=(
  "" "Dealer, take the rack." "Craps two, aces." "Craps three, ace deuce."
  "Four." "Five, fever five." "Six." "Seven." "Eight." "Nine, centerfield nine."
  "Ten." "Yo eleven." "Craps twelve, boxcars." "Winner, pay the line."
  "Seven out, line away." "Bar twelve, a push." "The hard way!"
  "Coming out, get your bets down." "New shooter coming out."
)
for k in $(seq 1 18); do
  espeak-ng -v en-us -s 165 -p 40 -w "$tmp/call.wav" "${calls[$k]}"
  wav "$tmp/call.wav" "$(printf 'Sam%02d.stk' "$k")" silence 1 0.02 1% reverse silence 1 0.02 1% reverse
done

# Dice: a few short clicks of filtered noise, the dice tumbling on the felt.
make_dice() {  # name, clicks, spacing in seconds, low-pass frequency
  local parts=()
  for i in $(seq 1 "$2"); do
    sox -n -r 11025 -c 1 "$tmp/d$i.wav" synth 0.03 brownnoise fade q 0.002 0.03 0.025 \
      gain -$((i * 2)) lowpass "$4" pad 0 "$3"
    parts+=("$tmp/d$i.wav")
  done
  sox "${parts[@]}" "$tmp/dice.wav"
  wav "$tmp/dice.wav" "$1" norm -3
}
make_dice "Soft.dce" 4 0.05 1800
make_dice "Hard.dce" 6 0.04 4000

# Checks: clay checks clicking together, a bright short tick or two.
make_checks() {  # name, clicks, frequency
  local parts=()
  for i in $(seq 1 "$2"); do
    sox -n -r 11025 -c 1 "$tmp/c$i.wav" synth 0.025 sine "$3" synth 0.025 whitenoise amod 30 \
      fade q 0.001 0.025 0.02 pad 0 0.03
    parts+=("$tmp/c$i.wav")
  done
  sox "${parts[@]}" "$tmp/chk.wav"
  wav "$tmp/chk.wav" "$1" norm -4
}
make_checks "Clack.chp" 2 2600
make_checks "Click.chp" 1 3200
make_checks "Stack.chp" 4 2200

# Win sounds: short rising chimes; Chips.win is the longer celebration played in a loop.
sox -n -r 11025 -c 1 "$tmp/w1.wav" synth 0.12 sine 660 fade q 0.005 0.12 0.06 : \
    synth 0.12 sine 880 fade q 0.005 0.12 0.06 : synth 0.25 sine 1320 fade q 0.005 0.25 0.2
wav "$tmp/w1.wav" "Chime.win" norm -3
sox -n -r 11025 -c 1 "$tmp/w2.wav" synth 0.5 pluck 523 pluck 659 pluck 784 remix - fade q 0.005 0.5 0.3
wav "$tmp/w2.wav" "Chips.win" norm -3
sox -n -r 11025 -c 1 "$tmp/w3.wav" synth 0.6 sine 1760 sine 2637 remix - fade q 0.002 0.6 0.55
wav "$tmp/w3.wav" "DING.WIN" norm -3
ls -l ./*.stk ./*.dce ./*.chp ./*.win ./*.WIN
