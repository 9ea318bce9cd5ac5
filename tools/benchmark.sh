#!/usr/bin/env bash
# Prints what the release build costs at 1280x720, on Mesa's software renderer with 8 threads: a minute and a half of
# play in each location, from the wipe lifting, with the worst frame under the wipe into it and the way from the run's
# results back to the hub; a campaign of ten missions; and the time from the start of the process to its first frame.
# Each figure comes with the machine's load. With --runs N it takes them all N times, then gives the worst of the runs
# for each. These are measures, not tests: a busy machine gives worse ones.
#   tools/benchmark.sh [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=1
if [[ ${1:-} == --runs ]]; then
    runs=${2:-}
    shift 2 || true
fi
if [[ ! $runs =~ ^[1-9][0-9]*$ || $# -gt 0 ]]; then
    echo "usage: tools/benchmark.sh [--runs N]" >&2
    exit 2
fi
if [[ -z ${BENCHMARK_UNDER_X:-} ]]; then
    tools/build.sh release dovorave playtest content >/dev/null
    exec env BENCHMARK_UNDER_X=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" --runs "$runs"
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

# From the hub into a run behind the wipe, and a minute and a half of play that goes on past the mission's question.
# The frames under the wipe are kept apart by stats itself, so the second line holds both the wipe and the play from
# the first frame after it. The run is then left to end on an obstacle, and the last line is the way from its results
# back to the hub, timed from the press of the home button to the first frame at which the hub takes a press.
cat >"$work/run.playtest" <<'SCRIPT'
allow Forcing Location
until CharacterHubView
wait 2
tap StartRunButton
stats
until GameView
autoplay 90 on
stats
until RunCompletePopup 60
wait 3
stats
tap CloseButton
until CharacterHubView
stats
SCRIPT

# Each line of the input, after the microseconds since the epoch at which it came.
stamped() { while IFS= read -r line; do printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"; done; }
load() { cut -d, -f3- <<<"$(uptime)" | sed 's/^ *//'; }
megabytes() { echo $(($(cat "$1") / 1024)); }
fail() {
    cat "$1" >&2
    exit 1
}

# Each measure prints one JSON line of figures, with the machine's load as it ends.
play() {
    local location=$1
    rm -rf "$work/$location" && cp -r "$work/player" "$work/$location"
    /usr/bin/time -f %M -o "$work/$location.kb" "$build/playtest" --size 1280x720 --data "$work/$location" \
        --link "dovorave://targetLocation=$location" "$work/run.playtest" 2>"$work/$location.log" |
        stamped >"$work/$location.lines" || fail "$work/$location.log"
    cut -d' ' -f2- "$work/$location.lines" | jq -cs --arg location "$location" --arg load "$(load)" \
        --argjson peak "$(megabytes "$work/$location.kb")" \
        --argjson left "$(sed -n 3p "$work/$location.lines" | cut -d' ' -f1)" \
        --argjson back "$(sed -n 4p "$work/$location.lines" | cut -d' ' -f1)" '
        .[1] as $play | .[3] as $hub
        | {measure: "play", $location}
          + ($play | {frames, step_ms_p50, step_ms_p99, step_ms_max, frame_ms_p50, frame_ms_p99, frame_ms_max,
                      submit_ms_p50, frames_over_33, wipe_in_ms_max: .wipe_frame_ms_max, draw_calls_max,
                      triangles_max})
          + {hub_ms: (($back - $left) / 1000 | floor), hub_frames: ($hub.frames + $hub.wipe_frames),
             wipe_out_ms_max: $hub.wipe_frame_ms_max, peak_mb: $peak, $load}'
}

# Ten missions, one after another, drawn as on screen; each line of the campaign covers a run and its way back, and
# gives apart its frames of play, those that show the run's track rolling on with nothing over it.
campaign() {
    rm -rf "$work/campaign" && cp -r "$work/player" "$work/campaign"
    {
        cat tests/app/hub.playtest
        echo "campaign 10"
    } | /usr/bin/time -f %M -o "$work/campaign.kb" "$build/playtest" --size 1280x720 --data "$work/campaign" - \
        2>"$work/campaign.log" | grep '^{"mission"' >"$work/campaign.runs" || fail "$work/campaign.log"
    jq -cs --argjson peak "$(megabytes "$work/campaign.kb")" --arg load "$(load)" '
        {measure: "campaign", runs: length, frames: map(.frames) | add, frames_over_33: map(.frames_over_33) | add,
         frame_ms_max: map(.frame_ms_max) | max, frame_ms_p99: map(.frame_ms_p99) | max,
         play_frames: map(.play_frames) | add, play_frames_over_33: map(.play_frames_over_33) | add,
         play_frame_ms_max: map(.play_frame_ms_max) | max,
         wipe_frame_ms_max: map(.wipe_frame_ms_max) | max, draw_calls_max: map(.draw_calls_max) | max,
         triangles_max: map(.triangles_max) | max, peak_mb: $peak, $load}' "$work/campaign.runs"
}

# The real program in a real window, from a fresh data folder each time; the median of five starts.
start() {
    local starts=() began line shown="Showed the first frame"
    for ((start = 0; start < 5; ++start)); do
        rm -rf "$work/start$start"
        began=${EPOCHREALTIME/./}
        coproc game { XDG_DATA_HOME=$work/start$start DOVORAVE_LOG=info exec "$build/dovorave" 2>&1; }
        while IFS= read -r line <&"${game[0]}" && [[ $line != *"$shown"* ]]; do :; done
        [[ $line == *"$shown"* ]] || { echo "The game ended before its first frame" >&2; exit 1; }
        starts+=($((${EPOCHREALTIME/./} - began)))
        kill -TERM "$game_PID"
        wait "$game_PID" || true
    done
    jq -cn --argjson ms "$(($(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p) / 1000))" --arg load "$(load)" \
        '{measure: "start", start_ms: $ms, $load}'
}

heading() {
    echo "$1: 90 s of a run in each location from the wipe lifting; submit, the median ms a frame spends handing"
    echo "its draws to the renderer; wipe in, the worst frame under the wipe into it; to hub, from the results' home" \
        "button to the first frame at which the hub takes a press; wipe out, the worst frame under that wipe"
    printf '%-11s %6s %24s %24s %6s %7s %8s %9s %8s %6s %9s %7s\n' location frames "logic p50/p99/max ms" \
        "frame p50/p99/max ms" submit "over 33" "wipe in" "to hub ms" "wipe out" draws triangles "peak MB"
}

# Shows each line of figures as it comes, a location's as a row of the table.
show() {
    jq --unbuffered -r 'def load: if .load then "; \(.load)" else "" end;
        if .measure == "play" then
            ["", .location, .frames, .step_ms_p50, .step_ms_p99, .step_ms_max, .frame_ms_p50, .frame_ms_p99,
             .frame_ms_max, .submit_ms_p50, .frames_over_33, .wipe_in_ms_max, .hub_ms, .wipe_out_ms_max,
             .draw_calls_max, .triangles_max, .peak_mb, (.load // "" | if . == "" then . else "  " + . end)] | @tsv
        elif .measure == "campaign" then
            "campaign of \(.runs) runs: \(.frames) frames outside the wipes, \(.frames_over_33) of them over 33 ms, " +
            "worst \(.frame_ms_max) ms, p99 at most \(.frame_ms_p99) ms; in play \(.play_frames) frames, " +
            "\(.play_frames_over_33) of them over 33 ms, worst \(.play_frame_ms_max) ms; worst under a wipe " +
            "\(.wipe_frame_ms_max) ms; draw calls \(.draw_calls_max), triangles \(.triangles_max); peak " +
            "\(.peak_mb) MB" + load
        else "process start to first frame: \(.start_ms) ms (median of 5)" + load end' |
        while IFS= read -r line; do
            if [[ $line == $'\t'* ]]; then
                IFS=$'\t' read -r -a row <<<"${line:1}"
                printf '%-11s %6s %6s / %-5s / %-7s %6s / %-6s / %-6s %6s %7s %8s %9s %8s %6s %9s %7s%s\n' "${row[@]}"
            else
                echo "$line"
            fi
        done
}

for ((run = 1; run <= runs; ++run)); do
    heading "$( ((runs == 1)) && echo play || echo "run $run of $runs")"
    for location in City Canal HollowPeak IceWorld; do play "$location" | tee -a "$work/runs" | show; done
    campaign | tee -a "$work/runs" | show
    start | tee -a "$work/runs" | show
done

# The worst of the runs for each figure, in the order of the first run's: the most of each time, count and size, and
# the fewest frames played.
if ((runs > 1)); then
    heading "the worst of $runs runs"
    jq -cs --argjson runs "$runs" '. as $all | .[:length / $runs][] | del(.load) as $first
        | [$all[] | select(.measure == $first.measure and .location == $first.location)] as $each
        | $first | with_entries(.key as $key | .value |= if type != "number" then .
            elif $key == "frames" or $key == "play_frames" or $key == "runs" then $each | map(.[$key]) | min
            else $each | map(.[$key]) | max end)' "$work/runs" | show
fi
