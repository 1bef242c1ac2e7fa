#!/usr/bin/env bash
# Runs the posted-input experiments of probe_post.c against Wine targets under a private Xvfb with
# openbox, and prints one summary line per case. Slow on purpose (each trial resets the focus).
#   run-probes.sh [TRIALS]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
trials=${1:-10}

if [ -z "${QUILL_WINE_PROBE_INNER:-}" ]; then
  QUILL_WINE_PROBE_INNER=1 exec bash "$repo/scripts/with-xvfb.sh" --openbox bash "$0" "$@"
fi

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

x86_64-w64-mingw32-gcc -O2 -o "$work/target.exe" "$repo/tools/wine-target/wine_target.c" -lopengl32 -lgdi32 -luser32 || exit 1
gcc -O1 -o "$work/probe" "$here/probe_post.c" -lX11 -lXtst || exit 1
wineboot -i >/dev/null 2>&1

start() {
  local title=$1 log=$2
  shift 2
  wine "$work/target.exe" --title "$title" --log "$log" "$@" >/dev/null 2>&1 &
  pids+=($!)
  until grep -q '"msg":"ready"' "$log" 2>/dev/null; do sleep 0.05; done
  until "$work/probe" find "$title" >/dev/null 2>&1; do sleep 0.05; done
  "$work/probe" find "$title" | head -n 1
}

target=$(start "Probe Target" "$work/target.log" --pos 10,10)
holder=$(start "Probe Wine Holder" "$work/holder.log" --pos 870,30)
gl=$(start "Probe GL Target" "$work/gl.log" --pos 450,380 --gl)

echo "== background keys, an X window of the probe holds the focus"
for v in plain focusin focusin-out takefocus-now takefocus-old takefocus-old-out0 takefocus-old-ping-out \
  takefocus-old-ping-restore click click-wait click-ping-restore; do
  "$work/probe" keys "$target" "$work/target.log" "$v" "$trials" --xtest-after 1 | grep -v '^trial'
done
echo "== background keys, another Wine window holds the focus"
for v in plain takefocus-old click-wait takefocus-old-ping-restore click-ping-restore; do
  "$work/probe" keys "$target" "$work/target.log" "$v" "$trials" --holder "$holder" \
    --holder-log "$work/holder.log" --xtest-after 1 | grep -v '^trial'
done
echo "== OpenGL target"
"$work/probe" find "Probe GL Target"
for v in plain child-field takefocus-old; do
  "$work/probe" keys "$gl" "$work/gl.log" "$v" "$trials" | grep -v '^trial'
done
"$work/probe" clicks "$target" "$work/target.log"
"$work/probe" clicks "$gl" "$work/gl.log"
