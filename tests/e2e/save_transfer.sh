#!/usr/bin/env bash
# Saves that travel: the settings page exports, imports (from the clipboard the export filled) and
# lists the backups; the command line carries a save to an empty data folder value for value,
# refuses damaged files without touching the save, lists and restores backups, and keeps off a
# folder the game is playing on.
# usage: save_transfer.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "save transfer: $*"; exit 1; }
dump() { "$game" --dump-prefs --data-dir "$1"; }

# A returning player past the tutorial, with money and a chapter to tell saves apart by.
cat > "$work/first.json" <<'JSON'
[{"wait": 6.0}, {"expect": {"scene": "Name"}}, {"text": "霧港的阿明"}, {"tap_object": "Confirm_Button"},
 {"frames": 2}, {"expect": {"scene": "Story"}}]
JSON
"$game" --headless --data-dir "$work/a" --script "$work/first.json" 2>"$work/first.log"
sqlite3 "$work/a/prefs.sqlite3" "UPDATE prefs SET value = json_set(value, '$.Tutorial_Index', 1, '$.StoryIndex', 0, '$.Money', 12345,
  '$.Chapter', 2) WHERE key = 'PlayerData'"

# In the game: export (a file in exports/ and the clipboard), import what the clipboard holds after
# asking, start again from the logo, then the backup made before the import is in the list.
cat > "$work/play.json" <<'JSON'
[{"wait": 6.0}, {"expect": {"scene": "Main"}},
 {"tap_object": "Setting_Button"}, {"wait": 0.5},
 {"tap_object": "SaveExport_Button"}, {"wait": 0.5}, {"screenshot": "export.png"}, {"tap_object": "SelectA"},
 {"expect_log": "匯出存檔："},
 {"tap_object": "SaveImport_Button"}, {"wait": 0.5}, {"screenshot": "import.png"}, {"tap_object": "SelectA"},
 {"frames": 3}, {"expect": {"scene": "Logo"}}, {"expect_log": "已匯入存檔，從頭啟動"},
 {"wait": 6.0}, {"expect": {"scene": "Main"}},
 {"tap_object": "Setting_Button"}, {"wait": 0.5}, {"tap_object": "SaveBackup_Button"}, {"wait": 0.5},
 {"screenshot": "backups.png"}, {"tap_object": "SaveBackup_0"}, {"wait": 0.5}, {"tap_object": "SelectB"},
 {"tap_object": "SaveBackupClose_Button"}, {"quit": true}]
JSON
(cd "$work" && "$game" --headless --data-dir "$work/a" --script "$work/play.json" 2>"$work/play.log") ||
  fail "the in-game round trip: $(tail -1 "$work/play.log")"
exported=$(ls "$work/a/exports/"starshop-*.save) || fail "no file in exports/"
[ "$(stat -c %a "$exported")" = 600 ] || fail "the export is mode $(stat -c %a "$exported")"
[ "$(ls "$work/a/backups" | grep -c -- '-import\.save$')" = 1 ] || fail "no backup before the import"

# The command line: export, then an empty folder takes the save value for value.
"$game" --export-save "$work/x.save" --data-dir "$work/a" >/dev/null
awk 'length($0) > 76 { exit 1 }' "$work/x.save" || fail "a line longer than 76 characters"
"$game" --import-save "$work/x.save" --data-dir "$work/b" >/dev/null || fail "the import was refused"
[ "$(dump "$work/a")" = "$(dump "$work/b")" ] || fail "the imported save differs from the exported one"
# CRLF and a re-wrapping read the same.
sed 's/$/\r/' "$work/x.save" | tr -d '\n' | fold -w 60 > "$work/wrapped.save"
"$game" --import-save "$work/wrapped.save" --data-dir "$work/c" >/dev/null || fail "a re-wrapped file was refused"
[ "$(dump "$work/c")" = "$(dump "$work/b")" ] || fail "the re-wrapped import differs"

# Damaged files: refused (exit 1, the check named), the save untouched.
sed '4s/./@/' "$work/x.save" > "$work/changed.save"
head -c 300 "$work/x.save" > "$work/cut.save"
sed 's/format=1/format=9/' "$work/x.save" > "$work/newer.save"
: > "$work/empty.save"
head -c 10485760 /dev/zero | tr '\0' 'A' > "$work/big.save"
saved=$(dump "$work/b")
for bad in changed cut newer empty big; do
  if "$game" --import-save "$work/$bad.save" --data-dir "$work/b" 2>"$work/$bad.err" >/dev/null; then
    fail "$bad.save was imported"
  fi
  grep -q "refused" "$work/$bad.err" || fail "$bad.save: no reason given: $(cat "$work/$bad.err")"
  [ "$(dump "$work/b")" = "$saved" ] || fail "$bad.save changed the save"
done
grep -q "第 9 版" "$work/newer.err" || fail "the newer version is not named: $(cat "$work/newer.err")"
grep -q "太大" "$work/big.err" || fail "the size is not named: $(cat "$work/big.err")"

# Backups: one line each, 0 the newest; the backup made before the import brings that save back.
"$game" --list-backups --data-dir "$work/a" > "$work/list.txt"
grep -qP '^0\t\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\t12345\t2\timport$' "$work/list.txt" || fail "list: $(cat "$work/list.txt")"
"$game" --import-save "$work/x.save" --data-dir "$work/b" >/dev/null
sqlite3 "$work/b/prefs.sqlite3" "UPDATE prefs SET value = json_set(value, '$.Money', 1) WHERE key = 'PlayerData'"
"$game" --import-save "$work/x.save" --data-dir "$work/b" >/dev/null
"$game" --restore-backup 0 --data-dir "$work/b" >/dev/null || fail "the restore failed"
dump "$work/b" | grep -q '\\"Money\\":1,' || fail "the restore did not bring back the save before the import"
"$game" --restore-backup 99 --data-dir "$work/b" 2>/dev/null && fail "a backup that is not there was restored"

# While a game plays on the folder, import and restore keep off it; export and list only read.
# (A headless run is not held to real time: a long wait keeps it busy until it is stopped.)
cat > "$work/hold.json" <<'JSON'
[{"wait": 100000.0}]
JSON
"$game" --headless --dt 1 --data-dir "$work/b" --script "$work/hold.json" 2>"$work/hold.log" &
holder=$!
trap 'kill $holder 2>/dev/null || true' EXIT
for _ in $(seq 100); do grep -q "scene Logo" "$work/hold.log" 2>/dev/null && break; sleep 0.1; done
grep -q "scene Logo" "$work/hold.log" || fail "the game holding the folder did not start"
"$game" --import-save "$work/x.save" --data-dir "$work/b" 2>"$work/locked.err" && fail "imported under a running game"
grep -q "已經在執行" "$work/locked.err" || fail "the refusal does not say why: $(cat "$work/locked.err")"
"$game" --restore-backup 0 --data-dir "$work/b" 2>/dev/null && fail "restored under a running game"
"$game" --export-save "$work/y.save" --data-dir "$work/b" >/dev/null || fail "no export beside a running game"
"$game" --list-backups --data-dir "$work/b" >/dev/null || fail "no list beside a running game"
kill "$holder"
wait "$holder" 2>/dev/null || true
echo "save transfer: ok"
