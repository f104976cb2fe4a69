#!/usr/bin/env bash
# The regression suite: the program runs a copy of the suite's projects in its automatic test mode, and
# every reference output (.ref) and the run's .out report must equal their goldens. Lines that carry a
# date, a version or a duration are masked on both sides; a difference fails with a unified diff.
#   run.sh PROGRAM SUITE            compare with the goldens
#   run.sh PROGRAM SUITE --update   write the goldens anew (commit them with the reason for the change)
#   run.sh PROGRAM SUITE --fault    faults made in two projects: their fatal lines, the others' outputs unchanged
set -uo pipefail
program=$1
suite=$2
mode=${3:-}
# The time a run of the program is given: the tests' limit (cmake/KrvlbHelpers.cmake); none by hand.
limit=${KR_RUN_SECONDS:-0}
# A work folder of the same length on every machine: the output names the project's path, and the .out
# report's file sizes must not change with it.
work=$(mktemp -d /tmp/krvlb-regression.XXXXXX)
trap 'rm -rf "$work"' EXIT
# A new user: no settings file, nothing in the configuration folders.
mkdir -p "$work/home" "$work/config" "$work/data"
install -d -m 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
export KRVLB_USERLEVEL=4 QT_QPA_PLATFORM=offscreen

# The project's folder as "<suite>/", wherever the run took place; the project's path is one line (the
# output wraps it at its right margin).
normalise() {
    awk -v work="$work/mv-vlb/" -v specials="$work/mv-vlb/specials/exception_handling/" '
        function replace(line, from,   k) {
            while ((k = index(line, from)) > 0)
                line = substr(line, 1, k - 1) "<suite>/" substr(line, k + length(from))
            return line
        }
        function out(line) { print replace(replace(line, specials), work) }
        /^File              : / { path = $0; next }
        path != "" && /^                    [^ ]/ { sub(/^ +/, ""); path = path $0; next }
        path != "" { out(path); path = "" }
        { out($0) }
        END { if (path != "") out(path) }' "$1"
}

# The program's version and dates change from run to run; nothing else may. Whole lines are masked.
mask() {
    awk '{ sub(/\r$/, "") }
         /[0-9][0-9]\/[0-9][0-9]\/[0-9][0-9][0-9][0-9]|[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]|[0-9][0-9]:[0-9][0-9]:[0-9][0-9]| v[0-9]+\.[0-9][0-9]\.[0-9][0-9]\.[0-9][0-9][0-9][0-9] / { print "<masked>"; next }
         { print }'
}

# Compares one output with its golden; 1 when they differ.
compare() {
    local golden=$1 output=$2
    if [[ ! -f $output ]]; then
        echo "missing output: ${output##*/} (golden $golden)"
        return 1
    fi
    diff -u --label "golden ${golden##*/}" --label "output ${output##*/}" \
        <(normalise "$golden" | mask) <(normalise "$output" | mask)
}

# The .out report's size column is the size of each project's reference file.
check_sizes() {
    local results=$1 size name failed=0
    while read -r size _ _ _ _ name; do
        [[ $name == *.vlb ]] || continue
        if [[ $size != "$(stat -c %s "$results/${name%.vlb}.ref")" ]]; then
            echo "krvlb_morvtest.out: the size $size of $name is not that of its reference file"
            failed=1
        fi
    done < <(sed -e 's#\r$##' -e 's#(\s*\([0-9]*\))#\1#' "$results/krvlb_morvtest.out")
    return $failed
}

# Runs the program on a folder of projects: run TESTS RESULTS
run() {
    if ! timeout "$limit" "$program" /MVTESTAUTO /OVERWRITE=YES /BATCH "/testpath=$1/" "/resultpath=$2/" \
        >"$work/stderr" 2>&1; then
        echo "the program failed on $1"
        cat "$work/stderr"
        exit 1
    fi
}

