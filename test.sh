#!/usr/bin/env bash
# Builds both presets and runs every test under the sanitizers. Arguments are passed on to ctest, such as -R Tween.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh release dovorave playtest content
tools/build.sh sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
