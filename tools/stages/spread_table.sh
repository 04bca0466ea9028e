#!/usr/bin/env bash
# The table of how new players fare on every stage order: for each order, the share of the
# first-try spread of timings that clears (squat held 0.3-0.75 s, the tuck pressed 0.2-0.8 s
# after the jump, held 0.2-0.9 s), of the wide spread (0.2-1.0, 0.1-1.0, 0.1-1.2 s) and of
# jumps that never tuck, the share of all clears that had no flip and each spread's most common
# way of failing (stage_proof spread, fixed seed). Needs a build.
#   tools/stages/spread_table.sh [TRIALS] [JOBS] [ORDER...]   (default 250 tries, 6 jobs, 0..27)
set -euo pipefail
cd "$(dirname "$0")/../.."
trials=${1:-250}
jobs=${2:-6}
shift 2 || shift $# || true
orders=("$@")
[ ${#orders[@]} -gt 0 ] || orders=($(seq 0 27))
[ -d /dev/shm ] && export TMPDIR=/dev/shm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for order in "${orders[@]}"; do
  for kind in first wide notuck; do
    n=$trials
    [ "$kind" = notuck ] && n=$((trials / 2))
    echo "$order $kind $n"
  done
done | xargs -P "$jobs" -L 1 sh -c \
  "build/app/stage_proof spread \$0 \$1 \$2 > $work/\$0-\$1.json"
python3 - "$work" "${orders[@]}" <<'PY'
import json, sys
work, orders = sys.argv[1], sys.argv[2:]
print('| order | stage | first tries | failing most | wide | failing most | never tuck | clears without a flip |')
print('|---:|---|---:|---|---:|---|---:|---:|')
for o in orders:
    g = {k: json.load(open('%s/%s-%s.json' % (work, o, k))) for k in ('first', 'wide', 'notuck')}
    clears = sum(g[k]['cleared'] for k in g)
    flipless = sum(g[k]['flipless'] for k in g)
    pct = lambda k: '%.0f %%' % (100 * g[k]['share'])
    unended = sum(g[k]['unended'] for k in g)
    print('| %s | %s | %s | %s | %s | %s | %s | %s%s |' % (
        o, g['first']['stage'], pct('first'), g['first']['mostCommonFailure'], pct('wide'),
        g['wide']['mostCommonFailure'], pct('notuck'),
        ('%.0f %% (%d/%d)' % (100.0 * flipless / clears, flipless, clears)) if clears else '-',
        (' (%d never ended)' % unended) if unended else ''))
PY
