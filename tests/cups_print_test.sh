#!/usr/bin/env bash
# Prints sheet 1 through a real CUPS server to its PDF queue and checks the PDF it wrote:
# one page, the sheet's picture at 300 pixels per inch (its true size).
# Usage: cups_print_test.sh BUILD_DIR. Needs root (to run cupsd and add a queue).
set -euo pipefail

build=${1:?usage: cups_print_test.sh BUILD_DIR}
build=$(cd "$build" && pwd)

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the CUPS print test needs root to start cupsd and add a queue"
    exit 0
fi

need=()
command -v cupsd >/dev/null || need+=(cups)
[ -x /usr/lib/cups/backend/cups-pdf ] || need+=(printer-driver-cups-pdf)
command -v pdfinfo >/dev/null || need+=(poppler-utils)
if [ ${#need[@]} -gt 0 ]; then
    echo "installing ${need[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >/dev/null
fi

queue=BrgTestPDF
started_pid=""
outdir=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
work=$(mktemp -d)

cleanup() {
    lpadmin -x "$queue" 2>/dev/null || true
    if [ -n "$started_pid" ]; then
        kill "$started_pid" 2>/dev/null || true
        wait "$started_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Use a server that is already up; otherwise start one of our own and stop it afterwards.
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    mkdir -p /run/cups
    cupsd -f &
    started_pid=$!
    for _ in $(seq 50); do
        lpstat -r 2>/dev/null | grep -q "is running" && break
        sleep 0.2
    done
fi
lpstat -r | grep -q "is running" || { echo "FAIL: cupsd did not start"; exit 1; }

lpadmin -p "$queue" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E
previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
lpadmin -d "$queue"
restore_default() {
    if [ -n "$previous_default" ]; then lpadmin -d "$previous_default" || true; fi
}
trap 'restore_default; cleanup' EXIT

mkdir -p "$outdir"
touch "$work/stamp"
BRG_CUPS_SCANS="$build/scans" QT_QPA_PLATFORM=offscreen \
    "$build/tests/print_test" --gtest_filter='CupsPrint.*'

pdf=""
for _ in $(seq 120); do
    pdf=$(find "$outdir" -maxdepth 1 -name '*.pdf' -newer "$work/stamp" | head -n1)
    if [ -n "$pdf" ] && ! lpstat -o "$queue" 2>/dev/null | grep -q .; then break; fi
    sleep 0.5
done
[ -n "$pdf" ] || { echo "FAIL: the PDF queue wrote no file under $outdir"; exit 1; }
sleep 1 # the backend renames into place; let it finish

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
