#!/usr/bin/env bash
# The shop and the home page played from the outside: the buy dialog with what is missing, the
# full shop's publicity tag, the welcome back after three hours, the special guest over the crowd,
# the item page out of the way of its flood, the home girl run to the floor's corners, and a chapter bought, cut off in the middle (the run
# ends without quitting) and offered again for free on the next start.
# usage: shop_screens.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
source "$(dirname "$0")/support/e2e.sh"
mkdir -p "$work"
play "$here/shop/shop_return.json" "$work/shop_return"
echo --test-funds > "$work/funds.args"
cp "$here/shop/shop_paid.json" "$work/shop_paid.json"
cp "$work/funds.args" "$work/shop_paid.args"
play "$work/shop_paid.json" "$work/shop_paid"
prefs "$work/shop_paid/data" "$work/paid_prefs.json"
cp "$here/shop/home_girl.json" "$work/home_girl.json"
cp "$work/funds.args" "$work/home_girl.args"
play "$work/home_girl.json" "$work/home_girl"
# The next start, over the same save, a little later.
cp "$here/shop/shop_replay.json" "$work/shop_paid/replay.json"
"$game" --headless --data-dir "$work/shop_paid/data" --clock-start 1767230000 --seed 20261223 \
  --script "$work/shop_paid/replay.json" 2>"$work/replay.log" || { tail -3 "$work/replay.log"; exit 1; }
prefs "$work/shop_paid/data" "$work/replay_prefs.json"
python3 - "$work" <<'PY'
import json, sys
from dumps import find, loader, obj
work = sys.argv[1]
load = loader(work)
problems = []
def text(dump, name):
    node = obj(dump, name)
    return node.get("text", "") if node and node["active"] else None
short = load("shop_return/buy_short.json")
money = json.loads(short["prefs"]["PlayerData"])["Money"]
message = text(short, "Dialog_Txt") or ""
price = int(message.rsplit("消耗金錢", 1)[-1]) if "消耗金錢" in message else -1
if price <= money:
    problems.append(f"the first purchase was meant to be short of money: {money} money, message {message!r}")
elif text(short, "StoryNote_Txt") != f"還差 {price - money} 金錢":
    problems.append(f"buy dialog note {text(short, 'StoryNote_Txt')!r}, {price - money} missing")
if not text(short, "StoryTitle_Txt"):
    problems.append("buy dialog shows no chapter title")
tag = obj(load("shop_return/full_floor.json"), "PublicityFull")
if not tag["active"] or find(tag, "Text").get("text") != "客滿，暫停宣傳":
    problems.append("the full shop's publicity tag is not shown")
welcome = load("shop_return/welcome_back.json")
detail = text(welcome, "Detail_txt")
if not detail or not detail.startswith("離開了 3 小時 12 分鐘"):
    problems.append(f"welcome back says {detail!r}")
if obj(load("shop_return/welcome_gone.json"), "WelcomeBack_Panel")["active"]:
    problems.append("the welcome back is still there after five seconds")
if obj(load("shop_paid/item_used.json"), "ItemPage")["active"]:
    problems.append("the item page stayed open after using a coupon")
paid, replay = load("paid_prefs.json"), load("replay_prefs.json")
if not paid.get("PaidStory"):
    problems.append("a bought chapter left no PaidStory record")
free = load("shop_paid/free_replay.json")
if text(free, "Dialog_Txt") != "確定要進入劇情嗎？\n消耗金錢0":
    problems.append(f"after the cut-off the dialog says {text(free, 'Dialog_Txt')!r}")
if json.loads(replay["PlayerData"])["Money"] != json.loads(paid["PlayerData"])["Money"]:
    problems.append("the free replay took money")
girl = obj(load("home_girl/home_girl_right.json"), "MainGirl")
if not girl or abs(girl["position"][0]) > 1.66:
    problems.append(f"the home girl ran off her floor: {girl and girl['position']}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("shop: buy dialog, publicity tag, welcome back, item page and free replay as expected")
PY
