#!/usr/bin/env bash
# Makes every sound of the game into OUTDIR as MP3, each at the loudness of its kind:
#   voice lines with festival's HTS voice (slt), a little slower than its own pace, levelled and
#   peak-limited;
#   effects, loops and the two music loops synthesised with sox; all encoded with lame.
# Loudness is EBU R128 integrated loudness measured with ffmpeg's ebur128 (a sound shorter
# than one 400 ms block is measured padded to one block). Every recipe starts with headroom
# so that no filter clips; each sound's warnings are kept in OUTDIR/.recipes/NAME.log.
# Effects are made for a phone's speaker, which plays little below 400 Hz: their weight lies
# above it (a low tool's pitch is carried by its overtones), and nothing of them is above
# 8 kHz enough to be shrill.
# A sound is remade only when its recipe changed (kept in OUTDIR/.recipes).
set -euo pipefail
out=${1:?usage: make_sounds.sh OUTDIR}
mkdir -p "$out" "$out/.recipes"
rm -f "$out/.recipes/"*.new
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs_max=$(nproc)
made=0
# sox seeds its noise and dither the same every time, so that a build makes the same sounds
# (and measures the same) on every machine.
export SOX_OPTS=-R

# Loudness (LUFS) and sample-peak ceiling (dBFS) of each kind. Speech leads; effects sit under
# it; the music sits far under it (and the audio player ducks it further under a line). The
# ceilings keep music + an effect + a line inside full scale when they play together.
voice_lufs=-16 voice_peak=-4
effect_lufs=-18 effect_peak=-11
loop_lufs=-20 loop_peak=-11
music_lufs=-28 music_peak=-16
# Bumped whenever the steps below change what a recipe makes, so that every sound is remade.
pipeline=6
# Voice: festival's slt at this pace (1 its own, less slower), unshifted. Chosen by an
# open-vocabulary recogniser on the built lines (pocketsphinx, en-us): word errors 44 % pitched
# up 100 cents, 38 % at 50 cents, 30 % unshifted at its own pace, 29 % at 0.9 (with the worst
# lines reworded, 27 %); sharper formants (the vocoder's postfilter) or a brighter treble did
# not help.
voice_rate=0.9
# What every effect and loop ends with: a steep high-pass far under what a speaker plays, so
# that none carries a DC offset or rumble that would only take up headroom.
effect_floor=(highpass 40 highpass 40)
# Loops: rendered this long before the loop starts (filters settle) and this long after it,
# the overlap being crossfaded into the loop's start so that the seam matches.
loop_preroll=0.5 loop_overlap=0.25

# loudness FILE: prints "INTEGRATED-LUFS SAMPLE-PEAK-DBFS". An MP3 is named as one: a very short
# one defeats ffmpeg's guess of the format.
loudness() {
  local format=()
  [[ $1 == *.mp3 ]] && format=(-f mp3)
  ffmpeg -nostdin -nostats -hide_banner "${format[@]}" -i "$1" -af apad=whole_dur=0.4,ebur128=peak=sample -f null - 2>&1 |
    awk '/Integrated loudness/ { s = 1 } s == 1 && $1 == "I:" { i = $2; s = 0 }
         /Sample peak/ { p = 1 } p == 1 && $1 == "Peak:" { pk = $2; p = 0 }
         END { if (i == "" || pk == "") exit 1; print i, pk }'
}

# gain_for WAV LUFS PEAK: the gain (dB) to LUFS, lowered where the peak would pass PEAK.
gain_for() {
  local m
  m=$(loudness "$1")
  awk -v m="$m" -v t="$2" -v c="$3" 'BEGIN { split(m, v, " "); g = t - v[1]; if (v[2] + g > c) g = c - v[2]; printf "%.2f", g }'
}

