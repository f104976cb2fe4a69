#!/usr/bin/env bash
# The suite's projects are those its writer makes now: a project whose writer changed (an example with
# new input) must be written and its golden made again, with a commit that says why.
#   same_projects.sh WRITER SUITE
set -uo pipefail
writer=$1
suite=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$writer" "$work" || exit 1
failed=0
for project in "$work"/*.vlb; do
    if ! cmp -s "$project" "$suite/${project##*/}"; then
        echo "${project##*/} differs from what regression_projects writes: write it again ($writer $suite)"
        failed=1
    fi
done
for project in "$suite"/*.vlb; do
    [[ -f "$work/${project##*/}" ]] || {
        echo "${project##*/} is not written by regression_projects"
        failed=1
    }
done
exit $failed
