#!/usr/bin/env python3
"""The layout check's table of pages: usage pages.py OUTDIR writes one script a journey.

Each journey starts a fresh game (its launch flags beside it) and walks from page to page; a page
is a row: its name and the steps that open it from the page before. After each row the script runs
{"check_layout": NAME}: the frames of a pop-in the row's last tap started, then the page at rest
(see docs/scripting.md). A new page is a new row; a row that opens a popping dialog ends with the
tap, so every frame of the pop is checked."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True
SHOTS_MODE = len(sys.argv) > 1 and sys.argv[1] == "--shots"
if SHOTS_MODE:
    del sys.argv[1]
OUT = sys.argv[1] if len(sys.argv) > 1 else "."
del sys.argv[1:]  # the story helpers read a content root from the command line
import story_scripts as story  # noqa: E402

# Ten characters: the longest name the name page takes.
LONG_NAME = "霧港燈籠坡雜貨店阿明"


def tap(name):
    return [{"tap_object": name}]


def line():
    """The next story line, typed out in full."""
    return tap("Skip_Button") + [{"wait": 2.5}]


def tutorial_tap(name):
    """A tutorial card's button, past the pause in which a new card ignores taps."""
    return [story.CARD_PAUSE] + tap(name) + [{"frames": 20}]


def tutorial_cards(prefix, count):
    return [(f"{prefix}_{i + 2}", tutorial_tap("Tutorial_Next_Button")) for i in range(count)]


def first_visit():
    """A new player: the name page, the first chapter, the first-run tutorial, the shop, the home page
    with its dialogs, the settings page and the gallery."""
    common = story.chapters("Common")
    first = common[0]
    rest_of_first = [{"key": "space", "frames": 3 * len(first) + 30}]
    rows = [
        ("name", [{"wait": 6.6}, {"expect": {"scene": "Name"}}]),
        ("name_typed", [{"text": LONG_NAME}, {"frames": 3}]),
        ("story_caption", tap("Confirm_Button") + [{"frames": 3}, {"expect": {"scene": "Story"}}, {"wait": 2.5}]),
        ("story_narration", line() + line() + line() + line()),
        ("story_player_line", line() + line() + line()),
        ("story_spoken_line", line() + line()),
        ("story_backlog", tap("StoryLog_Button") + [{"frames": 20}]),
        ("story_reader_buttons", [{"tap": [12, 12]}] + [{"frames": 5}]),
        ("story_choice", rest_of_first + [{"frames": 5}]),
    ]
    rows += [("home_tutorial_1", tap("Select_A") + rest_of_first + [{"wait": 1.0}, {"expect": {"scene": "Main"}},
                                                                     {"frames": 20}])]
    rows += tutorial_cards("home_tutorial", 2)
    rows += [("work_tutorial_1", tutorial_tap("Tutorial_ToWork_Button") + [{"frames": 10}])]
    rows += tutorial_cards("work_tutorial", 9)
    rows += [("home_tutorial_back", tutorial_tap("Tutorial_BackMain_Button") + [{"frames": 10}])]
    rows += tutorial_cards("home_tutorial_back", 2)
    rows += [
        ("home", [{"expect": {"scene": "Main"}}, {"wait": 1.0}]),
        ("price_dialog", tap("Story_Button")),
        ("settings", tap("SelectB") + [{"frames": 20}] + tap("Setting_Button")),
        ("gallery_heroines", tap("SettingClose_Button") + [{"frames": 20}] + tap("Illustrated_Button")),
        ("gallery_guests", tap("BookMark_Guest") + [{"frames": 5}]),
        ("home_again", tap("Illustrated_Close") + [{"frames": 20}]),
        ("shop", tap("Work_Button") + [{"wait": 1.5}, {"expect": {"scene": "Work"}}]),
        ("item_page", tap("Item_Button")),
        ("auto_work", tap("ItemClose_Button") + [{"frames": 20}] + tap("AutoButton")),
        ("shop_home_dialog", [{"wait": 1.0}] + tap("Home_Button")),
        ("shop_working", tap("SelectB") + [{"frames": 20}]),
    ]
    return rows


