#!/usr/bin/env python3
"""Writes the story play-through scripts (tests/e2e/story_*.json) from the packaged chapters.

The picks are worked out from the chapter files: the common-route picks that make each route win
(or tie, for route D), then the route picks that lead to each ending. Run again after the chapters
change: python3 tests/e2e/story_scripts.py [content root]
"""
import glob
import itertools
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The route rule (the highest of the three scores wins, a tie is route D) is the validator's.
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from validate_content import route_for  # noqa: E402
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content")
STORY = os.path.join(ROOT, "TextAsset", "Story")


# What a clean run never logs: nothing missing at all ("找不到" covers pictures, expressions, talk,
# chapters and templates), no chapter without lines, no empty chapter.
CLEAN_LOG = ["找不到", "沒拿到劇情", "<<防呆>>"]


def chapters(folder):
    return [json.load(open(f, encoding="utf-8")) for f in sorted(glob.glob(os.path.join(STORY, folder, "*.json")))]


def choices(chapter):
    return [line for line in chapter if line["selectA"] != "n"]


def common_picks(common, route):
    """The first A/B picks over the common chapters that lead to the route."""
    lines = [choices(c)[0] for c in common]
    for picks in itertools.product("AB", repeat=len(lines)):
        scores = [0] * 5
        for line, p in zip(lines, picks):
            beau, point = line["beau" + p], line["Point" + p]
            if beau >= 0:
                scores[beau + 1] += point
        if route_for(scores[1:4]) == route:
            return list(picks)
    raise SystemExit(f"no common picks lead to route {route}")


def route_picks(route_chapters, ending):
    """Kind answers (score up) for ending 1, the others for ending 2."""
    picks = []
    for chapter in route_chapters:
        for line in choices(chapter):
            up = "A" if line["PointA"] > line["PointB"] else "B"
            picks.append(up if ending == 1 else ("B" if up == "A" else "A"))
    return picks


def play(chapter, picks, scene="Story"):
    """Holding space runs to the choice page (it never skips a choice) or to the end line."""
    frames = 3 * len(chapter) + 30
    steps = [{"expect": {"scene": scene}}, {"key": "space", "frames": frames}]
    for _ in choices(chapter):
        steps += [{"tap_object": "Select_" + picks.pop(0)}, {"key": "space", "frames": frames}]
    return steps + [{"wait": 1.0}, {"expect": {"scene": "Main"}}]


# A tutorial card's buttons ignore taps for 0.6 s after it appears.
CARD_PAUSE = {"wait": 0.7}


def next_steps(count):
    return [CARD_PAUSE, {"tap_object": "Tutorial_Next_Button", "optional": True}] * count


def finish_tutorial():
    """A new player's first home page: the tutorial walks to the shop and back. With the test funds the
    money wait is over at once; every step is optional, so a changed tutorial only leaves a step out."""
    return (next_steps(2) + [CARD_PAUSE, {"tap_object": "Tutorial_ToWork_Button", "optional": True}, {"frames": 24}] +
            next_steps(9) + [CARD_PAUSE, {"tap_object": "Tutorial_BackMain_Button", "optional": True},
                             {"frames": 24}] + next_steps(2) + [{"frames": 2}, {"expect": {"scene": "Main"}}])


def buy():
    return [{"tap_object": "Story_Button"}, {"frames": 15}, {"tap_object": "SelectA"}, {"frames": 3}]


def playthrough(first, route, ending, shots):
    common = chapters("Common")
    folder = "Character" + "ABCD"[route - 1]
    routes = chapters(folder)
    end = chapters(folder + "_End")[0 if route == 4 else ending - 1]
    picks = common_picks(common, route) + route_picks(routes, ending)
    steps = []
    for i, chapter in enumerate(common + routes + [end]):
        if i > 0:
            steps += buy()
        if i == 0 and shots:
            steps += [{"key": "space", "frames": 3 * len(chapter) + 30}, {"screenshot": "choice_page.png"}]
        steps += play(chapter, picks)
        if i == 0 and first:
            steps += finish_tutorial()
        if i == 0 and shots:
            steps += [{"tap_object": "Story_Button"}, {"frames": 15}, {"screenshot": "home_price_dialog.png"},
                      {"tap_object": "SelectB"}, {"frames": 3}]
    steps.append({"expect_log": "劇情結束：路線 %d" % route})
    return steps


def messages(count, tag):
    steps = []
    for i in range(count):
        steps += [{"frames": 20}, {"screenshot": "message_%s_%d.png" % (tag, i + 1)}, {"tap_object": "SelectA"}]
    return steps + [{"frames": 5}]


def play_again():
    return [{"tap_object": "AgainBtn"}, {"frames": 15}, {"screenshot": "play_again_dialog.png"},
            {"tap_object": "SelectA"}, {"wait": 7.0}, {"expect": {"scene": "Story"}}]


def all_endings():
    steps = [{"wait": 6.6}, {"expect": {"scene": "Name"}}, {"text": "阿明"}, {"frames": 3},
             {"tap_object": "Confirm_Button"}, {"frames": 3}]
    order = [(1, 1), (1, 2), (2, 1), (2, 2), (3, 1), (3, 2), (4, 1)]
    for n, (route, ending) in enumerate(order):
        if n > 0:
            steps += play_again()
        steps += playthrough(n == 0, route, ending, n == 0)
        if (route, ending) == (4, 1):
            break
        # The first ending also tells what it opened; later ones only congratulate.
        steps += messages(3 if n == 0 else 1, "%s%d" % ("ABCD"[route - 1], ending))
        steps += [{"expect_log": "系統訊息：恭喜你完成本輪遊戲"}]
    # Every ending seen: the all-routes message leads into the all-routes story.
    steps += [{"frames": 20}, {"screenshot": "message_all_over.png"}, {"expect_log": "系統訊息：恭喜你完成所有劇情"},
              {"tap_object": "SelectA"}, {"frames": 3}]
    steps += play(chapters("All_End")[0], [], scene="AllStory")
    steps += [{"expect_log": "AllStoryOver = 2"}, {"frames": 20}, {"screenshot": "home_after_all.png"},
              {"dump": "after_all.json"}] + [{"expect_no_log": t} for t in CLEAN_LOG]
    return steps


def write(name, steps, args="--test-funds"):
    path = os.path.join(HERE, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(s, ensure_ascii=False) for s in steps) + "\n]\n")
    with open(os.path.join(HERE, name + ".args"), "w") as f:
        f.write(args + "\n")


if __name__ == "__main__":
    write("story_all_endings", all_endings())
