#!/usr/bin/env bash
# Fails when an operation of a port is left to its do-nothing default: every class that a lower layer installs
# through `Install(Port*)`, `Set(Port*)` or `Set...Port(Port*)` needs a class above it that overrides each of its
# virtual operations.
set -uo pipefail
cd "$(dirname "$0")/../src"

# Ports that only a phone would fill in; the desktop game never calls them.
declare -A unfilled=(
    [AssetCopy]="the first-run copy of the packed archive, which only the phone's installer has"
)

# Prints the declarations of class $2 in file $1, one a line, without comments or bodies.
declarations() {
    sed -e 's://.*$::' "$1" | tr '\n' ' ' | sed -e 's:/\*[^*]*\*/::g' | awk -v name="$2" '
    {
        text = $0
        if (!match(text, "(class|struct) " name "( final)?( *:[^{]*)? *[{]")) exit
        text = substr(text, RSTART + RLENGTH)
        depth = 1
        piece = ""
        for (i = 1; i <= length(text) && depth > 0; i++) {
            c = substr(text, i, 1)
            if (c == "{") {
                if (depth == 1) { print piece; piece = "" }
                depth++
            } else if (c == "}") {
                depth--
            } else if (depth == 1) {
                if (c == ";") { print piece; piece = "" } else piece = piece c
            }
        }
    }'
}

# The name of the function that a declaration declares: the word before its first parenthesis.
function_name() {
    sed -nE 's/^[^(]*[^A-Za-z0-9_~]([A-Za-z_][A-Za-z0-9_]*) *\(.*/\1/p'
}

ports=$(grep -rhoE "void (Install|Set[A-Za-z]*)\([A-Z][A-Za-z]*\* [a-z_]*\)" --include='*.h' . |
    sed -E 's/.*\(([A-Za-z]*)\*.*/\1/' | sort -u)
if [[ -z "$ports" ]]; then
    echo "No ports found: the pattern that finds them no longer matches the sources."
    exit 1
fi

status=0
for port in $ports; do
    header=$(grep -rlE "^class $port( final)? *(:|[{])" --include='*.h' . | head -1)
    operations=$(declarations "$header" "$port" | grep -w virtual | grep -v '~' | function_name | sort -u)
    if [[ -z "$operations" ]]; then
        echo "$port ($header) declares no operations that this check can read."
        status=1
        continue
    fi
    implementers=$(grep -rhoE "class [A-Za-z]+( final)? *: *public $port\b" --include='*.h' --include='*.cpp' . |
        sed -E 's/class ([A-Za-z]+).*/\1/' | sort -u)
    if [[ -z "$implementers" ]]; then
        if [[ -n "${unfilled[$port]:-}" ]]; then continue; fi
        echo "$port ($header) has no class that fills it in."
        status=1
        continue
    fi
    for implementer in $implementers; do
        file=$(grep -rlE "class $implementer( final)? *: *public $port\b" --include='*.h' --include='*.cpp' . | head -1)
        overridden=$(declarations "$file" "$implementer" | grep -wE 'override|final' | function_name | sort -u)
        missing=$(comm -23 <(echo "$operations") <(echo "$overridden"))
        if [[ -n "$missing" ]]; then
            echo "$implementer ($file) leaves these operations of $port to their defaults:" $missing
            status=1
        fi
    done
done
((status == 0)) || echo "Every operation of a port needs its real target (see docs/architecture.md)."
exit $status
