# The set-up the e2e scripts share; a script sources it after setting game and work:
#   source "$(dirname "$0")/support/e2e.sh"
# It sets here (the e2e folder), runs the game without a display and lets Python import dumps.py.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export SDL_VIDEODRIVER=dummy
export PYTHONPATH="$here/support${PYTHONPATH:+:$PYTHONPATH}"

# play SCRIPT WORK: SCRIPT through run.sh (fresh data in WORK, its log in WORK.log); on a failure
# the log's end is shown and the calling script stops.
play() { "$here/run.sh" "$game" "$1" "$2" 2>"$2.log" || { tail -3 "$2.log"; exit 1; }; }

# prefs DATA OUT: what the save in the data folder DATA holds, as --dump-prefs writes it.
prefs() { "$game" --dump-prefs --data-dir "$1" >"$2"; }
