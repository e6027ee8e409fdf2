#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/scripts/install_packages.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target foothill)
exec "$root/build/release/bin/foothill" "$@"
