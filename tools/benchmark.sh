#!/usr/bin/env bash
# Prints what the release build costs at 1280x720, on Mesa's software renderer with 8 threads: logic and whole frames
# during a run in each location, with the frames over 33 ms and the worst frame under the wipe into it; the most draw
# calls and triangles of a frame; the peak memory; the way from a run's results back to the hub; a campaign of ten
# missions; and the time from the start of the process to its first frame. Each figure comes with the machine's load.
# These are measures, not tests: a busy machine gives worse ones.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${BENCHMARK_UNDER_X:-} ]]; then
    tools/build.sh release dovorave playtest content >/dev/null
    exec env BENCHMARK_UNDER_X=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

build=build/release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LP_NUM_THREADS=8

# A player who has made a profile and finished the tutorial, so that a link may send the next run anywhere.
{
    cat tests/app/new-profile.playtest
    echo "command SetTutorialStep 99"
} | "$build/playtest" --data "$work/player" - >/dev/null 2>"$work/log" || {
    cat "$work/log"
    exit 1
}

# From the hub into a run behind the wipe, then a minute and a half of play in the location. The first stats line only
# ends the count of the frames before; the second is the wipe, the third the play.
cat >"$work/run.playtest" <<'SCRIPT'
allow Forcing Location
until CharacterHubView
wait 2
stats
tap StartRunButton
until GameView
stats
autoplay 90
stats
SCRIPT

# A run left to end on the first obstacle, and the way from its results back to the hub, timed from the press of the
# home button to the first frame at which the hub takes a press.
cat >"$work/hub.playtest" <<'SCRIPT'
allow Forcing Location
until CharacterHubView
wait 2
tap StartRunButton
until GameView
until RunCompletePopup 60
wait 3
stats
tap CloseButton
until CharacterHubView
stats
SCRIPT

figure() { grep -o "\"$1\":[0-9.]*" <<<"$2" | cut -d: -f2; }
# Each line of the input, after the microseconds since the epoch at which it came.
stamped() { while IFS= read -r line; do printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"; done; }
load() { cut -d, -f3- <<<"$(uptime)" | sed 's/^ *//'; }

echo "play from the wipe lifting, and the wipe from the hub into the run; $(load)"
printf '%-11s %7s %25s %25s %8s %9s %11s %10s %8s\n' location frames "logic p50/p99/max ms" \
    "frame p50/p99/max ms" "over 33" "wipe max" "draw calls" triangles "peak MB"
for location in City Canal HollowPeak IceWorld; do
    cp -r "$work/player" "$work/$location"
    lines=$(/usr/bin/time -f %M -o "$work/$location.kb" "$build/playtest" --size 1280x720 --data "$work/$location" \
        --link "dovorave://targetLocation=$location" "$work/run.playtest" 2>"$work/$location.log") ||
        { cat "$work/$location.log"; exit 1; }
    wipe=$(sed -n 2p <<<"$lines")
    stats=$(sed -n 3p <<<"$lines")
    printf '%-11s %7s %7s / %-6s / %-8s %7s / %-6s / %-8s %8s %9s %11s %10s %8s\n' "$location" \
        "$(figure frames "$stats")" "$(figure step_ms_p50 "$stats")" "$(figure step_ms_p99 "$stats")" \
        "$(figure step_ms_max "$stats")" "$(figure frame_ms_p50 "$stats")" "$(figure frame_ms_p99 "$stats")" \
        "$(figure frame_ms_max "$stats")" "$(figure frames_over_33 "$stats")" "$(figure wipe_frame_ms_max "$wipe")" \
        "$(figure draw_calls_max "$stats")" "$(figure triangles_max "$stats")" $(($(cat "$work/$location.kb") / 1024))
done

cp -r "$work/player" "$work/hub"
"$build/playtest" --size 1280x720 --data "$work/hub" --link dovorave://targetLocation=City "$work/hub.playtest" \
    2>"$work/hub.log" | stamped >"$work/hub.lines" || { cat "$work/hub.log"; exit 1; }
left=$(sed -n 1p "$work/hub.lines" | cut -d' ' -f1)
back=$(sed -n 2p "$work/hub.lines")
printf 'hub after a run: %d ms from the home button, over %s frames; worst frame %s ms under the wipe; %s\n' \
    $(((${back%% *} - left) / 1000)) "$(figure frames "$back")" "$(figure wipe_frame_ms_max "$back")" "$(load)"

# Ten missions, one after another, drawn as on screen; each line of the campaign covers a run and its way back.
cp -r "$work/player" "$work/campaign"
{
    cat tests/app/hub.playtest
    echo "campaign 10"
} | /usr/bin/time -f %M -o "$work/campaign.kb" "$build/playtest" --size 1280x720 --data "$work/campaign" - \
    2>"$work/campaign.log" | grep '^{"mission"' >"$work/campaign.runs" || { cat "$work/campaign.log"; exit 1; }
jq -rs --arg load "$(load)" --argjson kb "$(cat "$work/campaign.kb")" '
    "campaign of \(length) runs: \(map(.frames) | add) frames, \(map(.frames_over_33) | add) over 33 ms outside the " +
    "wipes, worst \(map(.frame_ms_max) | max) ms, worst under a wipe \(map(.wipe_frame_ms_max) | max) ms, " +
    "frame p99 at most \(map(.frame_ms_p99) | max) ms, peak \($kb / 1024 | floor) MB; \($load)"' "$work/campaign.runs"

# The real program in a real window, from a fresh data folder each time; the median of five starts.
starts=()
for ((start = 0; start < 5; ++start)); do
    began=${EPOCHREALTIME/./}
    coproc game { XDG_DATA_HOME=$work/start$start DOVORAVE_LOG=info exec "$build/dovorave" 2>&1; }
    shown="Showed the first frame"
    while IFS= read -r line <&"${game[0]}" && [[ $line != *"$shown"* ]]; do :; done
    [[ $line == *"$shown"* ]] || { echo "The game ended before its first frame"; exit 1; }
    starts+=($((${EPOCHREALTIME/./} - began)))
    kill -TERM "$game_PID"
    wait "$game_PID" || true
done
median=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)
printf 'process start to first frame: %d ms (median of 5 starts); %s\n' $((median / 1000)) "$(load)"
