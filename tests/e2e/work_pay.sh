#!/usr/bin/env bash
# The new player's first shift, checked from the outside: runs work_new_player.json, then reads the
# money and achievement from the dumps and from --dump-prefs. Two taps on one guest must add exactly
# one guest type's pay (multiplier 1 before any ending), twenty guests stand on arrival, and after
# 95 seconds away there are more guests again but never more than twenty.
# usage: work_pay.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
source "$(dirname "$0")/support/e2e.sh"
play "$here/work_new_player.json" "$work"
prefs "$work/data" "$work/prefs.json"
python3 - "$work" "$here/../../content/TextAsset/Guest/Guest_WorkData.json" <<'PY'
import json, sys
from dumps import loader
work, catalogue = sys.argv[1], sys.argv[2]
load = loader(work)
def player(prefs):
    return json.loads(prefs["PlayerData"])
def guests(dump):
    n = 0
    def walk(node):
        nonlocal n
        if node["name"] == "Guest" and node["active"]:
            n += 1
        for c in node["children"]:
            walk(c)
    for o in dump["objects"]:
        walk(o)
    return n
arrival, paid, back = load("work_arrival.json"), load("work_paid.json"), load("work_return.json")
final = player(load("prefs.json"))
pays = {(g["Money"], g["Achievement"]) for g in json.load(open(catalogue, encoding="utf-8"))}
before, after = player(arrival["prefs"]), player(paid["prefs"])
gain = (after["Money"] - before["Money"], after["Achievement"] - before["Achievement"])
problems = []
if gain not in pays:
    problems.append(f"two taps paid {gain}, which is no guest's pay {sorted(pays)}")
if guests(arrival) != 20:
    problems.append(f"{guests(arrival)} guests on the first visit, not 20")
if not (guests(paid) < guests(back) <= 20):
    problems.append(f"after 95 s away: {guests(paid)} before, {guests(back)} after (want more, at most 20)")
if final["Money"] < after["Money"]:
    problems.append(f"--dump-prefs money {final['Money']} below the paid {after['Money']}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"work pay: one guest paid {gain}; guests {guests(arrival)} -> {guests(paid)} -> {guests(back)}; stored money {final['Money']}")
PY