# level WAV NAME LUFS PEAK: gain to LUFS (not past PEAK), MP3 at 44.1 kHz mono. The encoder
# shifts the loudness a little (its low-pass), so the MP3 is measured and made once more with
# the gain corrected by that shift.
level() {
  local wav=$1 name=$2 gain shift
  gain=$(gain_for "$wav" "$3" "$4")
  sox "$wav" "$work/$name.level.wav" gain "$gain"
  encode "$work/$name.level.wav" "$name"
  shift=$(gain_for "$out/$name" "$3" "$4")
  awk -v c="$shift" 'BEGIN { exit !(c < 0.1 && c > -0.1) }' && return 0
  sox "$wav" "$work/$name.level.wav" gain "$(awk -v g="$gain" -v c="$shift" 'BEGIN { printf "%.2f", g + c }')"
  encode "$work/$name.level.wav" "$name"
}

# fit WAV OUT LUFS PEAK: OUT is WAV brought to LUFS with its peaks held under PEAK by a
# look-ahead limiter; the later passes make up the loudness the limiter took.
fit() {
  local wav=$1 fitted=$2 lufs=$3 gain=0 limit measured=$1 pass short
  limit=$(awk -v c="$4" 'BEGIN { printf "%.4f", 10 ^ ((c - 0.5) / 20) }')
  for pass in 1 2 3; do
    short=$(awk -v m="$(loudness "$measured")" -v t="$lufs" 'BEGIN { split(m, v, " "); printf "%.2f", t - v[1] }')
    if [ "$pass" -gt 1 ] && awk -v s="$short" 'BEGIN { exit !(s < 0.2 && s > -0.2) }'; then break; fi
    gain=$(awk -v g="$gain" -v s="$short" 'BEGIN { printf "%.2f", g + s }')
    ffmpeg -nostdin -loglevel error -y -i "$wav" \
      -af "volume=${gain}dB,alimiter=limit=$limit:attack=2:release=60:level=false:latency=true" -c:a pcm_s16le "$fitted"
    measured=$fitted
  done
}

encode() {  # encode WAV NAME
  local wav=$1 name=$2
  lame --quiet -m m -b 96 --resample 44.1 "$wav" "$out/$name.tmp.mp3"
  mv "$out/$name.tmp.mp3" "$out/$name"
}

# needs NAME RECIPE...: true when NAME is missing or was made from another recipe.
needs() {
  local name=$1
  shift
  local recipe="$*"
  if [ -f "$out/$name" ] && [ -f "$out/.recipes/$name" ] && [ "$(cat "$out/.recipes/$name")" = "$recipe" ]; then
    return 1
  fi
  printf '%s' "$recipe" >"$out/.recipes/$name.new"
  return 0
}

finish() { mv "$out/.recipes/$1.new" "$out/.recipes/$1"; }

throttle() {
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
}

# produce NAME RECIPE-WORDS -- COMMAND...: runs COMMAND in the background when NAME needs making,
# its warnings shown and kept beside the recipe.
produce() {
  local name=$1 recipe=()
  shift
  while [ "$1" != -- ]; do
    recipe+=("$1")
    shift
  done
  shift
  needs "$name" "${recipe[@]}" || return 0
  made=$((made + 1))
  throttle
  (
    "$@" 2> >(tee "$out/.recipes/$name.log" >&2)
    finish "$name"
  ) &
}

base() { printf '%s' "$work/${1//[^A-Za-z0-9]/_}"; }

speak() {  # speak NAME "words"
  local name=$1 b
  b=$(base "$name")
  printf '%s\n' "$2" | text2wave -eval "(voice_cmu_us_slt_arctic_hts)" \
    -eval "(set! hts_engine_params (cons '(\"-r\" $voice_rate) hts_engine_params))" -o "$b.raw.wav"
  sox "$b.raw.wav" -r 44100 -c 1 "$b.wav" gain -6 highpass 80 \
    silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse pad 0.05 0.1
  fit "$b.wav" "$b.fit.wav" "$voice_lufs" "$voice_peak"
  level "$b.fit.wav" "$name" "$voice_lufs" "$voice_peak"
}

synthesise() {  # synthesise NAME SOX-ARGS... : sox -n OUT SOX-ARGS, then levelled as an effect
  local name=$1 b
  shift
  b=$(base "$name")
  sox -n -r 44100 -c 1 "$b.wav" "$@" "${effect_floor[@]}"
  fit "$b.wav" "$b.fit.wav" "$effect_lufs" "$effect_peak"
  level "$b.fit.wav" "$name" "$effect_lufs" "$effect_peak"
}

