#!/usr/bin/env bash
# Runs clang-tidy over src/ and tools/ with a build's compile database. Arguments: the build folder (build/debug by
# default), then any files or folders to check instead of all of src/ and tools/. The exit status is 1 if anything was
# found.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
shift || true
[[ -f $build/compile_commands.json ]] || { echo "no compile database in $build: configure it first"; exit 1; }
tidy=$(command -v clang-tidy-16 || true)
[[ -n $tidy ]] || { echo "clang-tidy-16 is missing: scripts/install_packages.sh installs it"; exit 1; }

# The precompiled headers are the compiler's own format, which clang-tidy cannot read, and every file includes what
# it uses, so they are left out.
database=$build/tidy
mkdir -p "$database"
sed -E 's/ -Winvalid-pch//g; s/ -include [^ ]*cmake_pch\.hxx//g' "$build/compile_commands.json" \
    >"$database/compile_commands.json"

places=("$@")
((${#places[@]} > 0)) || places=(src tools)
mapfile -t files < <(find "${places[@]}" -name '*.cpp' | sort)
# clang-tidy exits non-zero on a file that does not compile, so the verdict is read from what it printed.
printf '%s\n' "${files[@]}" |
    xargs -P "${TIDY_JOBS:-2}" -n 8 "$tidy" -p "$database" --quiet --extra-arg=-Wno-unknown-warning-option \
        2>/dev/null >"$build/tidy.log" || true
if grep -E ': (warning|error):' "$build/tidy.log" | sort -u | grep .; then exit 1; fi
echo "clang-tidy found nothing in ${#files[@]} files"
