#!/usr/bin/env python3
"""Hill-climb of the character's make-up and shipped timings, scored by `flip_timing score`.

    tools/timing/tune_rig.py START.json OUT.json [--seconds S] [--workers N] [--seed K]
                             [--iterations I] [--gainer-weight W] [--quick] [--tool PATH]

START.json holds field values of RigTuning (content/character/RigTuning.h) and the timings
(bHold, bTuck, bOpen for the backflip, gHold, gTuck, gOpen for the gainer: the squat's hold,
the delay from the release to the tuck and from the tuck to the open-up, in seconds). Missing
fields start in the middle of their bounds. Every generation plays `--workers` mutants of the
best candidate in parallel and keeps the best of them if it beats it; OUT.json always holds the
best so far with its figures. `--quick` scores the shipped run alone (to find a landing at
all), otherwise the held tucks, the coarse grid and the windows count too.

The bounds keep the make-up realistic (a foot at most 0.5 m long, the knee bending to at most
-175 degrees, the limbs' speed bound well above the hips' so that it never holds a joint back).
"""
import argparse
import json
import math
import os
import random
import subprocess
import time
from concurrent.futures import ThreadPoolExecutor

# name: (low, high, on a log scale)
BOUNDS = {
    "hipsMass": (1.0, 6.0, True), "torsoMass": (1.0, 6.0, True), "headMass": (0.3, 2.0, True),
    "thighMass": (0.3, 4.0, True), "shinMass": (0.3, 4.0, True), "armMass": (0.2, 3.0, True),
    "hipsInertia": (0.02, 1.0, True),
    "waistSpring": (10, 800, True), "thighSpring": (20, 1500, True),
    "kneeSpring": (20, 2500, True), "ankleSpring": (10, 800, True),
    "shoulderSpring": (5, 400, True),
    "waistMin": (-70, -10, False), "waistMax": (5, 45, False), "thighMin": (-45, -5, False),
    "thighMax": (40, 130, False), "kneeMin": (-175, -100, False), "ankleMin": (-70, -30, False),
    "ankleMax": (20, 60, False), "shoulderMin": (-90, -30, False),
    "shoulderMax": (150, 200, False),
    "footLength": (0.25, 0.5, False), "footForwardOffset": (-0.05, 0.12, False),
    "angularDrag": (0.0, 5.0, False), "linearDrag": (0.0, 2.0, False),
    "friction": (0.3, 2.0, False),
    "maxAngularSpeed": (20, 60, True), "hipsMaxAngularSpeed": (6, 16, True),
    "hipsDrag": (0.0, 8.0, False), "hipsAngularDrag": (0.0, 5.0, False),
    "bHold": (0.25, 0.6, False), "bTuck": (0.08, 0.5, False), "bOpen": (0.08, 0.45, False),
    "gHold": (0.2, 0.6, False), "gTuck": (0.08, 0.6, False), "gOpen": (0.08, 0.45, False),
}
TIMINGS = {"bHold", "bTuck", "bOpen", "gHold", "gTuck", "gOpen"}
SQUAT = {"b": 0.547, "g": 0.5}  # s: when each style's squat starts


def clamp(name, value):
    low, high, _ = BOUNDS[name]
    return min(high, max(low, value))


def timing(x, style):
    release = SQUAT[style] + x[style + "Hold"]
    tuck = release + x[style + "Tuck"]
    return [SQUAT[style], release, tuck, tuck + x[style + "Open"]]


def play(args, x, style):
    tune = ",".join(f"{k}={v:.6g}" for k, v in x.items() if k not in TIMINGS)
    env = dict(os.environ, FLIP_TUNE=tune, FLIP_ITERATIONS=str(args.iterations))
    if args.quick:
        env["FLIP_QUICK"] = "1"
    if style == "g":
        env["FLIP_STYLE"] = "gainer"
    out = subprocess.run([args.tool, "score"] + [f"{t:.4f}" for t in timing(x, style)],
                         env=env, capture_output=True, text=True, timeout=300).stdout
    return json.loads(out.strip().splitlines()[-1])


