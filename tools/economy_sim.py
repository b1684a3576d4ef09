#!/usr/bin/env python3
"""Shop-time simulator for the chapter prices.

Plays the work scene frame by frame (60 frames a second, the rate the game asks
for) with a player who taps at a steady rate, and reports how many minutes of
shop time each chapter of a play-through costs. It reads the real content:
the price table, the guest catalogue, the weight rows and the guest walk area
of the pooled guest template.

What is modelled exactly: the 30-second beat of four tries under 20 guests,
the first visit's 20 guests, publicity waves (60 taps, four tries under 20),
both coupon buffs (one or two guests a second under 50 for 30 s), the special
guest's 180 s wait and 15 s visit with its product coupon, the catch-up of four
tries per 30 s away, the weighted draw with its +1 and shared range, the
shopkeeper's step rule and speeds, and guests getting up after 20 s.
What is simplified: guests stand where they spawned (their wander only moves
them about the same area), time on the home page is a fixed few seconds, and
a chapter read in full for the first time takes a fixed number of minutes.

Reading is counted line by line on the path a play-through takes through each
chapter (its lines up to the choice, then the side picked): a line this save
has not read costs its share of those minutes; a line it has read goes by under
fast-forward (0.1 s, as in the game), and a choice it has read costs a few
seconds to pick (fast-forward stops there). Reading is time away from the
shop, so fast-forwarding brings fewer guests by catch-up: later play-throughs
cost more shop time than they would if every chapter were read again.

The finale (the all-routes story) opens once every route has both its endings:
route D has one, so it takes seven play-throughs (A, A, B, B, C, C, D here);
money counts double from the first ending on.

Usage: tools/economy_sim.py [--content DIR] [--runs N] [--taps-per-second R]
       [--ad-fill P] [--story-minutes M] [--choice-seconds S] [--seed S]
"""
import argparse
import glob
import json
import math
import os
import random

FPS = 60
DT = 1.0 / FPS
DELIVERY = (0.0, 0.7)
SPACE = 0.5  # gap the shopkeeper keeps from a guest, and the carried guest's offset
SPEED_STROLL, SPEED_ATTACK, SPEED_DRAG = 0.0005, 0.15, 0.015
HOME_SECONDS = 20  # a short look at the home page between two shop visits
FINALE_ORDER = "AABBCCD"  # the play-throughs that open the finale


def load(content, path):
    with open(os.path.join(content, path + ".json"), encoding="utf-8") as f:
        return json.load(f)


class Content:
    def __init__(self, root):
        self.prices = load(root, "TextAsset/Economy/Price")["Price_Arr"]
        self.guests = load(root, "TextAsset/Guest/Guest_WorkData")
        self.weights = [[row[f"type{i + 1}"] for i in range(8)]
                        for row in load(root, "TextAsset/Guest/Guest_Weights")]
        proto = load(root, "Prefabs/Work/Prototype/Prefab")
        cls = next(c for c in proto["components"] if c["type"] == "GuestClass")
        self.range_x, self.range_y = cls["RangeX"], cls["RangeY"]
        story = os.path.join(root, "TextAsset", "Story")
        self.chapters = {folder: [json.load(open(f, encoding="utf-8"))
                                  for f in sorted(glob.glob(os.path.join(story, folder, "*.json")))]
                         for folder in ("Common", "CharacterA", "CharacterB", "CharacterC", "CharacterD")}


def weighted_draw(weights, rng):
    """The shop's draw: score = weight + 1 + uniform(0, T-1), best score wins."""
    items = [(t, w) for t, w in enumerate(weights) if w > 0]
    if len(items) == 1:
        return items[0][0]
    total = sum(w + 1 for _, w in items)
    best_type, best_score = None, None
    for t, w in items:  # earlier items win ties, so only a strictly higher score replaces
        score = w + 1 + rng.randrange(total)
        if best_score is None or score > best_score:
            best_type, best_score = t, score
    return best_type


class Guest:
    def __init__(self, gtype, x, y):
        self.type, self.x, self.y = gtype, x, y
        self.down = False
        self.down_since = 0.0
        self.queued = False


