#!/usr/bin/env bash
# The whole game process, headless: 20,000 frames of the flip sandbox at --fps 50 with a jump
# every 7 s (FlipSandboxJumps.txt next to this script), pinned to one core with taskset.
# Prints each run's CPU time (user + system, every thread) and peak resident memory, then the
# medians. With --compare BINARY the runs alternate with that binary (paired runs, so both
# see the same machine).
#
# Usage: bench/process/sandbox-run.sh [--build DIR] [--core N] [--runs N] [--frames N]
#                                     [--compare BINARY] [--smoke]
# --smoke: one short run that only has to succeed (for CI; no figure is judged).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build core=2 runs=7 frames=20000 compare=""
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --core) core=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    --compare) compare=$2; shift 2 ;;
    --smoke) runs=1 frames=300; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
game="$build/app/quorbelin"
[ -x "$game" ] || { echo "build the game first ($game)"; exit 1; }
command -v taskset >/dev/null || { echo "needs taskset (util-linux)"; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time (Debian package time)"; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# One run of $1: prints "cpu_seconds rss_kib".
run() {
  /usr/bin/time -f "%U %S %M" -o "$data/time" taskset -c "$core" "$1" --headless \
    --scene FlipSandbox --fps 50 --frames "$frames" --data-dir "$data/game" \
    --input bench/process/FlipSandboxJumps.txt >/dev/null 2>"$data/err" ||
    { cat "$data/err" >&2; exit 1; }
  awk '{ printf "%.3f %d\n", $1 + $2, $3 }' "$data/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

binaries=("$game")
[ -n "$compare" ] && binaries+=("$compare")
echo "flip sandbox, $frames frames at 50 fps, core $core, $runs runs$([ -n "$compare" ] && echo ", paired")"
for ((i = 1; i <= runs; i++)); do
  for k in "${!binaries[@]}"; do
    read -r cpu rss < <(run "${binaries[$k]}")
    echo "$cpu $rss" >>"$data/runs.$k"
    printf '  run %d  %-36s cpu %6.3f s  rss %6.1f MiB\n' "$i" "${binaries[$k]}" "$cpu" \
      "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')"
  done
done
for k in "${!binaries[@]}"; do
  printf 'median %-36s cpu %6.3f s  rss %6.1f MiB\n' "${binaries[$k]}" \
    "$(cut -d' ' -f1 "$data/runs.$k" | median)" \
    "$(cut -d' ' -f2 "$data/runs.$k" | median | awk '{ print $1 / 1024 }')"
done
