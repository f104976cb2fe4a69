#!/usr/bin/env bash
# The library self-test of the program, headless as a developer runs it, held against the register of
# expected failures: every failed verdict must be listed, every listed one must still fail.
#   selftest.sh PROGRAM CHECKER REGISTER KEEP
# The logs and reports of the run are kept in the folder KEEP (emptied first).
set -uo pipefail
program=$1
checker=$2
register=$3
keep=$4
# The time a run of the program is given: the tests' limit (cmake/KrvlbHelpers.cmake); none by hand.
limit=${KR_RUN_SECONDS:-0}
work=$(mktemp -d "${TMPDIR:-/tmp}/krvlb-selftest.XXXXXX")
trap 'rm -rf "$work"' EXIT
# A new developer: user level 4, the developer settings file of format version 1 (so that the version
# check builds the library table that the reports read), nothing else.
mkdir -p "$work/home" "$work/config/Morvath Calcora/Developer" "$work/data" "$work/mv-vlb/unit_testing" "$work/results"
install -d -m 700 "$work/run"
printf '[INFO]\r\nVersie=1\r\n' >"$work/config/Morvath Calcora/Developer/mvlibversies.ini"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
export KRVLB_REGISTRY="$work/registry.xml" KRVLB_MACHINE_REGISTRY="$work/machine.xml"
export KRVLB_USERLEVEL=4 QT_QPA_PLATFORM=offscreen
# An in-house developer: the source folder of the symbolic folder "%SRC_DIR%\" is this checkout.
KRVLB_SRC_DIR=$(cd "$(dirname "$0")/../.." && pwd)
export KRVLB_SRC_DIR

# The user's settings: every file of the home, its settings and data folders and the registry, with its
# checksum; the run's own record of the self-test (section "UnitTesting_..." of MorvTest.ini) left out.
settings() {
    python3 - "$work" <<'PY'
import hashlib, os, re, sys
work = sys.argv[1]
files = [os.path.join(work, name) for name in ("registry.xml", "machine.xml")]
for top in ("home", "config", "data"):
    for folder, _, names in os.walk(os.path.join(work, top)):
        files += [os.path.join(folder, name) for name in names]
for path in sorted(files):
    if not os.path.isfile(path):
        continue
    data = open(path, "rb").read()
    if os.path.basename(path) == "MorvTest.ini":
        data = re.sub(rb"\[UnitTesting_[^]]*\][^[]*", b"", data)
        if not data.strip():
            continue
    print(hashlib.sha256(data).hexdigest()[:16], os.path.relpath(path, work))
PY
}

# A user who has used the program: a regression run of an empty test folder makes the user's settings.
mkdir -p "$work/mv-vlb/empty"
timeout "$limit" "$program" /MVTESTAUTO /BATCH "/testpath=$work/mv-vlb/empty/" >"$work/stderr" 2>&1
settings >"$work/settings-before"

timeout "$limit" "$program" /MVTESTAUTO /OVERWRITE=YES /BATCH "/testpath=$work/mv-vlb/unit_testing/" \
    "/resultpath=$work/results/" >"$work/stderr" 2>&1
status=$?
rm -rf "$keep"
mkdir -p "$keep"
cp "$work"/results/*.htm "$keep"/ 2>/dev/null
if [[ $status != 0 ]]; then
    echo "the program ended with $status"
    cat "$work/stderr"
    exit 1
fi
settings >"$work/settings-after"
touched=0
if ! diff "$work/settings-before" "$work/settings-after"; then
    echo "the self-test changed the user's settings (above: < before, > after)"
    touched=1
fi
"$checker" "$work/results" "$register" || exit 1
exit $touched
