#!/usr/bin/env bash
# Screenshots of the main window idle and sending and of the compact view, taken by the program
# itself under a private Xvfb while it sends to the practice target, with two figures of the run:
# the time from launch to the first painted window and the memory in use at idle.
#   screenshots.sh [OUTPUT_DIR]        (default: build/screenshots)
# The program, quillane-cli and quillane-target come from $QUILL_BUILD (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUILL_BUILD:-build/release}
out=$(realpath -m "${1:-build/screenshots}")
program=${QUILLANE_PROGRAM:-$build/src/app/quillane}
cli=$build/src/cli/quillane-cli
target=$build/tools/target/quillane-target
for f in "$program" "$cli" "$target"; do
  [ -x "$f" ] || { echo "missing $f: build the program, quillane-cli and quillane-target first" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One Group that presses Shift+F5 and Ctrl+Tab in the practice target every 300 ms.
group='{6F1C2A3B-4D5E-4F60-8192-A3B4C5D6E7F8}'
"$cli" create "$work/demo.quillane" <<JSON
{
  "SendToName": "Quillane Practice Target",
  "Profiles": [{"ID": "$group", "Description": "Demo", "ActivateOn": "aoInterval", "Frequency": 300}],
  "KeySends": [
    {"ID": "$group", "Active": true, "Keys": "F5", "Shift": true, "SendMethod": 1},
    {"ID": "$group", "Active": true, "Keys": "Tab", "Ctrl": true, "SendMethod": 1}
  ]
}
JSON

export QUILL_SHOTS_WORK=$work QUILL_SHOTS_OUT=$out QUILL_SHOTS_PROGRAM=$(realpath "$program")
export QUILL_SHOTS_TARGET=$(realpath "$target")
bash scripts/with-xvfb.sh bash -c '
  set -euo pipefail
  "$QUILL_SHOTS_TARGET" >/dev/null 2>&1 &
  target_pid=$!
  trap "kill $target_pid 2>/dev/null || true" EXIT
  for _ in $(seq 1 100); do
    if xwininfo -name "Quillane Practice Target" >/dev/null 2>&1; then break; fi
    sleep 0.05
  done
  launch=$(date +%s%N)
  XDG_CONFIG_HOME="$QUILL_SHOTS_WORK/config" QUILLANE_SHOTS="$QUILL_SHOTS_OUT" \
    "$QUILL_SHOTS_PROGRAM" "-file=$QUILL_SHOTS_WORK/demo.quillane" >"$QUILL_SHOTS_WORK/figures.txt"
  painted=$(sed -n "s/^first-paint-realtime-ns //p" "$QUILL_SHOTS_WORK/figures.txt")
  echo "launch to first paint: $(( (painted - launch) / 1000000 )) ms"
  echo "memory at idle (resident):$(sed -n "s/^idle-rss //p" "$QUILL_SHOTS_WORK/figures.txt")"
'
ls -1 "$out"/*.png