def past_first_chapter():
    """A new player up to the home page after the first chapter and the first-run tutorial."""
    first = story.chapters("Common")[0]
    return ([{"wait": 6.6}, {"text": "阿明"}, {"frames": 3}, {"tap_object": "Confirm_Button"}, {"frames": 3}] +
            story.play(first, ["A"]) + story.finish_tutorial() + [{"quit": True}])


def sql(statements):
    """A setup that runs SQL on the save."""
    return "sqlite3 \"$db\" <<'SQL'\n" + statements.strip() + "\nSQL\n"


# Every picture unlocked and the all-routes story played: the gallery full, with its story tab.
COLLECTOR_SQL = sql("""
UPDATE prefs SET value = replace(value, '"Status":0', '"Status":1')
  WHERE key IN ('Girl_Illustrated_Data', 'Guest_Illustrated_Data');
INSERT OR REPLACE INTO prefs (key, value) VALUES ('AllStoryOver', 2);
""")


def collector():
    return [
        ("collector_home", [{"wait": 6.6}, {"expect": {"scene": "Main"}}, {"wait": 1.0}]),
        ("gallery_heroines_all", tap("Illustrated_Button")),
        ("gallery_guests_all", tap("BookMark_Guest") + [{"frames": 5}]),
        ("gallery_detail", tap("Illustrated_Slot_8")),
        ("gallery_story_pictures", tap("Explanation_Close") + [{"frames": 10}] + tap("BookMark_CG") +
         [{"frames": 5}]),
        ("gallery_full_picture", tap("Illustrated_Slot_0") + [{"frames": 20}]),
        ("gallery_back", tap("Cg_Picture") + [{"frames": 10}]),
    ]


def after_ending():
    """Route A to its first ending: the end-of-play-through messages, the home page after an ending,
    the event page with its tutorial in view and edit mode with the jump's question, play again."""
    name = [{"wait": 6.6}, {"expect": {"scene": "Name"}}, {"text": LONG_NAME}, {"frames": 3},
            {"tap_object": "Confirm_Button"}, {"frames": 3}]
    rows = [("ending_message_1", name + story.playthrough(True, 1, 1, False) + [{"frames": 2}])]
    rows += [(f"ending_message_{i + 2}", tap("SelectA") + [{"frames": 2}]) for i in range(2)]
    rows += [
        ("home_after_ending", tap("SelectA") + [{"frames": 20}]),
        ("event_tutorial", tap("Event_Button") + [{"frames": 5}]),
    ]
    rows += [(f"event_tutorial_{i + 2}", tap("EventTutorial_Button") + [{"frames": 2}])
             for i in range(event_tutorial_steps() - 1)]
    rows += [
        ("event_view", tap("EventTutorial_Button") + [{"frames": 20}]),
        ("event_route_page", tap("EventBookMark_1") + [{"frames": 5}]),
        ("event_edit", tap("EventBookMark_0") + [{"frames": 5}] + tap("EventMode_Toggle") + [{"frames": 5}]),
        ("event_forecast", tap("EventPreview_Button") + [{"frames": 5}]),
        ("event_jump_dialog", tap("EventJump_Button")),
        ("home_again_after_ending", tap("SelectB") + [{"frames": 10}] + tap("EventClose_Button") + [{"frames": 10}]),
        ("play_again_dialog", tap("AgainBtn")),
    ]
    return rows


def event_tutorial_steps():
    with open(os.path.join(story.ROOT, "TextAsset", "Tutorial", "TutorialData_Event.json"), encoding="utf-8") as f:
        return len(json.load(f))


# No money left: the price dialog's confirm is disabled and says what is missing.
BROKE_SQL = sql("""
UPDATE prefs SET value = json_set(value, '$.Money', 0) WHERE key = 'PlayerData';
""")

