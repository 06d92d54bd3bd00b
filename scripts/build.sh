#!/usr/bin/env bash
# Configures and builds the project in build/ (all targets, or the ones named).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

step "configuring $BUILD_DIR"
cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
step "building ${*:-everything}"
cmake --build "$BUILD_DIR" -j"$(nproc)" "${targets[@]}"
