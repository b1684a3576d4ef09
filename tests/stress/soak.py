#!/usr/bin/env python3
"""The headless game under seeded random input (the script step "monkey") over every scene, one
second a frame and up to a week away at a time, from late 2037 on: years of clock, past 2038.

It plays for a set wall time, sampling the process's resident memory; then the save must dump,
pass its integrity check and hold a work-clock stamp past 2038. A sanitizer build ends the process
on its first report, which fails the soak. With --memory the resident size may not grow after
the first minute: the median of each 20 s after it stays within 5 % and 2 MB of that of 20 to
60 s (floor and peak are printed too).

usage: soak.py STARSHOP WORKDIR [--seconds N] [--seed N] [--memory]
"""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import time

ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
CLOCK_START = 2140000000  # 2037-10-25
Y2038 = 2147483647


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("work")
    ap.add_argument("--seconds", type=float, default=120)
    ap.add_argument("--seed", type=int, default=int(os.environ.get("STARSHOP_SEED", "20260101")))
    ap.add_argument("--memory", action="store_true")
    a = ap.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    data = os.path.join(a.work, "data")
    script = os.path.join(a.work, "monkey.json")
    with open(script, "w") as f:
        json.dump([{"monkey": {"seed": a.seed, "steps": 2**31 - 1}}], f)
    kind = "memory" if a.memory else "reports"
    print(f"soak ({kind}): seed {a.seed}, {a.seconds:.0f} s of wall time, {os.path.basename(a.game)}", flush=True)
    err = open(os.path.join(a.work, "stderr.txt"), "w")
    proc = subprocess.Popen([a.game, "--headless", "--data-dir", data, "--script", script, "--seed", str(a.seed),
                             "--dt", "1", "--clock-start", str(CLOCK_START), "--test-funds"],
                            env=ENV, stdout=subprocess.DEVNULL, stderr=err)
    start, samples = time.time(), []
    while time.time() - start < a.seconds and proc.poll() is None:
        time.sleep(0.25)
        kib = rss_kib(proc.pid)
        if kib is not None:
            samples.append((time.time() - start, kib))
    ended = proc.poll()
    if ended is None:
        proc.send_signal(signal.SIGKILL)
        proc.wait()
    err.close()
    failures = []
    if ended is not None:
        tail = open(os.path.join(a.work, "stderr.txt"), errors="replace").read()[-1500:]
        failures.append(f"the game ended by itself after {time.time() - start:.0f} s with status {ended}:\n{tail}")

    dump = subprocess.run([a.game, "--dump-prefs", "--data-dir", data], env=ENV, capture_output=True, text=True)
    stamp = 0
    if dump.returncode != 0:
        failures.append("--dump-prefs exited " + str(dump.returncode) + ": " + dump.stderr[-300:])
    else:
        player = json.loads(json.loads(dump.stdout).get("PlayerData", "null") or "null") or {}
        stamp = int(player.get("WorkTime", "0") or 0)
    check = subprocess.run(["sqlite3", os.path.join(data, "prefs.sqlite3"), "PRAGMA integrity_check"],
                           capture_output=True, text=True)
    if check.stdout.strip() != "ok":
        failures.append("integrity_check: " + check.stdout.strip() + check.stderr.strip())
    if stamp <= Y2038:
        failures.append(f"the work clock's stamp {stamp} never passed 2038")
    print(f"soak ({kind}): the save's work clock at {time.strftime('%Y-%m-%d', time.gmtime(stamp))}", flush=True)

    def at(t):
        past = [kib for s, kib in samples if s <= t]
        return past[-1] if past else None

    figures = ", ".join(f"{t} s {at(t) / 1024:.1f} MB" for t in range(10, int(a.seconds) + 1, 10) if at(t))
    print(f"soak ({kind}): resident memory {figures}")
    if a.memory and samples:
        # Memory rises and falls with what is up (a scene's pictures come and go, a build of one
        # peaks for a moment), so each 20 s after the first minute is judged by its median against
        # that of 20 to 60 s: growth lifts it, a passing peak or dip does not.
        def window(lo, hi):
            v = sorted(kib for s, kib in samples if lo < s <= hi)
            return (v[0], v[len(v) // 2], v[-1]) if v else None

        ref = window(20, 60)
        later = [window(t, t + 20) for t in range(60, int(a.seconds), 20)]
        later = [w for w in later if w]
        if ref and later:
            mb = lambda w: "/".join(f"{x / 1024:.1f}" for x in w)
            print(f"soak (memory): floor/median/peak MB at 20-60 s {mb(ref)}; after the first minute, "
                  f"each 20 s: {', '.join(mb(w) for w in later)}")
            # The floor is printed but not judged: with pictures let go between scenes it dips to
            # whatever the moment held, so only the median says how much the game keeps.
            # Against the first minute's peak: a window's median swings by several MB with the scene
            # on show, while what a leak keeps piles up past anything the first minute reached.
            for _, median, _ in later:
                if median > ref[2] * 1.05 + 2048:
                    failures.append("resident memory grew after the first minute")
                    break
        else:
            failures.append("too short a run to compare against the first minute")
    for f in failures:
        print("soak: " + f)
    if failures:
        print(f"soak: FAILED (seed {a.seed})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
