#!/usr/bin/env bash
# Fails on an include that goes against the layers of docs/architecture.md.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0

# forbid WHY PATTERN FOLDER...
forbid() {
    local why=$1 pattern=$2
    shift 2
    if grep -rnE "^#include [\"<]($pattern)" "$@"; then
        echo "^ $why" >&2
        status=1
    fi
}

game='data/|game/|services/|events/|ui/'
above_game='standins/|app/|play/|content/'

forbid "The engine knows nothing of what lies above it." "framework/|util/|$game|$above_game" engine
forbid "The framework stands on the engine alone." "util/|$game|$above_game" framework
forbid "Utilities know nothing of the game." "$game|$above_game" util
forbid "Only the application names a stand-in." "$above_game" data game services events ui
forbid "Stand-ins do not know the application." "app/|play/|content/" standins
forbid "Rules and state include no concrete screen." "ui/main/|ui/features/|events/ui/" data game services
forbid "Only the engine sees these libraries." "SDL|GLES|EGL|ft2build|freetype|hb|curl" \
    framework util data game services events ui standins app

exit $status
