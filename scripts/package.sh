#!/usr/bin/env bash
# Builds the Debian package from the release build (only the packaged programs) and prints the
# path of the .deb. Install it with: apt-get install ./PATH
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release

# Built for /usr, where the package puts the files the program names (the compatibility note's
# link to the manual); a link cached for another prefix is computed again.
cmake --preset release -DCMAKE_INSTALL_PREFIX=/usr -UQUILL_COMPATIBILITY_HELP_URL >/dev/null
cmake --build "$build" -j"$(nproc)" --target quillane quillane-cli quillane-target quillane-example quillane-docs >&2
rm -f "$build"/package/*.deb
(cd "$build" && cpack -G DEB >&2)
deb=$(ls "$build"/package/*.deb)
realpath "$deb"
