#!/usr/bin/env bash
# quillane-cli run against the Win32 practice target under Wine 8, Xvfb and openbox: every send method,
# in the foreground and in the background, and the OpenGL mode. One Wine prefix (in a temporary folder)
# and one Wine server serve the whole suite. Exits 77 (skipped) with the reason when Wine cannot run.
#   wine-run-test.sh QUILLANE_CLI TARGET_EXE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cli=$1
exe=$2

if [ -z "${QUILL_WINE_TEST_INNER:-}" ]; then
  missing=()
  for tool in wine wineserver wineboot Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  [ -f "$exe" ] || missing+=("the cross-compiled target (mingw-w64)")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: the Wine suite needs ${missing[*]} (scripts/install-deps.sh installs them)"
    exit 77
  fi
  QUILL_WINE_TEST_INNER=1 exec bash "$repo/scripts/with-xvfb.sh" --openbox bash "$0" "$@"
fi

source "$here/harness.sh"
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
find_window() {
  local id=
  for _ in $(seq 1 400); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}
focus_is() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
activate() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1
  for _ in $(seq 1 100); do focus_is "$1" && return 0; sleep 0.05; done
  return 1
}
start_target() {
  local log=$1
  shift
  wine "$exe" --log "$log" "$@" >/dev/null 2>&1 &
  pids+=($!)
  wait_for "$log" 0 '"msg":"ready"'
}

"$cli" create "$work/quiet.face" --settings <<<'{"PlaySounds": false}' >/dev/null || {
  fail "the settings file is written"
  finish
}
# Runs the configuration (JSON of one interval Group, FREQUENCY ms, and its ACTION) against TITLE
# until LOG shows PATTERN after OFFSET, then stops the run.
group() {
  local title=$1 frequency=$2 action=$3
  cat <<EOF
{"SendToName": "$title",
 "Profiles": [{"ActivateOn": "aoInterval", "Frequency": $frequency, "ID": "{5A0C1E10-0000-4000-8000-0000000000B1}"}],
 "KeySends": [{"ID": "{5A0C1E10-0000-4000-8000-0000000000B1}", $action}]}
EOF
}
run_until() {
  local json=$1 log=$2 offset=$3 pattern=$4 status run
  "$cli" create "$work/run.quillane" <<<"$json" >/dev/null || return 1
  "$cli" run "$work/run.quillane" --settings "$work/quiet.face" >"$work/run.out" 2>"$work/run.err" &
  run=$!
  wait_for "$log" "$offset" "$pattern"
  status=$?
  kill -TERM "$run" 2>/dev/null
  wait "$run" 2>/dev/null
  [ "$status" = 0 ] || sed 's/^/  cli: /' "$work/run.err" >&2
  return $status
}
# Sends ACTION (a KeySend's JSON members) to TITLE until LOG shows every ;-separated pattern.
sends() {
  local name=$1 title=$2 log=$3 action=$4 patterns=$5 at ok=1
  at=$(size "$log")
  IFS=';' read -ra wanted <<<"$patterns"
  run_until "$(group "$title" 300 "$action")" "$log" "$at" "${wanted[0]}" || ok=0
  for p in "${wanted[@]:1}"; do wait_for "$log" "$at" "$p" || ok=0; done
  check "$name" test $ok = 1
}

# Wine must start here at all: a machine that cannot run it skips the suite.
if ! timeout 120 wineboot -i >"$work/wineboot.log" 2>&1; then
  echo "SKIPPED: Wine cannot start on this machine: $(tail -n 3 "$work/wineboot.log" | tr '\n' ' ')"
  exit 77
fi

title="Wine Run Test"
log=$work/target.log
commands=$work/target.commands
: >"$commands"
if ! start_target "$log" --title "$title" --pos 20,20 --size 400x300 --mousemove --commands "$commands" \
  --paint 10,10,40,20,ff0000; then
  fail "the target starts"
  finish
