#!/usr/bin/env bash
# Runs a command inside a nested GNOME (mutter) or KDE (kwin_wayland) Wayland session on a
# private Xvfb, with a private session bus and PipeWire, as the probes were measured.
#   with-desktop.sh mutter|kwin COMMAND [ARGS...]
# The command gets WAYLAND_DISPLAY, XDG_RUNTIME_DIR, the session bus and QUILLANE_HOST_DISPLAY
# (the Xvfb: XTest there is the user's own keyboard and mouse). Exit status 77 when the
# compositor cannot start. sway runs through scripts/with-wayland.sh instead.
set -uo pipefail

desktop=${1:-}
shift || true
if { [ "$desktop" != mutter ] && [ "$desktop" != kwin ]; } || [ $# -eq 0 ]; then
  echo "usage: with-desktop.sh mutter|kwin COMMAND [ARGS...]" >&2
  exit 2
fi
for tool in Xvfb dbus-run-session pipewire wireplumber; do
  command -v "$tool" >/dev/null || { echo "with-desktop: $tool is not installed" >&2; exit 77; }
done

work=$(mktemp -d /tmp/with-desktop.XXXXXX)
mkdir -m 700 "$work/xdg"
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1344x784x24 -nolisten tcp -noreset 3>"$work/displayfd" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 host <"$work/displayfd" || { echo "with-desktop: Xvfb did not start" >&2; exit 77; }

export DISPLAY=":$host" QUILLANE_HOST_DISPLAY=":$host" XDG_RUNTIME_DIR="$work/xdg"
export GSETTINGS_BACKEND=memory WITH_DESKTOP_LOG="$work/compositor.log"
if [ "$desktop" = mutter ]; then
  command -v mutter >/dev/null || { echo "with-desktop: apt-get install mutter" >&2; exit 77; }
  export XDG_CURRENT_DESKTOP=GNOME
  start='mutter --wayland --nested --no-x11'
else
  command -v kwin_wayland_wrapper >/dev/null || { echo "with-desktop: apt-get install kwin-wayland" >&2; exit 77; }
  # The installed binary carries a file capability this machine refuses; a plain copy runs, and
  # the wrapper finds it first on the PATH.
  mkdir "$work/bin" && cp /usr/bin/kwin_wayland "$work/bin/"
  export PATH="$work/bin:$PATH" KWIN_COMPOSE=Q XDG_CURRENT_DESKTOP=KDE
  # Script output (console.info) goes to the compositor's log.
  start="env QT_LOGGING_RULES=js.debug=true kwin_wayland_wrapper --xwayland --x11-display :$host"
fi

# shellcheck disable=SC2016
dbus-run-session -- bash -c '
  pipewire >/dev/null 2>&1 &
  sleep 0.5
  wireplumber >/dev/null 2>&1 &
  '"$start"' >"$WITH_DESKTOP_LOG" 2>&1 &
  comp=$!
  for _ in $(seq 150); do [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && break; sleep 0.1; done
  if ! [ -S "$XDG_RUNTIME_DIR/wayland-0" ]; then
    tail -n 15 "$WITH_DESKTOP_LOG" >&2
    echo "with-desktop: the compositor did not start" >&2
    kill %1 %2 "$comp" 2>/dev/null
    exit 77
  fi
  export WAYLAND_DISPLAY=wayland-0
  "$@"
  status=$?
  kill "$comp" %2 %1 2>/dev/null
  wait
  exit $status' with-desktop "$@"
