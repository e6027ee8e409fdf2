#!/usr/bin/env bash
# The installed game, started from an unrelated folder in a virtual display, finds its assets, opens its town and
# keeps it when asked to stop. Arguments: the build folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${game:-}" "${server:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in share/applications/foothill.desktop share/icons/hicolor/256x256/apps/foothill.png \
            share/icons/hicolor/scalable/apps/foothill.svg share/foothill/assets; do
    [[ -e $work/prefix/$file ]] || { echo "not installed: $file"; exit 1; }
done
entry=$work/prefix/share/applications/foothill.desktop
desktop-file-validate "$entry"
grep -qx "Exec=$work/prefix/bin/foothill" "$entry"
grep -qx 'Icon=foothill' "$entry"

mkdir "$work/elsewhere" && cd "$work/elsewhere"
Xvfb -displayfd 3 -screen 0 800x1400x24 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
# The display's GL driver is loaded and unloaded by SDL and keeps blocks that a leak check cannot name.
export DISPLAY=":$(cat "$work/display")" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
# Started as the menu starts it, from the entry's Exec line, with no prefix on the PATH.
game_command=$(sed -n 's/^Exec=//p' "$entry")
"$game_command" >"$work/game.log" 2>&1 &
game=$!

# The town is up once its first heroes are made; it is given a moment of play before it is stopped.
for _ in $(seq 600); do grep -q 'Hero init' "$work/game.log" && break; sleep 0.1; done
sleep 3
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
if ((status != 0)) || [[ ! -s $work/data/foothill/android/farm5_ ]]; then
    echo "the installed game exited with $status:"
    cat "$work/game.log"
    exit 1
fi
