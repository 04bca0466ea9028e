#!/usr/bin/env python3
"""Times process start to the first drawn frame of windowed game commands, from outside.

Each game runs with the first-swap probe preloaded (libfirst_swap.so), which notes the time of
its first buffer swap; the figure is that time minus the moment just before the process was
started, both on CLOCK_MONOTONIC. The whole process (with its teardown) is timed as well.
Several commands take turns run by run, so each sees the same machine.

Usage: first_frame.py PROBE.so RUNS WARMUP -- COMMAND [ARG...] [-- COMMAND [ARG...]]...
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def commands(args):
    out, current = [], None
    for a in args:
        if a == "--":
            current = []
            out.append(current)
        elif current is not None:
            current.append(a)
    return [c for c in out if c]


def run_once(command, env, mark):
    """Milliseconds to the first swap and to the end of the process, or None on failure."""
    if os.path.exists(mark):
        os.remove(mark)
    start = time.monotonic_ns()
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.monotonic_ns()
    if done.returncode != 0 or not os.path.exists(mark):
        print(f"{command[0]} failed or drew nothing (exit {done.returncode})", file=sys.stderr)
        return None
    with open(mark) as f:
        swap = int(f.read())
    return (swap - start) / 1e6, (end - start) / 1e6


def main() -> int:
    games = commands(sys.argv[4:]) if len(sys.argv) > 4 and sys.argv[4] == "--" else []
    if not games:
        print(next(l for l in __doc__.splitlines() if l.startswith("Usage")), file=sys.stderr)
        return 2
    probe, runs, warmup = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    first = [[] for _ in games]
    whole = [[] for _ in games]
    with tempfile.TemporaryDirectory() as scratch:
        mark = os.path.join(scratch, "first-swap")
        env = dict(os.environ, LD_PRELOAD=probe, FIRST_SWAP_FILE=mark)
        for i in range(warmup + runs):
            for k, game in enumerate(games):
                times = run_once(game, env, mark)
                if times is None:
                    return 1
                if i >= warmup:
                    first[k].append(times[0])
                    whole[k].append(times[1])
    for k, game in enumerate(games):
        print("  " + " ".join(game))
        print("    to the first drawn frame: median %.1f ms, min %.1f ms, max %.1f ms"
              % (statistics.median(first[k]), min(first[k]), max(first[k])))
        print("    whole process (with teardown): median %.1f ms" % statistics.median(whole[k]))
        print("    runs (ms): " + " ".join("%.0f" % v for v in first[k]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
