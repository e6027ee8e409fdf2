#!/bin/sh
# Writes tests/play/town_left_alone.txt: the digests of the full town's saves after it was left alone for two game
# hours, as the release build of this tree makes them. Run it on the commit before a change that must leave every
# choice of the town's life as it was, and keep the file it writes with that change.
set -e
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target foothill-test-play
FOOTHILL_WRITE_TOWN_LEFT_ALONE="$PWD/tests/play/town_left_alone.txt" \
    build/release/bin/foothill-test-play --gtest_filter='TownLeftAloneTest.*'
