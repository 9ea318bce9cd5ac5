#!/usr/bin/env bash
# A new player lets a toddler loose on the game for a while; the game must log no error meanwhile, and, started again
# on what the toddler left, must still take the player from the title into a run.
#   monkey-then-run.sh PLAYTEST [SECONDS] [SEED]
set -euo pipefail
playtest=$1
seconds=${2:-60}
seed=${3:-1}
scripts=$(dirname "$0")

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

play() {
    "$playtest" --data "$folder/data" --seed "$seed" --no-render - || {
        echo "$1 (seed $seed)"
        exit 1
    }
}

{
    cat "$scripts/new-profile.playtest"
    echo "monkey $seconds"
} | play "The game broke under the monkey"

# Whatever step of the tutorial the toddler reached, the player here has finished it; the game is started again for
# the hub to take that in (a hub past the tutorial answers the back key with its settings, not the title).
{
    cat "$scripts/hub.playtest"
    echo "command SetTutorialStep 999"
} | play "The hub could not be reached after the monkey"
{
    cat "$scripts/hub.playtest"
    cat <<'EOF'
wait 2
tap StartRunButton
until GameView
wait 5
expect PauseButton
EOF
} | play "No run could be started after the monkey"
echo "The game took $seconds seconds of the monkey and started a run afterwards"
