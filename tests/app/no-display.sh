#!/usr/bin/env bash
# Starts the real program where it cannot show a picture, and expects one clear line and a failing exit each time,
# never a game running on with no window.
set -uo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

expect_refusal() {
    local complaint=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" XDG_DATA_HOME="$folder" timeout 60 "$game" >"$folder/log" 2>&1
    local status=$?
    if ((status == 0 || status == 124)) || ! grep -qF "$complaint" "$folder/log"; then
        cat "$folder/log"
        echo "With $*: exit status $status, and no line saying '$complaint'"
        exit 1
    fi
}

expect_refusal "There is no display" SDL_VIDEODRIVER=x11
expect_refusal "There is no display" SDL_VIDEODRIVER=
expect_refusal "There is no display" -u SDL_VIDEODRIVER
expect_refusal "OpenGL ES 3" SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0
expect_refusal "could not make a window" SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so
