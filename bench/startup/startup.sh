#!/usr/bin/env bash
# Process start to the first frame:
#  - headless: `--headless --scene FlipSandbox --frames 1`, pinned to one core, timed by
#    hyperfine over the whole process (the frame and the teardown too), so an upper bound;
#  - window: one frame drawn in a virtual X screen (Xvfb), timed to its first buffer swap by
#    first_frame.py with the first-swap probe (build/bench/startup/libfirst_swap.so): the
#    game's first scene (the privacy scene, target 300 ms) and the Sandbox (540x960 and
#    1080x1920), with a sound device that answers (SDL's "dummy" driver); and the Sandbox
#    with the machine's own sound setup (without a sound card the ALSA probe fails first,
#    then the game runs silent). Not pinned: the software GL rasteriser draws on several
#    threads.
#
# Usage: bench/startup/startup.sh [--build DIR] [--core N] [--runs N] [--compare BINARY]
#                                 [--smoke]
# --compare: the same runs of another game binary, taking turns with this one (paired).
# --smoke: each command once, which only has to succeed (for CI; no figure is judged).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build core=2 runs=30 smoke=0 compare=""
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --core) core=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --compare) compare=$2; shift 2 ;;
    --smoke) smoke=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
game="$build/app/quorbelin"
probe="$build/bench/startup/libfirst_swap.so"
[ -x "$game" ] && [ -f "$probe" ] || { echo "build the game and the probe first ($game, $probe)"; exit 1; }
data=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$data"
}
trap cleanup EXIT

games=("$game")
[ -n "$compare" ] && games+=("$compare")
# The command line of each game for a run: "headless" or a window's arguments.
each() {
  local out=()
  for g in "${games[@]}"; do
    if [ "$1" = headless ]; then
      out+=("taskset -c $core $g --headless --scene FlipSandbox --frames 1 --data-dir $data")
    else
      out+=("--" "$g" "${@:2}" --frames 1 --data-dir "$data")
    fi
  done
  printf '%s\n' "${out[@]}"
}

display=""
if command -v Xvfb >/dev/null; then
  for n in $(seq 140 180); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
  done
fi
if [ -n "$display" ]; then
  Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
else
  echo "no Xvfb or no free display: the window runs are left out"
fi

first_frame="bench/startup/first_frame.py $probe"
window() { mapfile -t args < <(each window "$@"); $first_frame "$runs" 3 "${args[@]}"; }
if [ $smoke = 1 ]; then
  taskset -c "$core" "$game" --headless --scene FlipSandbox --frames 1 --data-dir "$data" \
    >/dev/null 2>&1
  if [ -n "$display" ]; then
    DISPLAY=$display SDL_AUDIODRIVER=dummy $first_frame 1 0 -- "$game" --scene Sandbox \
      --frames 1 --data-dir "$data"
  fi
  echo "startup smoke run: ok"
  exit 0
fi
command -v hyperfine >/dev/null || { echo "needs hyperfine (Debian package hyperfine)"; exit 1; }

"$game" --headless --frames 1 --data-dir "$data" >/dev/null 2>&1  # creates the preference file
echo "headless start to the first frame (core $core; whole process):"
mapfile -t headless < <(each headless)
hyperfine -N --warmup 3 --runs "$runs" --export-json "$data/headless.json" "${headless[@]}" |
  grep -E "Benchmark|Time|Range"
python3 -c 'import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("  %s: median %.1f ms, min %.1f ms" % (r["command"].split()[3], r["median"] * 1000, r["min"] * 1000))' \
  "$data/headless.json"
if [ -n "$display" ]; then
  export DISPLAY=$display
  echo "window start of the game's first scene, a sound device that answers (SDL dummy driver):"
  SDL_AUDIODRIVER=dummy window
  echo "window start of the Sandbox, a sound device that answers (SDL dummy driver):"
  SDL_AUDIODRIVER=dummy window --scene Sandbox
  echo "the same at 1080x1920:"
  SDL_AUDIODRIVER=dummy window --scene Sandbox --size 1080x1920
  echo "window start of the Sandbox, this machine's sound setup:"
  window --scene Sandbox
fi
