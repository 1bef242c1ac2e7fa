#!/usr/bin/env bash
# Fails when a C or C++ file of the project differs from the layout .clang-format gives it;
# with --fix, rewrites the files instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' \
                                    'tools/*.c' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/quill-format.$$; then
  grep -E '^[^ ].*: error:' /tmp/quill-format.$$ | sed -E 's/:[0-9]+:[0-9]+: error: .*//' | sort -u |
    sed 's/^/needs clang-format: /' >&2
  rm -f /tmp/quill-format.$$
  echo "Run scripts/check-format.sh --fix" >&2
  exit 1
fi
rm -f /tmp/quill-format.$$
echo "format check: clean"
