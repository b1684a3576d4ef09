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

# A data folder reached through links (the folder itself and one above it): the game plays and saves
# in the real folder.
mkdir -p "$work/disk/home" && mv "$work/data" "$work/disk/home/real"
ln -s "$work/disk/home" "$work/home" && ln -s "$work/home/real" "$work/home/data"
SDL_VIDEODRIVER=dummy "$game" --headless --data-dir "$work/home/data" --script "$work/first.json" \
  2>"$work/linked.log" || fail "a linked data folder: $(tail -3 "$work/linked.log")"
[ "$(sqlite3 "$work/disk/home/real/prefs.sqlite3" "SELECT count(*) FROM prefs WHERE key = 'PlayerData'")" = 1 ] ||
  fail "nothing saved in the linked folder's real place"

# Another database's write-ahead journal beside the save: damaged, set aside as found, journal too.
mv "$work/disk/home/real" "$work/data"
python3 - "$work" <<'PY'
import sqlite3, shutil, sys
work = sys.argv[1]
other = sqlite3.connect(f"{work}/other.sqlite3", isolation_level=None)
other.execute("PRAGMA journal_mode=WAL")
other.execute("PRAGMA wal_autocheckpoint=0")
other.execute("CREATE TABLE notes (body TEXT)")
for _ in range(20):
    other.execute("INSERT INTO notes VALUES (?)", ("n" * 300,))
shutil.copyfile(f"{work}/other.sqlite3-wal", f"{work}/data/prefs.sqlite3-wal")
other.close()
PY
cp "$db" "$work/found.bytes" && cp "$db-wal" "$work/found-wal.bytes"
before=$(ls "$work/data" | grep -c 'damaged-[0-9]*$')
run --script "$work/quit.json" 2>"$work/foreign.log" || fail "foreign journal: $(tail -3 "$work/foreign.log")"
copy="$db.damaged-$((before + 1))"
cmp -s "$copy" "$work/found.bytes" || fail "the copy is not the file as found"
cmp -s "$copy-wal" "$work/found-wal.bytes" || fail "the copy's journal is not the journal as found"
echo "broken store: second copy refused, damaged save kept in $(ls "$work/data" | grep -c 'damaged-[0-9]*$') copies, linked folder followed, foreign journal set aside as found"
