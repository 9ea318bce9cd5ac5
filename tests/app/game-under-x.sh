# Helpers for the scripts that start the real program on a virtual display and follow it through its log. Source it,
# then call start_game PROGRAM; the script has been started again under xvfb-run by then.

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

# Starts the program with an empty data folder, logging what it loads. The log is emptied before the program is
# started, as a busy machine may run the next await before the started job has opened it, which would find a line of
# the last start's and act on a program that has not begun.
start_game() {
    : >"$log"
    XDG_DATA_HOME=$folder DOVORAVE_LOG=info "$1" >"$log" 2>&1 &
    pid=$!
}

# Waits until the log holds the line, for at most two minutes, since a sanitized build starts slowly.
await() {
    for ((tenths = 0; tenths < 1200; ++tenths)); do
        grep -qsF "$1" "$log" && return
        kill -0 "$pid" 2>/dev/null || fail "The game ended before it logged '$1'"
        sleep 0.1
    done
    fail "The game did not log '$1' in time"
}

# Clicks at a point of the 1280 by 720 window every two seconds until the log holds the line. A button takes taps only
# once its screen has come in, and a click may land while a wipe still covers it.
click_until() {
    local x=$1 y=$2 line=$3 window
    window=$(xdotool search --sync --onlyvisible --name "Dovorave Davoda" | head -1)
    for ((clicks = 0; clicks < 60; ++clicks)); do
        grep -qF "$line" "$log" && return
        xdotool mousemove --window "$window" "$x" "$y" click 1
        sleep 2
    done
    await "$line"
}

# Ends the program as the system would, or by the signal given, and expects it to quit cleanly, having logged no error.
quit_cleanly() {
    kill -"${1:-TERM}" "$pid"
    for ((tenths = 0; tenths < 600; ++tenths)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "The game did not quit on SIG${1:-TERM}"
    local status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "The game quit with status $status"
    if grep -q "^\[error\]" "$log"; then
        grep "^\[error\]" "$log"
        echo "The game logged errors"
        exit 1
    fi
}
