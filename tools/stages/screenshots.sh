#!/usr/bin/env bash
# Pictures of the stage layouts at 1080x1920 under docs/screenshots/stages/: each stage at the
# start and in the air (the shipped backflip timing, a fixed frame time) and each background
# alone through its own lens. Needs a build (scripts/build) and xvfb-run.
#   tools/stages/screenshots.sh [STAGE...]
set -euo pipefail
cd "$(dirname "$0")/../.."
game=build/app/quorbelin
out=docs/screenshots/stages
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf "0.547 press\n0.997 release\n1.277 press\n1.48 release\n" > "$work/backflip.txt"

shot() {  # shot FILE FRAMES ARGS...
  local file=$1 frames=$2
  shift 2
  xvfb-run -a -s "-screen 0 1080x1920x24" "$game" --size 1080x1920 --fps 60 --frames "$frames" \
    --data-dir "$work/data" --screenshot "$file" "$@" >/dev/null 2>&1
  echo "$file"
}

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(FirstHop SofaFlip GardenFence StationStairs)
for stage in "${stages[@]}"; do
  shot "$out/$stage-start.png" 40 --scene StageViewer --stage "$stage" --input "$work/backflip.txt"
  shot "$out/$stage-flight.png" 86 --scene StageViewer --stage "$stage" --input "$work/backflip.txt"
done
for bg in House HouseOutSide Station; do
  shot "$out/Bg-$bg.png" 5 --scene StageViewer --stage "Bg/$bg"
done
# A night stage of the table whose layout is still to come: its background under the night sky.
shot "$out/Bg-HouseOutSide-night.png" 5 --scene StageViewer --stage MoonBalcony
