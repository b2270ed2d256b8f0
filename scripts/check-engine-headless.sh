#!/usr/bin/env bash
# The engine never includes a Qt header: every *.cpp and *.h in an engine folder that is
# not a window (frm*) or Qt implementation (*_qt.*) must be free of Qt includes.
set -u
root=${1:-.}
cd "$root" || exit 2
dirs="base game ui bets dice autoplay odds stats autobet config table/geometry table/draw table/sprites table/window files rollfiles online betposs program platform"
bad=$(for d in $dirs; do [ -d "$d" ] && find "$d" -path platform/qt -prune -o \( -name '*.cpp' -o -name '*.h' \) -print; done |
      grep -vE '/frm[^/]*$|_qt\.(cpp|h)$' |
      xargs -r grep -lE '^\s*#\s*include\s*[<"]Q' 2>/dev/null)
if [ -n "$bad" ]; then
  echo "Engine files including Qt headers:"; echo "$bad"; exit 1
fi
# The foundation (base/) sits below the engine: it includes only itself and the platform layer.
up=$(grep -lE '^\s*#\s*include\s*"' base/*.h base/*.cpp 2>/dev/null |
     xargs -r grep -HE '^\s*#\s*include\s*"' | grep -vE '"(base|platform)/[^"]*"')
if [ -n "$up" ]; then
  echo "Foundation files including headers above them:"; echo "$up"; exit 1
fi
echo "engine is free of Qt headers"
