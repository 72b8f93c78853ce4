#!/usr/bin/env bash
# The hardening part of CI: the whole test suite under AddressSanitizer
# (leaks included) and UndefinedBehaviorSanitizer, then every fuzz target for
# a bounded time on its seed corpus. One clang build in its own folder
# (build-hardened, never mixed with build-test) serves both: every library is
# built once with the sanitizers (and, where a fuzz target links it, the
# fuzzer's coverage), and the test programs and the fuzz targets link the
# same libraries. Prints the time of
# each step, the kill test's counts and the executions of each fuzz target.
#
# usage: ci-hardening.sh [sanitize|fuzz|all]   (default all)
# Settings (environment):
#   EPURE_FUZZ_SECONDS   seconds per fuzz target (default 10); 0 skips fuzzing
#   EPURE_KILL_ROUNDS    kills of the writer in the kill test (default 400:
#                        under the sanitizers each kill forks a large
#                        process, about a seventh of a second a kill)
#   EPURE_JOBS           parallel compile and test jobs (default 2)
#   EPURE_SCRATCH        folder for the fuzz targets' files (default /dev/shm
#                        when it has 1 GB free: the writers flush every file
#                        to the disk, which on a memory file system costs
#                        nothing, and a run makes ten times more executions)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
what=${1:-all}
fuzz_seconds=${EPURE_FUZZ_SECONDS:-10}
build=build-hardened
jobs=${EPURE_JOBS:-2}
export EPURE_KILL_ROUNDS=${EPURE_KILL_ROUNDS:-400}

