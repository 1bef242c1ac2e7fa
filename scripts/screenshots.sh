#!/usr/bin/env bash
# Screenshots of the main window idle and sending, of the compact view and of each dialog of the
# main window (the trigger pixel dialogs among them), with their window frames, taken by the program itself under a private Xvfb with
# openbox while it sends to the practice target, with two figures of the run: the time from
# launch to the first painted window and the memory in use at idle.
#   screenshots.sh [--screen WxH] [OUTPUT_DIR]        (default: 1280x720, build/screenshots)
# The program, quillane-cli and quillane-target come from $QUILL_BUILD (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUILL_BUILD:-build/release}
screen=1280x720
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
out=$(realpath -m "${1:-build/screenshots}")
program=${QUILLANE_PROGRAM:-$build/tools/screenshots/quillane-screenshots}
cli=$build/src/cli/quillane-cli
target=$build/tools/target/quillane-target
for f in "$program" "$cli" "$target"; do
  [ -x "$f" ] || { echo "missing $f: build the program, quillane-cli and quillane-target first" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A short square-wave chime for the "Play Sound" Action: 8-bit mono PCM at 8000 Hz.
le() { # VALUE BYTES: the value little-endian
  local i
  for ((i = 0; i < $2; i++)); do printf "$(printf '\\x%02x' $((($1 >> (8 * i)) & 255)))"; done
}
wave="$work/chime.wav"
{
  samples=1600
  printf 'RIFF'; le $((36 + samples)) 4; printf 'WAVEfmt '; le 16 4; le 1 2; le 1 2; le 8000 4; le 8000 4
  le 1 2; le 8 2; printf 'data'; le $samples 4
  for ((n = 0; n < samples / 16; n++)); do printf '\x60\x60\x60\x60\x60\x60\x60\x60\xa0\xa0\xa0\xa0\xa0\xa0\xa0\xa0'; done
} >"$wave"

# Groups of every Activate On kind, some Off, one starting with its status off and one untitled.
# The first Group, the one the Actions grid shows, fires at once when sending starts; its Actions
# hold modifiers and hold times, type a text, play the chime, click the practice target, and one
# performs nothing, so the sending shot shows a Group's and an Action's validity.
rotation='{6F1C2A3B-4D5E-4F60-8192-A3B4C5D6E7F8}'
heal='{6F1C2A3B-4D5E-4F60-8192-A3B4C5D6E7F9}'
walk='{6F1C2A3B-4D5E-4F60-8192-A3B4C5D6E7FA}'
idle='{6F1C2A3B-4D5E-4F60-8192-A3B4C5D6E7FB}'
scan='{6F1C2A3B-4D5E-4F60-8192-A3B4C5D6E7FC}'
spare='{6F1C2A3B-4D5E-4F60-8192-A3B4C5D6E7FD}'
# Status hot keys: fields joined by U+0006 (Shift, Ctrl, Alt, key, the Groups turned off, executed
# and turned on, Toggle, sound, toggle sound, description), hot keys by U+0005, IDs by U+0007.
f='\u0006' g='\u0007'
hotkeys="0${f}1${f}0${f}F9${f}$walk$g$idle${f}$heal${f}$rotation$g$scan${f}1${f}$wave${f}${f}Pause walking"
hotkeys+="\u00051${f}1${f}0${f}P${f}$rotation${f}${f}$walk${f}0${f}${f}${f}Resume walking"
hotkeys+="\u00050${f}0${f}1${f}F10${f}${f}$spare${f}${f}0${f}${f}${f}"
# Trigger pixels: button 1 or button 2 of the practice target shows its ready colour, and the
# pixel between them is not dark, searched within a radius of 2.
rec() { # AND OR NOT X Y COLOUR NEG POS RADIUS: one record of a ColorExpression
  printf '%s\\u0004%s\\u0004%s\\u0004%s\\u0004%s\\u0004%s\\u00040\\u00040\\u00040\\u00040\\u0004%s\\u0004%s\\u0004%s' "$@"
}
pixels="$(rec 0 0 0 34 24 4210912 -10 10 0)\\u0003$(rec 0 1 0 90 24 4243520 -10 10 0)"
pixels+="\\u0003$(rec 1 0 1 62 24 0 0 20 2)\\u0003$(rec 1 0 0 34 30 4210912 -40 25 0)"
"$cli" create "$work/demo.quillane" <<JSON
{
  "SendToName": "Quillane Practice Target",
  "SecondaryHotKeys": "$hotkeys",
  "Profiles": [
    {"ID": "$rotation", "Description": "Rotation: buff, click and type", "ActivateOn": "aoInterval",
     "Frequency": 1500},
    {"ID": "$heal", "Description": "Heal when a button lights up", "ActivateOn": "aoPelColor",
     "ColorExpression": "$pixels", "PelColor": 4210912, "PelXScreen": 34, "PelYScreen": 24},
    {"ID": "$walk", "Description": "Keep walking", "ActivateOn": "aoAlways", "Active": false},
    {"ID": "$idle", "Description": "Nothing fired: start over", "ActivateOn": "aoIdle", "Idle": 2500,
     "StatusOffOn": 0},
    {"ID": "$scan", "Description": "Follow the red marker", "ActivateOn": "aoAreaScan", "Interrupt": true,
     "AreaScanData": "10.00000000;20.00000000;60.00000000;80.00000000;1;255;10;1;0;0;0;0;0;0;0"},
    {"ID": "$spare", "ActivateOn": "aoInterval", "Frequency": 60000, "Active": false, "Instant": false}
  ],
  "KeySends": [
    {"ID": "$rotation", "Keys": "F5", "Shift": true, "Ctrl": true, "SendMethod": 1, "Duration": 80,
     "Comment": "Buff"},
    {"ID": "$rotation", "Keys": "Left mouse button", "SendMethod": 1, "Duration": 50, "PreDelay": 100,
     "XCoordClient": 50.0, "YCoordClient": 62.5, "XCoordScreen": 320, "YCoordScreen": 225,
     "Comment": "Click the practice area"},
    {"ID": "$rotation", "Keys": "hello", "SendMethod": 1, "Duration": 30, "Delay": 250, "Comment": "Typed text"},
    {"ID": "$rotation", "Keys": "Play Sound", "PlaySound": "$wave", "Comment": "Chime"},
    {"ID": "$rotation", "Keys": "Tab", "Alt": true, "SendMethod": 2, "Duration": 120, "Active": false,
     "Comment": "Next target (Off)"},
    {"ID": "$rotation", "Keys": "", "SendMethod": 1, "Comment": "Nothing to perform yet"},
    {"ID": "$heal", "Keys": "1", "SendMethod": 1, "Duration": 50},
    {"ID": "$walk", "Keys": "W", "SendMethod": 1, "Duration": 500},
    {"ID": "$idle", "Keys": "Reset loop"},
    {"ID": "$scan", "Keys": "Left mouse button", "SendMethod": 1},
    {"ID": "$spare", "Keys": "Spacebar", "SendMethod": 1}
  ]
}
JSON

# The window at its designed size, with a Groups box tall enough for all six Groups.
"$cli" create "$work/demo.face" --settings <<JSON
{"MainFormLeft": 16, "MainFormTop": 16, "MainFormWidth": 760, "MainFormHeight": 620, "ProfilesGroupHeight": 280}
JSON

export QUILL_SHOTS_WORK=$work QUILL_SHOTS_OUT=$out QUILL_SHOTS_PROGRAM=$(realpath "$program")
export QUILL_SHOTS_TARGET=$(realpath "$target")
# At the screen's right edge, beside the main window where there is room.
export QUILL_SHOTS_TARGET_LEFT=$((${screen%x*} - 480))
bash scripts/with-xvfb.sh --openbox --screen "${screen}x24" bash -c '
  set -euo pipefail
  # Beside the main window, so that the trigger tester previews it rather than the program.
  "$QUILL_SHOTS_TARGET" --geometry "460x320+$QUILL_SHOTS_TARGET_LEFT+40" >/dev/null 2>&1 &
  target_pid=$!
  trap "kill $target_pid 2>/dev/null || true" EXIT
  for _ in $(seq 1 100); do
    if xwininfo -name "Quillane Practice Target" >/dev/null 2>&1; then break; fi
    sleep 0.05
  done
  launch=$(date +%s%N)
  XDG_CONFIG_HOME="$QUILL_SHOTS_WORK/config" QUILLANE_SHOTS="$QUILL_SHOTS_OUT" \
    "$QUILL_SHOTS_PROGRAM" "-file=$QUILL_SHOTS_WORK/demo.quillane" \
    "-face=$QUILL_SHOTS_WORK/demo.face" >"$QUILL_SHOTS_WORK/figures.txt"
  painted=$(sed -n "s/^first-paint-realtime-ns //p" "$QUILL_SHOTS_WORK/figures.txt")
  echo "launch to first paint: $(( (painted - launch) / 1000000 )) ms"
  echo "memory at idle (resident):$(sed -n "s/^idle-rss //p" "$QUILL_SHOTS_WORK/figures.txt")"
'
ls -1 "$out"/*.png
