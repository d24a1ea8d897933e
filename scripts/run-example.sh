#!/usr/bin/env bash
# Installs what is missing, builds VELTO and runs the bundled example analyses.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release > /dev/null
cmake --build --preset release
echo
build/release/bin/velto run examples/pipe_sand_over_clay_english.vt7d examples/closed_pile_layered_si.vt7d
