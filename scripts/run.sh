#!/usr/bin/env bash
# Installs what is missing, builds the program and runs its main job: the Quillane window on
# your X display, or, on a machine without a display, a short demo on a private X server in
# which quillane-cli plays the practice target.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec build/release/src/app/quillane "$@"
fi
exec bash scripts/demo.sh build/release