# render_loop NAME SECONDS FADE SOX-ARGS...: SOX-ARGS with every "D" standing for the length
# rendered. The loop is the stretch after the pre-roll; the overlap after it is faded out over
# the loop's faded-in start (FADE: q, equal power, for noise; t, linear, for a tone whose
# cycles fit the loop exactly), so the end runs on into the start in level and phase.
render_loop() {
  local name=$1 seconds=$2 fade=$3 b total args=() a
  shift 3
  b=$(base "$name")
  total=$(awk -v l="$seconds" -v p="$loop_preroll" -v x="$loop_overlap" 'BEGIN { print p + l + x }')
  for a in "$@"; do [ "$a" = D ] && args+=("$total") || args+=("$a"); done
  sox -n -r 44100 -c 1 "$b.rendered.wav" "${args[@]}" "${effect_floor[@]}"
  fit "$b.rendered.wav" "$b.raw.wav" "$loop_lufs" "$loop_peak"
  sox "$b.raw.wav" "$b.body.wav" trim "$loop_preroll" "$seconds"
  sox "$b.raw.wav" "$b.tail.wav" trim "$(awk -v l="$seconds" -v p="$loop_preroll" 'BEGIN { print p + l }')" "$loop_overlap" \
    fade "$fade" 0 "$loop_overlap" "$loop_overlap"
  sox "$b.body.wav" "$b.head.wav" trim 0 "$loop_overlap" fade "$fade" "$loop_overlap"
  sox "$b.body.wav" "$b.rest.wav" trim "$loop_overlap"
  sox -m -v 1 "$b.head.wav" -v 1 "$b.tail.wav" "$b.seam.wav"
  sox "$b.seam.wav" "$b.rest.wav" "$b.wav"
  level "$b.wav" "$name" "$loop_lufs" "$loop_peak"
}

compose_music() {  # compose_music NAME SCORE
  local b
  b=$(base "$1")
  "$here/compose.sh" "$2" "$b.wav"
  level "$b.wav" "$1" "$music_lufs" "$music_peak"
}

voice() { produce "$1" voice "$pipeline" "$voice_rate" "$voice_lufs" "$voice_peak" "$2" -- speak "$1" "$2"; }
effect() { produce "$1" effect "$pipeline" "$effect_lufs" "$effect_peak" "${effect_floor[*]}" "${@:2}" -- synthesise "$@"; }
loop() {
  produce "$1" loop "$pipeline" "$loop_lufs" "$loop_peak" "$loop_preroll" "$loop_overlap" "${effect_floor[*]}" "${@:2}" \
    -- render_loop "$@"
}
music() {
  local score="$here/$2"
  produce "$1" music "$pipeline" "$music_lufs" "$music_peak" "$(cat "$here/compose.sh" "$score")" -- compose_music "$1" "$score"
}

# ---------------------------------------------------------------- voice lines
# FILE|TEXT[|SPOKEN]: SPOKEN respells what the voice would otherwise misread.
while IFS='|' read -r file text spoken; do
  [ -n "$file" ] && voice "$file" "${spoken:-$text}"
done <"$here/voice-lines.txt"

