#!/bin/sh
# The two parental gates, the Android host's and the web page's, written out by their own
# code from the one table of rules and words, must say the same line for line. Both
# questions must be in words: no digit in any of them.
#   gate_parity.sh HOST_TEXTS ANDROID_CLASSES OUT_DIR
set -eu
table=$1
classes=$2
out=$3
command -v node >/dev/null 2>&1 || { echo "gate parity skipped: no node"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
java -cp "$classes" com.kestrix.ghoulglamparlor.GateTranscript "$table" >"$out/android-gate.txt"
node "$here/../web/gate-transcript.js" "$table" >"$out/web-gate.txt"
if ! diff -u "$out/android-gate.txt" "$out/web-gate.txt"; then
  echo "the Android gate and the web page's gate differ (above: - Android, + web)"
  exit 1
fi
questions=$(grep -c '^[a-z][a-z] [0-9]*+[0-9]* ' "$out/android-gate.txt")
[ "$questions" -gt 1000 ] || { echo "only $questions questions written out"; exit 1; }
if grep '^[a-z][a-z] [0-9]*+[0-9]* ' "$out/android-gate.txt" | cut -d' ' -f3- | grep -n '[0-9]\|null'; then
  echo "a question above shows a digit, or lacks a word"
  exit 1
fi
echo "the two gates agree: $questions questions in $(grep -c ' | ' "$out/android-gate.txt") languages"
