#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole test suite.
# In CI (CI=true) warnings are errors, the benchmarks are built (not run) and each fuzz target runs briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQEN_SANITIZE=ON -DQEN_BENCH=OFF -DQEN_WERROR=$werror >/dev/null
cmake --build build/test -j "$jobs"
# The JVM used by the bridge tests installs its own signal handlers; let it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:use_sigaltstack=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
ctest --test-dir build/test -j "$jobs" --output-on-failure --timeout 600

if [ "${CI:-}" = "true" ]; then
  # The benchmarks must keep compiling.
  cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEN_TESTS=OFF -DQEN_WERROR=ON >/dev/null
  cmake --build build/bench -j "$jobs"
  bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
fi
