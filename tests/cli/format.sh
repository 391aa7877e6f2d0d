#!/usr/bin/env bash
# The project's C++ follows its .clang-format: every source and header of the
# tree (the fuzz corpus and generated files aside) comes out of clang-format as
# it went in. On a failure it prints the first differences; `clang-format -i`
# on the named files mends them.
#
#   format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
tool=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$tool" ]; then
  echo "clang-format is not installed (scripts/setup installs it)" >&2
  exit 1
fi
if [ -d .git ] || git rev-parse --git-dir >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/fuzz/corpus/')
else
  mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.h' | grep -v '^tests/fuzz/corpus/')
fi
status=0
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
for f in "${files[@]}"; do
  if ! "$tool" "$f" | diff -u "$f" - >"$tmp" 2>&1; then
    echo "not formatted: $f" >&2
    head -20 "$tmp" >&2
    status=1
  fi
done
exit $status
