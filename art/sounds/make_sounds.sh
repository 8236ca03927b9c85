#!/usr/bin/env bash
# Makes every sound of the game into OUTDIR as MP3 at one loudness:
#   voice lines with espeak-ng (a bright young voice, slowed and pitched up),
#   effects and the two music loops synthesised with sox, all encoded with lame.
# A sound is remade only when its recipe changed (kept in OUTDIR/.recipes).
set -euo pipefail
out=${1:?usage: make_sounds.sh OUTDIR}
mkdir -p "$out" "$out/.recipes"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs_max=$(nproc)
made=0

# encode WAV NAME: peak-normalise, trim to the sound, MP3 at 44.1 kHz mono.
encode() {
  local wav=$1 name=$2
  sox "$wav" -r 44100 -c 1 "$work/$name.norm.wav" norm -3
  lame --quiet -m m -b 96 --resample 44.1 "$work/$name.norm.wav" "$out/$name.tmp.mp3"
  mv "$out/$name.tmp.mp3" "$out/$name"
}

# needs NAME RECIPE...: true when NAME is missing or was made from another recipe.
needs() {
  local name=$1; shift
  local recipe="$*"
  if [ -f "$out/$name" ] && [ -f "$out/.recipes/$name" ] && [ "$(cat "$out/.recipes/$name")" = "$recipe" ]; then
    return 1
  fi
  printf '%s' "$recipe" > "$out/.recipes/$name.new"
  return 0
}

finish() { mv "$out/.recipes/$1.new" "$out/.recipes/$1"; }

throttle() {
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
}

voice() {  # voice NAME "words"
  local name=$1 words=$2
  needs "$name" voice 3 "$words" || return 0
  made=$((made + 1))
  throttle
  (
    local base="$work/${name//[^A-Za-z0-9]/_}"
    espeak-ng -v en-us+f4 -s 150 -p 70 -a 160 -w "$base.raw.wav" "$words"
    sox "$base.raw.wav" "$base.wav" pitch 350 tempo -s 0.9 highpass 120 treble 3 fade 0.01 -0 0.03 silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.05 0.1
    encode "$base.wav" "$name"
    finish "$name"
  ) &
}

effect() {  # effect NAME SOX-ARGS... : sox -n OUT SOX-ARGS
  local name=$1; shift
  needs "$name" effect 2 "$@" || return 0
  made=$((made + 1))
  throttle
  (
    local base="$work/${name//[^A-Za-z0-9]/_}"
    sox -n -r 44100 -c 1 "$base.wav" "$@"
    encode "$base.wav" "$name"
    finish "$name"
  ) &
}

# ---------------------------------------------------------------- voice lines
while IFS='|' read -r file words; do
  [ -n "$file" ] && voice "$file" "$words"
done < "$here/voice-lines.txt"

