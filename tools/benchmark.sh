#!/usr/bin/env bash
# Prints what the release build costs at 1280x720: logic and whole frames during a run in each location, on Mesa's
# software renderer with 8 threads; the most draw calls and triangles of a frame; the peak memory; and the time from the
# start of the process to its first frame. These are measures, not tests: a busy machine gives worse ones.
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

# Half a minute of play in the location; the first stats line only ends the count of the frames before the run.
cat >"$work/run.playtest" <<'SCRIPT'
allow Forcing Location
until CharacterHubView
wait 2
tap StartRunButton
until GameView
wait 3
stats
autoplay 30
stats
SCRIPT

figure() { grep -o "\"$1\":[0-9.]*" <<<"$2" | cut -d: -f2; }

printf '%-11s %7s %18s %18s %11s %10s %8s\n' \
    location frames "logic p50/p99 ms" "frame p50/p99 ms" "draw calls" triangles "peak MB"
for location in City Canal HollowPeak IceWorld; do
    cp -r "$work/player" "$work/$location"
    stats=$(/usr/bin/time -f %M -o "$work/$location.kb" "$build/playtest" --size 1280x720 --data "$work/$location" \
        --link "dovorave://targetLocation=$location" "$work/run.playtest" 2>"$work/$location.log" | tail -1) ||
        { cat "$work/$location.log"; exit 1; }
    printf '%-11s %7s %8s / %-7s %8s / %-7s %11s %10s %8s\n' "$location" "$(figure frames "$stats")" \
        "$(figure step_ms_p50 "$stats")" "$(figure step_ms_p99 "$stats")" \
        "$(figure frame_ms_p50 "$stats")" "$(figure frame_ms_p99 "$stats")" \
        "$(figure draw_calls_max "$stats")" "$(figure triangles_max "$stats")" $(($(cat "$work/$location.kb") / 1024))
done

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
printf 'process start to first frame: %d ms (median of 5 starts)\n' $((median / 1000))
