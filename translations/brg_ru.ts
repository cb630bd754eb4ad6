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
        <translation>Заполнение на экране двухлистового бланка «Уведомление о прибытии иностранного
гражданина в место пребывания». ФАЙЛ — уведомление, сохранённое командой
«Файл &gt; Сохранить как текст»; при запуске он открывается так же, как командой
«Файл &gt; Открыть…». Открывается только первый ФАЙЛ.

«Сохранить как рисунок» и печать рисуют на сканах 1.bmp и 2.bmp из папки, в которой
запущена программа; если скана нет, программа рисует его сама.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>A declaration file (.brg) to open.</source>
        <translation>Файл уведомления (.brg), который нужно открыть.</translation>
    </message>
    <message>
        <source>[FILE.brg...]</source>
        <translation>[ФАЙЛ.brg...]</translation>
    </message>
    <message>
        <source>Only one form is shown at a time, so only the first file was opened. Not opened:
</source>
        <translation>Одновременно открывается только один бланк, поэтому открыт только первый файл. Не открыты:
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Нельзя передать фокус отключённому или скрытому окну</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимый рисунок BMP</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Выбранный принтер недоступен</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удаётся записать файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Нет доступа к файлу</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>list_1</source>
        <translation>Лист 1</translation>
    </message>
    <message>
        <source>list_2</source>
        <translation>Лист 2</translation>
    </message>
    <message>
        <source>%1, box %2 of %3</source>
        <translation>%1, клетка %2 из %3</translation>
    </message>
</context>
<context>
    <name>PrintOptionsPage</name>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Бланк</translation>
    </message>
    <message>
        <source>Letters only (the form is already printed on the paper)</source>
        <translation>Только буквы (бланк уже напечатан на бумаге)</translation>
    </message>
    <message>
        <source>Move the letters right by:</source>
        <translation>Сдвинуть буквы вправо на:</translation>
    </message>
    <message>
        <source>Move the letters down by:</source>
        <translation>Сдвинуть буквы вниз на:</translation>
    </message>
</context>
<context>
    <name>QtUi</name>
    <message>
        <source>Replace file?</source>
        <translation>Заменить файл?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The form has changes that were not saved. Save them as text first?</source>
        <translation>В бланке есть несохранённые изменения. Сначала сохранить их как текст?</translation>
    </message>
    <message>
        <source>The program ended without closing while a form had changes that were not saved.</source>
        <translation>Программа завершилась аварийно, когда в бланке были несохранённые изменения.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery file is damaged</source>
        <translation>Файл восстановления повреждён</translation>
    </message>
</context>
<context>
    <name>RenderOptions</name>
    <message>
        <source>--offset wants X,Y in millimetres, for example 2.5,-1; got &quot;%1&quot;</source>
        <translation>для --offset нужно X,Y в миллиметрах, например 2.5,-1; указано «%1»</translation>
    </message>
    <message>
        <source>--offset %1 is more than %2 mm</source>
        <translation>--offset %1: больше %2 мм</translation>
    </message>
    <message>
        <source>Fills in the two-sheet arrival notification form from declaration files (.brg, as
File &gt; Save as text of brg-form writes them), without a window. At least one of
--bitmaps, --pdf and --print (or --printer) is needed; they can be combined.

Each FILE is done on its own: one that cannot be read or written is reported on
stderr as &quot;brg-render: FILE: cause&quot; and the others are still done.
Exit status: 0 all done; 1 some FILE failed; 2 nothing done (bad command line,
unreadable scans, no such printer, output folder not usable).</source>
        <translation>Заполняет двухлистовой бланк уведомления о прибытии по файлам уведомлений (.brg,
которые записывает команда brg-form «Файл &gt; Сохранить как текст»), без окна. Нужен
хотя бы один из параметров --bitmaps, --pdf и --print (или --printer); их можно
сочетать.

