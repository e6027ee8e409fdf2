#!/usr/bin/env bash
# Fails when a folder of src/ includes from a layer above its own, or when SDL or OpenAL is used outside the engine.
set -uo pipefail
cd "$(dirname "$0")/../src"

layers=("engine" "widgets" "core" "data net" "ui" "world units" "screens battle" "app")
status=0
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
    above="${layers[*]:i+1}"
    # shellcheck disable=SC2086
    grep -rsnE "#include \"(${above// /|})/" ${layers[i]} | grep . && status=1
done
grep -rnE '#include <(SDL|AL/)' --exclude-dir=engine . && status=1
((status == 0)) || echo "These includes break the layers (see docs/architecture.md)."
exit $status