class Shop:
    """One play-through's lasting state plus the work scene while it is open."""

    def __init__(self, content, rng, taps_per_second, ad_fill):
        self.c, self.rng = content, rng
        self.tap_every = 1.0 / taps_per_second
        self.ad_fill = ad_fill
        self.money = self.achievement = self.product = 0
        self.bonus = 1
        self.first_visit = True
        self.saved_crowd = []          # (type, x, y) of guests left on the floor
        self.buff, self.buff_left = 0, 0.0
        self.publicity = 60
        self.special_timer, self.special_visit = 180.0, False
        self.row = 0

    # ---- spawning -------------------------------------------------------
    def spawn(self, gtype=None, pos=None):
        if gtype is None:
            gtype = weighted_draw(self.c.weights[self.row], self.rng)
        if pos is None:
            pos = (self.rng.uniform(*self.c.range_x), self.rng.uniform(*self.c.range_y))
        self.floor.append(Guest(gtype, *pos))

    def tries(self, n, limit):
        for _ in range(n):
            if len(self.floor) < limit:
                self.spawn()

    def open_scene(self, seconds_away):
        self.floor, self.queue, self.target = [], [], None
        self.kx, self.ky = 0.0, -2.0          # shopkeeper position
        self.k_move = None                    # (tx, ty, speed, purpose)
        self.k_value, self.k_idle = 0.0, 0.0
        self.beat, self.tap_clock = 0.0, 0.0
        self.special_present = False
        self.pass_time_away(seconds_away)
        if self.first_visit:
            self.tries(20, 10 ** 9)
            self.first_visit = False
            return
        for gtype, x, y in self.saved_crowd:
            self.spawn(gtype, (x, y))
        if seconds_away < 30:
            self.beat = seconds_away
        else:
            self.tries(4 * int(seconds_away // 30), 20)

    def pass_time_away(self, seconds):
        if self.buff:
            self.buff_left -= seconds
            if self.buff_left <= 0:
                self.buff = 0

    def close_scene(self):
        self.saved_crowd = [(g.type, round(g.x, 1), round(g.y, 1)) for g in self.floor]

    # ---- one frame ------------------------------------------------------
    def frame(self, t):
        self.spawn_tick()
        self.buff_tick()
        self.special_tick()
        self.revive(t)
        self.shopkeeper(t)
        self.tap_clock += DT
        if self.tap_clock >= self.tap_every:
            self.tap_clock -= self.tap_every
            self.player_tap()

    def spawn_tick(self):
        self.beat += DT
        if self.buff in (1, 2) and self.beat > 1:
            if len(self.floor) < 50:
                for _ in range(self.buff):
                    self.spawn()
            self.beat = 0.0
        elif self.buff == 0 and self.beat > 30:
            self.tries(4, 20)
            self.beat = 0.0

    def buff_tick(self):
        if self.buff:
            self.buff_left -= DT
            if self.buff_left <= 0:
                self.buff = 0

    def special_tick(self):
        self.special_timer -= DT
        if self.special_timer > 0:
            return
        if self.special_visit:
            self.special_visit, self.special_present, self.special_timer = False, False, 180.0
        elif self.rng.random() < self.ad_fill:
            self.special_visit, self.special_present, self.special_timer = True, True, 15.0
        else:
            self.special_timer = 180.0

    def revive(self, t):
        for g in self.floor:
            if g.down and t - g.down_since >= 20:
                g.down = False

    # ---- the shopkeeper -------------------------------------------------
    def start_move(self, tx, ty, speed, purpose):
        self.k_move, self.k_value = (tx, ty, speed, purpose), 0.0

    def approach(self, g, speed, purpose):
        tx = g.x - SPACE if g.x > self.kx else g.x + SPACE
        self.start_move(tx, g.y, speed, purpose)

    def shopkeeper(self, t):
        if self.k_move:
            self.step()
        elif self.queue:
            g = self.target = self.queue[0]
            if g.down:
                self.approach(g, SPEED_DRAG, "drag")
            else:
                g.down, g.down_since = True, t
                self.approach(g, SPEED_ATTACK, "attack")
        else:
            self.k_idle += DT
            if self.k_idle >= 3:
                self.k_idle = 0.0
                self.start_move(self.rng.uniform(*self.c.range_x),
                                self.rng.uniform(*self.c.range_y), SPEED_STROLL, "stroll")

    def step(self):
        """The game's step: progress += speed / distance left, then move that share."""
        tx, ty, speed, purpose = self.k_move
        d = math.hypot(tx - self.kx, ty - self.ky)
        self.k_value = self.k_value + speed / d if d > 0 else 1.0
        f = min(self.k_value, 1.0)
        self.kx += (tx - self.kx) * f
        self.ky += (ty - self.ky) * f
        if self.k_value < 1:
            return
        self.k_move = None
        if purpose == "drag":            # picked up; now to the counter
            self.start_move(*DELIVERY, SPEED_DRAG, "carry")
        elif purpose in ("attack", "carry"):
            g = self.target
            self.queue.remove(g)
            g.queued = False
            self.target = None
            if purpose == "carry":
                self.floor.remove(g)
                pay = self.c.guests[g.type]
                self.money += pay["Money"] * self.bonus
                self.achievement += pay["Achievement"]

    # ---- the player -----------------------------------------------------
    def player_tap(self):
        if self.special_present:
            self.special_present = False
            self.special_timer = 0.0      # the visit ends on the next frame
            self.product += 1
            return
        if not self.buff and self.product >= 1:
            self.product -= 1
            self.buff, self.buff_left, self.beat = 2, 30.0, 0.0
            return
        if not self.buff and self.achievement >= 800:
            self.achievement -= 800
            self.buff, self.buff_left, self.beat = 1, 30.0, 0.0
            return
        if len(self.queue) < 2 and self.tap_guest():
            return
        if not self.buff and len(self.floor) <= 16:
            self.publicity -= 1
            if self.publicity <= 0:
                self.publicity = 60
                self.tries(4, 20)

    def tap_guest(self):
        free = [g for g in self.floor if not g.queued and g is not self.target]
        pick = next((g for g in free if g.down), None) or next(iter(free), None)
        if pick is None:
            return False
        pick.queued = True
        self.queue.append(pick)
        if self.target is None and self.k_move and self.k_move[3] == "stroll":
            self.k_move = None            # a touch stops the stroll where it is
        return True

    # ---- a shop session ---------------------------------------------------
    def work_until(self, money_goal, seconds_away):
        """Work until money reaches the goal; returns the shop seconds spent."""
        self.open_scene(seconds_away)
        t = 0.0
        while self.money < money_goal:
            t += DT
            self.frame(t)
        self.close_scene()
        return t


FF_LINE_SECONDS = 0.1  # a read line under fast-forward (StoryFastForward's LineSeconds)


def chapter_of(content, before):
    """The (folder, story index) of a plan's "chapter read before" label."""
    kind, number = before.split()
    if kind == "common":
        return "Common", int(number)
    return "Character" + kind, int(number) - 1


def chapter_path(lines, side):
    """Line positions played through a chapter: up to and with its choice, then the
    side picked (A goes on below the choice, B jumps), each up to its end line."""
    def run(start):
        out = []
        i = start
        while i < len(lines) and lines[i]["action"] != 9:
            out.append(i)
            if lines[i]["selectA"] != "n":
                return out, lines[i]
            i += 1
        return out, None
    path, choice = run(0)
    if choice:
        rest, _ = run(choice["JumpA"] if side == "A" else choice["JumpB"])
        path += rest
    return path, choice


def pick_side(lines, route, visit, read, folder, index):
    """The side a player playing for route picks: on the common route the side that
    scores it (route D, a tie, the side less read so far); on a route chapter the side
    that adds points on the route's first play-through, the other on its second."""
    choice = next((l for l in lines if l["selectA"] != "n"), None)
    if not choice:
        return "A"
    if folder == "Common":
        target = "ABCD".index(route)
        if route == "D":
            unread = {s: sum((folder, index, i) not in read for i in chapter_path(lines, s)[0]) for s in "AB"}
            return "B" if unread["B"] > unread["A"] else "A"
        if choice["beauA"] == target:
            return "A"
        return "B" if choice["beauB"] == target else "A"
    up = "A" if choice["PointA"] > 0 else "B"
    return up if visit == 0 else ("B" if up == "A" else "A")


def reading_seconds(content, args, before, route, visit, read):
    """Seconds to read the chapter named by before on this play-through's path; marks
    its lines read."""
    folder, index = chapter_of(content, before)
    lines = content.chapters[folder][index]
    side = pick_side(lines, route, visit, read, folder, index)
    path, choice = chapter_path(lines, side)
    new = [i for i in path if (folder, index, i) not in read]
    seconds = args.story_minutes * 60 * len(new) / max(1, len(path))
    seconds += FF_LINE_SECONDS * (len(path) - len(new))
    if choice and (folder, index, lines.index(choice)) in read:
        seconds += args.choice_seconds
    read.update((folder, index, i) for i in path)
    return seconds


def chapter_plan(route):
    """(label, price slot, weight row while saving for it, chapter read just before)
    for one play-through. The row is the chapter last finished; a common chapter is
    priced by that same number; route chapters by slot 8 upward; endings by 10 (A),
    9 (B, C), 8 (D). The chapter read before is the one bought last (the free
    first chapter before the first saving)."""
    plan = [(f"共通 {k}", k - 1, k - 1, f"common {k - 1}") for k in range(1, 8)]
    first, count, end_slot = {"A": (8, 3, 10), "B": (11, 2, 9),
                              "C": (13, 2, 9), "D": (15, 2, 8)}[route]
    for j in range(count):
        before = "common 7" if j == 0 else f"{route} {j}"
        plan.append((f"{route} 第{j + 1}章", 8 + j, 7 if j == 0 else first + j - 1, before))
    plan.append((f"{route} 結局", end_slot, first + count - 1, f"{route} {count}"))
    return plan


def play_through(content, rng, args, route, bonus, read, visit=0):
    """One play-through from its first chapter; a later one (bonus 2) starts with
    the shop already visited, an empty floor and no money left over. read holds the
    lines this save has read (fast-forwarded when met again) and gains this
    play-through's; visit counts the earlier play-throughs of this route."""
    shop = Shop(content, rng, args.taps_per_second, args.ad_fill)
    shop.bonus = bonus
    shop.first_visit = bonus == 1
    minutes = []
    for _label, slot, row, before in chapter_plan(route):
        shop.row = row
        price = content.prices[slot]
        spent = 0.0
        # the first-run tutorial sends the player home at 20 money
        if shop.first_visit:
            spent += shop.work_until(20, 0)
        reading = reading_seconds(content, args, before, route, visit, read)
        away = reading + HOME_SECONDS if spent == 0 else HOME_SECONDS
        spent += shop.work_until(price, away)
        shop.money -= price
        minutes.append(spent / 60)
    return minutes


def finale_minutes(content, rng, args):
    """Shop minutes of every play-through that opens the finale, in FINALE_ORDER."""
    read = set()
    return [sum(play_through(content, rng, args, route, 1 if k == 0 else 2, read, FINALE_ORDER[:k].count(route)))
            for k, route in enumerate(FINALE_ORDER)]


def common_read_by(content, args, route):
    """The lines a first play-through for route leaves read."""
    read = set()
    for _label, _slot, _row, before in chapter_plan(route):
        reading_seconds(content, args, before, route, 0, read)
    return frozenset(read)


def report(content, args):
    rng = random.Random(args.seed)
    print(f"taps per second {args.taps_per_second}, ad fill {args.ad_fill}, "
          f"{args.story_minutes} min reading per new chapter, {args.runs} runs each")
    print(f"fast-forward over read lines: {FF_LINE_SECONDS:g} s a line, {args.choice_seconds:g} s to pick a "
          f"choice read before (reading away from the shop brings that much less catch-up)\n")
    first_ending = {}
    after_a = common_read_by(content, args, "A")
    for bonus, title, read in ((1, "first play-through (money x1)", frozenset()),
                               (2, "later play-throughs (money x2, after one play-through of route A)", after_a)):
        print(f"== {title}")
        print(f"{'chapter':<10}{'slot':>5}{'price':>7}{'row':>5}{'minutes':>9}")
        for route in "ABCD":
            visit = 1 if bonus == 2 and route == "A" else 0
            runs = [play_through(content, rng, args, route, bonus, set(read), visit) for _ in range(args.runs)]
            plan = chapter_plan(route)
            mean = [sum(r[i] for r in runs) / len(runs) for i in range(len(plan))]
            start = 0 if route == "A" else 7   # the common rows are shown once
            for (label, slot, row, _), m in list(zip(plan, mean))[start:]:
                print(f"{label:<10}{slot:>5}{content.prices[slot]:>7}{row:>5}{m:>9.1f}")
            print(f"{'route ' + route + ' total':<27}{sum(mean):>9.1f}\n")
            if bonus == 1:
                first_ending[route] = sum(mean)
    runs = [finale_minutes(content, rng, args) for _ in range(args.runs)]
    per = [sum(r[k] for r in runs) / len(runs) for k in range(len(FINALE_ORDER))]
    print("== shop time to the endings")
    print("first ending, by the route played first: " +
          ", ".join(f"{r} {m:.0f} min" for r, m in first_ending.items()))
    print(f"finale ({', '.join(FINALE_ORDER)}, money x2 from the second play-through on): "
          f"{sum(per):.0f} min ({sum(per) / 60:.1f} h); play-throughs "
          + " + ".join(f"{m:.0f}" for m in per))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--content", default=os.path.join(here, "..", "content"))
    ap.add_argument("--runs", type=int, default=4)
    ap.add_argument("--taps-per-second", type=float, default=1.5)
    ap.add_argument("--ad-fill", type=float, default=0.5,
                    help="chance that a rewarded video is ready when the special guest may come")
    ap.add_argument("--story-minutes", type=float, default=5,
                    help="minutes to read a chapter met for the first time")
    ap.add_argument("--choice-seconds", type=float, default=5,
                    help="seconds to pick a choice this save has read (fast-forward stops there)")
    ap.add_argument("--seed", type=int, default=7)
    args = ap.parse_args()
    report(Content(args.content), args)


if __name__ == "__main__":
    main()
