#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, only those missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  libx11-dev libx11-xcb-dev libxtst-dev libxext-dev libxrandr-dev libxcb-shm0-dev libxdamage-dev
  libsdl2-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6
  xvfb openbox x11-utils
  sway weston xwayland x11-xserver-utils
  libwayland-dev libwayland-bin libxkbcommon-dev wayland-protocols
  wine wine64 mingw-w64 xdotool
  dpkg-dev file lintian desktop-file-utils appstream man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
