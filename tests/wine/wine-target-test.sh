#!/usr/bin/env bash
# End-to-end checks of the Wine practice target, and of how Wine 8 takes posted (XSendEvent) input,
# under a private Xvfb with openbox. Exits 77 (skipped) with the reason when a needed tool is missing.
#   wine-target-test.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

if [ -z "${QUILL_WINE_TEST_INNER:-}" ]; then
  missing=()
  for tool in wine wineserver wineboot x86_64-w64-mingw32-gcc gcc Xvfb openbox xdotool xdpyinfo xprop; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  [ -f /usr/include/X11/extensions/XTest.h ] || missing+=(libxtst-dev)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: the Wine target tests need ${missing[*]}" \
      "(apt-get install wine wine64 mingw-w64 xvfb openbox xdotool x11-utils libx11-dev libxtst-dev)"
    exit 77
  fi
  QUILL_WINE_TEST_INNER=1 exec bash "$repo/scripts/with-xvfb.sh" --openbox bash "$0" "$@"
fi

source "$here/harness.sh"
present_since() { since "$1" "$2" | grep -q -- "$3"; }
paint_shows() { wait_for "$1" "$2" '"msg":"done"' && wait_pixel "$3" "$4" "$5" "$6"; }
wait_pixel() {
  local window=$1 x=$2 y=$3 want=$4 got=
  for _ in $(seq 1 400); do
    got=$("$work/probe" pixel "$window" "$x" "$y")
    [ "$got" = "$want" ] && return 0
    sleep 0.05
  done
  echo "  pixel $x,$y is $got, not $want" >&2
  return 1
}
find_window() {
  local title=$1 id=
  for _ in $(seq 1 400); do
    id=$("$work/probe" find "$title" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}
start_target() {
  local log=$1
  shift
  wine "$work/target.exe" --log "$log" "$@" >/dev/null 2>&1 &
  pids+=($!)
  wait_for "$log" 0 '"msg":"ready"'
}

if ! x86_64-w64-mingw32-gcc -O2 -o "$work/target.exe" "$repo/tools/wine-target/wine_target.c" \
  -lopengl32 -lgdi32 -luser32; then
  fail "the target builds"
  finish
fi
if ! gcc -O1 -o "$work/probe" "$here/probe_post.c" -lX11 -lXtst; then
  fail "the probe builds"
  finish
fi
wineboot -i >/dev/null 2>&1

# --- A plain (GDI) window: found by title, takes XTest input as a Windows program expects.
log=$work/plain.log
commands=$work/plain.commands
: >"$commands"
if ! start_target "$log" --title "Wine Target Test" --pos 10,10 --commands "$commands" \
  --paint 10,10,50,40,ff0000; then
  fail "the target starts"
  finish
fi
window=$(find_window "Wine Target Test") || { fail "the client window carries WM_STATE and _NET_WM_NAME"; finish; }
pass "the client window carries WM_STATE and _NET_WM_NAME"

xdotool windowactivate --sync "$window" >/dev/null 2>&1
for _ in $(seq 1 100); do [ "$("$work/probe" focus)" = "$window" ] && break; sleep 0.05; done
# keys | log lines that must follow
while IFS='|' read -r keys patterns; do
  at=$(size "$log")
  xdotool key "$keys"
  ok=1
  IFS=';' read -ra wanted <<<"$patterns"
  for p in "${wanted[@]}"; do wait_for "$log" "$at" "$p" || ok=0; done
  check "XTest $keys" test $ok = 1
done <<'EOF'
a|"msg":"WM_KEYDOWN".*"vk":65,.*"context":0;"msg":"WM_CHAR".*"char":97,;"msg":"WM_KEYUP".*"vk":65,.*"transition":1
shift+a|"msg":"WM_CHAR".*"char":65,
alt+x|"msg":"WM_SYSKEYDOWN".*"vk":88,.*"context":1;"msg":"WM_SYSCHAR".*"char":120,
EOF

# button x y | the client point must come back in the log
while read -r button x y message; do
  at=$(size "$log")
  xdotool mousemove --window "$window" "$x" "$y" click "$button"
  ok=1
  wait_for "$log" "$at" "\"msg\":\"WM_${message}DOWN\".*\"x\":$x,\"y\":$y," || ok=0
  wait_for "$log" "$at" "\"msg\":\"WM_${message}UP\".*\"x\":$x,\"y\":$y," || ok=0
  check "XTest button $button at $x,$y" test $ok = 1
done <<'EOF'
1 37 23 LBUTTON
3 200 150 RBUTTON
2 5 290 MBUTTON
EOF

check "--paint shows its colour" wait_pixel "$window" 20 20 ff0000
at=$(size "$log")
echo "paint 100 100 30 30 123456" >>"$commands"
check "a paint command shows its colour" paint_shows "$log" "$at" "$window" 110 110 123456

# --- Posted keys while another window holds the real X focus.
"$work/probe" hold &
pids+=($!)
holder=$(find_window "probe focus holder")
for _ in $(seq 1 100); do [ "$("$work/probe" focus)" = "$holder" ] && break; sleep 0.05; done
wait_for "$log" 0 '"state":"WA_INACTIVE"' >/dev/null
at=$(size "$log")
"$work/probe" post "$window" key:a
"$work/probe" post "$window" takefocus-old key:b ping restore
if wait_for "$log" "$at" '"msg":"WM_KEYUP".*"vk":66,'; then
  pass "posted keys after WM_TAKE_FOCUS with an old time arrive"
  # The first post went through the same server before the second: had it arrived, it would be here.
  check "posted keys without it are dropped" absent_since "$log" "$at" '"vk":65,'
  check "posted WM_CHAR arrives" present_since "$log" "$at" '"msg":"WM_CHAR".*"char":98,'
  check "the real X focus stays on the holder" test "$("$work/probe" focus)" = "$holder"
  restored=0
  for _ in $(seq 1 400); do
    last=$(since "$log" "$at" | grep '"msg":"WM_ACTIVATE"' | tail -n 1)
    case "$last" in *WA_INACTIVE*) restored=1; break ;; esac
    sleep 0.05
  done
  check "the FocusOut after the ping makes Wine inactive again" test $restored = 1