tests="$work/mv-vlb"
results="$work/results"
if [[ $mode == --fault ]]; then
    # The program's own exception self test: under specials\exception_handling a project named
    # mvtest_fileexception throws a C++ exception after its output was written, one named
    # mvtest_floatdividebyzero divides by zero (a signal). Both are copies of the beam; the beam and the
    # slab run around them.
    tests="$work/mv-vlb/specials/exception_handling"
    mkdir -p "$tests"
    cp "$suite/beam-300x500.vlb" "$suite/slab-250.vlb" "$tests/"
    cp "$suite/beam-300x500.vlb" "$tests/mvtest_fileexception.vlb"
    cp "$suite/beam-300x500.vlb" "$tests/mvtest_floatdividebyzero.vlb"
else
    mkdir -p "$tests"
    cp "$suite"/*.vlb "$tests/"
fi
run "$tests" "$results"

failed=0
# Every project has its reference: a run that stopped early is a failure.
for project in "$tests"/*.vlb; do
    name=${project##*/}
    name=${name%.vlb}
    if [[ ! -f "$results/$name.ref" ]]; then
        echo "no reference output of $name: the run stopped before it"
        failed=1
    fi
done
if [[ $mode == --update ]]; then
    [[ $failed == 0 ]] || exit 1
    for output in "$results"/*.ref; do
        normalise "$output" >"$suite/${output##*/}"
    done
    cp "$results/krvlb_morvtest.out" "$suite/"
    echo "goldens written into $suite"
    exit 0
elif [[ $mode == --fault ]]; then
    # The other projects' references are their goldens.
    for name in beam-300x500 slab-250; do
        compare "$suite/$name.ref" "$results/$name.ref" || failed=1
    done
    fatal() {
        printf "%-40.40s  A 'fatal' exception was found (type '%s', description '%s')." "$1" "$2" "$3"
    }
    declare -A line=(
        [mvtest_fileexception]=$(fatal mvtest_fileexception.vlb CFileException "An invalid file handle was associated with an unnamed file.")
        [mvtest_floatdividebyzero]=$(fatal mvtest_floatdividebyzero.vlb "MATH exception" \
            "except code=-1073741682 (c000008e) file=morvatest.cpp line=1088")
    )
    for name in mvtest_fileexception mvtest_floatdividebyzero; do
        for file in "$name.ref" krvlb_morvtest.out krvlb_morvtest.tim; do
            if ! grep -qF "${line[$name]}" "$results/$file"; then
                echo "$file lacks the fatal line of $name:"
                cat "$results/$file"
                failed=1
            fi
        done
        # The faulty project's output up to its fault is the beam's.
        beam=$(normalise "$suite/beam-300x500.ref" | mask | grep -v "beam-300x500")
        if [[ "$(normalise "$results/$name.ref" | mask | grep -v "$name" | head -n "$(wc -l <<<"$beam")")" != "$beam" ]]; then
            echo "$name: the output before its fault is not the beam's"
            failed=1
        fi
    done
    # Report lines only for the projects that ended well.
    if [[ $(grep -c '\.vlb$' <(sed 's#\r$##' "$results/krvlb_morvtest.out" | grep -v "fatal")) != 2 ]]; then
        echo "krvlb_morvtest.out does not hold one line for each project that ended well:"
        cat "$results/krvlb_morvtest.out"
        failed=1
    fi
    check_sizes "$results" || failed=1
    if grep -q "deze melding mag NIET komen" "$work/stderr"; then
        echo "the division did not end its project"
        failed=1
    fi
else
    for golden in "$suite"/*.ref; do
        compare "$golden" "$results/${golden##*/}" || failed=1
    done
    for output in "$results"/*.ref; do
        [[ -f "$suite/${output##*/}" ]] || {
            echo "no golden for ${output##*/}"
            failed=1
        }
    done
    compare "$suite/krvlb_morvtest.out" "$results/krvlb_morvtest.out" || failed=1
    check_sizes "$results" || failed=1
    # The run began without the user's settings file and leaves it unmade: it works with its tests
    # folder's settings file.
    if [[ -e "$XDG_CONFIG_HOME/Morvath Calcora/Velbarn V6/Settings/krvlb.xml" ]]; then
        echo "the test run made the user's settings file"
        failed=1
    fi
fi
exit $failed