Каждый FILE обрабатывается отдельно: о файле, который не удалось прочитать или
записать, в stderr выводится строка «brg-render: FILE: причина», остальные файлы
всё равно обрабатываются.
Код возврата: 0 — всё сделано; 1 — некоторые FILE не обработаны; 2 — ничего не
сделано (ошибка в командной строке, сканы не читаются, нет такого принтера,
папка для результатов недоступна).</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>Write DIR/NAME_1.bmp and DIR/NAME_2.bmp for each FILE, NAME being its file name without &quot;.brg&quot;; the same files as brg-form&apos;s File &gt; Save as bitmap. DIR is made if missing.</source>
        <translation>Записать для каждого FILE файлы DIR/NAME_1.bmp и DIR/NAME_2.bmp, где NAME — имя файла без «.brg»; это те же файлы, что создаёт команда brg-form «Файл &gt; Сохранить как рисунок». Если папки DIR нет, она создаётся.</translation>
    </message>
    <message>
        <source>Write a PDF of two A4 pages, each sheet at its true size from the page&apos;s top-left corner. With one FILE, OUT is the PDF; with several, OUT is a folder that gets NAME.pdf for each.</source>
        <translation>Записать PDF из двух страниц A4, каждый лист в натуральную величину от левого верхнего угла страницы. При одном FILE OUT — это сам файл PDF; при нескольких OUT — папка, в которую записывается NAME.pdf для каждого.</translation>
    </message>
    <message>
        <source>Send the two pages of each FILE to the default printer as one job, placed like the PDF&apos;s.</source>
        <translation>Отправить две страницы каждого FILE одним заданием на принтер по умолчанию, расположив их так же, как в PDF.</translation>
    </message>
    <message>
        <source>Like --print, to the printer named NAME.</source>
        <translation>То же, что --print, но на принтер с именем NAME.</translation>
    </message>
    <message>
        <source>Draw only the letters, on white, for printing onto a pre-printed paper form; no scans are read.</source>
        <translation>Рисовать только буквы на белом фоне, для печати на готовом бумажном бланке; сканы не читаются.</translation>
    </message>
    <message>
        <source>With --letters-only: move the letters X mm right and Y mm down (negative: left, up) to make up for a printer&apos;s margins; at most 100 mm each way, applied in steps of 1/300 inch.</source>
        <translation>Вместе с --letters-only: сдвинуть буквы на X мм вправо и на Y мм вниз (отрицательные значения — влево и вверх), чтобы учесть поля принтера; не более 100 мм в каждую сторону, с шагом 1/300 дюйма.</translation>
    </message>
    <message>
        <source>Where the blank sheets 1.bmp and 2.bmp are read from (default: the working folder, as brg-form does).</source>
        <translation>Папка, из которой читаются пустые листы 1.bmp и 2.bmp (по умолчанию — рабочая папка, как у brg-form).</translation>
    </message>
    <message>
        <source>Declaration files.</source>
        <translation>Файлы уведомлений.</translation>
    </message>
    <message>
        <source>Usage: brg-render [options] FILE.brg...</source>
        <translation>Использование: brg-render [параметры] FILE.brg...</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папку</translation>
    </message>
    <message>
        <source>a file or folder</source>
        <translation>файл или папку</translation>
    </message>
    <message>
        <source>a printer&apos;s name</source>
        <translation>имя принтера</translation>
    </message>
    <message>
        <source>X,Y in millimetres</source>
        <translation>X,Y в миллиметрах</translation>
    </message>
    <message>
        <source>--%1 needs %2</source>
        <translation>для --%1 нужно указать %2</translation>
    </message>
    <message>
        <source>no declaration files given (see --help)</source>
        <translation>не указаны файлы уведомлений (см. --help)</translation>
    </message>
    <message>
        <source>say where the forms go: --bitmaps DIR, --pdf OUT or --print (see --help)</source>
        <translation>укажите, куда выводить бланки: --bitmaps DIR, --pdf OUT или --print (см. --help)</translation>
    </message>
    <message>
        <source>--offset moves the letters on a pre-printed form, so it needs --letters-only</source>
        <translation>--offset сдвигает буквы на готовом бланке, поэтому нужен и --letters-only</translation>
    </message>
</context>
<context>
    <name>RenderRun</name>
    <message>
        <source>is a folder, not a declaration file</source>
        <translation>это папка, а не файл уведомления</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
    <message>
        <source>not a declaration file: a line is longer than %1 MiB</source>
        <translation>это не файл уведомления: строка длиннее %1 МиБ</translation>
    </message>
    <message>
        <source>reading failed: %1</source>
        <translation>ошибка чтения: %1</translation>
    </message>
    <message>
        <source>has the same name as %1, so its output would replace that one&apos;s</source>
        <translation>имя совпадает с %1, поэтому результаты заменили бы результаты того файла</translation>
    </message>
    <message>
        <source>is also the --pdf target; it would be overwritten</source>
        <translation>он же указан в --pdf и был бы перезаписан</translation>
    </message>
    <message>
        <source>%1: cannot make the %2 folder</source>
        <translation>%1: не удаётся создать папку для %2</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1: нет такого принтера</translation>
    </message>
    <message>
        <source>no default printer; name one after --print</source>
        <translation>принтер по умолчанию не задан; укажите принтер явно</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
</context>
<context>
    <name>TAutosave</name>
    <message>
        <source>The form cannot be kept for recovery in %1 (%2). Typing goes on and the program keeps trying; use Save as text to keep your work.</source>
        <translation>Не удаётся сохранить копию бланка для восстановления в %1 (%2). Ввод можно продолжать, программа будет пытаться снова; чтобы не потерять данные, сохраните их командой «Сохранить как текст».</translation>
    </message>
    <message>
        <source>Its cells were saved on %1; %2 of the %3 boxes are filled in.
Restore them, or discard them for good?</source>
        <translation>Копия сохранена %1; заполнено клеток: %2 из %3.
Восстановить её или удалить безвозвратно?</translation>
    </message>
    <message>
        <source>A recovery file left by an earlier run cannot be restored (%1). It is kept as %2.</source>
        <translation>Файл восстановления, оставшийся от прошлого запуска, восстановить нельзя (%1). Он сохранён как %2.</translation>
    </message>
    <message>
        <source>A recovery file left by an earlier run cannot be restored (%1). It stays at %2.</source>
        <translation>Файл восстановления, оставшийся от прошлого запуска, восстановить нельзя (%1). Он остаётся в %2.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Save as bitmap</source>
        <translation>Сохранить как рисунок</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Сохранить как текст</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print list_1</source>
        <translation>Печать листа 1</translation>
    </message>
    <message>
        <source>Print list_2</source>
        <translation>Печать листа 2</translation>
    </message>
    <message>
        <source>Print both sides</source>
        <translation>Печать обеих сторон</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>info...</source>
        <translation>О программе…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Fill tear-off parts</source>
        <translation>Заполнять отрывные части</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Applies from the next start</source>
        <translation>Действует со следующего запуска</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Техническая поддержка и менеджмент проекта : </source>
        <translation>Техническая поддержка и менеджмент проекта : </translation>
    </message>
    <message>
        <source>Declarations files (*.brg)</source>
        <translation>Файлы уведомлений (*.brg)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Invalid file!!!!</source>
        <translation>Неверный файл!!!!</translation>
    </message>
    <message>
        <source>Two bitmaps files (*.bmp)</source>
        <translation>Два рисунка BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TearOff</name>
    <message>
        <source>follows %1, section %2</source>
        <translation>повторяет поле «%1», раздел %2</translation>
    </message>
</context>
</TS>