else
  fail "posted keys after WM_TAKE_FOCUS with an old time arrive"
fi

# --- The same while another Wine window holds the real focus: its own typing must still reach it.
holder_log=$work/holder.log
if start_target "$holder_log" --title "Wine Holder Test" --pos 870,30 && wine_holder=$(find_window "Wine Holder Test"); then
  xdotool windowactivate --sync "$wine_holder" >/dev/null 2>&1
  for _ in $(seq 1 100); do [ "$("$work/probe" focus)" = "$wine_holder" ] && break; sleep 0.05; done
  at=$(size "$log")
  "$work/probe" post "$window" takefocus-old key:c ping restore
  check "posted keys arrive beside a Wine window that holds the focus" \
    wait_for "$log" "$at" '"msg":"WM_KEYUP".*"vk":67,'
  holder_at=$(size "$holder_log")
  xdotool key d
  check "typing at that Wine window still reaches it" wait_for "$holder_log" "$holder_at" '"msg":"WM_KEYUP".*"vk":68,'
  check "the real X focus stays on that Wine window" test "$("$work/probe" focus)" = "$wine_holder"
else
  fail "a second target starts"
fi

# --- An OpenGL window: Wine shows its client area through a child X window.
gl_log=$work/gl.log
gl_commands=$work/gl.commands
: >"$gl_commands"
if start_target "$gl_log" --title "Wine GL Test" --gl --pos 450,10 --commands "$gl_commands" \
  --paint 10,10,50,40,00ff00 && gl=$(find_window "Wine GL Test"); then
  pass "the OpenGL target starts"
  tree=$("$work/probe" find "Wine GL Test")
  geometry=$(echo "$tree" | sed -n 2p | awk '{print $2}')
  child_geometry=$(echo "$tree" | sed -n 3p | awk '{print $2}')
  check "a child X window covers the client area" test -n "$child_geometry" -a "$child_geometry" = "$geometry"
  check "the OpenGL --paint shows its colour" wait_pixel "$gl" 20 20 00ff00
  at=$(size "$gl_log")
  echo "paint 100 100 30 30 654321" >>"$gl_commands"
  check "an OpenGL paint command shows its colour" paint_shows "$gl_log" "$at" "$gl" 110 110 654321
  at=$(size "$gl_log")
  "$work/probe" post "$gl" click:37,23:child
  check "a click posted to the child X window arrives at its client point" \
    wait_for "$gl_log" "$at" '"msg":"WM_LBUTTONUP".*"x":37,"y":23,'
else
  fail "the OpenGL target starts"
fi

finish
