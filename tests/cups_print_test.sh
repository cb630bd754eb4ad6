#!/usr/bin/env bash
# Prints sheet 1 through a real CUPS server to its PDF queue and checks the PDF it wrote:
# one page, the sheet's picture at 300 pixels per inch (its true size).
# Usage: cups_print_test.sh BUILD_DIR. Needs root (to run cupsd and add a queue).
set -euo pipefail

build=${1:?usage: cups_print_test.sh BUILD_DIR}
build=$(cd "$build" && pwd)

source "$(dirname "$0")/cups_queue.sh"
start_pdf_queue BrgTestPDF
lpadmin -d "$queue"

touch "$work/stamp"
BRG_CUPS_SCANS="$build/scans" QT_QPA_PLATFORM=offscreen \
    "$build/tests/print_test" --gtest_filter='CupsPrint.*'

pdf=$(new_pdf)
[ -n "$pdf" ] || { echo "FAIL: the PDF queue wrote no file under $outdir"; exit 1; }

info=$(pdfinfo "$pdf")
pages=$(sed -n 's/^Pages: *//p' <<<"$info")
echo "$info" | grep -E '^(Pages|Page size):'
[ "$pages" = 1 ] || { echo "FAIL: $pdf has $pages pages, expected 1"; exit 1; }

# The scan is 2480 x 3506; at its true size it is placed at 300 pixels per inch.
images=$(pdfimages -list "$pdf" | tail -n +3)
echo "$images"
if ! awk '$4 == 2480 && $5 == 3506 && $13 >= 299 && $13 <= 301 && $14 >= 299 && $14 <= 301 { found = 1 } END { exit !found }' <<<"$images"; then
    echo "FAIL: no 2480 x 3506 picture at 300 ppi in $pdf"
    exit 1
fi
rm -f "$pdf"
echo "PASS: one page with the sheet at full size"
