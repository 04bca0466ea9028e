#!/usr/bin/env python3
"""Shares of a callgrind profile by library: instructions executed in each object file's own
code (exclusive cost), so the physics libraries' share stands against the game's own code
and the C and C++ runtimes it calls. Optionally the top functions too.

Usage: callgrind-share.py CALLGRIND.OUT [TOP_FUNCTIONS]
Make the profile with, for example:
  valgrind --tool=callgrind --callgrind-out-file=run.out build/app/quorbelin --headless \\
      --scene FlipSandbox --fps 50 --frames 20000 --input bench/process/FlipSandboxJumps.txt
"""
import collections
import os
import re
import signal
import sys

COMPRESSED = re.compile(r"\((\d+)\)(?: (.*))?")


def main() -> int:
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quiet when piped into head
    if len(sys.argv) < 2:
        print(next(l for l in __doc__.splitlines() if l.startswith("Usage")), file=sys.stderr)
        return 2
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    names = {}

    def name(kind: str, text: str) -> str:
        # Callgrind writes a name once as "(id) name" and later as "(id)".
        m = COMPRESSED.match(text)
        if not m:
            return text
        key = (kind, m.group(1))
        if m.group(2) is not None:
            names[key] = m.group(2)
        return names.get(key, "?")

    by_object = collections.Counter()
    by_function = collections.Counter()
    obj = fn = "?"
    call_cost_next = False
    with open(sys.argv[1]) as profile:
        for line in profile:
            line = line.rstrip("\n")
            key, _, value = line.partition("=")
            if key == "ob":
                obj = name("ob", value)
            elif key == "fn":
                fn = name("fn", value)
            elif key == "cob":
                name("ob", value)
            elif key in ("fl", "fi", "fe", "cfi", "cfl"):
                name("fl", value)
            elif key == "cfn":
                name("fn", value)
            elif key == "calls":
                call_cost_next = True  # the next cost line is the callee's, not this code's
            elif line[:1].isdigit() or line[:1] in "+-*":
                if call_cost_next:
                    call_cost_next = False
                    continue
                parts = line.split()
                if len(parts) >= 2:
                    by_object[obj] += int(parts[1])
                    by_function[(obj, fn)] += int(parts[1])
    total = sum(by_object.values())
    if total == 0:
        print("no cost lines in the profile", file=sys.stderr)
        return 1
    print(f"{total:,} instructions")
    for obj, cost in by_object.most_common(12):
        print(f"{100 * cost / total:6.2f}%  {cost:>15,}  {os.path.basename(obj)}")
    for (obj, fn), cost in by_function.most_common(top):
        print(f"{100 * cost / total:6.2f}%  {fn[:100]}  [{os.path.basename(obj)}]")
    return 0


if __name__ == "__main__":
    sys.exit(main())
