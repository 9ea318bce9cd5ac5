#!/usr/bin/env bash
# Fails, naming file and line, when a file in src/ includes one from a higher layer (see docs/architecture.md).
# A file's layer is that of the longest entry below that its path starts with; every file that includes must have one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}/src"

# Bottom first. Folders on one line stand side by side and may include each other.
layers=(
    "platform"
    "app/Game.h app/startup app/util app/buildsettings"
    "localisation"
    "services progression analytics"
    "app/framework app/view ui"
    "shop monetisation"
    "runner game"
    "hub"
    "boot main.cpp"
)

grep -rn --include='*.h' --include='*.cpp' '^#include "' . | sed 's|^\./||' | sort |
    awk -v table="$(printf '%s\n' "${layers[@]}")" '
    BEGIN {
        rows = split(table, lines, "\n")
        for (i = 1; i <= rows; ++i) {
            n = split(lines[i], entries, " ")
            for (j = 1; j <= n; ++j) rung[entries[j]] = i
        }
    }
    function layer(path,    entry, best, found) {
        found = 0
        for (entry in rung) {
            if ((path == entry || index(path, entry "/") == 1) && length(entry) > best) {
                best = length(entry)
                found = rung[entry]
            }
        }
        return found
    }
    {
        split($0, parts, ":")
        file = parts[1]
        line = parts[2]
        match($0, /#include "[^"]+"/)
        target = substr($0, RSTART + 10, RLENGTH - 11)
        from = layer(file)
        if (!from && !(file in told)) {
            told[file] = 1
            print "src/" file ": in no layer of tools/check-layers.sh"
            failed = 1
        }
        to = layer(target)
        if (from && to > from) {
            print "src/" file ":" line ": includes " target ", which is in a higher layer"
            failed = 1
        }
    }
    END { exit failed }
'
