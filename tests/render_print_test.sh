#!/usr/bin/env bash
# brg-render --print through a real CUPS server to its PDF queue: once to the queue by name
# and once to the default printer; each job must be one PDF of two A4 pages holding the
# two sheets at 300 pixels per inch (their true size).
# Usage: render_print_test.sh BUILD_DIR. Needs root (to run cupsd and add a queue).
set -euo pipefail
# Its messages are checked as written, whatever language the desktop running the test speaks.
export LC_ALL=C.UTF-8
unset LANGUAGE

build=${1:?usage: render_print_test.sh BUILD_DIR}
build=$(cd "$build" && pwd)
tool="$build/src/brg-render"

source "$(dirname "$0")/cups_queue.sh"
start_pdf_queue BrgRenderPDF

# A declaration with a letter in every cell, in Windows-1251.
for i in $(seq 1309); do printf '\xc6\r\n'; done >"$work/guest.brg"

check_pdf() {
    local pdf=$1 how=$2
    [ -n "$pdf" ] || { echo "FAIL ($how): the PDF queue wrote no file under $outdir"; exit 1; }
    local info pages
    info=$(pdfinfo -f 1 -l 2 "$pdf")
    echo "$info" | grep -E '^(Pages|Page +[0-9]+ size):'
    pages=$(sed -n 's/^Pages: *//p' <<<"$info")
    [ "$pages" = 2 ] || { echo "FAIL ($how): $pdf has $pages pages, expected 2"; exit 1; }
    if [ "$(grep -cE 'size: *59[56](\.[0-9]+)? x 84[12](\.[0-9]+)? pts' <<<"$info")" != 2 ]; then
        echo "FAIL ($how): the pages are not A4"
        exit 1
    fi
    local images
    images=$(pdfimages -list "$pdf" | tail -n +3)
    echo "$images"
    for page in 1 2; do
        if ! awk -v p="$page" '$1 == p && $4 == 2480 && $5 == 3506 && $13 >= 299 && $13 <= 301 && $14 >= 299 && $14 <= 301 { found = 1 } END { exit !found }' <<<"$images"; then
            echo "FAIL ($how): page $page has no 2480 x 3506 picture at 300 ppi"
            exit 1
        fi
    done
    rm -f "$pdf"
}

# Named queue.
touch "$work/stamp"
(cd "$build/scans" && QT_QPA_PLATFORM= DISPLAY= "$tool" "$work/guest.brg" --printer "$queue")
check_pdf "$(new_pdf)" "named queue"

# Default queue.
lpadmin -d "$queue"
sleep 1
touch "$work/stamp"
(cd "$build/scans" && QT_QPA_PLATFORM= DISPLAY= "$tool" --print "$work/guest.brg")
check_pdf "$(new_pdf)" "default queue"

# A printer that does not exist: one line, exit 2, no job.
set +e
err=$("$tool" "$work/guest.brg" --printer NoSuchQueue --scans "$build/scans" 2>&1 >/dev/null)
rc=$?
set -e
[ "$rc" = 2 ] || { echo "FAIL: an unknown printer gave exit $rc"; exit 1; }
grep -q "NoSuchQueue: no such printer" <<<"$err" || { echo "FAIL: unclear message: $err"; exit 1; }
echo "PASS: two A4 pages a job at true size, by name and to the default printer"
