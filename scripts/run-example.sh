#!/usr/bin/env bash
# Installs what building and running need when it is missing, builds VELTO (without the tests and
# benchmarks, whose packages scripts/test.sh installs) and runs the bundled example analyses.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release -DVELTO_BUILD_TESTS=OFF -DVELTO_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build --preset release
echo
build/release/bin/velto run examples/pipe_sand_over_clay_english.vt7d examples/closed_pile_layered_si.vt7d
