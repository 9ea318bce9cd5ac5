#!/usr/bin/env bash
# Ends the real program by each signal that is sent to end a program, and by closing the terminal that started it, and
# expects it to save as it does when it quits. What the first start learns is saved only by the next save: that the
# app has been opened once.
set -euo pipefail
source "$(dirname "$0")/game-under-x.sh"

# Whether the last save stored that the app has been opened.
opened() {
    [[ $(jq .FirstRun "$folder/dovorave/save.json") == true ]]
}

# Whether there is a save at all.
saved() {
    [[ -f $folder/dovorave/save.json ]]
}

# Sends the signal once the log holds the line, and expects the game to quit on it and pass the check on the save.
end_by() {
    rm -rf "$folder/dovorave"
    start_game "$2"
    await "$3"
    opened && fail "The start saved before it had learnt anything"
    quit_cleanly "$1"
    grep -qF "Quitting on" "$log" || fail "SIG$1 did not quit the game"
    $4 || fail "SIG$1 ended the game without saving"
}

for signal in HUP INT QUIT TERM; do end_by "$signal" "$1" "Loaded scene ::TitleView" opened; done
# While the game is still starting, at its first line of output, before it has learnt that it was opened: a background
# job is started with SIGINT ignored and would have lost it, and SIGTERM would have ended it unsaved.
for signal in INT TERM; do end_by "$signal" "$1" "" saved; done

# In a terminal of its own, which goes away as a closed window's does; the terminal's record is the log.
rm -rf "$folder/dovorave" "$log"
XDG_DATA_HOME=$folder DOVORAVE_LOG=info script -qefc "exec $(printf %q "$1")" "$log" >/dev/null 2>&1 &
pid=$!
await "Loaded scene ::TitleView"
game=$(pgrep -P "$pid")
{
    kill -KILL "$pid"
    wait "$pid"
} 2>/dev/null || true
pid=$game
for ((tenths = 0; tenths < 600; ++tenths)); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "The game went on without its terminal"
opened || fail "Closing the terminal ended the game without saving"
echo "Each signal that ends a program, and a closed terminal, saved the game first"