scratch_base=${EPURE_SCRATCH:-}
if [ -z "$scratch_base" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
   [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -ge 1048576 ]; then
  scratch_base=/dev/shm
fi
scratch=$(mktemp -d "${scratch_base:-${TMPDIR:-/tmp}}/epure.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

step_start=0
begin() { step_start=$(date +%s); echo "== $1"; }
end() { echo "== $1: $(( $(date +%s) - step_start )) s"; }

configure_and_build() {
  command -v clang++ >/dev/null || { echo "ci-hardening.sh: clang++ is needed" >&2; exit 1; }
  begin "hardened build (ASan, UBSan, fuzzer coverage)"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DEPURE_SANITIZE=ON -DEPURE_FUZZ=ON -DEPURE_BUILD_BENCHMARKS=OFF </dev/null >/dev/null
  local targets=(all)
  [ "$fuzz_seconds" -gt 0 ] && targets+=(fuzzers)
  cmake --build "$build" -j"$jobs" --target "${targets[@]}" </dev/null
  end "hardened build (ASan, UBSan, fuzzer coverage)"
}

# Runs `ACTION ITEM` for each ITEM, EPURE_JOBS at once, and waits for all;
# each action records its own outcome.
side_by_side() {
  local action=$1 item running=0
  shift
  for item in "$@"; do
    "$action" "$item" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait || true
}

# One test program, whole, under the sanitizers; its output in $sanitized/<name>.log.
sanitize_program() {
  local program=$1 name
  name=$(basename "$program")
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
     LSAN_OPTIONS=suppressions=$repo/tests/sanitizer/lsan.supp:print_suppressions=0 \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     QT_QPA_PLATFORM=offscreen \
       "$program" --gtest_brief=1 </dev/null >"$sanitized/$name.log" 2>&1; then
    echo ok >"$sanitized/$name.result"
  else
    echo FAILED >"$sanitized/$name.result"
  fi
}

sanitize() {
  begin "test suite under ASan and UBSan"
  # Each test program runs whole, in one process, EPURE_JOBS at once: under
  # the sanitizers a process start is dear, and the plain suite has already
  # run every test in a process of its own. The tests keep the usual
  # temporary directory: some store their folders' paths in fixed-size
  # fields and expect a path as short as /tmp's.
  local program name failed=0
  sanitized=$build/sanitized-runs
  rm -rf "$sanitized"
  mkdir -p "$sanitized"
  # The longest first, so that the two slots end together.
  local order=("$build"/tests/test_ui "$build"/tests/test_session "$build"/tests/test_cli)
  for program in "$build"/tests/test_*; do
    case " ${order[*]} " in *" $program "*) ;; *) order+=("$program") ;; esac
  done
  local programs=()
  for program in "${order[@]}"; do
    [ -x "$program" ] && [ -f "$program" ] && programs+=("$program")
  done
  side_by_side sanitize_program "${programs[@]}"
  for program in "$build"/tests/test_*; do
    [ -x "$program" ] && [ -f "$program" ] || continue
    name=$(basename "$program")
    result=$(cat "$sanitized/$name.result" 2>/dev/null || echo FAILED)
    printf '%-14s %s  %s\n' "$name" "$result" "$(grep -h -E '^\[  (PASSED|FAILED) ' "$sanitized/$name.log" | head -1)"
    if [ "$result" != ok ]; then
      failed=1
      echo "--- $sanitized/$name.log"
      grep -E -A40 'ERROR: |runtime error|\[  FAILED  \]' "$sanitized/$name.log" | head -120
    fi
  done
  # What the kill test did.
  grep -h '\[ kill test \]' "$sanitized"/*.log || true
  # The install test, the one test that is no test program. (The layering
  # checks only compile: the plain suite has run them.)
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS=suppressions=$repo/tests/sanitizer/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 900 -L install </dev/null ||
    failed=1
  end "test suite under ASan and UBSan"
  if [ "$failed" -ne 0 ]; then
    echo "ci-hardening.sh: a test failed under the sanitizers; the logs are under $sanitized" >&2
    exit 1
  fi
}

# One fuzz target for fuzz_seconds on its seeds; its outcome in $out/<name>.result.
fuzz_one() {
  local seeds=$1 name target log corpus result
  name=$(basename "$seeds")
  target=$build/fuzz/fuzz_$name
  log=$out/$name.log
  corpus=$out/$name.corpus
  mkdir -p "$corpus" "$out/$name.crashes"
  # New inputs go to the run's own corpus; the committed seeds stay as they are.
  if TMPDIR=$scratch ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
     UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
     "$target" "$corpus" "$seeds" -max_total_time="$fuzz_seconds" \
       -max_len=8192 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=1 \
       -artifact_prefix="$out/$name.crashes/" </dev/null >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
  fi
  echo "$result" >"$out/$name.result"
}

fuzz() {
  [ "$fuzz_seconds" -gt 0 ] || { echo "== fuzzing skipped (EPURE_FUZZ_SECONDS=0)"; return; }
  begin "fuzzing, $fuzz_seconds s per target, $jobs at a time"
  local failed=0 name
  out=$build/fuzz-runs
  rm -rf "$out"
  mkdir -p "$out"
  # The targets run side by side, EPURE_JOBS at once: each is one process.
  side_by_side fuzz_one fuzz/corpus/*/
  printf '%-22s %12s %10s\n' target executions result
  for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    result=$(cat "$out/$name.result" 2>/dev/null || echo FAILED)
    [ "$result" = ok ] || failed=1
    printf '%-22s %12s %10s\n' "fuzz_$name" \
      "$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log" 2>/dev/null | tail -1)" "$result"
  done
  end "fuzzing, $fuzz_seconds s per target, $jobs at a time"
  if [ "$failed" -ne 0 ]; then
    for log in "$out"/*.log; do
      grep -q -E 'ERROR: |runtime error|==ERROR|Timeout|out-of-memory' "$log" && { echo "--- $log"; tail -60 "$log"; }
    done
    echo "ci-hardening.sh: a fuzz target failed; its input is under $out/<target>.crashes" >&2
    exit 1
  fi
}

case "$what" in
  sanitize) configure_and_build; sanitize ;;
  fuzz) configure_and_build; fuzz ;;
  all) configure_and_build; sanitize; fuzz ;;
  *) echo "usage: ci-hardening.sh [sanitize|fuzz|all]" >&2; exit 2 ;;
esac
