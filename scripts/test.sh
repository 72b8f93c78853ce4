#!/usr/bin/env bash
# Installs what is needed, builds everything, runs every test and builds the
# Debian package; then the hardening steps (scripts/ci-hardening.sh): the
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer, and every
# fuzz target for EPURE_FUZZ_SECONDS (default 10) each. EPURE_HARDENING=0
# skips the hardening steps. Prints the time of each step.
set -euo pipefail
cd "$(dirname "$0")/.."

step_start=0
begin() { step_start=$(date +%s); echo "== $1"; }
end() { echo "== $1: $(( $(date +%s) - step_start )) s"; }

scripts/install-deps.sh
begin "build"
# Release: without debug information the cold build takes a third less time;
# the package is stripped either way.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release </dev/null
cmake --build build-test </dev/null
end "build"
begin "test suite"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j2 --timeout 300 </dev/null
# The benchmarks are built above; one short pass shows they still run.
if [ -x build-test/bench/epure_bench ]; then
  build-test/bench/epure_bench --benchmark_min_time=0.01 >/dev/null
fi
end "test suite"
# The Debian package, and what it holds.
begin "package"
(cd build-test && cpack -G DEB </dev/null)
for package in build-test/epure_*.deb; do
  echo "$package:"
  dpkg-deb -c "$package"
done
end "package"
if [ "${EPURE_HARDENING:-1}" != 0 ]; then
  scripts/ci-hardening.sh </dev/null
fi
