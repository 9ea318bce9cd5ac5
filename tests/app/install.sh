#!/usr/bin/env bash
# Installs the built program into an empty prefix, checks its icon and its desktop entry, which must name the installed
# program and be found by the desktop for dovorave:// links, then starts the program the entry names from an unrelated
# folder and expects it to find its content and reach the title.   usage: install.sh CMAKE BUILD
set -euo pipefail
source "$(dirname "$0")/game-under-x.sh"

prefix="$folder/an install"
applications=$prefix/share/applications
"$1" --install "$2" --prefix "$prefix" >/dev/null
desktop-file-validate "$applications/dovorave.desktop"
grep -qxF "Exec=\"$prefix/bin/dovorave\" %u" "$applications/dovorave.desktop" ||
    { echo "The desktop entry does not start the installed program"; exit 1; }
grep -qx "MimeType=x-scheme-handler/dovorave;" "$applications/dovorave.desktop" ||
    { echo "The desktop entry does not open the game's links"; exit 1; }
grep -qx "x-scheme-handler/dovorave=dovorave.desktop;" "$applications/mimeinfo.cache" ||
    { echo "The desktop's cache does not know the entry for the game's links"; exit 1; }
[[ -s $prefix/share/icons/hicolor/256x256/apps/dovorave.png ]] || { echo "No icon was installed"; exit 1; }

cd "$folder"
start_game "$prefix/bin/dovorave"
await "Loaded scene ::TitleView"
quit_cleanly
echo "The installed program found its content from another folder"
