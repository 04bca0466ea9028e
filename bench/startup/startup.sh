#!/usr/bin/env bash
# Process start to the first drawn frame of the game (the privacy scene at build position 0,
# target 300 ms) and of the Sandbox: the whole process with one frame
# (window, GL context, sound device, scene build, one draw, present, teardown), in a virtual X
# screen, timed by hyperfine. Usage: bench/startup/startup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
game="$build/app/quorbelin"
[ -x "$game" ] || { echo "build the game first ($game)"; exit 1; }
display=:77
Xvfb $display -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
data=$(mktemp -d)
DISPLAY=$display hyperfine --warmup 2 --runs 15 \
  "$game --frames 1 --data-dir $data" \
  "$game --scene Sandbox --frames 1 --data-dir $data" \
  "$game --scene Sandbox --frames 1 --size 1080x1920 --data-dir $data"
rm -rf "$data"
