#!/usr/bin/env bash
# Sets up a fresh machine, builds everything with the address and undefined-behaviour sanitizers and runs every test;
# then builds everything with clang and runs the battle and table tests under it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
# The layer order first: a planted upward include must fail, the tree must pass.
bash scripts/check-layers.sh --self-test
bash scripts/check-layers.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
# A second compiler: the battle's outcome (its golden files included) must not depend on it.
cmake --preset clang
cmake --build --preset clang
ctest --preset clang -L '^(battle|tables)$'
