#!/usr/bin/env bash
# Prints through a real CUPS server to its PDF queue and checks the PDFs it wrote: sheet 1
# alone, one page with the sheet's picture at 300 pixels per inch (its true size); then both
# sides as one job of two pages, asked of a queue that prints on both sides to be turned on
# the long edge.
# Usage: cups_print_test.sh BUILD_DIR. Needs root (to run cupsd and add a queue).
set -euo pipefail

build=${1:?usage: cups_print_test.sh BUILD_DIR}
build=$(cd "$build" && pwd)

source "$(dirname "$0")/cups_queue.sh"
start_pdf_queue BrgTestPDF
lpadmin -d "$queue"

# Runs one CupsPrint case and prints the PDF the queue wrote for it.
print_case() {
    touch "$work/stamp"
    BRG_CUPS_SCANS="$build/scans" QT_QPA_PLATFORM=offscreen \
        "$build/tests/print_test" --gtest_filter="CupsPrint.$1" >&2
    local pdf
    pdf=$(new_pdf)
    [ -n "$pdf" ] || { echo "FAIL: the PDF queue wrote no file under $outdir for $1" >&2; exit 1; }
    echo "$pdf"
}

# Pages of a PDF, each page's 2480 x 3506 picture at 300 ppi counted.
check_pages() {
    local pdf=$1 want=$2 info pages images
    info=$(pdfinfo "$pdf")
    pages=$(sed -n 's/^Pages: *//p' <<<"$info")
    echo "$info" | grep -E '^(Pages|Page size):'
    [ "$pages" = "$want" ] || { echo "FAIL: $pdf has $pages pages, expected $want"; exit 1; }
    # The scan is 2480 x 3506; at its true size it is placed at 300 pixels per inch.
    images=$(pdfimages -list "$pdf" | tail -n +3)
    echo "$images"
    for page in $(seq "$want"); do
        if ! awk -v p="$page" '$1 == p && $4 == 2480 && $5 == 3506 && $13 >= 299 && $13 <= 301 && $14 >= 299 && $14 <= 301 { found = 1 } END { exit !found }' <<<"$images"; then
            echo "FAIL: no 2480 x 3506 picture at 300 ppi on page $page of $pdf"
            exit 1
        fi
    done
}

# The name of the job waiting in the queue, as the server holds it (a finished job's name
# is not kept).
waiting_job_name() {
    cat >"$work/jobs.test" <<'IPP'
{
    OPERATION Get-Jobs
    GROUP operation-attributes-tag
    ATTR charset attributes-charset utf-8
    ATTR naturalLanguage attributes-natural-language en
    ATTR uri printer-uri $uri
    ATTR name requesting-user-name $user
    ATTR keyword which-jobs not-completed
    ATTR keyword requested-attributes job-id,job-name
    STATUS successful-ok
    DISPLAY job-name
}
IPP
    ipptool -t "ipp://localhost/printers/$queue" "$work/jobs.test" | sed -n 's/^ *job-name ([^)]*) = //p' | tail -n 1
}

# The queue holds the job until its name has been read, then prints it.
cupsdisable "$queue"
touch "$work/stamp"
BRG_CUPS_SCANS="$build/scans" QT_QPA_PLATFORM=offscreen \
    "$build/tests/print_test" --gtest_filter="CupsPrint.PrintsSheetOneOnTheDefaultPrinter" >&2
job_name=$(waiting_job_name)
lpstat -o "$queue"
cupsenable "$queue"
pdf=$(new_pdf)
[ -n "$pdf" ] || { echo "FAIL: the PDF queue wrote no file under $outdir" >&2; exit 1; }
check_pages "$pdf" 1
# The job is named after its declaration, without ".brg", in the server's record and the queue's file name.
echo "the job was named \"$job_name\"; the queue wrote $(basename "$pdf")"
[ "$job_name" = brg-job-guest1 ] || { echo "FAIL: the job is not named after the declaration, without .brg"; exit 1; }
case $(basename "$pdf") in
brg-job-guest1*) ;;
*) echo "FAIL: the queue's file $(basename "$pdf") does not carry the job's name"; exit 1 ;;
esac
rm -f "$pdf"
echo "PASS: one page with the sheet at full size, the job named after the declaration"

# The same queue, now saying it prints on both sides (the PDF backend ignores it).
ppd="$work/duplex.ppd"
sed '/^\*OpenUI \*Resolution/i\
*OpenUI *Duplex/2-Sided Printing: PickOne\
*OrderDependency: 20 AnySetup *Duplex\
*DefaultDuplex: None\
*Duplex None/Off: "<</Duplex false>>setpagedevice"\
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"\
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"\
*CloseUI: *Duplex\
' /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >"$ppd"
lpadmin -p "$queue" -P "$ppd" -E
pdf=$(print_case PrintsBothSidesAsOneJob)
check_pages "$pdf" 2
# What the job asked of the printer, as the server kept it: the newest job's "sides".
cat >"$work/sides.test" <<'IPP'
{
    OPERATION Get-Jobs
    GROUP operation-attributes-tag
    ATTR charset attributes-charset utf-8
    ATTR naturalLanguage attributes-natural-language en
    ATTR uri printer-uri $uri
    ATTR keyword which-jobs completed
    ATTR keyword requested-attributes job-id,sides
    STATUS successful-ok
    DISPLAY job-id
    DISPLAY sides
}
IPP
report=$(ipptool -t "ipp://localhost/printers/$queue" "$work/sides.test" || true)
# Each job's two attributes come together, in either order; the newest job is the highest id.
sides=$(awk '
    /job-id \(integer\) =/ { id = $NF }
    /sides \(keyword\) =/ { side = $NF }
    id != "" && side != "" { if (id + 0 > best) { best = id + 0; newest = side }; id = ""; side = "" }
    END { print newest }' <<<"$report")
echo "the job asked for sides=$sides"
[ "$sides" = two-sided-long-edge ] || { echo "FAIL: the job did not ask for both sides on the long edge"; exit 1; }
rm -f "$pdf"
echo "PASS: both sides as one job of two pages, two-sided on the long edge"