def figure(r):
    """How good one style's figures are: robustness first, then the shape of the shipped run."""
    s = 12 * r["grid"] / 49 + 6 * r["close"] / 49 + 6 * r["open"] / 11 + 3 * r["jump"] / 11
    s += 6 if r["landed"] else 0
    s -= 8 * max(0, 0.58 - r["air"]) / 0.58  # the flight: at least 0.55 s
    clear = r["clearance"]  # at least 0.25 m; -1 when never inverted in flight
    s -= 8 * (max(0, 0.28 - clear) / 0.28 if clear > -0.5 else 1.5)
    s -= 1.5 * min(r["contacts"], 4)
    s -= 3 * max(0, min(abs(r["turn"] - 335), 180) - 35) / 90  # landing on the feet
    s -= 4 * max(0, 0.85 - r["hipsUp"]) / 0.85  # standing at the end
    s -= 3 * max(0, abs(r["pitch"]) - 15) / 20  # upright
    s -= 2 * max(0, r["knee"] - 20) / 20
    s -= 2 * max(0, abs(r["feet"] + 80) - 10) / 30
    s -= 2 * max(0, abs(r["head"] - 62.5) - 11) / 30
    s -= 1 if r["frames"] > 430 else 0  # rests well before the run's time bound
    s -= 4 * r["held"] / 5  # holding the tuck must lose
    s -= 20 * max(0, r["stretch"] - 0.06)  # joints that pull apart
    return s


def score(args, x):
    try:
        b = play(args, x, "b")
        g = play(args, x, "g") if args.gainer_weight > 0 else None
    except (subprocess.SubprocessError, ValueError, IndexError):
        return -1e9, None, None
    return figure(b) + (args.gainer_weight * figure(g) if g else 0), b, g


def mutate(x, sigma, rng):
    y = dict(x)
    for name in rng.sample(sorted(BOUNDS), rng.choice([1, 2, 3, 5, 8])):
        low, high, log_scale = BOUNDS[name]
        if log_scale:
            y[name] = clamp(name, y[name] * math.exp(rng.gauss(0, sigma * 0.7)))
        else:
            y[name] = clamp(name, y[name] + rng.gauss(0, sigma * (high - low) * 0.25))
    return y


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("start")
    parser.add_argument("out")
    parser.add_argument("--seconds", type=float, default=3600)
    parser.add_argument("--workers", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--iterations", type=int, default=6, help="solver iterations")
    parser.add_argument("--gainer-weight", type=float, default=0.5)
    parser.add_argument("--sigma", type=float, default=0.3)
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--tool", default=os.path.join(here, "../../build/tests/player/flip_timing"))
    args = parser.parse_args()

    start = json.load(open(args.start))
    start = start.get("x", start)
    x = {k: clamp(k, float(start.get(k, (BOUNDS[k][0] + BOUNDS[k][1]) / 2))) for k in BOUNDS}
    x.update({k: float(v) for k, v in start.items() if k not in BOUNDS})  # fixed fields
    rng = random.Random(args.seed)
    best, b, g = score(args, x)
    print("start", round(best, 3), b, g, flush=True)
    sigma, stale, generation, began = args.sigma, 0, 0, time.time()
    with ThreadPoolExecutor(args.workers) as pool:
        while time.time() - began < args.seconds:
            generation += 1
            mutants = [mutate(x, sigma, rng) for _ in range(args.workers)]
            results = list(pool.map(lambda m: score(args, m), mutants))
            i = max(range(len(mutants)), key=lambda j: results[j][0])
            if results[i][0] > best:
                best, b, g = results[i]
                x = mutants[i]
                sigma, stale = min(0.6, sigma * 1.1), 0
                json.dump({"score": best, "x": x, "b": b, "g": g}, open(args.out, "w"), indent=1)
                print(f"generation {generation} {time.time() - began:.0f} s: {best:.3f} "
                      f"backflip {b} gainer {g}", flush=True)
            else:
                sigma, stale = max(0.03, sigma * 0.97), stale + 1
                if stale > 80:  # a wider step to leave a narrow peak
                    sigma, stale = 0.4, 0


if __name__ == "__main__":
    main()
