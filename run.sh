#!/usr/bin/env bash
# Builds the game and starts it. An argument is passed on as a link to open.
set -euo pipefail
here=$(dirname "$0")
"$here/tools/build.sh" release dovorave content
exec "$here/build/release/dovorave" "$@"
