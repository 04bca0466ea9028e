#!/usr/bin/env bash
# Finds a replay for every stage with the stage bot and writes it to tests/app/replays/: for
# each stage, at its first stage order, the bot's standing clear most forgiving of a slip
# (stage_proof find), with the header line the replay test checks ("# expect: Clear <score>").
# Run it again whenever a stage, the character or the rules change. Needs a build.
#   tools/stages/replays.sh [TRIALS] [STAGE_ORDER...]     (default 200 tries; orders 0..27)
set -euo pipefail
cd "$(dirname "$0")/../.."
trials=${1:-200}
shift || true
orders=("$@")
[ ${#orders[@]} -gt 0 ] || orders=($(seq 0 27))
out=tests/app/replays
mkdir -p "$out"
# Every run writes a scratch data folder: keep them in memory when we can.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' "${orders[@]}" | xargs -P "${JOBS:-8}" -I{} sh -c \
  "build/app/stage_proof find {} $trials > $work/{}.txt 2> $work/{}.err || true"
status=0
for order in "${orders[@]}"; do
  if [ -s "$work/$order.txt" ]; then
    stage=$(sed -n '1s/^# \([A-Za-z]*\) at .*/\1/p' "$work/$order.txt")
    cp "$work/$order.txt" "$out/$stage.txt"
    echo "$out/$stage.txt: $(sed -n '2p' "$work/$order.txt")"
  else
    echo "stage order $order: $(cat "$work/$order.err")" >&2
    status=1
  fi
done
exit $status
