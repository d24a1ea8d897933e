#!/usr/bin/env bash
# Renders the pictures of the user guide that come from the program's own drawing: the result
# graphs (plot_screenshots), a printed graph page and the two report pages of
# docs/guide-report.md. Needs a release build, xvfb-run, pdftoppm (poppler-utils) and Python with
# PIL (Debian python3-pil). The profile-view and main-window pictures are screen grabs of the
# running program (tests/gui/desktop_screenshots.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/bin
images=docs/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s "-screen 0 1600x1000x24" "$bin/plot_screenshots" "$work/plots" > /dev/null
cp "$work/plots/pipe_sand_over_clay_english-combine-plot.png" "$images/graph-combined-plot.png"
cp "$work/plots/pipe_sand_over_clay_english-axial-load-vs-settlement.png" "$images/graph-load-settlement.png"
cp "$work/plots/closed_pile_layered_si-total-capacity-vs-depth-layers.png" "$images/graph-total-capacity-soil-layers.png"
cp "$work/plots/offshore_pipe_english-internally-generated-t-z-curves-zoomed.png" "$images/graph-tz-curves-zoomed.png"
pdftoppm -r 60 -singlefile -png "$work/plots/pipe_sand_over_clay_english-total-capacity-vs-depth.pdf" \
  "$images/graph-printed-page"

# The report's first page and its page of result graphs, side by side on grey.
cp examples/pipe_sand_over_clay_english.vt7d examples/pipe_sand_over_clay_english.cpt "$work/"
"$bin/velto" run "$work/pipe_sand_over_clay_english.vt7d" > /dev/null
"$bin/velto" report "$work/pipe_sand_over_clay_english.vt7d" -o "$work/report.pdf" --target 500 > /dev/null
pdftoppm -r 60 -f 1 -l 1 -singlefile -png "$work/report.pdf" "$work/first"
pdftoppm -r 60 -f 6 -l 6 -singlefile -png "$work/report.pdf" "$work/graphs"
/usr/bin/python3 - "$work/first.png" "$work/graphs.png" "$images/report-pages.png" <<'PYTHON'
import sys
from PIL import Image
first, graphs = Image.open(sys.argv[1]), Image.open(sys.argv[2])
margin = 11
sheet = Image.new("RGB", (3 * margin + first.width + graphs.width, 2 * margin + first.height), (224, 224, 224))
sheet.paste(first, (margin, margin))
sheet.paste(graphs, (2 * margin + first.width, margin))
sheet.save(sys.argv[3])
PYTHON
echo "pictures written to $images"
