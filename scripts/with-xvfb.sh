#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server, started here and stopped after.
#   with-xvfb.sh [--openbox] [--screen WxHxD] COMMAND [ARGS...]
# --openbox also runs the openbox window manager, and starts the command once it manages the screen.
set -euo pipefail

openbox=0
screen=1280x720x24
while [ $# -gt 0 ]; do
  case "$1" in
    --openbox) openbox=1; shift ;;
    --screen) screen="$2"; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "usage: with-xvfb.sh [--openbox] [--screen WxHxD] COMMAND [ARGS...]" >&2
  exit 2
fi

fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$fifo_dir/fd" >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=
cleanup() {
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$fifo_dir"
}
trap cleanup EXIT

read -r -t 20 display <"$fifo_dir/fd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
# For benchmarks that tell what the server spends.
export QUILL_XSERVER_PID=$xvfb_pid
# The number can arrive before the server accepts clients.
for _ in $(seq 1 200); do
  if xdpyinfo >/dev/null 2>&1; then break; fi
  sleep 0.05
done

if [ "$openbox" = 1 ]; then
  # openbox announces itself on the root window early in its start, while a window mapped before
  # it has finished starting can be left unmanaged and never shown: its start command runs once
  # it manages windows.
  openbox --sm-disable --startup "touch $fifo_dir/managing" >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 1200); do
    if [ -e "$fifo_dir/managing" ]; then break; fi
    sleep 0.05
  done
fi

# Not exec: the trap must stop the servers after the command.
set +e
"$@"
status=$?
exit $status
