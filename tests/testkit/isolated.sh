#!/usr/bin/env bash
# Runs one test in a world of its own, so that tests running at the same time on one machine (two
# checkouts, two builds) share nothing: a fresh temporary folder holds the test's home, its XDG folders,
# its temporary folder (also the one the program takes for the system's, KRVLB_SYSTEM_TMPDIR) and its
# working folder, and goes when the test ends. The program's own settings from the caller's environment
# (KRVLB_*), a display, a desktop session and the system's printers (CUPS: a scheduler that is not
# there) do not reach it.
#   isolated.sh COMMAND [ARGUMENT ...]
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/krvlb-test.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/state" "$root/tmp" "$root/work"
install -d -m 700 "$root/runtime"
unset "${!KRVLB_@}" DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
    XDG_CACHE_HOME="$root/cache" XDG_STATE_HOME="$root/state" XDG_RUNTIME_DIR="$root/runtime" \
    TMPDIR="$root/tmp" KRVLB_SYSTEM_TMPDIR="$root/tmp" QT_QPA_PLATFORM=offscreen \
    CUPS_SERVER="$root/runtime/no-cups.sock"
cd "$root/work" || exit 1
"$@"
