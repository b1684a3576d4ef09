#!/usr/bin/env bash
# Input the game does not control: malformed headless scripts end with status 2 and a message, a
# save holding damaged text still dumps (exit 0, the bytes kept) and starts, and the save folder and
# log are the player's alone. usage: bad_input.sh STARSHOP WORKDIR
set -uo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
export SDL_VIDEODRIVER=dummy
fail() { echo "$*"; exit 1; }

# Each script: the step text and a piece of the message expected on stderr.
python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
deep = '[' + '{"frames":' * 100000 + '1' + '}' * 100000 + ']'
cases = {
    "tap_one": ('[{"tap":[1]}]', "tap needs [X, Y]"),
    "tap_none": ('[{"tap":[]}]', "tap needs [X, Y]"),
    "tap_text": ('[{"tap":"here"}]', "tap needs [X, Y]"),
    "frames_text": ('[{"frames":"many"}]', "malformed"),
    "frames_huge": ('[{"frames":1e10}]', "frames needs a whole number"),
    "frames_half": ('[{"key":"space","frames":2.5}]', "frames needs a whole number"),
    "wait_negative": ('[{"wait":-1}]', "wait needs a number of seconds"),
    "clock_beyond": ('[{"advance_clock":1e300}]', "advance_clock needs a number of seconds"),
    "drag_short": ('[{"drag":[[1,2]],"frames":3}]', "drag needs"),
    "shot_unwritable": ('[{"screenshot":"/proc/starshop/x.png"}]', "cannot create /proc/starshop"),
    "dump_unwritable": ('[{"dump":"/proc/starshop.json"}]', "cannot write /proc/starshop.json"),
    "unknown": ('[{"fly":true}]', "unknown step"),
    "two_actions": ('[{"wait":0.1,"tap_object":"NoSuchObject"}]', "this one has 2: wait, tap_object"),
    "no_action": ('[{"optional":true}]', "a step needs an action"),
    "deep": (deep, "nested deeper than"),
}
with open(f"{work}/cases.txt", "w") as out:
    for name, (text, expect) in cases.items():
        open(f"{work}/{name}.json", "w").write(text)
        out.write(f"{name}\t{expect}\n")
PY
while IFS=$'\t' read -r name expect; do
  "$game" --headless --data-dir "$work/data" --script "$work/$name.json" 2>"$work/$name.err" >/dev/null
  rc=$?
  [ $rc -eq 2 ] || fail "$name: exit $rc, expected 2: $(tail -2 "$work/$name.err")"
  grep -qF -- "$expect" "$work/$name.err" || fail "$name: no '$expect' in: $(tail -2 "$work/$name.err")"
done <"$work/cases.txt"

# Made by the game: folder 0700, save and log 0600.
[ "$(stat -c %a "$work/data")" = 700 ] || fail "data folder mode $(stat -c %a "$work/data")"
[ "$(stat -c %a "$work/data/prefs.sqlite3")" = 600 ] || fail "save mode $(stat -c %a "$work/data/prefs.sqlite3")"
[ "$(stat -c %a "$work/data/starshop.log")" = 600 ] || fail "log mode $(stat -c %a "$work/data/starshop.log")"

# A save whose text is not UTF-8 and whose player record holds 1e400.
db="$work/data/prefs.sqlite3"
sqlite3 "$db" "INSERT OR REPLACE INTO prefs VALUES ('PlayerData', '{\"Name\":\"阿明\",\"Money\":1e400}');
               INSERT OR REPLACE INTO prefs VALUES ('Girl_Illustrated_Data', CAST(X'5B7B22FF0022' AS TEXT));"
"$game" --dump-prefs --data-dir "$work/data" >"$work/dump.json" 2>"$work/dump.err" || fail "--dump-prefs failed: $(cat "$work/dump.err")"
python3 - "$work/dump.json" <<'PY' || exit 1
import base64, json, sys
d = json.load(open(sys.argv[1]))
v = d["Girl_Illustrated_Data"]
assert base64.b64decode(v["not_utf8_base64"]) == b'[{"\xff\x00"', v
PY
cat > "$work/start.json" <<'JSON'
[{"wait": 6.0}, {"expect": {"scene": "Name"}}, {"expect_log": "PlayerData.corrupt.1"}]
JSON
"$game" --headless --data-dir "$work/data" --script "$work/start.json" 2>"$work/start.err" ||
  fail "a damaged save did not start on the name scene: $(tail -3 "$work/start.err")"
"$game" --dump-prefs --data-dir "$work/data" >"$work/dump2.json" || fail "--dump-prefs failed after start"
python3 - "$work/dump2.json" <<'PY' || exit 1
import base64, json, sys
d = json.load(open(sys.argv[1]))
assert d["PlayerData.corrupt.1"] == '{"Name":"阿明","Money":1e400}', d.get("PlayerData.corrupt.1")
copy = d["Girl_Illustrated_Data.corrupt.1"]
assert base64.b64decode(copy["not_utf8_base64"]) == b'[{"\xff\x00"', copy
PY
echo "bad input: every malformed script exit 2; damaged save dumps and starts"
