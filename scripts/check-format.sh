#!/usr/bin/env bash
# Every C++ file of the repository is in the repository's clang-format style
# (Debian's clang-format, installed by the set-up). `make format` rewrites them.
set -u
root=${1:-.}
cd "$root" || exit 2
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }
bad=$(git ls-files '*.cpp' '*.h' | while read -r f; do
        [ -f "$f" ] || continue
        clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"
      done)
if [ -n "$bad" ]; then
  echo "Files not in the repository's format (run make format):"; echo "$bad"; exit 1
fi
echo "every file is formatted"
