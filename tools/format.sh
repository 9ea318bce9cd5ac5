#!/usr/bin/env bash
# Formats every source file; with --check, only says which are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 50 -P "$(nproc)" clang-format-19 "${mode[@]}"
