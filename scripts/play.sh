#!/usr/bin/env bash
# Sets up a fresh machine, builds the desktop test player (and the stand-in servers it starts when
# no server is named) and runs it; arguments go to the player.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target veyrun-player
exec ./build/release/apps/player/veyrun-player "$@"
