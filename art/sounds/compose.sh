#!/usr/bin/env bash
# Renders a score (tempo, a melody and a bass line of NOTE:EIGHTHS tokens, R = rest) into a
# WAV that loops without a click or a hole: every note fades in and out, the two lines are
# the same length and never rest together, and the room's echo runs on across the seam.   compose.sh SCORE OUT.wav
set -euo pipefail
score=$1 out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tempo=$(awk '$1 == "tempo" { print $2 }' "$score")
eighth=$(awk -v t="$tempo" 'BEGIN { printf "%.6f", 30 / t }')

freq() {  # freq NOTE -> Hz (A4 = 440)
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", names, " ")
    name = substr(n, 1, length(n) - 1); oct = substr(n, length(n)) + 0
    for (i = 1; i <= 12; i++) if (names[i] == name) idx = i - 1
    printf "%.3f", 440 * 2 ^ ((idx + 12 * (oct + 1) - 69) / 12)
  }'
}

render() {  # render LINE VOICE -> WAV of the line
  local line=$1 voice=$2 list=() i=0 tok note len dur f file
  for tok in $(awk -v l="$line" '$1 == l { for (i = 2; i <= NF; i++) print $i }' "$score"); do
    note=${tok%%:*} len=${tok##*:}
    dur=$(awk -v e="$eighth" -v n="$len" 'BEGIN { printf "%.6f", e * n }')
    file="$work/$line-$note-$len.wav"
    if [ ! -f "$file" ]; then
      if [ "$note" = R ]; then
        sox -n -r 44100 -c 1 "$file" trim 0 "$dur"
      elif [ "$voice" = lead ]; then
        f=$(freq "$note")
        sox -n -r 44100 -c 1 "$file" synth "$dur" pluck "$f" synth "$dur" sine mix "$((${f%.*} * 2))" \
          gain -4 fade q 0.004 "$dur" "$(awk -v d="$dur" 'BEGIN { printf "%.4f", d * 0.6 }')"
      else
        f=$(freq "$note")
        sox -n -r 44100 -c 1 "$file" synth "$dur" triangle "$f" gain -6 fade q 0.01 "$dur" \
          "$(awk -v d="$dur" 'BEGIN { printf "%.4f", d * 0.5 }')"
      fi
    fi
    list+=("$file")
    i=$((i + 1))
  done
  sox "${list[@]}" "$work/$line.wav"
}

render melody lead
render bass bass
# A soft tick on every beat keeps it bouncy.
beats=$(soxi -D "$work/melody.wav")
sox -n -r 44100 -c 1 "$work/tick.wav" synth 0.03 whitenoise gain -24 highpass 6000 fade q 0.001 0.03 0.02 pad 0 \
  "$(awk -v e="$eighth" 'BEGIN { printf "%.6f", 2 * e - 0.03 }')"
n=$(awk -v d="$beats" -v e="$eighth" 'BEGIN { printf "%d", d / (2 * e) + 0.5 }')
ticks=()
for ((k = 0; k < n; k++)); do ticks+=("$work/tick.wav"); done
sox "${ticks[@]}" "$work/ticks.wav"
sox -m -v 0.8 "$work/melody.wav" -v 0.7 "$work/bass.wav" -v 1 "$work/ticks.wav" "$work/mix.wav" trim 0 "$beats"
# A small room around the notes. What it rings on past the last beat is folded back over the
# first ones, so that the end runs on into the start and the loop has no silent seam.
sox "$work/mix.wav" "$work/wet.wav" gain -6 pad 0 2 reverb 35 50 70
sox "$work/wet.wav" "$work/body.wav" trim 0 "$beats"
sox "$work/wet.wav" "$work/tail.wav" trim "$beats"
sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/looped.wav"
sox "$work/looped.wav" "$out" norm -3
