#!/usr/bin/env bash
# Sets up a fresh machine, builds everything with the address and undefined-behaviour sanitizers and runs every test;
# then builds everything with clang and runs every test again under it.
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
# A second compiler: no result (the battle's golden files included) may depend on it.
cmake --preset clang
cmake --build --preset clang
ctest --preset clang
