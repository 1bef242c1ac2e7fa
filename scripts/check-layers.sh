#!/usr/bin/env bash
# Fails when a file includes a layer it must not know: each folder of src/ lists the layers it
# may include, and the core (common, config, hotkeys, conditions, engine, the platform
# interface and its fake) includes no toolkit header at all.
set -euo pipefail
cd "$(dirname "$0")/.."

# Layer names as includes spell them: the platform interface is "platform/x.h"; its backends
# are "platform/x11" and "platform/fake".
declare -A allowed=(
  [src/common]="common platform"
  [src/config]="common config"
  [src/hotkeys]="common config hotkeys platform"
  [src/conditions]="common conditions platform"
  [src/engine]="common conditions config engine hotkeys platform"
  [src/platform]="platform"
  [src/platform/fake]="platform platform/fake"
  [src/platform/x11]="platform platform/x11"
  [src/gui]="common conditions config engine gui hotkeys platform"
  [src/cli]="cli common conditions config engine hotkeys platform"
  [src/app]="gui platform platform/x11"
)
# The program entries choose the backend.
backend_choosers="src/cli/x11_console_desktop.cpp"
core=(src/common src/config src/engine src/conditions src/hotkeys src/platform/platform.h
      src/platform/geometry.h src/platform/fake)
toolkit='^\s*#\s*include\s*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/|X11/|xcb/|SDL2?/|SDL\.h)'

failed=0
layer_of() { # INCLUDE-PATH: its layer name
  case "$1" in
    platform/x11/*) echo platform/x11 ;;
    platform/fake/*) echo platform/fake ;;
    *) echo "${1%%/*}" ;;
  esac
}
for folder in "${!allowed[@]}"; do
  depth=$(tr -cd / <<<"$folder" | wc -c)
  while IFS= read -r file; do
    # Files of a deeper listed folder answer to that folder's rule.
    owner=$(dirname "$file")
    [ "$owner" = "$folder" ] || [ -z "${allowed[$owner]+x}" ] || continue
    case " $backend_choosers " in *" $file "*) continue ;; esac
    while IFS= read -r inc; do
      layer=$(layer_of "$inc")
      [ -d "src/$layer" ] || continue
      if ! grep -qw -- "$layer" <<<"${allowed[$folder]// /$'\n'}"; then
        echo "$file includes \"$inc\": $folder may include only: ${allowed[$folder]}" >&2
        failed=1
      fi
    done < <(sed -nE 's/^\s*#\s*include\s*"([^"]+)".*/\1/p' "$file")
  done < <(find "$folder" -maxdepth $(( depth > 1 ? 1 : 3 )) -type f \( -name '*.h' -o -name '*.cpp' \) )
done
if hits=$(grep -rnE "$toolkit" "${core[@]}"); then
  echo "Core files include toolkit headers:" >&2
  echo "$hits" >&2
  failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "layer include check: clean"
