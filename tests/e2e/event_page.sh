#!/usr/bin/env bash
# The event page played from the outside: route A to its first ending, the event page's common tree
# checked against the choices made, picks on common chapters 0 to 4 in edit mode, the jump back,
# and the save it leaves (from the dumps and --dump-prefs).
# usage: event_page.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
source "$(dirname "$0")/support/e2e.sh"
play "$here/event/event_jump.json" "$work"
prefs "$work/data" "$work/prefs.json"
python3 - "$work" "$here/../../content/TextAsset/Event/Event/Event_0_Common.json" <<'PY'
import json, sys
from dumps import find, loader, obj
work, event_file = sys.argv[1], sys.argv[2]
chapters = json.load(open(event_file, encoding="utf-8"))
load = loader(work)
def text(node):
    return find(node, "Text")["text"]
def record(prefs, i):
    return json.loads(prefs[f"LocalGameCharacterData_{i}"])
problems = []
view, edit, landed, final = load("event_view.json"), load("event_edit.json"), load("event_landed.json"), load("prefs.json")
before = record(view["prefs"], 0)
# View mode: every common chapter reached, the answer picked shown, the other one hidden.
for k, ch in enumerate(chapters):
    saved = before["LocalEventData_List"][k]
    node = obj(view, f"Chapter_{k}")
    if not node or not node["active"]:
        problems.append(f"common chapter {k} not shown in view mode")
        continue
    picked = "A" if saved["SelectStatus"] == 1 else "B"
    other = "B" if picked == "A" else "A"
    shown = obj(view, f"EventAnswer_{k}_{picked}")
    hidden = obj(view, f"EventAnswer_{k}_{other}")
    if not shown["active"] or text(shown) != ch["select" + picked]:
        problems.append(f"chapter {k}: picked answer {picked} not shown with its text")
    if hidden["active"] and saved["OpenStatus"] == 1:
        problems.append(f"chapter {k}: answer {other} shown though never picked")
    if text(obj(view, f"EventChapter_{k}")) != ch["Chapter"]:
        problems.append(f"chapter {k}: title is not {ch['Chapter']}")
# The event tutorial went through all its steps: gone from the page, and remembered.
if obj(view, "EventTutorial"):
    problems.append("the event tutorial is still on the page after its last step")
if json.loads(view["prefs"]["PlayerData"])["Tutorial_Index"] != 2:
    problems.append("the event tutorial did not raise Tutorial_Index to 2")
# The drag moved the tree up, and no further than its bottom allows.
def world_y(dump, name):
    return obj(dump, name)["position"][1]
scrolled = load("event_scrolled.json")
moved = world_y(view, "Chapter_0") - world_y(scrolled, "Chapter_0")
if not 600 <= moved <= 8 * 400:
    problems.append(f"a 600-pixel drag moved the tree {moved} pixels")
# Edit mode: chapters 0..4 picked, 5 offered, 6 and 7 hidden.
for k in range(8):
    node = obj(edit, f"Chapter_{k}")
    if node["active"] != (k <= 5):
        problems.append(f"edit mode: chapter {k} {'shown' if node['active'] else 'hidden'}")
picks = "BABBA"
# The jump: common records 0..4 carry the picks, 5..7 lost theirs, routes A..C cleared, money kept.
after = landed["prefs"]
p_before, p_after = json.loads(view["prefs"]["PlayerData"]), json.loads(after["PlayerData"])
common = record(after, 0)["LocalEventData_List"]
for k in range(8):
    want = (1 if picks[k] == "A" else 2) if k < 5 else 0
    if common[k]["SelectStatus"] != want:
        problems.append(f"after the jump common record {k} holds {common[k]['SelectStatus']}, not {want}")
for r in (1, 2, 3):
    if any(e["SelectStatus"] for e in record(after, r)["LocalEventData_List"]):
        problems.append(f"after the jump route {r} still holds picks")
scores = [0] * 5
for k in range(5):
    ch = chapters[k]
    if ch["beau" + picks[k]] >= 0:
        scores[ch["beau" + picks[k]] + 1] += ch["Point" + picks[k]]
for r in (1, 2, 3, 4):
    if record(after, r)["Socre"] != scores[r]:
        problems.append(f"route {r} score {record(after, r)['Socre']}, not {scores[r]}")
want = {"Chapter": 5, "CharacherIndex": 0, "StoryIndex": 4, "IsEnd": 0, "CharacherOver": 0,
        "Money": p_before["Money"], "Achievement": p_before["Achievement"]}
for key, value in want.items():
    if p_after[key] != value:
        problems.append(f"after the jump PlayerData.{key} = {p_after[key]}, not {value}")
final_player = json.loads(final["PlayerData"])
if final_player["Chapter"] != 5 or final_player["Money"] != p_before["Money"]:
    problems.append(f"after common chapter 5: {final_player}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("event page: view, edit, jump and the saved records as expected")
PY