# ---------------------------------------------------------------- effects
effect "Character window flip.mp3" synth 0.4 pinknoise synth 0.4 sine amod 3-40 band 2500 2000 fade q 0.03 0.4 0.25 gain -3
effect "Cucumber put.mp3" synth 0.14 sine 420-140 fade q 0.005 0.14 0.1
effect "Other button.mp3" synth 0.09 sine 880-520 fade q 0.003 0.09 0.06
effect "other sound.mp3" synth 0.12 sine 300-900 fade h 0.005 0.12 0.08
effect "Tap sound.mp3" synth 0.05 sine 1600 fade q 0.002 0.05 0.04
effect "PARTICLE.mp3" synth 0.12 sine 1318 synth 0.12 sine mix 1760 : synth 0.12 sine 2093 : synth 0.3 sine 2637 fade q 0.005 0.3 0.25 echo 0.8 0.7 60 0.4 120 0.25
effect "particle 1.mp3" synth 0.08 sine 1568 : synth 0.08 sine 2093 : synth 0.25 sine 2637 fade q 0.005 0.25 0.2 echo 0.8 0.7 50 0.4
effect "dress up sparkle.mp3" synth 0.09 sine 1047 : synth 0.09 sine 1319 : synth 0.09 sine 1568 : synth 0.09 sine 2093 : synth 0.4 sine 2637 fade q 0.005 0.4 0.35 echo 0.8 0.7 70 0.45 140 0.3
effect "make up sparkle.mp3" synth 0.09 sine 1175 : synth 0.09 sine 1480 : synth 0.09 sine 1760 : synth 0.4 sine 2349 fade q 0.005 0.4 0.35 echo 0.8 0.7 70 0.45 140 0.3
effect "eyebrow hair pick.mp3" synth 0.12 pluck 1400 fade q 0.002 0.12 0.08
effect "pimple remove.mp3" synth 0.16 sine 320-70 synth 0.16 brownnoise mix fade q 0.002 0.16 0.1
effect "pumpkin pick out.mp3" synth 0.3 brownnoise synth 0.3 sine mix 200-60 lowpass 900 fade q 0.01 0.3 0.2
effect "blower.mp3" synth 2.0 brownnoise synth 2.0 sine mix 170 lowpass 2500 tremolo 30 10 fade h 0.05 2.0 0.05
effect "hair design machine sound.mp3" synth 2.0 sawtooth 110 lowpass 1200 tremolo 18 40 fade h 0.05 2.0 0.05
effect "hair restoration.mp3" synth 1.4 sine 300-1500 tremolo 9 60 fade q 0.05 1.4 0.4 echo 0.8 0.8 90 0.4
effect "hair straightener.mp3" synth 1.5 whitenoise highpass 3500 tremolo 12 30 fade q 0.05 1.5 0.3 gain -6
effect "hair trimmer.mp3" synth 2.0 square 210 lowpass 2200 tremolo 45 35 fade h 0.05 2.0 0.05 gain -6
effect "razer.mp3" synth 2.0 sawtooth 150 lowpass 1800 tremolo 60 25 fade h 0.05 2.0 0.05 gain -6
effect "scissor cut.mp3" synth 0.06 whitenoise highpass 4000 pad 0 0.18 : synth 0.06 whitenoise highpass 3500 pad 0 0.2 fade h 0 0.5 0.02
effect "shampoo rub.mp3" synth 2.0 pinknoise lowpass 700 tremolo 6 80 fade h 0.05 2.0 0.05
effect "towel.mp3" synth 1.5 pinknoise band 1100 700 tremolo 4 90 fade h 0.05 1.5 0.05
effect "shower.mp3" synth 2.5 whitenoise lowpass 6000 highpass 400 tremolo 14 15 fade h 0.1 2.5 0.1 gain -4
effect "spray.mp3" synth 0.6 whitenoise highpass 2500 fade q 0.02 0.6 0.35 gain -4
effect "steam machine.mp3" synth 2.0 brownnoise synth 2.0 whitenoise mix highpass 300 lowpass 5000 tremolo 3 20 fade h 0.1 2.0 0.1
effect "comb.mp3" synth 0.7 square 28 highpass 1500 fade h 0.02 0.7 0.1 gain -8
effect "dark circle Remove.mp3" synth 0.8 sine 650-950 tremolo 7 40 fade q 0.02 0.8 0.2 gain -4

# ---------------------------------------------------------------- music
music() {  # music NAME SCORE-FILE
  local name=$1 score="$here/$2"
  needs "$name" music 2 "$(cat "$score")" || return 0
  made=$((made + 1))
  throttle
  ( "$here/compose.sh" "$score" "$work/${name// /_}.wav" && encode "$work/${name// /_}.wav" "$name" && finish "$name" ) &
}
music "MAIN SCREEN MUSIC.mp3" main-theme.score
music "LEVEL SCREEN MUSIC.mp3" level-theme.score

wait
echo "sounds: $made made, the rest up to date"
