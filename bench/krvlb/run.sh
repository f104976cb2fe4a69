#!/usr/bin/env bash
# The program as a whole process, timed: (1) the beam example through the text-output verb, start to
# exit; (2) start-up until the main window is shown (offscreen). Each run RUNS times for a fresh user
# (after one run that fills the user's folders); prints the median and the range in seconds.
# Usage: bash bench/krvlb/run.sh [RUNS]   (build first: cmake --build build --target krvlb)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
runs="${1:-15}"
program="$root/build/bin/krvlb"
project="$root/examples/beam-300x500.vlb"
user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
mkdir -p "$user/config" "$user/data" "$user/home" "$user/runtime"
chmod 700 "$user/runtime"
export XDG_CONFIG_HOME="$user/config" XDG_DATA_HOME="$user/data" HOME="$user/home" XDG_RUNTIME_DIR="$user/runtime"
export KRVLB_REGISTRY="$user/registry.xml" KRVLB_MACHINE_REGISTRY="$user/machine.xml" QT_QPA_PLATFORM=offscreen

now() { date +%s%N; }

median() {
    sort -n | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2;
        printf "median %.3f s (min %.3f, max %.3f, %d runs)\n", m / 1e9, a[1] / 1e9, a[NR] / 1e9, NR }'
}

# The text output of the beam example as a whole process.
text() {
    local start end
    start=$(now)
    "$program" "$project" "/txt=$user/beam.txt" || { echo "the text verb failed" >&2; return 1; }
    end=$(now)
    echo $((end - start))
}

# Start-up until the main window is shown: the program's trace says so (KRVLB_DEBUG_OUTPUT).
startup() {
    local start end line
    start=$(now)
    coproc KRVLB { KRVLB_DEBUG_OUTPUT=1 exec "$program" "$project" 2>&1; }
    while IFS= read -r line <&"${KRVLB[0]}"; do
        if [[ $line == *"main window shown"* ]]; then
            end=$(now)
            break
        fi
    done
    kill "$KRVLB_PID" 2>/dev/null || true
    wait "$KRVLB_PID" 2>/dev/null || true
    echo $((${end:-$(now)} - start))
}

# The machine may be shared: the load the figures were measured under.
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
text >/dev/null
echo -n "text output of the beam example (/txt): "
for ((i = 0; i < runs; ++i)); do text; done | median
startup >/dev/null
echo -n "start-up to the main window shown:      "
for ((i = 0; i < runs; ++i)); do startup; done | median
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
