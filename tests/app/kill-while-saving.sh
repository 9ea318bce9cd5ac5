#!/usr/bin/env bash
# Kills the game at random moments while it saves, again and again in one data folder, and expects each next start to
# find every save file whole and to bring the player back to the hub of the same profile.
#   kill-while-saving.sh PLAYTEST [KILLS]
set -euo pipefail
playtest=$1
kills=${2:-5}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data
log=$folder/log

fail() {
    cat "$log"
    echo "after $1 kills: $2"
    exit 1
}

play() {
    "$playtest" --data "$data" --seed 1 --no-render "$folder/$1.playtest" >"$log" 2>&1
}

# A profile past the tutorial, so that the settings are open to it.
{
    cat "$(dirname "$0")/new-profile.playtest"
    cat <<'EOF'
command SetTutorialStep 999
back
until TitleView
EOF
} >"$folder/setup.playtest"

# Back to the hub without choosing a profile.
cp "$(dirname "$0")/hub.playtest" "$folder/start.playtest"

# Each press of a sound switch saves the whole store.
cp "$folder/start.playtest" "$folder/save.playtest"
{
    echo "tap SettingsButton"
    echo "until SettingsPopup"
    for ((press = 0; press < 500; ++press)); do
        echo "tap MuteMusicButton"
        echo "tap MuteSFXButton"
    done
} >>"$folder/save.playtest"

# Every save file parses, none is empty, and the game has set none aside.
check() {
    local broken file
    broken=$(find "$data" -name '*.broken*' -o -name '*.json' -empty)
    while IFS= read -r -d '' file; do
        jq empty "$file" 2>/dev/null || broken+=" $file"
    done < <(find "$data" -name '*.json' -print0)
    [[ -z $broken ]] || fail "$1" "these save files were not whole: $broken"
}

play setup || fail 0 "the profile cannot be made"
# Once through untouched, to learn how long the saving lasts.
start=$(date +%s%N)
play save || fail 0 "the saving script fails"
lasting=$((($(date +%s%N) - start) / 1000))

torn=0
for ((kill = 1; kill <= kills; ++kill)); do
    "$playtest" --data "$data" --seed "$kill" --no-render "$folder/save.playtest" >"$log" 2>&1 &
    pid=$!
    delay=$(((RANDOM * 32768 + RANDOM) % lasting))
    sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # A write cut short leaves its temporary file, which the game never reads.
    if [[ -n $(find "$data" -name '*.tmp' -delete -print) ]]; then torn=$((torn + 1)); fi
    check "$kill"
    play start || fail "$kill" "the game does not start again"
    check "$kill"
done
echo "Killed $kills times, $torn of them in the middle of a write; every start found its saves whole"
