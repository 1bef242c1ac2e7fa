#!/usr/bin/env bash
# Runs a command as an X client of XWayland under a private headless Wayland compositor.
#   with-wayland.sh [--size WxH] [--nested] sway|weston COMMAND [ARGS...]
# The command gets DISPLAY (XWayland), WAYLAND_DISPLAY (an absolute socket path),
# QUILLANE_COMPOSITOR and, under sway, SWAYSOCK. Every process started here ends with the command.
# --nested runs the compositor as a window of a private Xvfb instead of headless: it then has a
# keyboard and a pointer (headless weston has no seat, so it focuses nothing), XTest on
# QUILLANE_HOST_DISPLAY acts as the user's own hands, and the host's root shows the desktop.
# Exit status: the command's; 2 for bad usage; 77 when the compositor or XWayland cannot start here.
# Run as root, the compositor runs as the unprivileged user $QUILLANE_WAYLAND_USER (default
# quillane-wl, created when missing), since sway refuses root; root joins through xhost si:localuser.
set -euo pipefail

skip=77
size=1280x720
nested=0
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size="$2"; shift 2 ;;
    --nested) nested=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ $# -lt 2 ] || { [ "$1" != sway ] && [ "$1" != weston ]; } || ! [[ "$size" =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "usage: with-wayland.sh [--size WxH] [--nested] sway|weston COMMAND [ARGS...]" >&2
  exit 2
fi
compositor="$1"
shift
width=${size%x*}
height=${size#*x}

cannot() {
  echo "with-wayland: $compositor cannot start here: $*" >&2
  exit $skip
}

tools=("$compositor" Xwayland xhost setsid)
if [ "$nested" = 1 ]; then tools+=(Xvfb); fi
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || cannot "$tool is not installed (apt-get install sway weston xwayland x11-xserver-utils)"
done

if [ "$(id -u)" -eq 0 ]; then
  user=${QUILLANE_WAYLAND_USER:-quillane-wl}
  if ! id "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" \
      || cannot "could not create user $user"
  fi
  as_user=(setpriv --reuid="$user" --regid="$user" --clear-groups)
  # Normally made by systemd-tmpfiles; an unprivileged server cannot create it with the sticky bit.
  if [ ! -d /tmp/.X11-unix ]; then mkdir -m 1777 /tmp/.X11-unix; fi
else
  user=$(id -un)
  as_user=()
fi
joiner=$(id -un)

runtime=$(mktemp -d /tmp/with-wayland.XXXXXX)
chmod 755 "$runtime"
mkdir -m 700 "$runtime/xdg"
if [ "$(id -u)" -eq 0 ]; then chown "$user:" "$runtime/xdg"; fi
log="$runtime/compositor.log"

comp_pid=
xvfb_pid=
cleanup() {
  local status=$?
  if [ -n "$comp_pid" ]; then
    # The compositor leads its own process group; XWayland and shell helpers are in it.
    kill -TERM -- "-$comp_pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
      kill -0 -- "-$comp_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$comp_pid" 2>/dev/null || true
    wait "$comp_pid" 2>/dev/null || true
    if [ -n "${display:-}" ]; then
      n=${display#:}
      # Left behind only when XWayland was killed.
      if [ -e "/tmp/.X$n-lock" ] && [ "$(stat -c %U "/tmp/.X$n-lock")" = "$user" ]; then
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
      fi
    fi
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
  exit $status
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

env_for=(env -i "PATH=/usr/local/bin:/usr/bin:/bin" "HOME=$runtime/xdg" "XDG_RUNTIME_DIR=$runtime/xdg")
started=$(date +%s%N)
if [ "$nested" = 1 ]; then
  mkfifo "$runtime/displayfd"
  Xvfb -displayfd 3 -screen 0 "$((width + 64))x$((height + 64))x24" -nolisten tcp -noreset \
    3>"$runtime/displayfd" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 20 host <"$runtime/displayfd" || cannot "the host Xvfb did not start"
  host_display=":$host"
  env_for+=("DISPLAY=$host_display")
  wlr_backend=x11
  weston_backend=(--backend=x11-backend.so --use-pixman)
else
  wlr_backend=headless
  weston_backend=(--backend=headless-backend.so)
fi
if [ "$compositor" = sway ]; then
  # "force" starts XWayland at once instead of on the first X connection.
  cat >"$runtime/sway.cfg" <<EOF
xwayland force
output * resolution ${width}x${height} position 0 0
exec sh -c 'printf "%s\n" "\$DISPLAY" >"$runtime/xdg/display"'
EOF
  chmod 644 "$runtime/sway.cfg"
  setsid "${as_user[@]}" "${env_for[@]}" WLR_BACKENDS=$wlr_backend WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway --verbose -c "$runtime/sway.cfg" >"$log" 2>&1 </dev/null &
else
  setsid "${as_user[@]}" "${env_for[@]}" weston "${weston_backend[@]}" \
    --width="$width" --height="$height" --xwayland --idle-time=0 --socket=wayland-1 \
    >"$log" 2>&1 </dev/null &
fi
comp_pid=$!

display=
timeout_s=${QUILLANE_WAYLAND_TIMEOUT:-30}
deadline=$(( $(date +%s) + timeout_s ))
while :; do
  kill -0 "$comp_pid" 2>/dev/null || { tail -n 15 "$log" >&2; cannot "the compositor exited"; }
  [ "$(date +%s)" -lt "$deadline" ] || { tail -n 15 "$log" >&2; cannot "no X display after ${timeout_s}s"; }
  if [ -z "$display" ]; then
    if [ "$compositor" = sway ]; then
      [ -s "$runtime/xdg/display" ] && display=$(cat "$runtime/xdg/display")
    else
      display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    fi
  fi
  # XWayland admits only its owner; the owner lets the invoking user in, which also proves it ready.
  if [ -n "$display" ] &&
     "${as_user[@]}" env DISPLAY="$display" xhost "+si:localuser:$joiner" >/dev/null 2>&1; then
    break
  fi
  sleep 0.05
done
ready_ms=$(( ($(date +%s%N) - started) / 1000000 ))

wayland_socket=$(find "$runtime/xdg" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
export DISPLAY="$display" WAYLAND_DISPLAY="$wayland_socket" QUILLANE_COMPOSITOR="$compositor"
unset XAUTHORITY
if [ "$nested" = 1 ]; then export QUILLANE_HOST_DISPLAY="$host_display"; fi
if [ "$compositor" = sway ]; then
  SWAYSOCK=$(find "$runtime/xdg" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
  export SWAYSOCK
fi
echo "with-wayland: $compositor ready, DISPLAY=$DISPLAY after ${ready_ms} ms" >&2

# Not exec: the trap must stop the compositor after the command.
set +e
"$@"
