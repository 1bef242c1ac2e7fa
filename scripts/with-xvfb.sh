#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server, started here and stopped after.
set -euo pipefail

fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$fifo_dir/fd" >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$fifo_dir"; }
trap cleanup EXIT

read -r -t 20 display <"$fifo_dir/fd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
# The number can arrive before the server accepts clients.
for _ in $(seq 1 100); do
  if xdpyinfo >/dev/null 2>&1; then break; fi
  sleep 0.05
done
"$@"
