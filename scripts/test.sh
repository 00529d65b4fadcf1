#!/usr/bin/env bash
# Sets up a fresh machine, builds everything with the address and undefined-behaviour sanitizers and runs every test.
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
