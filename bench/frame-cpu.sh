#!/usr/bin/env bash
# CPU of one presented frame of a level in a window under Xvfb, start-up and the level's build left out:
#   bench/frame-cpu.sh BUILD_DIR WxH [VAR=VALUE...]   (world 3 level 15; e.g. SDL_RENDER_DRIVER=software)
# The CPU (user + system) of a 10 s run less that of a 3 s run, over the frames presented between them.
set -euo pipefail
build=$1
size=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/probe.so" "$(dirname "$0")/present_gaps.c" -ldl
run() {  # MS: sets frames and cpu
  rm -rf "$work/data" "$work/gaps"
  env "$@" SDL_AUDIODRIVER=dummy LD_PRELOAD="$work/probe.so" PRESENT_GAPS_OUT="$work/gaps" PRESENT_GAPS_MS=1e9 \
    xvfb-run -a -s '-screen 0 1920x1200x24' /usr/bin/time -f "%U %S" -o "$work/time" \
    "$build/tumblewick" --data-dir "$work/data" --cache-dir "$work/data/cache" --seed 7 --window "$size" \
    --start arcade --world 3 --level 15 --run-for "$ms" >"$work/log" 2>&1
  frames=$(awk '/^frames/{print $2}' "$work/gaps")
  cpu=$(awk '{print $1 + $2}' "$work/time")
}
ms=3000 run "$@"
f3=$frames c3=$cpu
ms=10000 run "$@"
echo "$size $*: $(awk -v a="$c3" -v b="$cpu" -v f="$f3" -v g="$frames" 'BEGIN{printf "%.2f", (b - a) * 1000 / (g - f)}') ms of CPU a frame ($((frames - f3)) frames); $(grep -m1 'renderer:' "$work/log" || echo 'renderer: not logged')"
