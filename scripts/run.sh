#!/usr/bin/env bash
# Builds the game and runs its desktop program. Extra arguments go to the program,
# for example: scripts/run.sh --frames 120 --screenshot shot.png
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEN_TESTS=OFF -DQEN_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target qen_desktop
exec build/release/app/qen_desktop "$@"
