#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test: unit, GUI
# (offscreen) and X server tests under a private Xvfb, and XWayland tests under headless sway and
# nested weston (reported as skipped where a compositor cannot start), with AddressSanitizer and
# UndefinedBehaviorSanitizer; the engine's threading tests under ThreadSanitizer, and each fuzz
# target for a short while; last, the Debian package is built, installed, run and removed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzz_seconds=${QUILL_FUZZ_SECONDS:-20}

bash scripts/install-deps.sh
bash scripts/check-layers.sh
bash scripts/check-format.sh

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# SDL's audio start-up loads libdbus, which keeps memory to the end on purpose.
export LSAN_OPTIONS=suppressions=$PWD/tests/x11/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
bash scripts/with-xvfb.sh ctest --preset asan -j"$jobs"

echo "== ThreadSanitizer (engine, the shell under stress, the wizard and its workers)"
cmake --preset tsan >/dev/null
cmake --build build/tsan -j"$jobs" --target quill_senders_tests quill_platform_fake_tests shell_stress_test wizard_dialog_test
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 build/tsan/tests/unit/engine/quill_senders_tests --gtest_brief=1
TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/unit/platform/quill_platform_fake_tests --gtest_brief=1
# Qt's own libraries are not instrumented: their allocations are not judged, and what they order
# among threads is named in the suppressions file.
TSAN_OPTIONS="halt_on_error=1:ignore_noninstrumented_modules=1:suppressions=$PWD/tests/gui/shell/tsan.supp" \
  QT_QPA_PLATFORM=offscreen \
  build/tsan/tests/gui/shell/shell_stress_test
TSAN_OPTIONS="halt_on_error=1:ignore_noninstrumented_modules=1:suppressions=$PWD/tests/gui/shell/tsan.supp" \
  QT_QPA_PLATFORM=offscreen \
  build/tsan/tests/gui/dialogs/wizard_dialog_test

echo "== Fuzzing (${fuzz_seconds}s a target)"
cmake --preset fuzz >/dev/null
fuzz_targets=(fuzz_conditions fuzz_stored_file fuzz_component_stream fuzz_export_text fuzz_hot_key_text)
cmake --build build/fuzz -j"$jobs" --target "${fuzz_targets[@]}"
for name in "${fuzz_targets[@]}"; do
  f=$(find build/fuzz/tests/fuzz -type f -name "$name" -perm -u+x | head -n 1)
  corpus=$(mktemp -d)
  log=$(mktemp)
  if ! "$f" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" >"$log" 2>&1; then
    cat "$log"
    echo "fuzz target $name failed" >&2
    exit 1
  fi
  echo "$name: $(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$') executions, no crash"
  rm -rf "$corpus" "$log"
done
echo "== The Debian package"
bash scripts/check-package.sh
echo "All test stages passed."
