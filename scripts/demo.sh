#!/usr/bin/env bash
# Shows the main job working anywhere: the practice target window, and quillane-cli playing it
# with the example configuration for a few seconds. Without a display it runs on a private Xvfb.
# Fails when the target received nothing.
# Usage: scripts/demo.sh [BUILD_DIR | INSTALL_PREFIX] [SECONDS]   (/usr: the installed package)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-6}
if [ -x "$build/bin/quillane-cli" ]; then
  cli=$build/bin/quillane-cli
  target=$build/bin/quillane-target
  example=$build/share/quillane/examples/practice.quillane
else
  cli=$build/src/cli/quillane-cli
  target=$build/tools/target/quillane-target
  example=$build/examples/practice.quillane
fi

if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  echo "No X display: running the demo on a private Xvfb."
  exec bash scripts/with-xvfb.sh --openbox bash "$0" "$build" "$seconds"
fi

work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null || true; kill "$target_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkfifo "$work/commands"
"$target" --log "$work/received.jsonl" <"$work/commands" >"$work/target.out" 2>&1 &
target_pid=$!
exec 3>"$work/commands"   # the target ends when this pipe closes
for _ in $(seq 1 100); do
  grep -q '^ready' "$work/target.out" 2>/dev/null && break
  sleep 0.05
done

echo "Sending to \"Quillane Practice Target\" for $seconds seconds; each line is an Action sent:"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  "$cli" run "$example" --seconds "$seconds" || true

received=$(wc -l <"$work/received.jsonl")
echo
echo "The practice target received $received inputs:"
cut -c1-120 "$work/received.jsonl" | tail -n 12
[ "$received" -gt 0 ]
