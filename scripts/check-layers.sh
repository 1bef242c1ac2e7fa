#!/usr/bin/env bash
# Fails when a file includes a layer it must not know: each folder of src/ lists the layers it
# may include, and the core (common, config, hotkeys, conditions, engine, the platform
# interface and its fake) includes no toolkit header at all.
set -euo pipefail
cd "$(dirname "$0")/.."

# Layer names as includes spell them: the platform interface is "platform/x.h"; its backends
# are "platform/x11" and "platform/fake"; the GUI's layers are its folders, "gui/shell" and so on.
declare -A allowed=(
  [src/common]="common platform"
  [src/config]="common config"
  [src/hotkeys]="common config hotkeys platform"
  [src/conditions]="common conditions platform"
  [src/engine]="common conditions config engine hotkeys platform"
  [src/platform]="platform"
  [src/platform/fake]="platform platform/fake"
  [src/platform/x11]="platform platform/x11"
  [src/gui]="common conditions config engine hotkeys platform gui"
  [src/gui/shell]="common conditions config engine hotkeys platform gui/shell gui/grids gui/dialogs gui/pointing gui/widgets"
  [src/gui/dialogs]="common conditions config engine hotkeys platform gui/dialogs gui/grids gui/pointing gui/widgets"
  [src/gui/grids]="common conditions config engine hotkeys platform gui/grids gui/widgets"
  [src/gui/pointing]="common conditions config engine hotkeys platform gui/pointing gui/widgets"
  [src/gui/widgets]="common conditions config engine hotkeys platform gui/widgets"
  [src/cli]="cli common conditions config engine hotkeys platform"
  [src/app]="common gui/shell gui/widgets platform platform/x11"
)
# The program entries choose the backend.
backend_choosers="src/cli/x11_console_desktop.cpp"
core=(src/common src/config src/engine src/conditions src/hotkeys src/platform/platform.h
      src/platform/geometry.h src/platform/fake)
toolkit='^\s*#\s*include\s*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/|X11/|xcb/|SDL2?/|SDL\.h)'

failed=0
layer_of() { # INCLUDE-PATH: sets layer to its layer name
  case "$1" in
    platform/x11/* | platform/fake/*) layer=${1%/*} ;;
    gui/*/*) layer=${1#gui/} && layer=gui/${layer%%/*} ;;
    *) layer=${1%%/*} ;;
  esac
}
# A file answers to the rule of the nearest folder above it that has one.
while IFS= read -r file; do
  folder=${file%/*}
  while [ -z "${allowed[$folder]+x}" ]; do folder=${folder%/*}; done
  case " $backend_choosers " in *" $file "*) continue ;; esac
  while IFS= read -r inc; do
    layer_of "$inc"
    [ -d "src/$layer" ] || continue
    if [[ " ${allowed[$folder]} " != *" $layer "* ]]; then
      echo "$file includes \"$inc\": $folder may include only: ${allowed[$folder]}" >&2
      failed=1
    fi
  done < <(sed -nE 's/^\s*#\s*include\s*"([^"]+)".*/\1/p' "$file")
done < <(find src -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) )
if hits=$(grep -rnE "$toolkit" "${core[@]}"); then
  echo "Core files include toolkit headers:" >&2
  echo "$hits" >&2
  failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "layer include check: clean"