# ---------------------------------------------------------------- effects
# Every recipe takes its headroom ("gain -12") straight after the synthesis, before a filter.
# A sound of several layers makes each on a channel of its own ("channels N synth ... TYPE
# FREQ TYPE FREQ ...") and mixes them at their levels with "remix 1vA,2vB,...".
effect "Character window flip.mp3" synth 0.4 pinknoise synth 0.4 sine amod 3-40 gain -12 band 2500 2000 highpass 200 highpass 200 fade q 0.03 0.4 0.25
# A soft pat: a falling tone with a little breath of noise.
effect "Cucumber put.mp3" channels 2 synth 0.14 sine 700:280 pinknoise remix 1v0.8,2v0.3 gain -12 highpass 300 lowpass 4000 fade q 0.003 0.14 0.11
effect "Other button.mp3" synth 0.09 sine 880-520 gain -12 fade q 0.003 0.09 0.06
effect "other sound.mp3" synth 0.12 sine 300-900 gain -12 fade h 0.005 0.12 0.08
effect "Tap sound.mp3" synth 0.05 sine 1600 gain -12 fade q 0.002 0.05 0.04
effect "PARTICLE.mp3" synth 0.12 sine 1318 synth 0.12 sine mix 1760 : synth 0.12 sine 2093 : synth 0.3 sine 2637 gain -12 fade q 0.005 0.3 0.25 echo 0.8 0.7 60 0.4 120 0.25
effect "particle 1.mp3" synth 0.08 sine 1568 : synth 0.08 sine 2093 : synth 0.25 sine 2637 gain -12 fade q 0.005 0.25 0.2 echo 0.8 0.7 50 0.4
effect "dress up sparkle.mp3" synth 0.09 sine 1047 : synth 0.09 sine 1319 : synth 0.09 sine 1568 : synth 0.09 sine 2093 : synth 0.4 sine 2637 gain -12 fade q 0.005 0.4 0.35 echo 0.8 0.7 70 0.45 140 0.3
effect "make up sparkle.mp3" synth 0.09 sine 1175 : synth 0.09 sine 1480 : synth 0.09 sine 1760 : synth 0.4 sine 2349 gain -12 fade q 0.005 0.4 0.35 echo 0.8 0.7 70 0.45 140 0.3
effect "eyebrow hair pick.mp3" synth 0.12 pluck 1400 gain -12 fade q 0.002 0.12 0.08
# A pop: a quick rising bloop with a click of noise.
effect "pimple remove.mp3" channels 2 synth 0.12 sine 380:1400 pinknoise remix 1v0.9,2v0.15 gain -12 highpass 250 lowpass 6000 fade q 0.001 0.12 0.09
# A hollow thock and a squelch: a falling tone and a plucked one over the pumpkin's ring.
effect "pumpkin pick out.mp3" channels 3 synth 0.3 sine 520:210 pluck 330 pinknoise remix 1v0.5,2v0.5,3v0.25 gain -12 highpass 250 highpass 250 lowpass 3000 equalizer 700 1q 4 fade q 0.004 0.3 0.22
# A rasping buzz at 150 Hz heard in its overtones: a square wave without its fundamental,
# driven hard.
effect "razer.mp3" synth 2.0 square 150 gain -12 lowpass 2500 highpass 350 highpass 350 overdrive 10 gain -12 equalizer 1200 1q 3 tremolo 60 15 fade h 0.05 2.0 0.05
effect "steam machine.mp3" synth 2.0 brownnoise synth 2.0 whitenoise mix gain -12 highpass 300 lowpass 5000 tremolo 3 20 fade h 0.1 2.0 0.1
effect "dark circle Remove.mp3" synth 0.8 sine 650-950 gain -12 tremolo 7 40 fade q 0.02 0.8 0.2