fi
window=$(find_window "$title") || { fail "the target's window is found"; finish; }
activate "$window" || { fail "the target takes the focus"; finish; }
xdotool mousemove --window "$window" 5 5

# --- Foreground: every method.
sends "method 3 key" "$title" "$log" '"Keys": "F2", "SendMethod": 3' \
  '"msg":"WM_KEYUP".*"vk":113,;"msg":"WM_KEYDOWN".*"vk":113,.*"context":0'
sends "method 3 typed text" "$title" "$log" '"Keys": "hi", "SendMethod": 3' \
  '"msg":"WM_CHAR".*"char":105,;"msg":"WM_CHAR".*"char":104,'
sends "method 3 Ctrl" "$title" "$log" '"Keys": "A", "Ctrl": true, "SendMethod": 3' \
  '"msg":"WM_CHAR".*"char":1,;"msg":"WM_KEYDOWN".*"vk":17,'
sends "method 3 Alt" "$title" "$log" '"Keys": "X", "Alt": true, "SendMethod": 3' \
  '"msg":"WM_SYSKEYDOWN".*"vk":88,.*"context":1'
sends "method 3 click at a client point" "$title" "$log" \
  '"Keys": "Left mouse button", "SendMethod": 3, "XCoordClient": 25.0, "YCoordClient": 50.0, "XCoordScreen": 1, "YCoordScreen": 1' \
  '"msg":"WM_LBUTTONUP".*"x":100,"y":150,;"msg":"WM_LBUTTONDOWN".*"x":100,"y":150,'
for method in 1 2; do
  sends "method $method key" "$title" "$log" "\"Keys\": \"F$((5 + method))\", \"SendMethod\": $method" \
    "\"msg\":\"WM_KEYUP\".*\"vk\":$((116 + method)),;\"msg\":\"WM_KEYDOWN\".*\"vk\":$((116 + method)),"
  sends "method $method Shift" "$title" "$log" "\"Keys\": \"B\", \"Shift\": true, \"SendMethod\": $method" \
    '"msg":"WM_CHAR".*"char":66,'
  sends "method $method click at a client point" "$title" "$log" \
    "\"Keys\": \"Left mouse button\", \"SendMethod\": $method, \"XCoordClient\": 50.0, \"YCoordClient\": 25.0, \"XCoordScreen\": 1, \"YCoordScreen\": 1" \
    '"msg":"WM_LBUTTONUP".*"x":200,"y":75,;"msg":"WM_LBUTTONDOWN".*"x":200,"y":75,'
done

# --- A trigger pixel: the red rectangle painted at start-up (TColor $000000FF).
at=$(size "$log")
check "a trigger pixel fires its Action" run_until "{\"SendToName\": \"$title\",
 \"Profiles\": [{\"ActivateOn\": \"aoPelColor\", \"ID\": \"{5A0C1E10-0000-4000-8000-0000000000C1}\",
   \"ColorExpression\": \"0\u00040\u00040\u000420\u000420\u0004255\u00040\u00040\u00040\u00040\u0004-10\u000410\u00040\",
   \"PelColor\": 255, \"PelXScreen\": 20, \"PelYScreen\": 20}],
 \"KeySends\": [{\"ID\": \"{5A0C1E10-0000-4000-8000-0000000000C1}\", \"Keys\": \"F4\", \"SendMethod\": 3}]}" \
  "$log" "$at" '"msg":"WM_KEYDOWN".*"vk":115,'

