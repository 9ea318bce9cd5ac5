#!/usr/bin/env bash
# A new player, past the tutorial, plays mission after mission on autoplay from one start of the game: each run ends
# as its mission completes, and the results lead back to the hub. No run may stall or log an error; the hub must hold
# as many objects after each run as after the first; and once the first half of the runs has met most of the content,
# the heap may grow by no more than a small band.
#   campaign.sh PLAYTEST [MISSIONS] [SEED]
set -euo pipefail
playtest=$1
missions=${2:-3}
seed=${3:-1}
scripts=$(dirname "$0")

# A mission with a second objective shows one more row of four objects in the hub.
object_band=8
heap_band_mb=8

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

{
    cat "$scripts/new-profile.playtest"
    echo "command SetTutorialStep 99"
    echo "back"
    cat "$scripts/hub.playtest"
    echo "campaign $missions"
} | "$playtest" --data "$folder/data" --seed "$seed" --no-render - >"$folder/runs" || {
    cat "$folder/runs"
    echo "The campaign broke off (seed $seed)"
    exit 1
}

runs=$(grep '^{"mission"' "$folder/runs")
echo "mission completed seconds objects heap_mb rss_mb"
jq -r '[.mission, .completed, .seconds, .objects, .heap_mb, .rss_mb] | @tsv' <<<"$runs"

verdict=$(jq -rs --argjson object_band "$object_band" --argjson heap_band "$heap_band_mb" '
    (length / 2 | floor | [., 1] | max) as $warm
    | (map(.objects) | max - min) as $objects
    | (.[-1].heap_mb - .[$warm - 1].heap_mb) as $heap
    | if $objects > $object_band then "the objects in the hub varied by \($objects)"
      elif $heap > $heap_band then "the heap grew by \($heap) MB after run \($warm)"
      else "" end' <<<"$runs")
if [[ -n $verdict ]]; then
    echo "$verdict (seed $seed)"
    exit 1
fi
echo "Played $(wc -l <<<"$runs") runs for $missions missions, with objects and heap flat"
