#!/usr/bin/env bash
# Builds the XWayland probes and runs them under Xvfb, headless sway and weston, and both
# compositors nested in Xvfb (a real seat), one after another so that costs compare.
#   tests/wayland/run-probes.sh [ITERATIONS]
# Not a pass/fail test: it prints what each server does. A server that cannot start is reported
# and skipped.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
scripts=$(cd "$here/../../scripts" && pwd)
iterations=${1:-3000}
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

gcc -O2 -Wall -Wextra -o "$build/probe_capture" "$here/probe_capture.c" \
  -lX11 -lXext -lXrandr -lX11-xcb -lxcb -lxcb-shm || exit 1
gcc -O2 -Wall -Wextra -o "$build/probe_input" "$here/probe_input.c" -lX11 -lXtst || exit 1

# A native Wayland window that takes the compositor's focus.
export PROBE_WAYLAND_CLIENT=${PROBE_WAYLAND_CLIENT:-weston-flower}

section() {
  echo
  echo "=== $*"
}

run() {
  "$@"
  local status=$?
  if [ "$status" -eq 77 ]; then echo "skipped: could not start (see above)"; fi
}

section "capture: Xvfb"
run "$scripts/with-xvfb.sh" "$build/probe_capture" "$iterations"
for compositor in sway weston; do
  section "capture: $compositor (headless)"
  run "$scripts/with-wayland.sh" "$compositor" "$build/probe_capture" "$iterations"
done

section "input: Xvfb + openbox"
run env -u PROBE_WAYLAND_CLIENT "$scripts/with-xvfb.sh" --openbox "$build/probe_input"
for compositor in sway weston; do
  section "input: $compositor (headless)"
  run "$scripts/with-wayland.sh" "$compositor" "$build/probe_input"
  section "input: $compositor (nested in Xvfb, with a seat)"
  run "$scripts/with-wayland.sh" --nested "$compositor" "$build/probe_input"
done
