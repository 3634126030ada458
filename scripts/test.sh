#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (windowed ones under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
# The windowed tests need a display; without one, give them a virtual one.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir build --output-on-failure -j "$(nproc)"
fi
exec ctest --test-dir build --output-on-failure -j "$(nproc)"
