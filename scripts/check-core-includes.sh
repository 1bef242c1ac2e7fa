#!/usr/bin/env bash
# Fails when a core file includes a Qt or X11 header: the core knows no toolkit.
set -euo pipefail
cd "$(dirname "$0")/.."
core=(src/common src/config src/engine src/conditions src/hotkeys src/platform/platform.h src/platform/geometry.h src/platform/fake)
pattern='^\s*#\s*include\s*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/|X11/|xcb/|SDL2?/|SDL\.h)'
if hits=$(grep -rnE "$pattern" "${core[@]}" 2>/dev/null); then
  echo "Core files include toolkit headers:" >&2
  echo "$hits" >&2
  exit 1
fi
echo "core include check: clean"
