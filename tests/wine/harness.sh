# What both Wine suites share: the temporary prefix, the cleanup of everything they start, the
# pass/fail count and waiting on the target's JSON log. Sourced, not run.
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wineserver -k 2>/dev/null
  [ ${#pids[@]} -eq 0 ] || wait "${pids[@]}" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok - $1"; }
fail() { failed=$((failed + 1)); echo "not ok - $1"; }
check() {
  local name=$1
  shift
  if "$@"; then pass "$name"; else fail "$name"; fi
}
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
}

size() { stat -c %s "$1" 2>/dev/null || echo 0; }
since() { tail -c +$(($2 + 1)) "$1" 2>/dev/null; }
# Waits for a log line after OFFSET; the limit only ends a test that has failed already.
wait_for() {
  local file=$1 offset=$2 pattern=$3
  for _ in $(seq 1 600); do
    since "$file" "$offset" | grep -q -- "$pattern" && return 0
    sleep 0.05
  done
  echo "  no line matching $pattern in $file" >&2
  return 1
}
absent_since() { ! since "$1" "$2" | grep -q -- "$3"; }
