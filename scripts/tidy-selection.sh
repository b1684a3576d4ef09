#!/usr/bin/env bash
# The C++ sources that `./check` runs clang-tidy on by default: the .cpp files changed since the
# merge base with the upstream main, and those that include a changed header (directly or through
# other headers). On main itself, a fresh clone of it say, the changes of its last commit. Without a
# commit, the working tree counts (what is not committed yet, new files included); with one, that
# commit alone. Prints one repository path a line; every tracked .cpp when there is nothing to
# compare with (a clone of one commit).
#   scripts/tidy-selection.sh [COMMIT]
# STARSHOP_UPSTREAM names the upstream main (default: origin/main, else main).
set -euo pipefail
cd "$(dirname "$0")/.."
at=${1:-}
head=$(git rev-parse --verify "${at:-HEAD}^{commit}")

upstream=${STARSHOP_UPSTREAM:-}
if [ -z "$upstream" ]; then
  for ref in origin/main main; do
    if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then upstream=$ref && break; fi
  done
fi
base=""
[ -n "$upstream" ] && base=$(git merge-base "$head" "$upstream" 2>/dev/null || true)
# On main itself the merge base is the commit: its own changes are those against its parent.
[ "$base" = "$head" ] || [ -z "$base" ] && base=$(git rev-parse -q --verify "$head^" || true)

# Paths of the tree looked at (the commit, or the working tree with its new files) that match the
# extended regular expression $1.
tree_files() {
  if [ -n "$at" ]; then git ls-tree -r --name-only "$head"; else
    git ls-files --cached --others --exclude-standard | while read -r f; do [ -e "$f" ] && echo "$f"; done; fi |
    { grep -E "$1" || true; }
}
# The files of the tree looked at that contain any of the given lines (fixed strings).
containing() {
  local args=() p
  for p in "$@"; do args+=(-e "$p"); done
  if [ -n "$at" ]; then git grep -l -F "${args[@]}" "$head" -- '*.cpp' '*.h' | sed "s/^$head://"; else
    git grep -l -F --untracked "${args[@]}" -- '*.cpp' '*.h'; fi
}

if [ -z "$base" ]; then
  tree_files '\.cpp$'
  exit
fi
if [ -n "$at" ]; then
  changed=$(git diff --name-only "$base" "$head")
else
  changed=$(git diff --name-only "$base"; git ls-files --others --exclude-standard)
fi
present=$(tree_files '\.(cpp|h)$')
# Changed files that still exist.
changed=$(comm -12 <(sort -u <<<"$changed") <(sort -u <<<"$present"))

# The changed headers and every header that includes one, until no new header turns up.
headers=$(grep '\.h$' <<<"$changed" || true)
seen=""
while [ -n "$headers" ]; do
  seen=$(sort -u <<<"$seen"$'\n'"$headers" | sed '/^$/d')
  mapfile -t lines < <(sed 's/.*/#include "&"/' <<<"$headers")
  includers=$(containing "${lines[@]}" || true)
  headers=$(comm -23 <(grep '\.h$' <<<"$includers" | sort -u || true) <(echo "$seen"))
  sources=$(printf '%s\n' "${sources:-}" $(grep '\.cpp$' <<<"$includers" || true))
done
printf '%s\n' $(grep '\.cpp$' <<<"$changed" || true) ${sources:-} | sed '/^$/d' | sort -u
