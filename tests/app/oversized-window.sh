#!/usr/bin/env bash
# Starts the real program on a virtual display with a window size in its settings far beyond the display's, and expects
# the window fitted to the display and the title reached.
set -euo pipefail
source "$(dirname "$0")/game-under-x.sh"

mkdir -p "$folder/dovorave"
echo '{"WindowWidth": 100000, "WindowHeight": 100000}' >"$folder/dovorave/platform.json"
start_game "$1"
await "Loaded scene ::TitleView"
window=$(xdotool search --sync --onlyvisible --name "Dovorave Davoda" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH <= 1280 && HEIGHT <= 720)) || fail "The window is ${WIDTH}x${HEIGHT}, larger than the display"
quit_cleanly
echo "A window too large for the display opened at ${WIDTH}x${HEIGHT}"