# --- Area-scan tracking: the pointer, over the target, is moved to the hit.
# The scan rectangle is client (100, 150)-(300, 270): 25 %, 50 %, 75 % and 90 % of 400 x 300.
area_scan() {
  local title=$1
  cat <<EOF
{"SendToName": "$title",
 "Profiles": [{"ActivateOn": "aoAreaScan", "ID": "{5A0C1E10-0000-4000-8000-0000000000D1}",
   "AreaScanData": "25.00000000;50.00000000;75.00000000;90.00000000;0;65280;0;1;1;0;0;0;0;0;0"}],
 "KeySends": [{"ID": "{5A0C1E10-0000-4000-8000-0000000000D1}", "Keys": "F3", "SendMethod": 1}]}
EOF
}
# The target logs the pointer's arrival at a client point as WM_MOUSEMOVE (started with --mousemove).
track() {
  local name=$1 title=$2 log=$3 commands=$4 window=$5 hit=$6 at run
  xdotool mousemove --window "$window" 390 20
  at=$(size "$log")
  echo "paint ${hit%,*} ${hit#*,} 10 10 00ff00" >>"$commands"
  wait_for "$log" "$at" '"msg":"done"' >/dev/null
  at=$(size "$log")
  "$cli" create "$work/run.quillane" <<<"$(area_scan "$title")" >/dev/null
  "$cli" run "$work/run.quillane" --settings "$work/quiet.face" >"$work/run.out" 2>"$work/run.err" &
  run=$!
  check "$name: the Action fires" wait_for "$log" "$at" '"msg":"WM_KEYDOWN".*"vk":114,'
  check "$name: the pointer reaches the hit" wait_for "$log" "$at" "\"msg\":\"WM_MOUSEMOVE\".*\"x\":${hit%,*},\"y\":${hit#*,},"
  kill -TERM "$run" 2>/dev/null
  wait "$run" 2>/dev/null
  echo "clear" >>"$commands"
}
track "area-scan tracking" "$title" "$log" "$commands" "$window" 200,200

# --- Background: another Wine window holds the real focus; the user types there meanwhile.
holder_title="Wine Run Holder"
holder_log=$work/holder.log
if start_target "$holder_log" --title "$holder_title" --pos 500,20 --size 300x200 &&
  holder=$(find_window "$holder_title") && activate "$holder"; then
  xdotool mousemove --window "$window" 5 5
  for method in 1 2; do
    sends "method $method key in the background" "$title" "$log" \
      "\"Keys\": \"F$((7 + method))\", \"SendMethod\": $method" \
      "\"msg\":\"WM_KEYUP\".*\"vk\":$((118 + method)),;\"msg\":\"WM_KEYDOWN\".*\"vk\":$((118 + method)),"
    check "method $method in the background: the real focus stays" focus_is "$holder"
    at=$(size "$holder_log")
    xdotool key d
    check "method $method in the background: the user's typing still reaches the focused window" \
      wait_for "$holder_log" "$at" '"msg":"WM_KEYUP".*"vk":68,'
  done
  for method in 1 2; do
    sends "method $method click in the background" "$title" "$log" \
      "\"Keys\": \"Left mouse button\", \"SendMethod\": $method, \"XCoordClient\": 25.0, \"YCoordClient\": 25.0, \"XCoordScreen\": 1, \"YCoordScreen\": 1" \
      '"msg":"WM_LBUTTONUP".*"x":100,"y":75,'
    check "method $method click in the background: the real focus stays" focus_is "$holder"
  done
else
  fail "a second Wine window takes the focus"
fi

# --- OpenGL: Wine covers the client area with a child X window.
gl_title="Wine Run GL"
gl_log=$work/gl.log
gl_commands=$work/gl.commands
: >"$gl_commands"
if start_target "$gl_log" --title "$gl_title" --gl --pos 20,380 --size 400x300 --mousemove --commands "$gl_commands" &&
  gl=$(find_window "$gl_title"); then
  xdotool mousemove --window "$gl" 5 5
  sends "OpenGL: a method 1 click arrives at its client point" "$gl_title" "$gl_log" \
    '"Keys": "Left mouse button", "SendMethod": 1, "XCoordClient": 25.0, "YCoordClient": 50.0, "XCoordScreen": 1, "YCoordScreen": 1' \
    '"msg":"WM_LBUTTONUP".*"x":100,"y":150,;"msg":"WM_LBUTTONDOWN".*"x":100,"y":150,'
  track "OpenGL area-scan tracking" "$gl_title" "$gl_log" "$gl_commands" "$gl" 200,200
else
  fail "the OpenGL target starts"
fi

finish
