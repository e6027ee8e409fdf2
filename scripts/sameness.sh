#!/usr/bin/env bash
# Shows, byte for byte, that a change left the game as it was: the scripted player plays three seeds for two game
# hours, and the driver shoots every stage, once each in a game of its own and once all in turn in one game. What
# they write (every file of their data folders, what they print, the shots) is kept as SHA-256 digests in
# tests/sameness/references.txt.
#
#   scripts/sameness.sh write [BUILD]        builds the programs in BUILD (build/release by default) and writes the
#                                            references from what they do
#   scripts/sameness.sh check BUILD [--light]  does the same with BUILD's programs and names each file or stage whose
#                                            bytes differ from the references; --light leaves the two hours of play out
#
# SAMENESS_JOBS (3 by default) is how many programs run at once.
set -euo pipefail
source_folder=$(cd "$(dirname "$0")/.." && pwd)
references=$source_folder/tests/sameness/references.txt
seeds=(1 2 3)
minutes=120
frames_a_stage=30

usage() {
    sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

# The digest of every file below $1, each named by $2 and its path there, in a steady order.
digests_of_folder() {
    (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort | while read -r file; do
        printf '%s  %s/%s\n' "$(sha256sum <"$file" | cut -d' ' -f1)" "$2" "$file"
    done)
}

digest_of() {
    printf '%s  %s\n' "$(sha256sum <"$1" | cut -d' ' -f1)" "$2"
}

# One job writes its digests to $work/digests/$name; a program that fails shows the end of its log.
run_job() {
    local bin=$1 work=$2 name=$3
    local place=$work/runs/$name
    mkdir -p "$place/data"
    if ! run_program "$bin" "$place" "$name" 2>"$place/log"; then
        echo "$name failed; the end of its log:" >&2
        tail -n 5 "$place/log" >&2
        return 1
    fi
    case $name in
        play-*) { digests_of_folder "$place/data" "$name/data"; digest_of "$place/printed" "$name/printed"; } ;;
        in-turn) { digests_of_folder "$place/shots" "$name/shot"; digests_of_folder "$place/data" "$name/data"; } ;;
        alone-*) digest_of "$place/shot.png" "alone/${name#alone-}.png" ;;
    esac >"$work/digests/$name"
    rm -rf "$place"
}

run_program() {
    local bin=$1 place=$2 name=$3
    case $name in
        play-*)
            "$bin/foothill-play" --data-dir "$place/data" --seed "${name#play-}" --minutes "$minutes" --every 10 \
                >"$place/printed"
            ;;
        in-turn)
            # Each stage after the others in one game, and then the game's save.
            mkdir -p "$place/shots"
            while read -r stage; do
                printf 'stage %s\nframes %d\nshot %s/shots/%s.png\n' "$stage" "$frames_a_stage" "$place" "$stage"
            done <"$work/stages" >"$place/script"
            echo quit >>"$place/script"
            "$bin/foothill-drive" --data-dir "$place/data" "$place/script" >"$place/printed"
            ;;
        alone-*)
            printf 'stage %s\nframes %d\nshot %s/shot.png\n' "${name#alone-}" "$frames_a_stage" "$place" |
                "$bin/foothill-drive" --data-dir "$place/data" >"$place/printed"
            ;;
    esac
}

# Runs every job with the programs of build folder $1 and prints all their digests, sorted by what they name.
digests_of_build() {
    local bin=$1/bin light=$2
    for program in foothill-play foothill-drive; do
        [[ -x $bin/$program ]] || { echo "no $bin/$program: build it first" >&2; exit 1; }
    done
    local work
    work=$(mktemp -d)
    # shellcheck disable=SC2064 # the folder is known now
    trap "rm -rf '$work'" EXIT
    mkdir -p "$work/digests" "$work/runs"
    printf 'stage\nquit\n' | "$bin/foothill-drive" --data-dir "$work/runs/list" >"$work/stages"
    rm -rf "$work/runs/list"
    [[ -s $work/stages ]] || { echo "the driver lists no stages" >&2; exit 1; }

    # The longest jobs first, so that the short ones fill in beside them.
    {
        if [[ $light != yes ]]; then printf 'play-%s\n' "${seeds[@]}"; fi
        echo in-turn
        sed 's/^/alone-/' "$work/stages"
    } >"$work/jobs"
    export -f run_job run_program digests_of_folder digest_of
    export minutes frames_a_stage
    if ! xargs -a "$work/jobs" -P "${SAMENESS_JOBS:-3}" -I{} bash -c 'run_job "$@"' _ "$bin" "$work" {}; then
        echo "a program failed" >&2
        exit 1
    fi
    cat "$work"/digests/* | LC_ALL=C sort -k2
}

command=${1:-}
case $command in
    write)
        build=${2:-$source_folder/build/release}
        cmake --build "$build" --target foothill-play foothill-drive >/dev/null
        digests=$(digests_of_build "$build" no)
        mkdir -p "$(dirname "$references")"
        {
            echo "# What the game writes and draws, as SHA-256 digests; made by scripts/sameness.sh, never by hand."
            echo "# A change that is meant to change what the game does or shows (art changes the stage shots) remakes"
            echo "# them with its own release build, in the same commit:"
            echo "#     cmake --preset release && scripts/sameness.sh write build/release"
            echo "# play-SEED: foothill-play --seed SEED --minutes $minutes, its data folder and what it printed."
            echo "# in-turn: the driver sets up every stage in one game, $frames_a_stage frames each, shoots it, then quits."
            echo "# alone: each stage in a game of its own, shot after $frames_a_stage frames."
            echo "$digests"
        } >"$references"
        echo "wrote $(grep -vc '^#' "$references") digests to $references"
        ;;
    check)
        [[ $# -ge 2 ]] || usage
        light=no
        [[ ${3:-} == --light ]] && light=yes
        [[ -f $references ]] || { echo "no references in $references" >&2; exit 1; }
        actual=$(digests_of_build "$2" "$light")
        expected=$(grep -v '^#' "$references")
        if [[ $light == yes ]]; then expected=$(grep -v '  play-' <<<"$expected"); fi
        # join pairs the lines by what they name; a name on one side only is missing or new.
        differences=$(LC_ALL=C join -1 2 -2 2 -a 1 -a 2 -e none -o 0,1.1,2.1 \
            <(LC_ALL=C sort -k2 <<<"$expected") <(LC_ALL=C sort -k2 <<<"$actual") | awk '
            $2 == "none" { print "new, with no reference: " $1; next }
            $3 == "none" { print "missing: " $1; next }
            $2 != $3 { print "differs: " $1 }')
        if [[ -n $differences ]]; then
            echo "$differences"
            echo "$(wc -l <<<"$differences") of $(wc -l <<<"$expected") digests are not as the references have them"
            exit 1
        fi
        echo "all $(wc -l <<<"$expected") digests are as the references have them"
        ;;
    *) usage ;;
esac
