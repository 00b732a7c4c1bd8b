#!/usr/bin/env bash
# Installs what is missing, builds both programs (build/release/stanmon/stanmon and
# build/release/stanplan/stanplan), and starts Stanmon with run/ as its working
# folder. STANMON_JOBS caps the build's parallel jobs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
jobs=${STANMON_JOBS:-$(nproc)}
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build/release" -j "$jobs" --target stanmon stanplan
mkdir -p "$top/run"
cd "$top/run"
exec "$top/build/release/stanmon/stanmon"
