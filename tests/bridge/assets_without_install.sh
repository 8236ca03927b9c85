#!/bin/sh
# The Android build's asset step on a host that lacks some tools: `./game assets
# --no-install` installs nothing, names each missing tool and stops.
#   assets_without_install.sh SOURCE_DIR WORK_DIR
set -eu
root=$1
bin=$2/bin
rm -rf "$bin"
mkdir -p "$bin"
# A host with a shell, CMake, Ninja, a compiler and pkg-config, and no sound or font tools.
for tool in bash dirname env cmake ninja c++ pkg-config; do
  ln -s "$(command -v "$tool")" "$bin/$tool"
done
status=0
out=$(cd "$root" && PATH="$bin" "$bin/bash" ./game assets --no-install 2>&1) || status=$?
echo "$out"
[ "$status" -ne 0 ] || { echo "the asset step went on without its tools"; exit 1; }
for named in "the command sox" "the command hb-subset" "the command text2wave" "the command ffmpeg"; do
  echo "$out" | grep -qF "$named" || { echo "not named: $named"; exit 1; }
done
if echo "$out" | grep -q "installing missing Debian packages"; then
  echo "it tried to install packages"
  exit 1
fi
