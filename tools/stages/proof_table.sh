#!/usr/bin/env bash
# The table that proves the stages clearable: for every stage (at its first stage order) its
# clear score, the score of its committed replay, the share of a tuck x open-up grid of
# +-HALF x 10 ms around the replay's timing that clears (stage_proof grid) and the widest
# clearing windows of the open-up and of the jump release. Needs a build and the replays.
#   tools/stages/proof_table.sh [HALF]        (default 10: a 21 x 21 grid, +-100 ms)
set -euo pipefail
cd "$(dirname "$0")/../.."
half=${1:-10}
[ -d /dev/shm ] && export TMPDIR=/dev/shm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tools/stages/stage_order.py > "$work/stages"
while read -r order stage sky clear; do echo "$order $stage"; done < "$work/stages" |
  xargs -P "${JOBS:-8}" -L 1 sh -c "build/app/stage_proof grid \$0 tests/app/replays/\$1.txt $half > $work/\$0.json"
echo "| order | stage | clear score | replay score | grid share | open-up window | jump window |"
echo "|---:|---|---:|---:|---:|---:|---:|"
while read -r order stage sky clear; do
  python3 - "$work/$order.json" "$clear" <<'PY'
import json, sys
g = json.load(open(sys.argv[1]))
print('| %d | %s | %s | %.0f (%s) | %.1f %% (%d/%d) | %d ms | %d ms |' % (
    g['order'], g['stage'], sys.argv[2], g['score'], g['state'], 100 * g['share'], g['cleared'],
    g['trials'], g['openWindow']['ms'], g['jumpWindow']['ms']))
PY
done < "$work/stages"
