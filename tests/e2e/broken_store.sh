#!/usr/bin/env bash
# The whole game on broken save folders: a second copy is refused while --dump-prefs still reads;
# a damaged save is copied aside and the player asked (never greeted as new), and either choice
# keeps the copy. usage: broken_store.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "broken store: $*"; exit 1; }
run() { SDL_VIDEODRIVER=dummy "$game" --headless --data-dir "$work/data" "$@"; }

# A player with a save.
cat > "$work/first.json" <<'JSON'
[{"wait": 6.0}, {"expect": {"scene": "Name"}}, {"text": "阿明"}, {"tap_object": "Confirm_Button"},
 {"frames": 2}, {"expect": {"scene": "Story"}}, {"quit": true}]
JSON
run --script "$work/first.json" 2>"$work/first.log" || fail "first run: $(tail -3 "$work/first.log")"
db="$work/data/prefs.sqlite3"

# A second copy on the same folder (the lock taken as the first copy would take it).
(exec 9>"$work/data/starshop.lock" && flock 9 && exec sleep 30) &
holder=$!
sleep 0.3
if run --script "$work/first.json" 2>"$work/second.log"; then kill $holder; fail "a second copy started"; fi
grep -q "已經在執行" "$work/second.log" || { kill $holder; fail "no clear message: $(cat "$work/second.log")"; }
"$game" --dump-prefs --data-dir "$work/data" | grep -q '阿明' || { kill $holder; fail "--dump-prefs refused"; }
kill $holder; wait $holder 2>/dev/null || true

# Damaged table pages: the player is told and quits; the file stays as it was, copied whole.
[ "$(sqlite3 "$db" 'PRAGMA journal_mode')" = wal ] || fail "not a WAL save"
dd if=/dev/urandom of="$db" bs=4096 seek=1 count=1 conv=notrunc status=none
cp "$db" "$work/damaged.bytes"
cat > "$work/quit.json" <<'JSON'
[{"frames": 3}, {"expect": {"scene": "SaveDamaged"}}, {"expect_log": "存檔已損壞"},
 {"screenshot": "damaged.png"}, {"tap_object": "Quit_Button"}, {"frames": 2}]
JSON
run --script "$work/quit.json" 2>"$work/quit.log" || fail "quit run: $(tail -3 "$work/quit.log")"
cmp -s "$db" "$work/damaged.bytes" || fail "quitting changed the damaged save"
cmp -s "$db.damaged-1" "$work/damaged.bytes" || fail "no whole copy of the damaged save"

# Again, and this time a new game: the name scene of a new player, the copies kept.
cat > "$work/new.json" <<'JSON'
[{"frames": 3}, {"expect": {"scene": "SaveDamaged"}}, {"tap_object": "NewGame_Button"},
 {"wait": 6.5}, {"expect": {"scene": "Name"}}, {"quit": true}]
JSON
run --script "$work/new.json" 2>"$work/new.log" || fail "new game run: $(tail -3 "$work/new.log")"
cmp -s "$db.damaged-1" "$work/damaged.bytes" || fail "the first copy changed"
cmp -s "$db.damaged-2" "$work/damaged.bytes" || fail "no copy before the new game"
[ "$(sqlite3 "$db" 'PRAGMA integrity_check')" = ok ] || fail "the new save is not sound"
echo "broken store: second copy refused, damaged save kept in $(ls "$work/data" | grep -c damaged) copies"
