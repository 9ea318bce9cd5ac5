#!/usr/bin/env bash
# Installs the built program into an empty prefix, checks its desktop entry and icon, then starts the installed program
# from an unrelated folder and expects it to find its content and reach the title.   usage: install.sh CMAKE BUILD
set -euo pipefail
source "$(dirname "$0")/game-under-x.sh"

prefix=$folder/prefix
"$1" --install "$2" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/dovorave.desktop"
grep -qx "MimeType=x-scheme-handler/dovorave;" "$prefix/share/applications/dovorave.desktop" ||
    { echo "The desktop entry does not open the game's links"; exit 1; }
[[ -s $prefix/share/icons/hicolor/256x256/apps/dovorave.png ]] || { echo "No icon was installed"; exit 1; }

cd "$folder"
start_game "$prefix/bin/dovorave"
await "Loaded scene ::TitleView"
quit_cleanly
echo "The installed program found its content from another folder"
