#!/bin/sh
# Prints the JNI symbol of every native method the host's Java declares, one a line.
#   list_natives.sh JAVA_SOURCE_DIR OUT
set -eu
out=$2
# JNI's escaping: "_" becomes "_1", then the package's dots become "_".
escape() { printf '%s' "$1" | sed 's/_/_1/g; s/\./_/g'; }
: >"$out.tmp"
for f in $(find "$1" -name '*.java' | sort); do
  class=$(basename "$f" .java)
  package=$(sed -n 's/^package \([a-z0-9_.]*\);.*/\1/p' "$f" | head -n 1)
  sed -n 's/.*[[:space:]]native[[:space:]].*[[:space:]]\([A-Za-z0-9_]*\)(.*/\1/p' "$f" | while read -r method; do
    printf 'Java_%s_%s_%s\n' "$(escape "$package")" "$(escape "$class")" "$(escape "$method")" >>"$out.tmp"
  done
done
mv "$out.tmp" "$out"
