#!/usr/bin/env bash
# Builds the Debian package and checks it as a user meets it: lintian (errors fail), the desktop
# entry, the AppStream metadata and the manual pages; then, as root, installs it with apt, runs
# the installed programs on a private Xvfb (quillane-cli --version, the demo playing the
# installed example against the installed practice target, quillane showing its window), removes
# it and finds none of its files left. Skipped, with the reason, where it cannot install.
set -euo pipefail
cd "$(dirname "$0")/.."

# Run inside the private X server: the installed quillane shows its main window, closes on
# SIGTERM like its close button, and saves its settings where its data folder is.
if [ "${1:-}" = --show-window ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  # As a desktop starts it: the test command's offscreen Qt platform would show no window.
  env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$home" SDL_AUDIODRIVER=dummy quillane >"$home/out.txt" 2>&1 &
  pid=$!
  window=
  for _ in $(seq 1 600); do # a guard against a hang, not a time limit
    window=$(xdotool search --onlyvisible --name '^quillane - ' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "quillane showed no main window:" >&2
    cat "$home/out.txt" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  echo "quillane shows \"$(xdotool getwindowname "$window")\""
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "quillane ended with status $status after SIGTERM" >&2; cat "$home/out.txt" >&2; exit 1; }
  [ -s "$home/quillane/Quill.face" ] || { echo "quillane saved no settings in its data folder" >&2; exit 1; }
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Package check skipped: installing a package needs root."
  exit 0
fi
installed_here() { dpkg-query -W -f='${Status}' quillane 2>/dev/null | grep -qx 'install ok installed'; }
if installed_here; then
  echo "Package check skipped: a quillane package is installed here already, and the check would remove it."
  exit 0
fi

start=$SECONDS
deb=$(bash scripts/package.sh)
echo "Package: $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb --field "$deb" Version Depends

desktop-file-validate packaging/*.desktop
appstreamcli validate --no-net packaging/*.metainfo.xml >/dev/null
for page in docs/man/*.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings" >&2; exit 1; }
done
# Errors fail; warnings and the rest are shown.
lintian --fail-on error --display-level '>=warning' "$deb"

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"; }
work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then apt_get remove --purge quillane >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
apt_get install "$deb" >/dev/null
installed=1
dpkg -L quillane >"$work/files"
echo "Installed $(wc -l <"$work/files") paths."

version=$(dpkg-deb --field "$deb" Version)
version=${version%-*}
expect_output() { # EXPECTED COMMAND...
  local out status=0
  out=$("${@:2}" 2>&1) || status=$?
  if [ "$status" -ne 0 ] || [ "$out" != "$1" ]; then
    echo "${*:2}: status $status, printed \"$out\", expected \"$1\"" >&2
    exit 1
  fi
}
expect_output "quillane-cli $version" quillane-cli --version
expect_output "quillane $version" env -u DISPLAY -u WAYLAND_DISPLAY quillane --version
man -w quillane quillane-cli quillane-target >/dev/null
env -u DISPLAY bash scripts/demo.sh /usr 4
env -u DISPLAY bash scripts/with-xvfb.sh --openbox bash "$0" --show-window

apt_get remove --purge quillane >/dev/null
installed=0
if installed_here; then
  echo "quillane is still installed after its removal" >&2
  exit 1
fi
left=0
while IFS= read -r path; do
  # A folder other packages share stays; anything of the package's own does not.
  if [ -e "$path" ] && ! { [ -d "$path" ] && [ -n "$(ls -A "$path")" ]; }; then
    echo "left after removal: $path" >&2
    left=1
  fi
done <"$work/files"
[ "$left" = 0 ]
echo "Removed, nothing left. Package stage: $((SECONDS - start)) s."
