#!/usr/bin/env bash
# The regression suite: the program runs a copy of the suite's projects in its automatic test mode, and
# every reference output (.ref) and the run's .out report must equal their goldens. Lines that carry a
# date, a version or a duration are masked on both sides; a difference fails with a unified diff.
#   run.sh PROGRAM SUITE            compare with the goldens
#   run.sh PROGRAM SUITE --update   write the goldens anew (commit them with the reason for the change)
#   run.sh PROGRAM SUITE --fault    a fault made in one project: its fatal line, the others' outputs unchanged
set -uo pipefail
program=$1
suite=$2
mode=${3:-}
# A work folder of the same length on every machine: the output names the project's path, and the .out
# report's file sizes must not change with it.
work=$(mktemp -d /tmp/krvlb-regression.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config" "$work/data"
install -d -m 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
export KRVLB_USERLEVEL=4 QT_QPA_PLATFORM=offscreen
# A test run does not make the user's program settings file (start-up ends without it): the user has
# run the program before.
settings="$work/config/Morvath Calcora/Velbarn V6/Settings"
mkdir -p "$settings"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<MvSettings />\n' >"$settings/krvlb.xml"

# The project's folder as "<suite>/", wherever the run took place.
normalise() {
    sed -e "s#$work/mv-vlb/specials/exception_handling/#<suite>/#g" -e "s#$work/mv-vlb/#<suite>/#g" "$1"
}

# The program's version, dates and durations change from run to run; nothing else may.
mask() {
    sed -E -e 's#^.*([0-9]{1,2}[-/.][0-9]{1,2}[-/.][0-9]{2,4}|[0-9]{4}-[0-9]{2}-[0-9]{2}|(^|[^-0-9])[0-9]{1,2}:[0-9]{2}([^0-9]|$)|v[0-9]+\.[0-9]+\.).*$#<masked>#' \
        -e 's#\r$##'
}

# Compares one output with its golden; 1 when they differ.
compare() {
    local golden=$1 output=$2
    if [[ ! -f $output ]]; then
        echo "missing output: $(basename "$output") (golden $golden)"
        return 1
    fi
    if ! diff -u --label "golden $(basename "$golden")" --label "output $(basename "$output")" \
        <(normalise "$golden" | mask) <(normalise "$output" | mask); then
        return 1
    fi
}

# Runs the program on a folder of projects: run TESTS RESULTS
run() {
    if ! "$program" /MVTESTAUTO /OVERWRITE=YES /BATCH "/testpath=$1/" "/resultpath=$2/" >"$work/stderr" 2>&1; then
        echo "the program failed on $1"
        cat "$work/stderr"
        exit 1
    fi
}

tests="$work/mv-vlb"
results="$work/results"
if [[ $mode == --fault ]]; then
    # The program's own exception self test: under specials\exception_handling a project named
    # mvtest_floatdividebyzero divides by zero after its output was written. The same folder is run with
    # a plain copy of that project first.
    tests="$work/mv-vlb/specials/exception_handling"
    mkdir -p "$tests"
    cp "$suite/beam-300x500.vlb" "$suite/slab-250.vlb" "$tests/"
    cp "$suite/beam-300x500.vlb" "$tests/mvtest_copy.vlb"
    run "$tests" "$work/plain"
    mv "$tests/mvtest_copy.vlb" "$tests/mvtest_floatdividebyzero.vlb"
else
    mkdir -p "$tests"
    cp "$suite"/*.vlb "$tests/"
fi
run "$tests" "$results"

failed=0
if [[ $mode == --update ]]; then
    for output in "$results"/*.ref; do
        normalise "$output" >"$suite/$(basename "$output")"
    done
    cp "$results/krvlb_morvtest.out" "$suite/"
    echo "goldens written into $suite"
    exit 0
elif [[ $mode == --fault ]]; then
    # The other projects' references are those of the run without the fault.
    for name in beam-300x500 slab-250; do
        compare "$work/plain/$name.ref" "$results/$name.ref" || failed=1
    done
    fatal=$(printf "%-40.40s  Er is een 'fatal' exception geconstateerd, (type '%s', omschrijving '%s')." \
        mvtest_floatdividebyzero.vlb "MATH exception" "except code=-1073741682 (c000008e) file=morvatest.cpp line=1088")
    for file in mvtest_floatdividebyzero.ref krvlb_morvtest.out krvlb_morvtest.tim; do
        if ! grep -qF "$fatal" "$results/$file"; then
            echo "$file lacks the fatal line of the faulty project:"
            cat "$results/$file"
            failed=1
        fi
    done
    # The faulty project's output up to its fault is that of its plain copy (but for its name).
    without_name() { grep -v -e '^File ' -e '^                    [^ ]' "$1" | mask; }
    plain=$(without_name "$work/plain/mvtest_copy.ref")
    if [[ "$(without_name "$results/mvtest_floatdividebyzero.ref" | head -n "$(wc -l <<<"$plain")")" != "$plain" ]]; then
        echo "the faulty project's output before its fault differs from its plain copy's"
        failed=1
    fi
    if grep -q "deze melding mag NIET komen" "$work/stderr"; then
        echo "the division did not end the project"
        failed=1
    fi
else
    for golden in "$suite"/*.ref; do
        compare "$golden" "$results/$(basename "$golden")" || failed=1
    done
    for output in "$results"/*.ref; do
        [[ -f "$suite/$(basename "$output")" ]] || {
            echo "no golden for $(basename "$output")"
            failed=1
        }
    done
    compare "$suite/krvlb_morvtest.out" "$results/krvlb_morvtest.out" || failed=1
fi
exit $failed
