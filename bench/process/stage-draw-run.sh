#!/usr/bin/env bash
# The whole game process drawing stages in a 1080x1920 window under Xvfb (Mesa's software
# rasteriser): each stage in the StageViewer, played by its committed replay, for 600 frames
# at --fps 60. Prints each run's CPU time (user + system, every thread: the rasteriser draws
# on several, so runs are not pinned) and the medians per stage. With --compare BINARY the
# runs alternate with that binary (paired runs, so both see the same machine).
#
# Usage: bench/process/stage-draw-run.sh [--build DIR] [--runs N] [--frames N]
#                                        [--cores LIST --threads N] [--compare BINARY] [STAGE...]
# Stages default to FirstHop Playground BoxTowerEX. --cores pins the game to a taskset list
# and --threads gives the rasteriser that many threads (LP_NUM_THREADS): on a busy machine,
# a few pinned cores with as many threads measure the work rather than the contention.
# Needs xvfb-run and GNU time.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build runs=5 frames=600 compare="" cores="" stages=()
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    --compare) compare=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --threads) export LP_NUM_THREADS=$2; shift 2 ;;
    --*) echo "unknown option $1" >&2; exit 2 ;;
    *) stages+=("$1"); shift ;;
  esac
done
[ ${#stages[@]} -gt 0 ] || stages=(FirstHop Playground BoxTowerEX)
game="$build/app/quorbelin"
[ -x "$game" ] || { echo "build the game first ($game)"; exit 1; }
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (Debian package xvfb)"; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time (Debian package time)"; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# One run of binary $1 on stage $2: prints the CPU seconds.
run() {
  local pin=()
  [ -n "$cores" ] && pin=(taskset -c "$cores")
  xvfb-run -a -s "-screen 0 1080x1920x24" /usr/bin/time -f "%U %S" -o "$data/time" "${pin[@]}" "$1" \
    --size 1080x1920 --fps 60 --frames "$frames" --data-dir "$data/game" --scene StageViewer \
    --stage "$2" --input "tests/app/replays/$2.txt" >/dev/null 2>"$data/err" ||
    { cat "$data/err" >&2; exit 1; }
  awk '{ printf "%.2f\n", $1 + $2 }' "$data/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

binaries=("$game")
[ -n "$compare" ] && binaries+=("$compare")
echo "stages drawn at 1080x1920, $frames frames at 60 fps, $runs runs$([ -n "$compare" ] && echo ", paired")${cores:+, cores $cores}${LP_NUM_THREADS:+, $LP_NUM_THREADS rasteriser threads}"
for stage in "${stages[@]}"; do
  for ((i = 1; i <= runs; i++)); do
    for k in "${!binaries[@]}"; do
      cpu=$(run "${binaries[$k]}" "$stage")
      echo "$cpu" >>"$data/$stage.$k"
      printf '  %-12s run %d  %-36s cpu %6.2f s\n' "$stage" "$i" "${binaries[$k]}" "$cpu"
    done
  done
  for k in "${!binaries[@]}"; do
    printf 'median %-12s %-36s cpu %6.2f s  (runs %s)\n' "$stage" "${binaries[$k]}" \
      "$(median <"$data/$stage.$k")" "$(tr '\n' ' ' <"$data/$stage.$k")"
  done
done
