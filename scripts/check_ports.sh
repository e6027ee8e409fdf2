#!/usr/bin/env bash
# Fails when an operation of a port is left to its do-nothing default: every class that a lower layer installs
# through `Install(Port*)`, `Set(Port*)` or `Set...Port(Port*)` needs a class above it that overrides each of its
# virtual operations. Fails too on an operation whose override names nothing declared above the port's own layer,
# since that call could be a plain one.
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

# A port carries calls upwards only. The layers, lowest first, as scripts/check_layers.sh has them.
layers=("engine" "widgets" "core" "data net" "ui" "world units" "screens battle" "app")
layer_of_folder() {
    local i
    for ((i = 0; i < ${#layers[@]}; i++)); do
        if [[ " ${layers[i]} " == *" $1 "* ]]; then
            echo "$i"
            return
        fi
    done
    echo -1
}

# The body of the definition of function $2 (as `Class::Name(`) in file $1, without comments.
body() {
    sed -e 's://.*$::' "$1" | tr '\n' ' ' | awk -v name="$2" '
    {
        text = $0
        if (!match(text, name "\\(")) exit
        text = substr(text, RSTART + RLENGTH)
        start = index(text, "{")
        if (start == 0) exit
        depth = 0
        for (i = start; i <= length(text); i++) {
            c = substr(text, i, 1)
            if (c == "{") depth++
            if (c == "}" && --depth == 0) { print substr(text, start, i - start + 1); exit }
        }
    }'
}

# The layer of the header that declares the class, struct, enum or function named $1; -1 when none does.
declare -A name_layer=()
layer_of_name() {
    if [[ -z "${name_layer[$1]:-}" ]]; then
        local header
        header=$(grep -rlE "^ *(class|struct|enum class|enum) $1\b|^[A-Za-z][A-Za-z0-9_:<>*&, ]* \**&*$1\(" \
            --include='*.h' . | head -1)
        name_layer[$1]=$([[ -n "$header" ]] && layer_of_folder "$(echo "$header" | cut -d/ -f2)" || echo -1)
    fi
    echo "${name_layer[$1]}"
}

for port in $ports; do
    header=$(grep -rlE "^class $port( final)? *(:|[{])" --include='*.h' . | head -1)
    port_layer=$(layer_of_folder "$(echo "$header" | cut -d/ -f2)")
    operations=$(declarations "$header" "$port" | grep -w virtual | grep -v '~' | function_name | sort -u)
    implementers=$(grep -rhoE "class [A-Za-z]+( final)? *: *public $port\b" --include='*.h' --include='*.cpp' . |
        sed -E 's/class ([A-Za-z]+).*/\1/' | sort -u)
    for implementer in $implementers; do
        for operation in $operations; do
            file=$(grep -rlE "\b$implementer::$operation\(" --include='*.cpp' . | head -1)
            [[ -n "$file" ]] || continue
            text=$(body "$file" "$implementer::$operation")
            highest=-1
            for name in $(echo "$text" | grep -oE '\b[A-Z][A-Za-z0-9_]*\b' | sort -u); do
                layer=$(layer_of_name "$name")
                ((layer > highest)) && highest=$layer
            done
            if ((highest <= port_layer)); then
                echo "$implementer::$operation ($file) reaches nothing above $port's own layer: call it plainly."
                status=1
            fi
        done
    done
done

((status == 0)) || echo "Every operation of a port needs its real target above it (see docs/architecture.md)."
exit $status
