#!/usr/bin/env bash
# Sets up a fresh machine, builds everything with the address and undefined-behaviour sanitizers and runs every test;
# then builds everything with clang and runs every test again under it. Prints each phase's wall time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/phase.sh
phase "set-up" bash scripts/setup.sh
# The layer order first: a planted upward include must fail, the tree must pass.
phase "layer check" bash -c 'bash scripts/check-layers.sh --self-test && bash scripts/check-layers.sh'
phase "sanitizer build" bash -c 'cmake --preset asan && cmake --build --preset asan'
phase "sanitizer tests" ctest --preset asan
# A second compiler: no result (the battle's golden files included) may depend on it.
phase "clang build" bash -c 'cmake --preset clang && cmake --build --preset clang'
# A process per core: an optimised test process is small (a sanitizer one takes up to 3 GB, so
# that run keeps its preset's eight).
phase "clang tests" ctest --preset clang -j "$(nproc)"
