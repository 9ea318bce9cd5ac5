#!/usr/bin/env bash
# Installs the built program into empty prefixes, checks its icon and its desktop entry, which must start the installed
# program and be found by the desktop for dovorave:// links, then starts the installed program from an unrelated folder
# and expects it to find its content and reach the title.   usage: install.sh CMAKE BUILD
set -euo pipefail
source "$(dirname "$0")/game-under-x.sh"
cmake=$1
build=$2

# Installs into the prefix and expects the entry's command line: a plain path stands as it is; any other is quoted, with
# its quotes escaped and its percent signs doubled.
install_into() {
    local prefix=$1 applications=$1/share/applications
    "$cmake" --install "$build" --prefix "$prefix" >/dev/null
    desktop-file-validate "$applications/dovorave.desktop"
    grep -qxF "Exec=$2 %u" "$applications/dovorave.desktop" ||
        { grep Exec "$applications/dovorave.desktop"; echo "The desktop entry does not start $2"; exit 1; }
    grep -qx "MimeType=x-scheme-handler/dovorave;" "$applications/dovorave.desktop" ||
        { echo "The desktop entry does not open the game's links"; exit 1; }
    grep -qx "x-scheme-handler/dovorave=dovorave.desktop;" "$applications/mimeinfo.cache" ||
        { echo "The desktop's cache does not know the entry for the game's links"; exit 1; }
    [[ -s $prefix/share/icons/hicolor/256x256/apps/dovorave.png ]] || { echo "No icon was installed"; exit 1; }
}
install_into "$folder/prefix" "$folder/prefix/bin/dovorave"
install_into "$folder/an \"install\" at 100%" '"'"$folder"'/an \\"install\\" at 100%%/bin/dovorave"'

cd "$folder"
start_game "$folder/prefix/bin/dovorave"
await "Loaded scene ::TitleView"
quit_cleanly
echo "The installed program found its content from another folder"
