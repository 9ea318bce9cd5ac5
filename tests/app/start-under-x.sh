#!/usr/bin/env bash
# Starts the real program on a virtual display with an empty data folder and plays into a run with the mouse, as a new
# player would: the title's play button, a profile picture, then the hub's green start button. Then it ends the program
# as the system would and expects it to quit cleanly.
set -euo pipefail
source "$(dirname "$0")/game-under-x.sh"

start_game "$1"
await "Load Asset Async mainMusicIntro"
await "Loaded scene ::TitleView"
# The title's play button sits in the middle of the window, 21% from its foot.
click_until 640 569 "Loading scene ::VideoWipeTransition"
await "Loaded scene ::ProfileSelectView"
await "Unloading sceneVideoWipeTransition"
# A new player is asked for a picture first; the fox is the first of the lower row.
click_until 374 487 "Loaded scene ::CharacterHubView"
# The green start button stands in the bottom right corner.
click_until 1180 620 "Loaded scene ::GameView"
quit_cleanly
echo "Played from the splash into a run and quit cleanly"
