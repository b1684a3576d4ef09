#!/usr/bin/env bash
# Saves left by earlier builds, one set per change of the stored format (tests/fixtures/saves/COMMIT,
# made by make_fixture.py in a clone of that commit): each is started by this build, which must open
# it without setting anything aside, keep its money and progress, and stand its crowd in the shop
# again. usage: old_saves.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cat >"$work/play.json" <<'JSON'
[{"wait": 6.6}, {"expect": {"scene": "Main"}},
 {"frames": 20}, {"tap_object": "SelectA", "optional": true}, {"frames": 5},
 {"expect_no_log": "存檔內容無法讀取"}, {"expect_no_log": "存檔已損壞"}, {"expect_no_log": "超出範圍"},
 {"tap_object": "Work_Button"}, {"frames": 30}, {"expect": {"scene": "Work"}}, {"quit": true}]
JSON

count=0
for fixture in "$here"/../fixtures/saves/*/*/; do
  fixture=${fixture%/}
  name=$(basename "$(dirname "$fixture")")_$(basename "$fixture")
  data="$work/$name"
  mkdir -p "$data"
  cp "$fixture/prefs.sqlite3" "$data/"
  "$game" --headless --data-dir "$data" --clock-start 1767225600 --seed 20261223 --script "$work/play.json" \
    2>"$data.log" || { echo "$name: $(tail -3 "$data.log")"; exit 1; }
  "$game" --dump-prefs --data-dir "$data" >"$data.prefs.json"
  python3 - "$fixture/expect.json" "$data.prefs.json" "$name" <<'PY'
import json, sys
expect, prefs, name = json.load(open(sys.argv[1])), json.load(open(sys.argv[2])), sys.argv[3]
player = json.loads(prefs["PlayerData"])
wrong = {k: (v, player.get(k)) for k, v in expect["player"].items() if player.get(k) != v}
if wrong:
    sys.exit(f"{name}: kept not as saved (saved, now): {wrong}")
missing = [k for k in expect["keys"] if k not in prefs]
if missing:
    sys.exit(f"{name}: keys lost: {missing}")
crowd = len(json.loads(prefs.get("TempGuestList") or "[]"))
if crowd < expect["crowd"]:
    sys.exit(f"{name}: {expect['crowd']} guests were saved, {crowd} stand in the shop again")
print(f"{name}: money {player['Money']}, chapter {player['Chapter']}, route {player['CharacherIndex']}, "
      f"{crowd} guests")
PY
  count=$((count + 1))
done
[ $count -gt 0 ] || { echo "old saves: no fixtures"; exit 1; }
echo "old saves: $count saves of earlier builds kept their money and progress"
