#!/usr/bin/env bash
# Pictures of the stage layouts at 1080x1920 under docs/screenshots/stages/: each stage of the
# table at its start and at the landing of its committed replay (tests/app/replays; the frame
# from `stage_proof landing`), under its own sky; each background alone by day and by night;
# and two contact sheets of all the stages (starts, landings). Needs a build (scripts/build),
# xvfb-run and ImageMagick's montage.
#   tools/stages/screenshots.sh [STAGE...]     (or: screenshots.sh sheets)
set -euo pipefail
cd "$(dirname "$0")/../.."
game=build/app/quorbelin
proof=build/app/stage_proof
out=docs/screenshots/stages
replays=tests/app/replays
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d /dev/shm ] && export TMPDIR=/dev/shm

shot() {  # shot FILE FRAMES ARGS...
  local file=$1 frames=$2
  shift 2
  xvfb-run -a -s "-screen 0 1080x1920x24" "$game" --size 1080x1920 --fps 60 --frames "$frames" \
    --data-dir "$work/data" --screenshot "$file" "$@" >/dev/null 2>&1
  echo "$file"
}

# Stage order (first appearance), name and sky of every stage, in play order.
tools/stages/stage_order.py > "$work/stages"

# "sheets": only the contact sheets, from the pictures already drawn.
[ "${1:-}" = sheets ] && { sheetsOnly=1; shift; } || sheetsOnly=0
wanted=("$@")
while [ "$sheetsOnly" = 0 ] && read -r order stage sky clear; do
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " =~ " $stage " ]]; then continue; fi
  replay=$replays/$stage.txt
  landing=$("$proof" landing "$order" "$replay")
  shot "$out/$stage-start.png" 40 --scene StageViewer --stage "$stage" --input "$replay"
  shot "$out/$stage-landing.png" "$landing" --scene StageViewer --stage "$stage" --input "$replay"
done < "$work/stages"
[ ${#wanted[@]} -gt 0 ] && exit 0

# Each background alone through its own lens, by day (the night stages show them by night).
for bg in House HouseOutSide Station Park City Warehouse; do
  [ "$sheetsOnly" = 1 ] || shot "$out/Bg-$bg.png" 5 --scene StageViewer --stage "Bg/$bg"
done

# The contact sheets: every stage in play order, labelled with its first order and name.
font=$(fc-match -f '%{file}' 'DejaVu Sans')
sheet() {  # sheet KIND
  local args=()
  while read -r order stage sky clear; do
    args+=(-label "$order $stage ($sky)" "$out/$stage-$1.png")
  done < "$work/stages"
  montage "${args[@]}" -tile 7x4 -geometry 216x384+5+5 -font "$font" -pointsize 15 \
    -background '#263238' -fill white -quality 88 "$out/contact-$1.jpg"
  echo "$out/contact-$1.jpg"
}
sheet start
sheet landing
