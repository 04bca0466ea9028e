#!/usr/bin/env python3
"""Times process start to the first drawn frame of a windowed game command, from outside.

The game runs with the first-swap probe preloaded (libfirst_swap.so), which notes the time of
its first buffer swap; the figure is that time minus the moment just before the process was
started, both on CLOCK_MONOTONIC. The whole process (with its teardown) is timed as well.

Usage: first_frame.py PROBE.so RUNS WARMUP -- COMMAND [ARG...]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def main() -> int:
    if len(sys.argv) < 6 or sys.argv[4] != "--":
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    probe, runs, warmup, command = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[5:]
    first, whole = [], []
    with tempfile.TemporaryDirectory() as scratch:
        mark = os.path.join(scratch, "first-swap")
        env = dict(os.environ, LD_PRELOAD=probe, FIRST_SWAP_FILE=mark)
        for i in range(warmup + runs):
            if os.path.exists(mark):
                os.remove(mark)
            start = time.monotonic_ns()
            done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
            end = time.monotonic_ns()
            if done.returncode != 0 or not os.path.exists(mark):
                print(f"the game failed or drew nothing (exit {done.returncode})", file=sys.stderr)
                return 1
            with open(mark) as f:
                swap = int(f.read())
            if i >= warmup:
                first.append((swap - start) / 1e6)
                whole.append((end - start) / 1e6)
    print("  to the first drawn frame: median %.1f ms, min %.1f ms, max %.1f ms"
          % (statistics.median(first), min(first), max(first)))
    print("  whole process (with teardown): median %.1f ms" % statistics.median(whole))
    print("  runs (ms): " + " ".join("%.0f" % v for v in first))
    return 0


if __name__ == "__main__":
    sys.exit(main())
