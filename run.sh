#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: see --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/build.sh" release kelvario content
exec "$root/build/bin/kelvario" "$@"
