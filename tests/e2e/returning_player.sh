#!/usr/bin/env bash
# A new player names themselves and plays the first chapter; the save is then read with the sqlite3 client, and a second run on
# the same data directory goes from the logo to the home page.
# usage: returning_player.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
cat > "$work/first.json" <<'JSON'
[{"wait": 6.0}, {"expect": {"scene": "Name"}}, {"text": "霧港的阿明"}, {"tap_object": "Confirm_Button"},
 {"frames": 2}, {"expect": {"scene": "Story"}}, {"key": "space", "frames": 231}, {"tap_object": "Select_A"},
 {"key": "space", "frames": 231}, {"wait": 1.0}, {"expect": {"scene": "Main"}}]
JSON
cat > "$work/second.json" <<'JSON'
[{"wait": 5.4}, {"expect": {"scene": "Logo"}}, {"wait": 0.5}, {"expect": {"scene": "Main"}}]
JSON
"$game" --headless --data-dir "$work/data" --script "$work/first.json" 2>"$work/first.log"
db="$work/data/prefs.sqlite3"
player=$(sqlite3 "$db" "SELECT value FROM prefs WHERE key = 'PlayerData'")
echo "$player" | grep -q '"Name":"霧港的阿明"' || { echo "PlayerData lacks the name: $player"; exit 1; }
# Keys in declaration order: the record starts with its first fields.
echo "$player" | grep -q '^{"Name":' || { echo "PlayerData keys out of order: $player"; exit 1; }
count=$(sqlite3 "$db" "SELECT count(*) FROM prefs WHERE key LIKE 'LocalGameCharacterData\_%' ESCAPE '\\'")
[ "$count" = 5 ] || { echo "expected five character records, found $count"; exit 1; }
[ "$(sqlite3 "$db" 'PRAGMA integrity_check')" = ok ] || { echo "store fails its integrity check"; exit 1; }
"$game" --headless --data-dir "$work/data" --script "$work/second.json" 2>"$work/second.log"
"$game" --dump-prefs --data-dir "$work/data" | grep -q '"PlayerData"' || { echo "--dump-prefs lacks PlayerData"; exit 1; }
echo "returning player: ok"
