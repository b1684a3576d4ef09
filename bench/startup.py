#!/usr/bin/env python3
"""Start to the home page, headless: a returning player (named, first chapter read) starts the game,
which plays the logo with its own timings and opens the home page. The time is taken from the
process's start to its log line "scene Main", as the game writes it; every run starts from a fresh
copy of the same save. With a second binary (the base commit's release build) both are timed in
the same run, interleaved, and the ratio printed.
usage: bench/startup.py GAME [BASE_GAME] [--runs N]"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


def returning_player(game, work):
    data = os.path.join(work, "returning")
    subprocess.run([game, "--headless", "--data-dir", data, "--script", os.path.join(HERE, "to_home.json")],
                   env=ENV, check=True, stderr=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    return data


def to_home(game, save, work):
    """Seconds from the process's start to its "scene Main" line; None when it never came."""
    data = os.path.join(work, "run")
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(save, data)
    script = os.path.join(work, "wait.json")
    with open(script, "w", encoding="utf-8") as f:
        f.write('[{"wait": 20}]')
    start = time.perf_counter()
    p = subprocess.Popen([game, "--headless", "--data-dir", data, "--script", script], env=ENV,
                         stderr=subprocess.PIPE, stdout=subprocess.DEVNULL)
    took = None
    for line in p.stderr:
        if b"scene Main" in line:
            took = time.perf_counter() - start
            break
    p.kill()
    p.wait()
    return took


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("base", nargs="?")
    ap.add_argument("--runs", type=int, default=15)
    a = ap.parse_args()
    games = [os.path.abspath(a.game)] + ([os.path.abspath(a.base)] if a.base else [])
    with tempfile.TemporaryDirectory() as work:
        save = returning_player(games[0], work)
        times = {g: [] for g in games}
        for _ in range(a.runs):
            for g in games:
                t = to_home(g, save, work)
                if t is None:
                    raise SystemExit(f"{g} never reached the home page")
                times[g].append(t * 1000)
    load = open("/proc/loadavg").read().split()[0]
    print(f"start to the home page, headless, {a.runs} runs (load average {load} on {os.cpu_count()} cores):")
    for g in games:
        print(f"  {g}: median {statistics.median(times[g]):.0f} ms, worst {max(times[g]):.0f} ms")
    if a.base:
        print(f"  ratio this / base: median {statistics.median(times[games[0]]) / statistics.median(times[games[1]]):.2f}")


if __name__ == "__main__":
    main()
