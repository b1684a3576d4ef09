#!/usr/bin/env python3
"""The game headless, playing the shop and the story, killed with SIGKILL at seeded instants.

After each kill: the save passes `PRAGMA integrity_check`, `--dump-prefs` exits 0, every stored key
is that of the state before the run with a whole prefix of the commits the game reported applied
(all it reported done, perhaps the one it had begun: stored_state.py), so nothing saved is lost and
no commit is half there, and a restart reaches the home page (the first chapter when the kill came
between "play again" and the end of the chapter it opens). Several games run side by side, each on a save folder of its own.

usage: kill_test.py STARSHOP WORKDIR [--kills N] [--lanes N] [--seed N]
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import threading
import time

from stored_state import commits, matching_prefix

HERE = os.path.dirname(os.path.abspath(__file__))
ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")

# A new player: the name, the first chapter, the tutorial, a first shift.
FIRST = [
    {"wait": 6.6}, {"expect": {"scene": "Name"}}, {"text": "阿明"}, {"frames": 3},
    {"tap_object": "Confirm_Button"}, {"frames": 3}, {"key": "space", "frames": 231},
    {"tap_object": "Select_A", "optional": True}, {"key": "space", "frames": 231}, {"wait": 1.0},
    {"expect": {"scene": "Main"}}, {"quit": True},
]
# A tutorial card's buttons ignore taps for 0.6 s after it appears.
TUTORIAL = [{"wait": 0.7}, {"tap_object": "Tutorial_Next_Button", "optional": True}] * 4


def shift(rounds):
    steps = [{"tap_object": "Work_Button", "optional": True}, {"frames": 12}] + TUTORIAL
    for _ in range(rounds):
        steps += [{"tap_object": "Guest", "optional": True}, {"wait": 0.4},
                  {"tap_object": "Guest", "optional": True}, {"wait": 2.5},
                  {"tap_object": "Publicity_Btn", "optional": True}]
    return steps + [{"tap_object": "Home_Button", "optional": True}, {"frames": 3},
                    {"tap_object": "SelectA", "optional": True}, {"wait": 1.0}] + TUTORIAL


# The next chapter bought and read, the choices taken as they come.
STORY = [{"tap_object": "Story_Button", "optional": True}, {"frames": 3},
         {"tap_object": "SelectA", "optional": True}, {"frames": 12},
         {"key": "space", "frames": 120}, {"tap_object": "Select_A", "optional": True},
         {"key": "space", "frames": 120}, {"tap_object": "Select_B", "optional": True},
         {"key": "space", "frames": 200}, {"wait": 1.0}] + TUTORIAL

# A returning player, until killed: home first (the restart check), then shop and story in turn.
# (The free first chapter again instead, when the last kill left it unfinished: the restart check
# holds which scene opens.)
# Long enough that the kill, 0.2 to 2.5 s in, lands in the middle of it (a round of shop and story
# takes about a quarter of a second headless).
PLAY = [{"wait": 6.6}] + TUTORIAL
for _ in range(24):
    PLAY += shift(3) + STORY
PLAY += [{"wait": 3600}]

# The restart: logo to home page, in long frames. A save left between "play again" and the first
# chapter it opens (IsBackTime set) starts on that chapter instead, as it would have unkilled.
HOME = [{"wait": 6.75}, {"expect": {"scene": "Main"}}, {"quit": True}]
REPLAY = [{"wait": 6.75}, {"expect": {"scene": "Story"}}, {"quit": True}]


def run(cmd, **kw):
    return subprocess.run(cmd, env=ENV, capture_output=True, text=True, **kw)


def player_of(values):
    text = values.get("PlayerData")
    return json.loads(text) if isinstance(text, str) else None


class Lane:
    def __init__(self, game, work, index, kills, seed):
        self.game, self.index, self.kills = game, index, kills
        self.dir = os.path.join(work, f"lane{index}")
        self.data = os.path.join(self.dir, "data")
        self.rng = random.Random(seed * 1000 + index)
        self.failures, self.done, self.early, self.mid_play = [], 0, 0, 0
        self.before = {}  # every stored key a run starts on
        self.money = []
        self.replays = 0  # kills that left the save between "play again" and its first chapter

    def script(self, name, steps):
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(steps, f, ensure_ascii=False)
        return path

    def game_args(self, script, seed, dt=1 / 60):
        return [self.game, "--headless", "--data-dir", self.data, "--script", script, "--seed", str(seed),
                "--dt", str(dt)]

    def fail(self, kill, what):
        self.failures.append(f"lane {self.index} kill {kill}: {what}")

    def go(self):
        os.makedirs(self.dir)
        first = run(self.game_args(self.script("first.json", FIRST), 1) + ["--test-funds"])
        if first.returncode != 0:
            return self.fail(0, "the new player's run failed: " + first.stderr[-300:])
        play = self.script("play.json", PLAY)
        restarts = {False: self.script("home.json", HOME), True: self.script("replay.json", REPLAY)}
        self.before = self.stored_record()
        report = os.path.join(self.dir, "commits.jsonl")
        kill = 0
        while self.done < self.kills and kill < 2 * self.kills:
            kill += 1
            if os.path.exists(report):
                os.remove(report)
            instant = self.rng.uniform(0.2, 2.5)
            proc = subprocess.Popen(self.game_args(play, kill) + ["--report-commits", report], env=ENV,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            try:
                proc.wait(timeout=instant)
                self.early += 1  # ended by itself: nothing was killed
                err = proc.stderr.read().decode(errors="replace")
                if proc.returncode != 0:
                    self.fail(kill, f"the game ended with {proc.returncode} before the kill: {err[-300:]}")
                # What it saved on the way is the state the next run starts on.
                self.before = self.stored_record()
                continue
            except subprocess.TimeoutExpired:
                proc.send_signal(signal.SIGKILL)
                proc.wait()
            proc.stderr.close()
            self.check(kill, report, restarts)
            if len(self.failures) > 3:
                return

    def check(self, kill, report, restarts):
        self.done += 1
        db = os.path.join(self.data, "prefs.sqlite3")
        # Before anything opens the file again (the dump is the first reader).
        dump = run([self.game, "--dump-prefs", "--data-dir", self.data])
        if dump.returncode != 0:
            return self.fail(kill, "--dump-prefs exited " + str(dump.returncode) + ": " + dump.stderr[-300:])
        after = json.loads(dump.stdout)
        stored = player_of(after)
        entries = commits(report)
        held, keys = matching_prefix(self.before, after, entries)
        if held is None:
            return self.fail(kill, f"the save is no whole prefix of the {len(entries)} commits the game reported; "
                                   f"keys that differ: {keys}")
        if held:
            self.mid_play += 1
        self.money.append(stored["Money"])
        check = run(["sqlite3", db, "PRAGMA integrity_check"])
        if check.stdout.strip() != "ok":
            return self.fail(kill, "integrity_check: " + check.stdout.strip() + check.stderr.strip())
        # After play again, and while the first chapter of a play-through is not finished, the
        # logo opens that chapter.
        replay = stored.get("IsBackTime", 0) > 0 or (stored.get("CharacherIndex", 0) == 0 and
                                                     stored.get("StoryIndex", -1) < 0)
        if replay:
            self.replays += 1
        again = run(self.game_args(restarts[replay], 7, dt=0.25))
        if again.returncode != 0:
            where = "the first chapter after play again" if replay else "the home page"
            return self.fail(kill, f"the restart did not reach {where}: " + again.stderr[-300:])
        self.before = self.stored_record()

    def stored_record(self):
        dump = run([self.game, "--dump-prefs", "--data-dir", self.data])
        return json.loads(dump.stdout) if dump.returncode == 0 else {}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("work")
    ap.add_argument("--kills", type=int, default=200)
    ap.add_argument("--lanes", type=int, default=max(2, min(8, len(os.sched_getaffinity(0)))))
    ap.add_argument("--seed", type=int, default=int(os.environ.get("STARSHOP_SEED", "20260101")))
    a = ap.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    print(f"kill test: seed {a.seed}, {a.kills} kills over {a.lanes} games side by side", flush=True)
    start = time.time()
    per = [a.kills // a.lanes + (1 if i < a.kills % a.lanes else 0) for i in range(a.lanes)]
    lanes = [Lane(a.game, a.work, i, per[i], a.seed) for i in range(a.lanes)]
    threads = [threading.Thread(target=lane.go) for lane in lanes]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    failures = [f for lane in lanes for f in lane.failures]
    kills = sum(lane.done for lane in lanes)
    early = sum(lane.early for lane in lanes)
    money = [m for lane in lanes for m in lane.money]
    mid_play = sum(lane.mid_play for lane in lanes)
    replays = sum(lane.replays for lane in lanes)
    for f in failures:
        print("kill test: " + f)
    print(f"kill test: {kills} kills checked, {mid_play} of them after the game had committed a save of its own "
          f"({early} runs ended before their instant, {replays} between play again and its first chapter), "
          f"money saved {min(money, default=0)}..{max(money, default=0)}, {time.time() - start:.0f} s")
    if failures or kills < a.kills:
        print(f"kill test: FAILED (seed {a.seed})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
