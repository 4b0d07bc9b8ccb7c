#!/usr/bin/env bash
# Renders the screenshots the metainfo and the web manifest show, with the
# game's own `render`: packaging/screenshots/render.sh BUILD_DIR
# Run by hand when the screens change; the PNGs are committed.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
driver=$build/src/app/spellspin-script
"$driver" --store :memory: --seed 7 <<SCRIPT
open MainMenu
wait 1
choose easy
wait 1
render $here/menu.png 540x960
# A store picture shows the game itself, not the first game's guide.
set-int guide_pending 0
open Game
wait 4
press onset_1
press rime_1
wait 1
press onset_3
render $here/game.png 540x960
SCRIPT
# The board is laid out for the window's shape when the game opens.
"$driver" --store :memory: --seed 7 <<SCRIPT
size 1920x1080
open Game
wait 4
press onset_1
press rime_1
wait 1
render $here/landscape.png 960x540
SCRIPT
