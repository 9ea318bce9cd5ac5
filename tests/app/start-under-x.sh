#!/usr/bin/env bash
# Starts the real program on a virtual display with an empty data folder, waits until the splash has handed over to
# the title, then ends it as the system would and expects it to quit cleanly.
set -euo pipefail
game=$1
if [[ -z ${STARTING_UNDER_X:-} ]]; then
    exec env STARTING_UNDER_X=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
log=$folder/log

XDG_DATA_HOME=$folder DOVORAVE_LOG=info "$game" >"$log" 2>&1 &
pid=$!

for ((tenths = 0; tenths < 1200; ++tenths)); do
    grep -q "Loaded scene ::TitleView" "$log" && break
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$log"
        echo "The game ended before it reached the title"
        exit 1
    fi
    sleep 0.1
done
if ! grep -q "Loaded scene ::TitleView" "$log"; then
    kill -KILL "$pid"
    cat "$log"
    echo "The game did not reach the title within two minutes"
    exit 1
fi
grep -q "mainMusicIntro" "$log" || { cat "$log"; echo "The splash asked for no music"; exit 1; }

# Long enough for the title to show and start its own music.
sleep 1
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if ((status != 0)); then
    cat "$log"
    echo "The game quit with status $status"
    exit 1
fi
if grep -q "^\[error\]" "$log"; then
    grep "^\[error\]" "$log"
    echo "The game logged errors"
    exit 1
fi
echo "Reached the title and quit cleanly"
