"""What a killed game may have left in its save, from the commits it reported (--report-commits:
one line as a commit begins, one once it is on disk). The save must hold the state it started on
with a whole prefix of those commits applied: every commit reported done, and perhaps the one
begun after them, never part of one. Every key is compared, not only the player record."""
import json


def commits(report):
    """The reported commits in order, each as [done, values]; a line cut by the kill is skipped."""
    entries = []
    try:
        lines = open(report, encoding="utf-8", errors="replace").read().splitlines()
    except FileNotFoundError:
        return entries
    for line in lines:
        try:
            entry = json.loads(line)
        except ValueError:
            continue
        if entry["commit"] == "begins":
            entries.append([False, entry["values"]])
        elif entries:
            entries[-1][0] = True
    return entries


def apply(state, values):
    """state with one commit's values written ("*": everything deleted first; None: a deletion)."""
    state = {} if "*" in values else dict(state)
    for key, value in values.items():
        if key == "*":
            continue
        if value is None:
            state.pop(key, None)
        else:
            state[key] = value
    return state


def matching_prefix(before, after, entries):
    """How many commits the stored state after holds over before, or None when it is no whole prefix
    that includes every commit reported done; with the keys that differ from the nearest state."""
    done = max((i + 1 for i, (d, _) in enumerate(entries) if d), default=0)
    state = before
    for j in range(len(entries) + 1):
        if j >= done and state == after:
            return j, []
        if j < len(entries):
            state = apply(state, entries[j][1])
    return None, sorted(k for k in set(state) | set(after) if state.get(k) != after.get(k))
