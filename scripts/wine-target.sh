#!/usr/bin/env bash
# Runs a Windows program (such as quillane-wine-target.exe) under Wine in a private prefix, and ends
# that prefix's Wine server afterwards. Needs DISPLAY.
#   wine-target.sh [--prefix DIR] PROGRAM.exe [ARGS...]
# Without --prefix the prefix is a new temporary folder, removed afterwards. A new prefix takes
# seconds to create: give the same --prefix to later runs to skip that.
set -euo pipefail

prefix=
while [ $# -gt 0 ]; do
  case "$1" in
    --prefix) prefix="$2"; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "usage: wine-target.sh [--prefix DIR] PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
command -v wine >/dev/null || { echo "wine is not installed (apt-get install wine wine64)" >&2; exit 1; }

temporary=0
if [ -z "$prefix" ]; then
  prefix=$(mktemp -d)
  temporary=1
fi
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko install prompts: a new prefix would otherwise wait on a dialog.
export WINEDLLOVERRIDES="mscoree,mshtml="

pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  wineserver -k 2>/dev/null || true
  if [ "$temporary" = 1 ]; then rm -rf "$prefix"; fi
}
trap cleanup EXIT
trap 'exit 143' TERM INT

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1
fi
# In the background, so that a signal reaches the trap while the program runs.
wine "$@" &
pid=$!
set +e
wait "$pid"
status=$?
pid=
exit $status