# A table page written over with bytes that are no page: the damaged-save screen.
DAMAGE = "head -c 4096 /dev/zero | tr '\\0' 'x' | dd of=\"$db\" bs=4096 seek=1 conv=notrunc status=none\n"


def damaged():
    return [("save_damaged", [{"frames": 3}, {"expect": {"scene": "SaveDamaged"}}])]


def shop_day():
    """Short of money at home, then a long day in the shop: the special guest and its coupon, the
    full shop's publicity tag, and the welcome back after three hours away."""
    return [
        ("broke_home", [{"wait": 6.6}, {"expect": {"scene": "Main"}}, {"wait": 1.0}]),
        ("price_dialog_short", tap("Story_Button")),
        ("shop_start", tap("SelectB") + [{"frames": 20}] + tap("Work_Button") + [{"wait": 1.5}]),
        ("shop_special_guest", [{"wait": 185.0}, {"expect_log": "廣告狀態:True"}, {"wait": 3.0}]),
        ("coupon_message", tap("SpecialGuest") + [{"frames": 2}]),
        ("shop_crowded", tap("CouponClose_Button") + [{"wait": 600.0}]),
        ("welcome_back", tap("Home_Button") + [{"wait": 1.5}, {"expect": {"scene": "Main"}}, {"advance_clock": 10800}] +
         tap("Work_Button") + [{"wait": 1.2}]),
    ]


# A journey: its rows, its launch flags, and optionally a prelude (a script played first on the
# same save, with the same flags) and a setup (shell lines run between the two, the save's file
# in $db).
JOURNEYS = {
    "first_visit": (first_visit, "--test-funds", None, None),
    "collector": (collector, "--test-funds", past_first_chapter, COLLECTOR_SQL),
    "after_ending": (after_ending, "--test-funds", None, None),
    "shop_day": (shop_day, "--test-funds", past_first_chapter, BROKE_SQL),
    "damaged": (damaged, "--test-funds", past_first_chapter, DAMAGE),
}


# The screenshots kept in docs/screenshots/ (pages.py --shots OUTDIR writes scripts that take them
# in place of the checks): a page's name, and for a panel popping in the frames after the tap
# (7: about half-way up its first swing), else None for the page at rest.
SHOTS = {
    "name": None, "story_caption": None, "story_narration": None, "story_player_line": None,
    "story_spoken_line": None, "story_choice": None, "story_backlog": None, "home": None,
    "price_dialog": 7, "settings": 7, "gallery_heroines": None, "gallery_guests": None, "item_page": 7,
    "shop_home_dialog": 7, "collector_home": None, "gallery_heroines_all": None, "gallery_guests_all": None,
    "gallery_detail": 7, "gallery_story_pictures": None, "ending_message_1": None, "home_after_ending": None,
    "event_view": None, "event_jump_dialog": 7, "play_again_dialog": 7, "price_dialog_short": None,
    "coupon_message": 7, "welcome_back": None, "save_damaged": None,
}


def script(rows, shots=False):
    steps = []
    for name, opening in rows:
        steps += opening
        if not shots:
            steps.append({"check_layout": name})
            continue
        if name not in SHOTS:
            continue
        frames = SHOTS[name]
        steps += [{"frames": frames}] if frames else []
        steps += [{"screenshot": name + ("_popping" if frames else "") + ".png"}]
        if frames:
            steps += [{"wait": 1.0}, {"screenshot": name + ".png"}]
    return steps


def write_steps(path, steps):
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(s, ensure_ascii=False) for s in steps) + "\n]\n")


if __name__ == "__main__":
    out = OUT
    os.makedirs(out, exist_ok=True)
    for name, (rows, args, prelude, setup) in JOURNEYS.items():
        write_steps(os.path.join(out, name + ".json"), script(rows(), SHOTS_MODE))
        with open(os.path.join(out, name + ".args"), "w") as f:
            f.write(args + "\n")
        if prelude:
            write_steps(os.path.join(out, name + ".prelude"), prelude())
        if setup:
            with open(os.path.join(out, name + ".setup"), "w") as f:
                f.write(setup)
