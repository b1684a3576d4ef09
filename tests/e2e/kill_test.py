#!/usr/bin/env python3
"""Kills the game at moments that matter and starts it again on what it left.

Each case plays a headless script with --report-commits (every commit of the store, as it begins
and once it is on disk), kills the game with SIGKILL at a chosen moment, and then checks:
- every key of the stored state: it is the state before the run with a whole prefix of the
  reported commits applied, every commit reported done included (tests/stress/stored_state.py);
- the game started again on that folder plays on as the case says (play again offered after an
  ending, the first chapter from its start after an interrupted first chapter).

usage: kill_test.py STARSHOP WORKDIR
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "stress"))
from stored_state import commits, matching_prefix  # noqa: E402
GAME, WORK = sys.argv[1], sys.argv[2]
FLAGS = ["--seed", "20261223", "--clock-start", "1767225600", "--test-funds"]
ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
ALIVE = [{"frames": 2000000}]  # keeps the game running until it is killed


def fail(why):
    print("kill test: " + why)
    sys.exit(1)


def write_script(name, steps):
    path = os.path.join(WORK, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(steps, f, ensure_ascii=False)
    return path


def run(data, script, log, extra=()):
    with open(log, "w") as err:
        rc = subprocess.call([GAME, "--headless", "--data-dir", data, *FLAGS, *extra, "--script", script],
                             stderr=err, env=ENV)
    if rc != 0:
        fail(f"{script} on {data} ended with {rc}: {open(log).read()[-600:]}")


def prefs(data):
    out = subprocess.run([GAME, "--dump-prefs", "--data-dir", data], capture_output=True, env=ENV)
    if out.returncode != 0:
        fail(f"--dump-prefs {data}: {out.stderr.decode()}")
    return json.loads(out.stdout)


def check_prefix(before, after, report, label):
    """Every key of the stored state against the commits the game reported (stored_state.py)."""
    entries = commits(report)
    j, keys = matching_prefix(before, after, entries)
    if j is None:
        fail(f"{label}: the stored state is no whole prefix of the {len(entries)} commits; keys that differ: {keys}")
    return entries


def kill_when(data, script, report, log, trigger, delay):
    """Starts the game, waits for the first begun commit that trigger accepts, sleeps delay and kills."""
    with open(log, "w") as err:
        game = subprocess.Popen([GAME, "--headless", "--data-dir", data, *FLAGS, "--report-commits", report,
                                 "--script", script], stderr=err, env=ENV)
    deadline = time.time() + 120
    while time.time() < deadline and game.poll() is None:
        if any(trigger(values) for _, values in commits(report)):
            break
        time.sleep(0.001)
    else:
        game.kill()
        fail(f"{script}: the awaited commit never came (exit {game.poll()}): {open(log).read()[-600:]}")
    time.sleep(delay)
    game.send_signal(signal.SIGKILL)
    if game.wait() != -signal.SIGKILL:
        fail(f"{script}: the game ended by itself before the kill")


def player(state):
    text = state.get("PlayerData", "")
    return json.loads(text) if text else {}


def steps_until_first_ending():
    """The all-endings script cut where route A's ending chapter is bought: (set-up, the ending)."""
    steps = json.load(open(os.path.join(HERE, "story_all_endings.json"), encoding="utf-8"))
    end = steps.index({"expect_log": "劇情結束：路線 1"})
    buy = max(i for i in range(end) if steps[i] == {"tap_object": "Story_Button"})
    home = [{"wait": 6.6}, {"expect": {"scene": "Main"}}]
    return steps[:buy] + [{"quit": True}], home + steps[buy:end]


DELAYS = [0, 0.002, 0.01, 0.05, 0.3, 1.0]


def ending_case():
    setup, ending = steps_until_first_ending()
    base = os.path.join(WORK, "ending_base")
    run(base, write_script("ending_setup", setup), base + ".log")
    ending_script = write_script("ending", ending + ALIVE)
    again = write_script("again", [{"wait": 6.6}, {"expect": {"scene": "Main"}}] +
                         [{"frames": 20}, {"tap_object": "SelectA", "optional": True}] * 3 +
                         [{"frames": 5}, {"tap_object": "AgainBtn"}, {"frames": 15}, {"tap_object": "SelectA"},
                          {"wait": 7.0}, {"expect": {"scene": "Story"}}])
    stored_endings = 0
    for n, delay in enumerate(DELAYS):
        data = os.path.join(WORK, f"ending_{n}")
        shutil.copytree(base, data)
        before = prefs(data)
        report = data + ".commits"
        kill_when(data, ending_script, report, data + ".log",
                  lambda v: "OneStoryOver" in v, delay)
        after = prefs(data)
        check_prefix(before, after, report, f"ending kill {delay}s")
        p = player(after)
        if p.get("CharacherOver", 0) >= 2:
            stored_endings += 1
            if after.get("PaidStory", "") != "" or after.get("OneStoryOver", 0) < 1:
                fail(f"ending kill {delay}s: the ending's counter is stored without the rest of the ending")
            run(data, again, data + ".again.log")
        elif after.get("PaidStory", "") == "":
            fail(f"ending kill {delay}s: neither the ending nor the paid ending chapter is stored")
    if stored_endings == 0:
        fail("no kill came after the ending was stored")
    print(f"kill test: {len(DELAYS)} kills after an ending, {stored_endings} with it stored, play again offered")


def first_chapter_case():
    start = [{"wait": 6.6}, {"expect": {"scene": "Name"}}, {"text": "阿明"}, {"frames": 3},
             {"tap_object": "Confirm_Button"}, {"frames": 3}, {"expect": {"scene": "Story"}},
             {"key": "space", "frames": 40}]
    script = write_script("first", start + ALIVE)
    resume = write_script("resume", [{"wait": 6.6}, {"expect": {"scene": "Story"}}, {"key": "space", "frames": 231},
                                     {"tap_object": "Select_A"}, {"key": "space", "frames": 231}, {"wait": 1.0},
                                     {"expect": {"scene": "Main"}}, {"expect_log": "劇情結束：路線 0 第 0 章"}])
    for n, delay in enumerate(DELAYS):
        data = os.path.join(WORK, f"first_{n}")
        report = data + ".commits"
        kill_when(data, script, report, data + ".log", lambda v: '"Name":"阿明"' in (v.get("PlayerData") or ""), delay)
        after = prefs(data)
        check_prefix({}, after, report, f"first chapter kill {delay}s")
        if player(after).get("Name") == "阿明":
            run(data, resume, data + ".resume.log")
    print(f"kill test: {len(DELAYS)} kills in the first chapter, each played again from its start")


if __name__ == "__main__":
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    ending_case()
    first_chapter_case()
