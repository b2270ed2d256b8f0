#!/usr/bin/env bash
# Every C++ file of the repository is in the repository's clang-format style
# (Debian's clang-format, installed by the set-up). `make format` rewrites them.
set -u
root=${1:-.}
cd "$root" || exit 2
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }
bad=$(git ls-files -z '*.cpp' '*.h' |
      xargs -0 -r -n 20 -P "$(nproc)" clang-format --dry-run -Werror 2>&1 >/dev/null |
      sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "Files not in the repository's format (run make format):"; echo "$bad"; exit 1
fi
echo "every file is formatted"
