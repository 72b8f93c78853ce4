#!/usr/bin/env bash
# Installs what is needed, builds everything, runs every test and builds the
# Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo </dev/null
cmake --build build-test </dev/null
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure --timeout 300 </dev/null
# The benchmarks are built above; one short pass shows they still run.
if [ -x build-test/bench/epure_bench ]; then
  build-test/bench/epure_bench --benchmark_min_time=0.01 >/dev/null
fi
# The Debian package, and what it holds.
(cd build-test && cpack -G DEB </dev/null)
for package in build-test/epure_*.deb; do
  echo "$package:"
  dpkg-deb -c "$package"
done
# With EPURE_HARDENING=1: the suite again under the sanitizers, then the fuzz
# targets for a bounded time each (EPURE_FUZZ_SECONDS, default 30; 0 skips fuzzing).
if [ "${EPURE_HARDENING:-0}" = 1 ]; then
  scripts/ci-hardening.sh </dev/null
fi
