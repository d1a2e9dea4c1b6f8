#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy on the C++ files that the
# checked-out commit changed relative to its first parent, and fails on any
# warning. Every C++ file of the tree is checked instead when the commit has
# no parent, when its parent cannot be read (a shallow clone, an archive
# without history), or when --all asks for it.
# Headers count as files of their own: a warning in a header that is not in
# the list does not fail the check.
#   scripts/tidy.sh [--all] [build-dir]   (default: build; needs its
#                                          compile_commands.json)
# NUMOLOG_TIDY_JOBS sets how many clang-tidy processes run at once (default:
# one for each processor).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
whole=false
if [ "${1:-}" = --all ]; then
  whole=true
  shift
fi
build=${1:-$here/build}
jobs=${NUMOLOG_TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; configure the build first" >&2
  exit 2
fi
cd "$here"

in_git() {
  command -v git >/dev/null && git rev-parse -q --verify 'HEAD^{commit}' >/dev/null 2>&1
}

# Every C++ file of the tree: those git tracks and the new ones it does not
# ignore, or, outside a git checkout, every one below the root but the
# build directories.
tree_files() {
  if in_git; then
    git ls-files --cached --others --exclude-standard -- '*.cpp' '*.hpp'
  else
    find . -path './build*' -prune -o -path ./.git -prune -o \
      \( -name '*.cpp' -o -name '*.hpp' \) -type f -print | sed 's|^\./||' | sort
  fi
}

# The C++ files the commit changed relative to its first parent; fails when
# there is no parent to compare with. A shallow clone shows its oldest commit
# without parents, so that commit is checked whole as well.
changed_files() {
  in_git && git rev-parse -q --verify 'HEAD^1^{commit}' >/dev/null 2>&1 &&
    git diff --name-only --diff-filter=d 'HEAD^1' HEAD -- '*.cpp' '*.hpp'
}

if ! $whole && listed=$(changed_files 2>/dev/null); then
  what="changed by $(git rev-parse --short HEAD)"
else
  listed=$(tree_files)
  if $whole; then
    what="of the whole tree"
  else
    what="of the whole tree (no parent commit to compare with)"
  fi
fi
# Only files that are there: a listed file deleted in the working tree has
# nothing to check.
files=()
while IFS= read -r file; do
  if [ -n "$file" ] && [ -f "$file" ]; then files+=("$file"); fi
done <<<"$listed"
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: no C++ file $what"
  exit 0
fi
echo "tidy: ${#files[@]} C++ files $what, $jobs at a time"

# A source file's warnings in headers count only for the headers in the
# list, and each of those is checked on its own as well. Checked alone, a
# header's using-declarations for the files that include it look unused,
# so that check is left to the source files.
sources=()
headers=()
header_names=()
for file in "${files[@]}"; do
  if [[ $file == *.hpp ]]; then
    headers+=("$file")
    header_names+=("$(printf '%s' "$file" | sed 's/[][\.*^$+?(){}|]/\\&/g')")
  else
    sources+=("$file")
  fi
done
if [ ${#header_names[@]} -gt 0 ]; then
  header_filter="^$here/($(IFS='|'; echo "${header_names[*]}"))\$"
else
  header_filter='^$'
fi

# -Wno-error: the build's own -Werror is for its compiler; clang's further
# warnings are not this check's business unless .clang-tidy names them.
# Two files a process: the slowest file then holds up little else.
tidy() {
  xargs -0 -n 2 -P "$jobs" clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
    --header-filter="$header_filter" --extra-arg=-Wno-error "$@"
}
status=0
if [ ${#sources[@]} -gt 0 ]; then printf '%s\0' "${sources[@]}" | tidy || status=1; fi
if [ ${#headers[@]} -gt 0 ]; then
  printf '%s\0' "${headers[@]}" | tidy --checks=-misc-unused-using-decls || status=1
fi
if [ $status -ne 0 ]; then
  echo "tidy: clang-tidy found warnings (above)" >&2
  exit 1
fi
echo "tidy: no warnings"
