#!/usr/bin/env bash
# Runs the game under Xvfb with SDL's dummy sound driver and reports the gaps between presented frames:
#   bench/present-gaps.sh BUILD_DIR GAME_ARGS...
# e.g. bench/present-gaps.sh build/release --start arcade --world 3 --level 15 --run-for 8000
set -euo pipefail
build=$1
shift
probe=$(mktemp -d)/present_gaps.so
cc -O2 -shared -fPIC -o "$probe" "$(dirname "$0")/present_gaps.c" -ldl
data=$(mktemp -d)
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LD_PRELOAD="$probe" \
  xvfb-run -a -s '-screen 0 1280x800x24' "$build/tumblewick" --data-dir "$data" --cache-dir "$data/cache" "$@"
rm -rf "$data" "$(dirname "$probe")"
