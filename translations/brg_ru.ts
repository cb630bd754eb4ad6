<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Fills in, on screen, the two-sheet form &quot;notification of arrival of a foreign citizen at
the place of stay&quot;. FILE is a declaration saved with File &gt; Save as text; it is opened
at start as File &gt; Open text file opens it. Only the first FILE is opened.

Save as bitmap and printing draw onto the scans 1.bmp and 2.bmp of the folder the
program is started in; where a scan is missing, the program draws its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A declaration file (.brg) to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE.brg...]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one form is shown at a time, so only the first file was opened. Not opened:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>list_1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list_2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, box %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintOptionsPage</name>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters only (the form is already printed on the paper)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the letters right by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the letters down by:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtUi</name>
    <message>
        <source>Replace file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form has changes that were not saved. Save them as text first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program ended without closing while a form had changes that were not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenderOptions</name>
    <message>
        <source>--offset wants X,Y in millimetres, for example 2.5,-1; got &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--offset %1 is more than %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills in the two-sheet arrival notification form from declaration files (.brg, as
File &gt; Save as text of brg-form writes them), without a window. At least one of
--bitmaps, --pdf and --print (or --printer) is needed; they can be combined.

Each FILE is done on its own: one that cannot be read or written is reported on
stderr as &quot;brg-render: FILE: cause&quot; and the others are still done.
Exit status: 0 all done; 1 some FILE failed; 2 nothing done (bad command line,
unreadable scans, no such printer, output folder not usable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write DIR/NAME_1.bmp and DIR/NAME_2.bmp for each FILE, NAME being its file name without &quot;.brg&quot;; the same files as brg-form&apos;s File &gt; Save as bitmap. DIR is made if missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a PDF of two A4 pages, each sheet at its true size from the page&apos;s top-left corner. With one FILE, OUT is the PDF; with several, OUT is a folder that gets NAME.pdf for each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the two pages of each FILE to the default printer as one job, placed like the PDF&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like --print, to the printer named NAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw only the letters, on white, for printing onto a pre-printed paper form; no scans are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --letters-only: move the letters X mm right and Y mm down (negative: left, up) to make up for a printer&apos;s margins; at most 100 mm each way, applied in steps of 1/300 inch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the blank sheets 1.bmp and 2.bmp are read from (default: the working folder, as brg-form does).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declaration files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: brg-render [options] FILE.brg...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a printer&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X,Y in millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no declaration files given (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>say where the forms go: --bitmaps DIR, --pdf OUT or --print (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--offset moves the letters on a pre-printed form, so it needs --letters-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenderRun</name>
    <message>
        <source>is a folder, not a declaration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a declaration file: a line is longer than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has the same name as %1, so its output would replace that one&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is also the --pdf target; it would be overwritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot make the %2 folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no default printer; name one after --print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAutosave</name>
    <message>
        <source>The form cannot be kept for recovery in %1 (%2). Typing goes on and the program keeps trying; use Save as text to keep your work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its cells were saved on %1; %2 of the %3 boxes are filled in.
Restore them, or discard them for good?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recovery file left by an earlier run cannot be restored (%1). It is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recovery file left by an earlier run cannot be restored (%1). It stays at %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print list_1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print list_2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print both sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill tear-off parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies from the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Техническая поддержка и менеджмент проекта : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declarations files (*.brg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file!!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bitmaps files (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TearOff</name>
    <message>
        <source>follows %1, section %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
