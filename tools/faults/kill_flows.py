#!/usr/bin/env python3
"""Kills whole first-launch flows of the real game and counts what each kill left behind.

A flow is tests/app/data/first-launch.txt played headless at 60 frames per second on a fresh
data folder: agree, start, play stage order 0 (one brawn), clear it, take next (one more brawn).
Two kinds of kill:
  - at each save: strace's fault injection sends SIGKILL on entering the n-th rename (a
    progress save replacing its file) or the n-th fsync/fdatasync (a preference commit or a
    progress save reaching the disk), for every n the unbroken flow makes;
  - at random: SIGKILL at a uniformly drawn moment of the unbroken flow's wall-clock length.
After each kill the two stores are read as the next launch would read them and the state is
sorted into:
  half-done   one step kept in part: a clear's high score without its success count, or next's
              brawn spent while the stage order stayed;
  torn        a store that does not read back (progress not JSON, preferences not a database);
  unlocking   a clear recorded whose next level the next launch would still keep locked (the
              win card unlocks it some frames after the clear; the next launch opens it from
              the cleared stage order the clear's save keeps);
  whole       anything else (every kept step complete).
Prints the counts as JSON; exits 1 when any flow was half done or torn.

Usage: tools/faults/kill_flows.py [--game build/app/quorbelin] [--random 2000] [--jobs 6]
                                  [--seed 1]
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INPUT = os.path.join(ROOT, "tests", "app", "data", "first-launch.txt")
FRAMES = 1500
RENAMES = "rename,renameat,renameat2"
SYNCS = "fsync,fdatasync"


def game_command(game, data):
    return [game, "--headless", "--fps", "60", "--seed", "1", "--frames", str(FRAMES),
            "--data-dir", data, "--input", INPUT]


def read_state(data):
    """What the next launch would find, as (kind, details)."""
    prefs_file = os.path.join(data, "prefs.sqlite")
    progress_file = os.path.join(data, "SaveData", "Shared", "StageProgress.json")
    prefs = {}
    if os.path.exists(prefs_file):
        try:
            db = sqlite3.connect(prefs_file)
            if db.execute("PRAGMA quick_check").fetchone()[0] != "ok":
                return "torn", "preferences fail their check"
            has_table = db.execute(
                "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'").fetchone()[0]
            # No table yet: killed before the store's first commit, which the next launch
            # opens as an empty store.
            if has_table:
                prefs = dict(db.execute("SELECT key, value FROM prefs"))
            db.close()
        except sqlite3.Error as error:
            return "torn", "preferences: %s" % error
    progress = {}
    if os.path.exists(progress_file):
        try:
            with open(progress_file, encoding="utf-8") as f:
                progress = json.load(f)
        except (OSError, ValueError) as error:
            return "torn", "progress: %s" % error
    brawns = prefs.get("QuorbelinTestBrawns", -1)
    levels = prefs.get("TestLevels", 0)
    order = progress.get("StageOrder", 0)
    successes = progress.get("SuccessCount", 0)
    score = next((s.get("Score", 0) for s in progress.get("Stages", [])
                  if s.get("StageName") == "FirstHop"), 0)
    details = "brawns %s, levels %s, order %s, successes %s, FirstHop %s" % (
        brawns, levels, order, successes, score)
    if score > 0 and successes == 0:
        return "half-done", "a high score without its clear: " + details
    if brawns == 18 and order == 0:
        return "half-done", "next's brawn spent, stage order kept: " + details
    # The next launch's main screen opens the level after the highest cleared stage order
    # when the win card's unlock was lost (shell/LevelUnlocks.h).
    cleared = progress.get("ClearedOrder", -1)
    if cleared >= 0:
        levels = max(levels, min(cleared + 2, 41))
    if successes > 0 and levels < 2:
        return "unlocking", details
    return "whole", details


def reached(details):
    """How far the flow got, from the details of a whole state."""
    fields = dict(part.rsplit(" ", 1) for part in details.split(", "))
    if fields["order"] == "1":
        return "took next"
    if fields["successes"] == "1":
        return "cleared"
    if fields["brawns"] == "19":
        return "playing"
    if fields["brawns"] == "20":
        return "on the main screen"
    return "starting"


def run_once(game, kill):
    """One flow; `kill` is ("save", strace injection) or ("random", seconds)."""
    data = tempfile.mkdtemp(prefix="quorbelin-kill-")
    try:
        command = game_command(game, data)
        if kill[0] == "save":
            command = ["strace", "-f", "-qq", "-o", "/dev/null"] + kill[1] + command
            subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=120)
        else:
            process = subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            try:
                process.wait(timeout=kill[1])
            except subprocess.TimeoutExpired:
                process.send_signal(signal.SIGKILL)
                process.wait()
        return read_state(data)
    finally:
        shutil.rmtree(data, ignore_errors=True)


def count_saves(game):
    """How many renames and syncs the unbroken flow makes."""
    data = tempfile.mkdtemp(prefix="quorbelin-kill-")
    trace = os.path.join(data, "trace.txt")
    try:
        subprocess.run(["strace", "-f", "-qq", "-o", trace, "-e",
                        "trace=%s,%s" % (RENAMES, SYNCS)] + game_command(game, data),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        with open(trace) as f:
            lines = f.read().splitlines()
        renames = sum(1 for line in lines if "rename" in line)
        syncs = sum(1 for line in lines if "sync(" in line)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    return renames, syncs


def unbroken_flow(game):
    """(seconds the flow takes, what it leaves)."""
    data = tempfile.mkdtemp(prefix="quorbelin-kill-")
    try:
        start = time.monotonic()
        subprocess.run(game_command(game, data), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        return time.monotonic() - start, read_state(data)
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "app", "quorbelin"))
    parser.add_argument("--random", type=int, default=2000)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    renames, syncs = count_saves(args.game)
    # The flow's length as the kills will see it: as many flows at once as there will be.
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        flows = list(pool.map(lambda _: unbroken_flow(args.game), range(args.jobs)))
    for _, state in flows:
        if state[0] != "whole":
            sys.exit("the unbroken flow itself ends %s: %s" % state)
    seconds = max(s for s, _ in flows)
    kills = []
    for n in range(1, renames + 1):
        kills.append(("save", ["-e", "trace=" + RENAMES, "-e",
                               "inject=%s:signal=SIGKILL:when=%d" % (RENAMES, n)]))
    for n in range(1, syncs + 1):
        kills.append(("save", ["-e", "trace=" + SYNCS, "-e",
                               "inject=%s:signal=SIGKILL:when=%d" % (SYNCS, n)]))
    draw = random.Random(args.seed)
    kills += [("random", draw.uniform(0, seconds)) for _ in range(args.random)]

    counts = {"at each save": {}, "at random": {}}
    examples = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for kill, (kind, details) in zip(kills, pool.map(lambda k: run_once(args.game, k),
                                                         kills)):
            group = counts["at each save" if kill[0] == "save" else "at random"]
            group[kind] = group.get(kind, 0) + 1
            if kind in ("whole", "unlocking"):
                progress = group.setdefault("reached", {})
                where = reached(details)
                progress[where] = progress.get(where, 0) + 1
            if kind in ("half-done", "torn"):
                examples.setdefault(kind, []).append("%s: %s" % (kill, details))
    result = {"flow seconds": round(seconds, 3), "renames": renames, "syncs": syncs,
              "counts": counts,
              "half-done": sum(g.get("half-done", 0) for g in counts.values()),
              "torn": sum(g.get("torn", 0) for g in counts.values()),
              "examples": {k: v[:5] for k, v in examples.items()}}
    print(json.dumps(result, indent=2))
    return 1 if result["half-done"] or result["torn"] else 0


if __name__ == "__main__":
    sys.exit(main())
