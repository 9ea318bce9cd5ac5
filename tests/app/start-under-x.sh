#!/usr/bin/env bash
# Starts the real program on a virtual display with an empty data folder, waits until the splash has handed over to
# the title, clicks the title's play button and waits until the profiles have come in behind the wipe, then ends the
# program as the system would and expects it to quit cleanly.
set -euo pipefail
game=$1
if [[ -z ${STARTING_UNDER_X:-} ]]; then
    exec env STARTING_UNDER_X=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
log=$folder/log

fail() {
    cat "$log"
    echo "$1"
    kill -KILL "$pid" 2>/dev/null || true
    exit 1
}

# Waits until the log holds the line, for at most two minutes, since a sanitized build starts slowly.
await() {
    for ((tenths = 0; tenths < 1200; ++tenths)); do
        grep -qF "$1" "$log" && return
        kill -0 "$pid" 2>/dev/null || fail "The game ended before it logged '$1'"
        sleep 0.1
    done
    fail "The game did not log '$1' in time"
}

XDG_DATA_HOME=$folder DOVORAVE_LOG=info "$game" >"$log" 2>&1 &
pid=$!

await "Load Asset Async mainMusicIntro"
await "Loaded scene ::TitleView"
# The title's play button sits in the middle of the 1280 by 720 window, 21% from its foot. It takes taps only once the
# title has come in, so the click is repeated until the wipe starts.
window=$(xdotool search --sync --onlyvisible --name "Dovorave Davoda" | head -1)
for ((clicks = 0; clicks < 60; ++clicks)); do
    grep -qF "Loading scene ::VideoWipeTransition" "$log" && break
    xdotool mousemove --window "$window" 640 569 click 1
    sleep 2
done
await "Loading scene ::VideoWipeTransition"
await "Loaded scene ::ProfileSelectView"
await "Unloading sceneVideoWipeTransition"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
((status == 0)) || fail "The game quit with status $status"
if grep -q "^\[error\]" "$log"; then
    grep "^\[error\]" "$log"
    echo "The game logged errors"
    exit 1
fi
echo "Reached the title, went on behind the wipe and quit cleanly"
