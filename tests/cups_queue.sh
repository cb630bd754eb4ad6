# Sourced by the print tests that need a real CUPS server with a PDF queue.
# start_pdf_queue QUEUE: skips the calling test (exit 0) unless root, installs what is
# missing, starts cupsd unless one runs, adds QUEUE, and undoes all of it on exit.
# Sets: queue, outdir (where the queue writes its PDFs), work (a scratch folder),
# previous_default (the default printer before the test; restored on exit).
# new_pdf: waits for the queue to empty and prints the PDF written since $work/stamp.

start_pdf_queue() {
    queue=$1
    if [ "$(id -u)" -ne 0 ]; then
        echo "SKIP: the CUPS print test needs root to start cupsd and add a queue"
        exit 0
    fi
    local need=()
    command -v cupsd >/dev/null || need+=(cups)
    [ -x /usr/lib/cups/backend/cups-pdf ] || need+=(printer-driver-cups-pdf)
    command -v pdfinfo >/dev/null || need+=(poppler-utils)
    command -v ipptool >/dev/null || need+=(cups-ipp-utils)
    if [ ${#need[@]} -gt 0 ]; then
        echo "installing ${need[*]}"
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >/dev/null
    fi

    started_pid=""
    previous_default=""
    outdir=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
    work=$(mktemp -d)
    trap stop_pdf_queue EXIT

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
    mkdir -p "$outdir"
}

stop_pdf_queue() {
    if [ -n "$previous_default" ]; then lpadmin -d "$previous_default" 2>/dev/null || true; fi
    lpadmin -x "$queue" 2>/dev/null || true
    if [ -n "$started_pid" ]; then
        kill "$started_pid" 2>/dev/null || true
        wait "$started_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}

new_pdf() {
    local pdf=""
    for _ in $(seq 120); do
        pdf=$(find "$outdir" -maxdepth 1 -name '*.pdf' -newer "$work/stamp" | head -n1)
        if [ -n "$pdf" ] && ! lpstat -o "$queue" 2>/dev/null | grep -q .; then break; fi
        sleep 0.5
    done
    sleep 1 # the backend renames into place; let it finish
    echo "$pdf"
}