# ---------------------------------------------------------------- loops
# The tools' sounds while the finger moves. Each tone's frequencies and tremolo make whole
# cycles in the loop's length, so its seam is exact; noise is crossfaded.
# Rushing air with the motor's whine and hum in it.
loop "blower.mp3" 2 q channels 3 synth D pinknoise sine 880 sawtooth 220 gain -12 highpass 280 highpass 280 lowpass 4500 lowpass 4500 equalizer 1500 1q 3 remix 1v0.9,2v0.05,3v0.12 tremolo 30 8
# A motor's hum at 110 Hz, heard in its overtones.
loop "hair design machine sound.mp3" 2 t synth D square 110 gain -12 lowpass 2400 highpass 330 highpass 330 overdrive 6 gain -12 equalizer 880 1q 3 tremolo 18 30
loop "hair restoration.mp3" 2 t synth D sine 660 synth D sine mix 990 synth D sine mix 1320 gain -12 tremolo 8 45 echo 0.8 0.8 90 0.4
# A soft sizzle, bright but not shrill.
loop "hair straightener.mp3" 1.5 q synth D pinknoise gain -12 highpass 1000 highpass 1000 lowpass 6500 lowpass 6500 tremolo 12 30 tremolo 22 20
loop "hair trimmer.mp3" 2 t synth D square 210 gain -12 highpass 420 lowpass 2600 tremolo 45 35
# A lather rubbed in: a squelchy band of noise, six rubs a second.
loop "shampoo rub.mp3" 2 q synth D pinknoise gain -12 highpass 380 highpass 380 lowpass 2500 lowpass 2500 equalizer 800 0.8q 4 tremolo 6 50 tremolo 2 20
loop "towel.mp3" 2 q synth D pinknoise gain -12 band 1100 700 highpass 300 highpass 300 tremolo 4 50
loop "shower.mp3" 2.5 q synth D whitenoise gain -12 lowpass 6000 highpass 400 tremolo 14 15
# The hiss of a can: noise from 2 to 7 kHz.
loop "spray.mp3" 1 q synth D pinknoise gain -12 highpass 1800 highpass 1800 lowpass 7000 lowpass 7000 equalizer 4000 1q 3 tremolo 8 15
loop "comb.mp3" 1 q synth D pinknoise gain -12 band 3200 1600 highpass 500 highpass 500 tremolo 28 70 tremolo 3 30
# Four snips a second, each a short rasp of the blades with their metal ringing in it, in
# the middle of its quarter second: the snips repeat exactly, so the seam is a pause like
# the others.
loop "scissor cut.mp3" 1 t channels 3 synth 0.14 pinknoise sine 3150 sine 4650 remix 1v0.8,2v0.25,3v0.15 gain -12 highpass 1500 highpass 1500 lowpass 7000 lowpass 7000 fade t 0.002 0.14 0.13 pad 0.055 0.055 repeat 11 trim 0 D

# ---------------------------------------------------------------- music
music "MAIN SCREEN MUSIC.mp3" main-theme.score
music "LEVEL SCREEN MUSIC.mp3" level-theme.score

wait
# A recipe left unfinished is a sound that could not be made: the build fails naming it.
failed=$(find "$out/.recipes" -name '*.new' -printf '%f\n' | sed 's/\.new$//')
if [ -n "$failed" ]; then
  echo "sounds: could not make:" $failed >&2
  exit 1
fi

# The table the game times its lines by and plans its mix with: each sound's length as
# decoded (the encoder's delay and padding left out, as the game's decoders leave them), its
# true peak, measured once a sound is made, and its kind (voice, effect, loop or music: its
# recipe's first word).
measure() {  # measure NAME: prints "SECONDS PEAK-DBTP"
  local seconds peak
  seconds=$(ffmpeg -nostdin -v error -f mp3 -i "$out/$1" -f s16le -ac 1 -ar 44100 - | wc -c | awk '{ printf "%.4f", $1 / 2 / 44100 }')
  peak=$(ffmpeg -nostdin -nostats -hide_banner -f mp3 -i "$out/$1" -af apad=whole_dur=0.4,ebur128=peak=true -f null - 2>&1 |
    awk '/True peak/ { p = 1 } p == 1 && $1 == "Peak:" { print $2; exit }')
  printf '%s %s\n' "$seconds" "${peak:--inf}"
}
for f in "$out"/*.mp3; do
  name=$(basename "$f")
  row="$out/.recipes/$name.table"
  if [ ! -f "$row" ] || [ "$f" -nt "$row" ]; then
    throttle
    (measure "$name" >"$row.tmp" && mv "$row.tmp" "$row") &
  fi
done
wait
for f in "$out"/*.mp3; do
  name=$(basename "$f")
  read -r seconds peak <"$out/.recipes/$name.table"
  read -r kind _ <"$out/.recipes/$name" || true  # the recipe has no newline at its end
  printf '%s|%s|%s|%s\n' "$name" "$seconds" "$peak" "$kind"
done >"$out/SoundTable.txt.tmp"
mv "$out/SoundTable.txt.tmp" "$out/SoundTable.txt"
echo "sounds: $made made, the rest up to date"
