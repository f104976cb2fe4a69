#!/usr/bin/env bash
# The one boundary for files: code above the platform (app, lib, outside, support) asks platform/win32 what
# a path names, writes through its one writer, and takes its locks and temporaries in its private folder.
# It calls no OS file function of its own for these questions (identity compares, resolving links, renames,
# locks, created files, sockets, temporary files, the current folder); the few plain reads that need none
# are listed, with why, in boundary-allowed.txt beside this script. A listed read that is gone is an error
# too, so that the list stays exact.
#   boundary.sh SOURCE_FOLDER
set -u
source_folder=${1:?the source folder}
allowed="$(dirname "$0")/boundary-allowed.txt"

calls='st_ino|st_dev|\bl?stat(at)?[[:space:]]*\(|\bfstatat[[:space:]]*\(|realpath|readlink|\brename(at2?)?[[:space:]]*\(|'
calls+='filesystem::(rename|equivalent|canonical|weakly_canonical|read_symlink)|\bflock[[:space:]]*\(|\blockf[[:space:]]*\(|'
calls+='O_CREAT|\bcreat[[:space:]]*\(|\bsocket[[:space:]]*\(|\bmk[sd]temp|\bmkostemps?[[:space:]]*\(|\btmpfile[[:space:]]*\(|'
calls+='\btmpnam|temp_directory_path|\bgetcwd[[:space:]]*\(|ofstream|\bfopen[[:space:]]*\(|\bopendir[[:space:]]*\(|'
calls+='::open[[:space:]]*\('

# The calls in the code (not in comments) of the C and C++ sources under root: "file:line:code".
find_calls() {
    (cd "$1" && grep -rnE --include='*.cpp' --include='*.h' --include='*.c' "$calls" app lib outside support 2>/dev/null) |
        while IFS= read -r hit; do
            file=${hit%%:*}
            rest=${hit#*:}
            code=${rest#*:}
            code=${code%%//*}
            if grep -qE "$calls" <<<"$code"; then
                printf '%s:%s:%s\n' "$file" "${rest%%:*}" "$code"
            fi
        done
}

# The listed reads: "file|code it holds|why".
mapfile -t entries < <(grep -vE '^[[:space:]]*(#|$)' "$allowed")

# The check finds a call where there is one.
planted=$(mktemp -d)
mkdir -p "$planted/lib/x"
printf 'int f() { return ::realpath(p, nullptr) != nullptr; } // no realpath here\n' >"$planted/lib/x/a.cpp"
printf '// rename(a, b) in a comment only\n' >"$planted/lib/x/b.cpp"
found=$(find_calls "$planted")
rm -rf "$planted"
if [ "$(wc -l <<<"$found")" != 1 ] || [[ $found != lib/x/a.cpp:1:* ]]; then
    echo "the check does not find the calls it is for: $found"
    exit 1
fi

status=0
used=()
while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file=${hit%%:*}
    code=${hit#*:*:}
    listed=""
    for i in "${!entries[@]}"; do
        IFS='|' read -r entry_file entry_code _ <<<"${entries[$i]}"
        if [ "$entry_file" = "$file" ] && [[ $code == *"$entry_code"* ]]; then
            listed=$i
            used[$i]=1
        fi
    done
    if [ -z "$listed" ]; then
        echo "$hit"
        status=1
    fi
done < <(find_calls "$source_folder")
if [ $status != 0 ]; then
    echo "Above the platform: a file question of its own. Ask platform/win32 (platform/win32/README.md), or"
    echo "list a plain read that needs no answer of it in $allowed, with why."
fi
for i in "${!entries[@]}"; do
    if [ -z "${used[$i]:-}" ]; then
        echo "Listed but not found: ${entries[$i]}"
        status=1
    fi
done
exit $status
