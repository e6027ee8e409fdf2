#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. The argument is a preset; release by default.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install_packages.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
