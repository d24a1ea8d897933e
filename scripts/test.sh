#!/usr/bin/env bash
# Installs what building and testing need when it is missing, builds everything with the tests and
# benchmarks and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake --preset release -DVELTO_BUILD_TESTS=ON -DVELTO_BUILD_BENCHMARKS=ON
cmake --build --preset release
ctest --preset release
