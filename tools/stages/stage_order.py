#!/usr/bin/env python3
# The stages of the table in play order, each once at its first stage order, one per line:
#   ORDER NAME SKY CLEAR_SCORE          (SKY: day or night)
# Read by the stage scripts beside it; run from the repository's root.
import json

stages = {s['StageId']: s for s in json.load(open('assets/masterdata/StageNormal.json'))['Values']}
orders = json.load(open('assets/masterdata/StageNormalOrder.json'))['Values']
seen = set()
for o in sorted(orders, key=lambda o: o['OrderId']):
    if o['StageId'] in seen:
        continue
    seen.add(o['StageId'])
    s = stages[o['StageId']]
    print(o['OrderId'], s['StageName'], 'night' if s['SkyBoxType'] == 1 else 'day', s['ClearScore'])
