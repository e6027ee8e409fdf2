#!/usr/bin/env bash
# Formats the sources, or with --check only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

sources() { find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0; }

if [[ ${1:-} != --check ]]; then
    sources | xargs -0 -P "$(nproc)" -n 32 clang-format -i
    exit 0
fi

# The formatter's own dry run flags some unchanged lines (the closing comments of inline namespaces), so a file
# counts as unformatted only when formatting would really change it.
unformatted=0
while IFS= read -r -d '' file; do
    if ! clang-format "$file" | cmp -s - "$file"; then
        echo "not formatted: $file" >&2
        unformatted=1
    fi
done < <(sources)
exit "$unformatted"
