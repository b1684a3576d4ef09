#!/usr/bin/env python3
"""Peak memory of the headless release game over the end-to-end play-throughs, with the screenshots
the scripts take drawn in software: every ending and the all-routes story, the gallery tour, the
event page's jump, the shop's screens, and a returning player's tour (bench/tour.json: the chapters
up to the event page, the event page, the gallery with a detail page, a minute in the shop). For each run: the peak resident set (the kernel's own
maximum, from wait4) and the peak private memory (Private_Clean + Private_Dirty of
/proc/PID/smaps_rollup, sampled every 20 ms: what this process alone holds, the shared libraries'
and other processes' pages left out), with the anonymous part of it. Prints the medians and the
largest beside the goals.
usage: bench/peak_memory.py [BUILD_DIR] [--runs N]"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = ["tests/e2e/story_all_endings", "tests/e2e/gallery/tour", "tests/e2e/event/event_jump",
           "tests/e2e/work_screens", "bench/tour"]
GOAL_RSS_MB = 100
GOAL_TOUR_RSS_MB = 45


def rollup(pid):
    """kB figures of smaps_rollup, or None once the process is gone."""
    try:
        with open(f"/proc/{pid}/smaps_rollup", encoding="ascii") as f:
            fields = dict(line.split(":", 1) for line in f if ":" in line and not line.startswith("0"))
    except (FileNotFoundError, ProcessLookupError, PermissionError):
        return None
    return {k: int(v.split()[0]) for k, v in fields.items() if v.strip().endswith("kB")}


def run(game, script, work):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    log = open(work + ".log", "w+b")  # a file, not a pipe: a long run's log would fill a pipe and stall it
    p = subprocess.Popen([os.path.join(ROOT, "tests/e2e/run.sh"), game, os.path.join(ROOT, script + ".json"),
                          work], env=env, stdout=subprocess.DEVNULL, stderr=log)
    private = anon = 0
    while True:
        pid, status, usage = os.wait4(p.pid, os.WNOHANG)
        if pid:  # ended: the kernel kept its peak resident set in its usage
            break
        r = rollup(p.pid)
        if r:
            private = max(private, r.get("Private_Clean", 0) + r.get("Private_Dirty", 0))
            anon = max(anon, r.get("Anonymous", 0))
        time.sleep(0.02)
    if os.waitstatus_to_exitcode(status) != 0:
        log.seek(0)
        raise SystemExit(f"{script} failed: {log.read().decode(errors='replace')[-400:]}")
    log.close()
    return usage.ru_maxrss, private, anon


def mb(kb):
    return kb * 1024 / 1e6


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default="build/release")
    ap.add_argument("--runs", type=int, default=3)
    a = ap.parse_args()
    game = os.path.join(os.path.abspath(a.build), "starshop")
    load = open("/proc/loadavg").read().split()[0]
    print(f"peak memory, {a.runs} runs each (load average {load} on {os.cpu_count()} cores), MB = 10^6 bytes:")
    worst = 0
    with tempfile.TemporaryDirectory() as work:
        for s in SCRIPTS:
            rows = [run(game, s, os.path.join(work, "run")) for _ in range(a.runs)]
            rss, private, anon = ([r[i] for r in rows] for i in range(3))
            worst = max(worst, max(rss))
            print(f"  {os.path.basename(os.path.dirname(s)) + '/' + os.path.basename(s):20} resident median {mb(statistics.median(rss)):6.1f}, largest {mb(max(rss)):6.1f}; "
                  f"private median {mb(statistics.median(private)):6.1f} (anonymous {mb(statistics.median(anon)):6.1f})")
    print(f"largest resident peak: {mb(worst):.1f} MB (goal <= {GOAL_RSS_MB} MB; the tour's <= {GOAL_TOUR_RSS_MB} MB)")


if __name__ == "__main__":
    main()
