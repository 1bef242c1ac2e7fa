#!/usr/bin/env bash
# Measures how long quillane-wine-target.exe takes to show its window under Wine: with a new prefix,
# with a kept prefix and no Wine server, and beside a running Wine server. Needs DISPLAY.
#   measure-start.sh PATH/quillane-wine-target.exe [ROUNDS]
set -euo pipefail
exe=$1
rounds=${2:-3}
work=$(mktemp -d)
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
started=()
cleanup() {
  for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done
  WINEPREFIX="$work/kept" wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s%N; }
# Starts the target and prints the milliseconds until its log says "ready"; leaves it running.
start_ready() {
  local log=$1 t0
  t0=$(now)
  wine "$exe" --title "start $log" --log "$log" >/dev/null 2>&1 &
  started+=($!)
  until grep -q '"msg":"ready"' "$log" 2>/dev/null; do sleep 0.01; done
  echo $(( ($(now) - t0) / 1000000 ))
}

for r in $(seq 1 "$rounds"); do
  export WINEPREFIX="$work/new$r"
  t0=$(now)
  wineboot -i >/dev/null 2>&1
  boot=$(( ($(now) - t0) / 1000000 ))
  first=$(start_ready "$work/new$r.log")
  wineserver -k; wineserver -w
  echo "new prefix: wineboot -i ${boot} ms, then start to ready ${first} ms (first program in the new prefix)"
  rm -rf "$WINEPREFIX"
done

export WINEPREFIX="$work/kept"
wineboot -i >/dev/null 2>&1
wineserver -k; wineserver -w
for r in $(seq 1 "$rounds"); do
  cold=$(start_ready "$work/cold$r.log")
  warm=$(start_ready "$work/warm$r.log")
  echo "kept prefix: no Wine server ${cold} ms; beside a running one ${warm} ms"
  wineserver -k; wineserver -w
done
