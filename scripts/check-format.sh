#!/usr/bin/env bash
# Checks every C++ source of the tree against the committed .clang-format. A dry run: no
# file is changed. Prints the files that differ and exits non-zero when there are any.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
format="${CLANG_FORMAT:-clang-format}"
cd "$root"

if ! command -v "$format" >/dev/null; then
    echo "$format is missing: apt-get install clang-format" >&2
    exit 1
fi

# The sources of the checkout (new files not yet added included); build folders never.
files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    while IFS= read -r -d '' f; do
        [[ -f "$f" ]] && files+=("$f")
    done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -zu)
else
    while IFS= read -r -d '' f; do
        files+=("$f")
    done < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi

bad=()
for f in "${files[@]}"; do
    if ! "$format" --dry-run --Werror "$f" >/dev/null 2>&1; then
        bad+=("$f")
    fi
done

echo "$("$format" --version | head -n 1): ${#files[@]} files checked"
if ((${#bad[@]} > 0)); then
    echo "Not formatted as .clang-format says (${#bad[@]} files):"
    printf '  %s\n' "${bad[@]}"
    echo "First differences:"
    for f in "${bad[@]:0:3}"; do
        "$format" --dry-run "$f" 2>&1 | head -n 6
    done
    exit 1
fi
echo "Every file is formatted."
