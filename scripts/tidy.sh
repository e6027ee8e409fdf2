#!/usr/bin/env bash
# Runs clang-tidy over src/ and tools/ with a build's compile database.
#
#     scripts/tidy.sh [--since COMMIT] [BUILD [FILE OR FOLDER...]]
#
# BUILD is the build folder (build/debug by default). Files or folders check those instead of all of src/ and tools/.
# With --since, only the sources changed since COMMIT are checked (committed or not, new files too), and with them every
# source that includes a changed header. Each file is checked by its own clang-tidy, given TIDY_SECONDS seconds (120 by
# default; a file takes 5 to 30) and three tries; a file that never finishes in time is named as not checked. TIDY_JOBS
# files are checked at once (2 by default). The exit status is 1 if anything was found or a file was not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

since=
if [[ ${1:-} == --since ]]; then
    [[ -n ${2:-} ]] || { echo "--since needs a commit"; exit 2; }
    since=$2
    shift 2
fi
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

if [[ -n $since ]]; then
    git rev-parse --verify --quiet "$since^{commit}" >/dev/null || { echo "there is no commit \"$since\""; exit 2; }
    mapfile -t changed < <({
        git diff --name-only --diff-filter=d "$since" -- src tools
        git ls-files --others --exclude-standard -- src tools
    } | sort -u)
    wanted=()
    for file in "${changed[@]}"; do
        case $file in
            *.cpp) wanted+=("$file") ;;
            # A header is checked through the sources that include it, by its path below src/ or tools/.
            *.h) mapfile -t -O "${#wanted[@]}" wanted < <(grep -rlF --include='*.cpp' "\"${file#*/}\"" src tools || true) ;;
        esac
    done
    mapfile -t files < <(comm -12 <(printf '%s\n' "${files[@]}") <(printf '%s\n' "${wanted[@]}" | sort -u))
    if ((${#files[@]} == 0)); then
        echo "no source of ${places[*]} changed since $since"
        exit 0
    fi
fi

# One clang-tidy for each file: one that is given many files slows down with each further file, by far.
#
# The optional-access check's solver sometimes runs on for good over a function that tests and reads several
# optionals, and whether it does depends on where the program's memory lies. So a file is checked with the memory laid
# out the same way each time, which gives the same verdict from run to run; one that runs out of time is tried twice
# more in other layouts before it is named as not checked.
logs=$build/tidy/logs
rm -rf "$logs"
mkdir -p "$logs"
fixed=()
setarch "$(uname -m)" -R true 2>/dev/null && fixed=(setarch "$(uname -m)" -R)
export tidy database logs seconds=${TIDY_SECONDS:-120} fixed_layout="${fixed[*]}"
check_one() {
    local log=$logs/${1//\//_}.log attempt layout
    for attempt in 1 2 3; do
        layout=$fixed_layout
        ((attempt == 1)) || layout=
        # clang-tidy exits non-zero on a file that does not compile, so the verdict is read from what it printed.
        # shellcheck disable=SC2086
        timeout "$seconds" $layout "$tidy" -p "$database" --quiet --extra-arg=-Wno-unknown-warning-option "$1" \
            >"$log" 2>/dev/null
        (($? == 124)) || return 0
    done
    echo "$1: not checked: clang-tidy took more than $seconds s three times" >>"$logs/unchecked"
}
export -f check_one
printf '%s\n' "${files[@]}" | xargs -P "${TIDY_JOBS:-2}" -n 1 bash -c 'check_one "$0"'

cat "$logs"/*.log >"$build/tidy.log"
found=0
if grep -hE ': (warning|error):' "$logs"/*.log | sort -u | grep .; then found=1; fi
if [[ -f $logs/unchecked ]]; then
    sort "$logs/unchecked"
    found=1
fi
((found == 0)) || exit 1
echo "clang-tidy found nothing in ${#files[@]} files"
