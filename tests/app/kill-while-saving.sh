#!/usr/bin/env bash
# Kills the game while it saves, and expects each next start to find every save file whole and all of them from one
# save: first before each rename and each sync of one save (the delete of a profile, which changes eight files), then
# again and again at random moments of a long run of saves in one data folder, many of them asked for while the one
# before is still being written.
#   kill-while-saving.sh PLAYTEST [KILLS]
set -euo pipefail
playtest=$1
kills=${2:-5}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data
log=$folder/log

fail() {
    cat "$log" >&2
    echo "$1" >&2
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
echo "until TitleView" >"$folder/boot.playtest"

# From the hub, the profile of the first slot is deleted.
delete() {
    cat <<'EOF'
tap SettingsButton
until SettingsPopup
tap SwitchProfileButton
until ProfileSelectView
tap Profile1DeleteButton
until AreYouSureDeleteProfilePopup
tap YesButton
wait 1
EOF
}
{
    cat "$folder/start.playtest"
    delete
} >"$folder/delete.playtest"

# Deletes and makes the profile again and again, each a save of many files; and between, each press of a sound switch
# saves the whole store.
{
    cat "$folder/start.playtest"
    for ((cycle = 0; cycle < 30; ++cycle)); do
        echo "tap SettingsButton"
        echo "until SettingsPopup"
        for ((press = 0; press < 20; ++press)); do
            echo "tap MuteMusicButton"
            echo "tap MuteSFXButton"
        done
        echo "tap CloseButton"
        echo "wait 1"
        delete
        cat <<'EOF'
tap Profile1Button
wait 1
tap ProfileIcon5
until CharacterHubView
command SetTutorialStep 999
back
until TitleView
wait 3
tap PlayButton
until CharacterHubView
EOF
    done
} >"$folder/save.playtest"

# Every save file parses and none is empty; the game has set none aside, and finished or undone every save it found cut
# short (a temporary of another file, such as the preferences, is no part of a save). The master file holds a copy of
# each profile, written by the same save as the profile's own file.
check() {
    local broken file slot
    broken=$(find "$data" -name '*.broken*' -o -name save.journal -o -name '*.json' -empty -o -name '*.tmp' \
        \( -name 'save.*' -o -path "$data/userprofile*" \))
    while IFS= read -r -d '' file; do
        jq empty "$file" 2>/dev/null || broken+=" $file"
    done < <(find "$data" -name '*.json' -print0)
    [[ -z $broken ]] || fail "$1: these save files were not whole: $broken"
    for slot in 0 1 2; do
        [[ $(jq -S ".Profiles[$slot].profile" "$data/save.json") == $(jq -S . "$data/userprofile$slot.json") ]] ||
            fail "$1: save.json and userprofile$slot.json are from different saves"
    done
}

# The save files as the next start finds them, once it has finished or undone a save cut short, and leaves them.
generation() {
    play boot || fail "$1: the game does not start again"
    check "$1"
    (cd "$data" && find . -name '*.json' ! -name preferences.json | sort | xargs tail -n +1)
}

# The leak check cannot work in a traced program.
traced() {
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq "$@"
}

# The save writer's syncs, renames and removals in a trace, one a line: the call, its file, which of the writer's calls
# of that kind on that file it is, the line. The writer is the thread that puts save.json in place. Other threads make
# such calls on files of their own, and a kill is counted in each thread apart, so it is aimed by file as well.
steps() {
    local writer
    writer=$(awk '$2 ~ /^rename\(".*\/save\.json\.tmp"/ { print $1; exit }' "$1")
    # A call that another thread's cut in two is counted by its first half.
    awk -v writer="$writer" '$1 == writer && $2 ~ /^[a-z]+\(/ {
        call = file = $2
        sub(/\(.*/, "", call)
        sub(call == "fsync" ? "^[^<]*<" : "^[^\"]*\"", "", file)
        sub(/[>"].*/, "", file)
        print call, file, ++count[call " " file], $0
    }' "$1"
}

# Plays the script, killed before that step; a kill that misses its step would pass for a save that was never cut.
play_killed_at() {
    local call file number status=0
    read -r call file number _ < <(sed -n "$2p" "$folder/steps")
    { traced -o /dev/null -P "$file" -e trace="$call" -e inject="$call":signal=KILL:when="$number" \
        "$playtest" --data "$data" --seed 1 --no-render "$folder/$1.playtest" >"$log" 2>&1 || status=$?; } 2>/dev/null
    ((status == 128 + 9)) || fail "not killed before step $2 of the $1, $call number $number of $file"
}

play setup || fail "the profile cannot be made"
cp -a "$data" "$folder/made"

# The delete's save runs from the step after the save before it to its journal's removal.
traced -y -e trace=fsync,rename,unlink -o "$folder/trace" \
    "$playtest" --data "$data" --seed 1 --no-render "$folder/delete.playtest" >"$log" 2>&1 || fail "cannot delete"
steps "$folder/trace" >"$folder/steps"
[[ -s $folder/steps ]] || fail "the trace shows no thread that saves"
profile=$(grep -n 'rename(.*userprofile0\.json\.tmp' "$folder/steps" | head -1 | cut -d: -f1)
ends=$(grep -n 'unlink(.*save\.journal"' "$folder/steps" | cut -d: -f1)
first=$(($(awk -v at="$profile" '$1 < at' <<<"$ends" | tail -1) + 1))
last=$(awk -v at="$profile" '$1 > at' <<<"$ends" | head -1)

generation_at() {
    rm -rf "$data"
    cp -a "$folder/made" "$data"
    play_killed_at delete "$1"
    generation "killed before step $1 of the delete, $(sed -n "$1p" "$folder/steps" | cut -d' ' -f4-)"
}
old=$(generation_at "$first")
new=$(generation_at $((last + 1)))
[[ $old != "$new" ]] || fail "the delete changes nothing"
olds=0
for ((step = first + 1; step <= last; ++step)); do
    found=$(generation_at "$step")
    [[ $found == "$old" ]] && olds=$((olds + 1))
    [[ $found == "$old" || $found == "$new" ]] || fail "killed before step $step, the start found a mixture"
done
echo "Killed at each of the $((last - first)) steps of a save; $olds starts found the old save, the others the new"

rm -rf "$data"
cp -a "$folder/made" "$data"
# Once through untouched, to learn how long the saving lasts.
start=$(date +%s%N)
play save || fail "the saving script fails"
lasting=$((($(date +%s%N) - start) / 1000))

torn=0
for ((kill = 1; kill <= kills; ++kill)); do
    "$playtest" --data "$data" --seed "$kill" --no-render "$folder/save.playtest" >"$log" 2>&1 &
    pid=$!
    delay=$(((RANDOM * 32768 + RANDOM) % lasting))
    sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [[ -n $(find "$data" -name 'save.*.tmp' -o -name save.journal -o -path "$data/userprofile*.tmp") ]]; then
        torn=$((torn + 1))
    fi
    generation "after $kill kills" >/dev/null
    # Killed between a delete and the remake, the player starts without a profile; the next round needs one.
    if [[ $(jq .Created "$data/userprofile0.json") != true ]]; then
        rm -rf "$data"
        cp -a "$folder/made" "$data"
    fi
    play start || fail "after $kill kills: the game does not start again"
    check "after $kill kills"
done
echo "Killed $kills times, $torn of them in the middle of a save; every start found its saves whole and from one save"
