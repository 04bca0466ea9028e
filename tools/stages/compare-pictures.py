#!/usr/bin/env python3
"""Compares two folders of pictures of the same names (say the stage screenshots of two
builds): for each picture present in both, the share of pixels where a colour channel moved
by more than 24 (of 255) and the mean channel difference. Exits 1 when a picture is over the
bound (at most 0.5 % of pixels different, mean difference under 0.5), as the offscreen stage
picture test judges. Needs ImageMagick's convert.

    tools/stages/compare-pictures.py OLD_DIR NEW_DIR [--pattern '*-start.png']
"""
import argparse
import fnmatch
import os
import subprocess
import sys

DIFFERENT_BY = 24
MAX_DIFFERENT_SHARE = 0.005
MAX_MEAN_DIFFERENCE = 0.5


def pixels(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return (int(size[0]), int(size[1])), raw


def compare(a, b):
    different = 0
    total = 0
    for i in range(0, len(a), 3):
        d0 = abs(a[i] - b[i])
        d1 = abs(a[i + 1] - b[i + 1])
        d2 = abs(a[i + 2] - b[i + 2])
        total += d0 + d1 + d2
        if max(d0, d1, d2) > DIFFERENT_BY:
            different += 1
    count = len(a) // 3
    return different / count, total / len(a)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--pattern", default="*.png")
    args = parser.parse_args()
    names = sorted(n for n in os.listdir(args.old)
                   if fnmatch.fnmatch(n, args.pattern) and os.path.exists(os.path.join(args.new, n)))
    if not names:
        print("no pictures in both folders", file=sys.stderr)
        return 2
    over = 0
    worst_share = worst_mean = 0.0
    for name in names:
        (size_a, a), (size_b, b) = pixels(os.path.join(args.old, name)), pixels(os.path.join(args.new, name))
        if size_a != size_b:
            print(f"{name}: sizes differ {size_a} {size_b}")
            over += 1
            continue
        share, mean = compare(a, b)
        worst_share, worst_mean = max(worst_share, share), max(worst_mean, mean)
        bad = share > MAX_DIFFERENT_SHARE or mean > MAX_MEAN_DIFFERENCE
        over += bad
        print(f"{name:32} different {share * 100:6.3f} %  mean {mean:6.3f}{'  OVER' if bad else ''}")
    print(f"{len(names)} pictures, worst: different {worst_share * 100:.3f} %, mean {worst_mean:.3f}; "
          f"{over} over the bound")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
