#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy on the C++ files that the
# checked-out commit changed relative to its first parent (every C++ file of
# the project when the commit has no parent), and fails on any warning.
# Headers count as changed files of their own: a warning in a header that
# the commit did not touch does not fail it.
#   scripts/tidy.sh [build-dir]      (default: build; needs its
#                                     compile_commands.json)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
jobs=$(nproc 2>/dev/null || echo 2)

if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; configure the build first" >&2
  exit 2
fi

cd "$here"
# A shallow clone lacks the parent; one more commit of history brings it.
if [ "$(git rev-parse --is-shallow-repository 2>/dev/null)" = true ] &&
  ! git rev-parse -q --verify 'HEAD^1' >/dev/null 2>&1; then
  git fetch --quiet --deepen=1 2>/dev/null || true
fi
if git rev-parse -q --verify 'HEAD^1' >/dev/null 2>&1; then
  mapfile -t files < <(git diff --name-only --diff-filter=d 'HEAD^1' HEAD -- '*.cpp' '*.hpp')
  what="changed by $(git rev-parse --short HEAD)"
elif git rev-parse -q --verify HEAD >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.hpp')
  what="of the whole tree (the commit has no parent)"
else
  # Not a git checkout (or one git may not read): every C++ file.
  mapfile -t files < <(find . -path './build*' -prune -o -path ./.git -prune -o \
    \( -name '*.cpp' -o -name '*.hpp' \) -type f -print | sed 's|^\./||' | sort)
  what="of the whole tree (no commit to compare with)"
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: no C++ file $what"
  exit 0
fi
echo "tidy: ${#files[@]} C++ files $what"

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
    header_names+=("${file//./\\.}")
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
tidy() {
  xargs -0 -n 4 -P "$jobs" clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
    --header-filter="$header_filter" --extra-arg=-Wno-error "$@"
}
if [ ${#sources[@]} -gt 0 ]; then printf '%s\0' "${sources[@]}" | tidy; fi
if [ ${#headers[@]} -gt 0 ]; then
  printf '%s\0' "${headers[@]}" | tidy --checks=-misc-unused-using-decls
fi
echo "tidy: no warnings"
