#!/usr/bin/env python3
"""Writes the event page's play-through script (tests/e2e/event/event_jump.json, run and checked by
event_page.sh) from the packaged
chapters: route A to its first ending, the event page in view mode, edit mode with picks on common
chapters 0 to 4 and the route forecast, a route page, the jump back with its two confirmations, and
common chapter 5 played from there. Run again after the chapters change:
python3 tests/e2e/event_scripts.py [content root]
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import story_scripts as S  # noqa: E402

# Picks replayed on the event page, common chapters 0 to 4.
EDIT_PICKS = "BABBA"


def event_tutorial_steps():
    with open(os.path.join(S.ROOT, "TextAsset", "Tutorial", "TutorialData_Event.json"), encoding="utf-8") as f:
        return len(json.load(f))


def event_jump():
    steps = [{"wait": 6.6}, {"expect": {"scene": "Name"}}, {"text": "阿明"}, {"frames": 3},
             {"tap_object": "Confirm_Button"}, {"frames": 3}]
    steps += S.playthrough(True, 1, 1, False)
    steps += S.messages(3, "A1")
    steps += [{"frames": 10}, {"tap_object": "Event_Button"}, {"frames": 5}]
    # The first-run tutorial is behind this player, so the event tutorial opens with the page: every
    # one of its steps is gone through, and the last one closes it.
    steps += [{"screenshot": "event_tutorial.png"}]
    steps += [{"tap_object": "EventTutorial_Button"}, {"frames": 2}] * event_tutorial_steps()
    steps += [{"frames": 20}, {"screenshot": "event_view.png"}, {"dump": "event_view.json"},
              # A drag up the page: the tree follows, glides on and stops within its ends.
              {"drag": [[360, 1150], [360, 550]], "frames": 12}, {"wait": 2.0},
              {"screenshot": "event_scrolled.png"}, {"dump": "event_scrolled.json"},
              {"tap_object": "EventBookMark_1"}, {"frames": 5},
              {"drag": [[360, 1200], [360, 400]], "frames": 10}, {"wait": 3.0},
              {"screenshot": "event_route_page.png"},
              {"tap_object": "EventBookMark_0"}, {"frames": 5},
              {"tap_object": "EventMode_Toggle"}, {"frames": 5}]
    for k, answer in enumerate(EDIT_PICKS):
        steps += [{"tap_object": f"EventAnswer_{k}_{answer}"}, {"frames": 3}]
    steps += [{"tap_object": "EventPreview_Button"}, {"frames": 5}, {"screenshot": "event_edit_forecast.png"},
              {"expect_log": "要開啟腳色："}, {"dump": "event_edit.json"},
              {"tap_object": "EventJump_Button"}, {"frames": 15}, {"screenshot": "event_confirm_1.png"},
              {"tap_object": "SelectA"}, {"frames": 15}, {"screenshot": "event_confirm_2.png"},
              {"tap_object": "SelectA"}, {"frames": 3}, {"expect": {"scene": "Story"}},
              {"dump": "event_landed.json"}]
    common = S.chapters("Common")
    steps += S.play(common[5], ["A"])[1:]
    steps += [{"expect_log": "劇情結束：路線 0 第 5 章"}] + [{"expect_no_log": t} for t in S.CLEAN_LOG]
    return steps


if __name__ == "__main__":
    os.makedirs(os.path.join(HERE, "event"), exist_ok=True)
    S.write(os.path.join("event", "event_jump"), event_jump())
