<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Check</name>
    <message>
        <source>must be filled in</source>
        <translation>нужно заполнить</translation>
    </message>
    <message>
        <source>starts in box %1, not in the first</source>
        <translation>начинается с клетки %1, а не с первой</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a digit</source>
        <translation>«%1» — не цифра</translation>
    </message>
    <message>
        <source>Latin letters: the form asks for Russian capitals</source>
        <translation>латинские буквы: бланк заполняется заглавными русскими буквами</translation>
    </message>
    <message>
        <source>has an empty box between its digits</source>
        <translation>между цифрами есть пустая клетка</translation>
    </message>
    <message>
        <source>an organisation&apos;s INN has 10 digits, not %1</source>
        <translation>ИНН организации состоит из 10 цифр, а не из %1</translation>
    </message>
    <message>
        <source>a person&apos;s INN has 12 digits, not %1</source>
        <translation>ИНН физического лица состоит из 12 цифр, а не из %1</translation>
    </message>
    <message>
        <source>an INN has 10 or 12 digits, not %1</source>
        <translation>ИНН состоит из 10 или 12 цифр, а не из %1</translation>
    </message>
    <message>
        <source>%1 is not a valid INN: its check digits are wrong</source>
        <translation>%1 — неверный ИНН: не сходятся контрольные цифры</translation>
    </message>
    <message>
        <source>no box is marked; mark one</source>
        <translation>ни одна клетка не отмечена; отметьте одну</translation>
    </message>
    <message>
        <source>%1 boxes are marked; mark one</source>
        <translation>отмечено клеток: %1; отметьте одну</translation>
    </message>
    <message>
        <source>a box is marked with &quot;%1&quot;; mark it with X</source>
        <translation>клетка отмечена знаком «%1»; отмечайте знаком X</translation>
    </message>
    <message>
        <source>must be filled in, at least the year</source>
        <translation>нужно заполнить, хотя бы год</translation>
    </message>
    <message>
        <source>give the whole date, day, month and year, or the year alone</source>
        <translation>укажите всю дату — число, месяц и год — или только год</translation>
    </message>
    <message>
        <source>give the whole date: day, month and year</source>
        <translation>укажите всю дату: число, месяц и год</translation>
    </message>
    <message>
        <source>%1: the year must be from 1900 to 2100</source>
        <translation>%1: год должен быть от 1900 до 2100</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 — такой даты нет</translation>
    </message>
    <message>
        <source>%1 is after today</source>
        <translation>%1 — дата ещё не наступила</translation>
    </message>
    <message>
        <source>%1 is not after the date of issue, %2</source>
        <translation>%1 — не позже даты выдачи (%2)</translation>
    </message>
    <message>
        <source>%1 is before the date of entry, %2</source>
        <translation>%1 — раньше даты въезда (%2)</translation>
    </message>
    <message>
        <source>give a street or a house</source>
        <translation>укажите улицу или дом</translation>
    </message>
    <message>
        <source>must be filled in for an organisation</source>
        <translation>для организации нужно заполнить</translation>
    </message>
    <message>
        <source>differs from %1 on list_%2, which it repeats</source>
        <translation>не совпадает с полем «%1» на листе %2, которое повторяет</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>digits in a name: names are written in letters</source>
        <translation>цифры в названии: имена и названия пишутся буквами</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a letter of the Russian alphabet</source>
        <translation>«%1» — не буква русского алфавита</translation>
    </message>
    <message>
        <source>list_%1 %2</source>
        <translation>лист %1, клетка %2</translation>
    </message>
    <message>
        <source>list_%1 %2-%3</source>
        <translation>лист %1, клетки %2–%3</translation>
    </message>
    <message>
        <source>%1: %2: %3 %4: %5</source>
        <extracomment>%1 the file, %2 error or warning, %3 the sheet and boxes, %4 the field&apos;s printed label, %5 the message</extracomment>
        <translation>%1: %2: %4 (%3): %5</translation>
    </message>
</context>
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
«Файл &gt; Сохранить бланк как…»; при запуске он открывается так же, как командой
«Файл &gt; Открыть бланк…». Открывается только первый ФАЙЛ.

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
    <message>
        <source>The form&apos;s unsaved changes were kept, so this file was not opened:
%1</source>
        <translation>Несохранённые изменения бланка оставлены, поэтому этот файл не открыт:
%1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>not UTF-8 text; save the spreadsheet as &quot;CSV UTF-8&quot;</source>
        <translation>это не текст UTF-8; сохраните таблицу как «CSV UTF-8»</translation>
    </message>
    <message>
        <source>a quoted value is not closed before the end of the file</source>
        <translation>значение в кавычках не закрыто до конца файла</translation>
    </message>
</context>
<context>
    <name>Declaration</name>
    <message>
        <source>not a declaration file: it holds a NUL byte</source>
        <translation>это не файл уведомления: в нём есть байт NUL</translation>
    </message>
    <message>
        <source>Box %1 of list_%2 holds a character a declaration file cannot keep, so nothing was written</source>
        <translation>В клетке %1 листа %2 есть знак, который нельзя сохранить в файле уведомления, поэтому ничего не записано</translation>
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
    <name>FieldTyping</name>
    <message>
        <source>digits only</source>
        <translation>только цифры</translation>
    </message>
    <message>
        <source>X to mark it</source>
        <translation>отметка ставится знаком X</translation>
    </message>
    <message>
        <source>letters, digits, &quot;-&quot; and &quot;/&quot; only</source>
        <translation>только буквы, цифры, «-» и «/»</translation>
    </message>
    <message>
        <source>letters, digits and signs a declaration file holds</source>
        <translation>буквы, цифры и знаки, которые можно сохранить в файле уведомления</translation>
    </message>
</context>
<context>
    <name>FieldValues</name>
    <message>
        <source>&quot;%1&quot; cannot be written on the form (not in Windows-1251)</source>
        <translation>«%1» нельзя вписать в бланк (этого знака нет в Windows-1251)</translation>
    </message>
    <message>
        <source>%1 characters, the form has %2 boxes</source>
        <translation>знаков: %1, а клеток в бланке: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date DD.MM.YYYY</source>
        <translation>«%1» — не дата в виде ДД.ММ.ГГГГ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» — не одно из значений: %2</translation>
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
    <name>GuestsCsv</name>
    <message>
        <source>no header row of field keys</source>
        <translation>нет строки заголовка с ключами полей</translation>
    </message>
    <message>
        <source>no such field (brg-render --list-fields lists them)</source>
        <translation>такого поля нет (список полей выводит brg-render --list-fields)</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>этот столбец указан дважды</translation>
    </message>
    <message>
        <source>%1 values, the header has %2 columns</source>
        <translation>значений: %1, а столбцов в заголовке: %2</translation>
    </message>
</context>
<context>
    <name>HostDetails</name>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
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
        <translation>В бланке есть несохранённые изменения. Сначала сохранить их?</translation>
    </message>
    <message>
        <source>The program ended without closing while a form had changes that were not saved.</source>
        <translation>Программа завершилась аварийно, когда в бланке были несохранённые изменения.</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>the unsaved changes, when closing</comment>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>brg-form</source>
        <translation>Уведомление о прибытии</translation>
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
        <source>--offset moves the letters on a pre-printed form, so it needs --letters-only</source>
        <translation>--offset сдвигает буквы на готовом бланке, поэтому нужен и --letters-only</translation>
    </message>
    <message>
        <source>Fills in the two-sheet arrival notification form from declaration files (.brg, as
File &gt; Save as text of brg-form writes them), or from the rows of a CSV file of
guests (--csv), without a window. At least one of --bitmaps, --pdf, --print (or
--printer), --brg and --check is needed; they can be combined.

Each FILE is done on its own: one that cannot be read or written is reported on
stderr as &quot;brg-render: FILE: cause&quot; and the others are still done. A CSV row
that cannot go on the form is reported as &quot;FILE.csv:LINE: key: cause&quot;.
Exit status: 0 all done; 1 some FILE or row failed; 2 nothing done (bad command
line, unreadable scans or CSV, unknown CSV column, no such printer, output folder
not usable).

--check checks each FILE as the migration office would and prints one line a
problem on stdout: &quot;FILE: error: list_1 105-112 LABEL: message&quot;; it writes
nothing unless an output option is given too. Its exit status: 0 no FILE has an
error (warnings may be printed), 1 some FILE has one or cannot be read, 2 nothing
could be checked; with an output option, the higher of the two statuses.</source>
        <translation>Заполняет двухлистовой бланк уведомления о прибытии по файлам уведомлений (.brg,
которые пишет «Файл &gt; Сохранить бланк как…» в brg-form) или по строкам CSV-файла
гостей (--csv), без окна. Нужен хотя бы один из параметров --bitmaps, --pdf,
--print (или --printer), --brg и --check; их можно сочетать.

Каждый FILE обрабатывается отдельно: о файле, который не удалось прочитать или
записать, в stderr выводится строка «brg-render: FILE: причина», остальные
обрабатываются. Строка CSV, которую нельзя вписать в бланк, выводится как
«FILE.csv:СТРОКА: ключ: причина».
Код завершения: 0 — всё сделано; 1 — ошибка в каком-то FILE или строке; 2 — ничего
не сделано (неверная командная строка, нечитаемые сканы или CSV, неизвестный
столбец CSV, нет такого принтера, папку для результатов нельзя использовать).

--check проверяет каждый FILE так, как проверит миграционная служба, и выводит в
stdout по строке на замечание: «FILE: error: list_1 105-112 НАДПИСЬ: сообщение»;
без параметров вывода ничего не записывается. Код завершения: 0 — ни в одном FILE
нет ошибок (предупреждения могут быть), 1 — в каком-то FILE есть ошибка или его
нельзя прочитать, 2 — ничего не удалось проверить; вместе с параметром вывода —
больший из двух кодов.</translation>
    </message>
    <message>
        <source>Check each FILE as the migration office would: required fields, real dates, marks, digits, the INN&apos;s check digits, Russian letters, tear-off copies. One line a problem on stdout; no output file is written unless asked for as well.</source>
        <translation>Проверить каждый FILE так, как проверит миграционная служба: обязательные поля, существующие даты, отметки, цифры, контрольные цифры ИНН, русские буквы, отрывные части. По одной строке на замечание в stdout; файлы не записываются, если об этом не попросить отдельно.</translation>
    </message>
    <message>
        <source>Make a declaration of each row of FILE.csv (UTF-8, comma or semicolon separated): the first row holds field keys (see --list-fields), every later row is one guest, named NNN-SURNAME. With --pdf, OUT is a folder.</source>
        <translation>Сделать уведомление из каждой строки FILE.csv (UTF-8, разделитель — запятая или точка с запятой): первая строка содержит ключи полей (см. --list-fields), каждая следующая — один гость, с именем NNN-ФАМИЛИЯ. С --pdf OUT — папка.</translation>
    </message>
    <message>
        <source>With --csv: the place of stay and the host come from this declaration (a saved host details file or any form); the CSV&apos;s own host columns take their place.</source>
        <translation>Вместе с --csv: место пребывания и принимающая сторона берутся из этого уведомления (сохранённые данные принимающей стороны или любой бланк); собственные столбцы принимающей стороны в CSV имеют преимущество.</translation>
    </message>
    <message>
        <source>Write DIR/NAME.brg for each declaration, as brg-form&apos;s File &gt; Save as text writes it. DIR is made if missing.</source>
        <translation>Записать DIR/NAME.brg для каждого уведомления, так же как «Файл &gt; Сохранить бланк как…» в brg-form. Папка DIR создаётся, если её нет.</translation>
    </message>
    <message>
        <source>List every field&apos;s key, its boxes and its printed label, and stop.</source>
        <translation>Вывести ключ каждого поля, число его клеток и надпись на бланке и завершить работу.</translation>
    </message>
    <message>
        <source>a CSV file</source>
        <translation>файл CSV</translation>
    </message>
    <message>
        <source>a declaration file</source>
        <translation>файл уведомления</translation>
    </message>
    <message>
        <source>--host gives the host of the --csv rows, so it needs --csv</source>
        <translation>--host задаёт принимающую сторону для строк --csv, поэтому нужен и --csv</translation>
    </message>
    <message>
        <source>say where the forms go: --bitmaps DIR, --pdf OUT, --print or --brg DIR, or ask for --check (see --help)</source>
        <translation>укажите, куда выводить бланки: --bitmaps DIR, --pdf OUT, --print или --brg DIR, либо запросите --check (см. --help)</translation>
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
    <message>
        <source>is also the --brg target; it would be overwritten</source>
        <translation>он же указан в --brg и был бы перезаписан</translation>
    </message>
    <message>
        <source>is not a regular file (a FIFO or a device)</source>
        <translation>это не обычный файл (канал FIFO или устройство)</translation>
    </message>
</context>
<context>
    <name>TAutosave</name>
    <message>
        <source>The form cannot be kept for recovery in %1 (%2). Typing goes on and the program keeps trying; use Save as text to keep your work.</source>
        <translation>Не удаётся сохранить копию бланка для восстановления в %1 (%2). Ввод можно продолжать, программа будет пытаться снова; чтобы не потерять данные, сохраните их командой «Файл &gt; Сохранить бланк как…».</translation>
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
        <translation>Сохранить бланк как…</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>Открыть бланк…</translation>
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
        <translation>Техническая поддержка и менеджмент проекта: </translation>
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
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Type over a clicked box</source>
        <translation>Заменять знак в выбранной мышью клетке</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Бланк</translation>
    </message>
    <message>
        <source>Check form</source>
        <translation>Проверить бланк</translation>
    </message>
    <message>
        <source>· ready to print</source>
        <translation>· готов к печати</translation>
    </message>
    <message>
        <source>· 1 problem</source>
        <translation>· 1 замечание</translation>
    </message>
    <message>
        <source>· %1 problems</source>
        <translation>· замечаний: %1</translation>
    </message>
    <message>
        <source>Start with host details</source>
        <translation>Начинать с данных принимающей стороны</translation>
    </message>
    <message>
        <source>Next guest</source>
        <translation>Следующий гость</translation>
    </message>
    <message>
        <source>Save host details</source>
        <translation>Сохранить данные принимающей стороны</translation>
    </message>
    <message>
        <source>Fill host details</source>
        <translation>Заполнить данные принимающей стороны</translation>
    </message>
    <message>
        <source>The place of stay and the host on list_2 are empty; there is nothing to keep.</source>
        <translation>Место пребывания и принимающая сторона на листе 2 не заполнены; сохранять нечего.</translation>
    </message>
    <message>
        <source>Host details kept in %1</source>
        <translation>Данные принимающей стороны сохранены в %1</translation>
    </message>
    <message>
        <source>No host details are kept yet. Fill in the place of stay and the host on list_2, then choose Form &gt; Save host details.</source>
        <translation>Данные принимающей стороны ещё не сохранены. Заполните место пребывания и принимающую сторону на листе 2 и выберите «Бланк &gt; Сохранить данные принимающей стороны».</translation>
    </message>
    <message>
        <source>The kept host details cannot be read (%1); the form starts empty.</source>
        <translation>Не удаётся прочитать сохранённые данные принимающей стороны (%1); бланк открыт пустым.</translation>
    </message>
    <message>
        <source>list_1</source>
        <translation>Лист 1</translation>
    </message>
    <message>
        <source>list_2</source>
        <translation>Лист 2</translation>
    </message>
    <message>
        <source>Type by field</source>
        <translation>Ввод по полям</translation>
    </message>
    <message>
        <source>Clear field</source>
        <translation>Очистить поле</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Pasted characters left out, as a declaration file cannot hold them: %1.</source>
        <translation>Пропущены вставленные знаки, которые нельзя сохранить в файле уведомления: %1.</translation>
    </message>
    <message>
        <source>Pasted characters left out, as their boxes do not take them: %1.</source>
        <translation>Пропущены вставленные знаки, которые не принимают клетки поля: %1.</translation>
    </message>
    <message>
        <source>%1: all %2 boxes are full</source>
        <translation>%1: заполнены все клетки (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 typed as %2</source>
        <translation>%1 введена как %2</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>TProblemsList</name>
    <message>
        <source>Problems</source>
        <translation>Замечания</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Замечание</translation>
    </message>
    <message>
        <source>%1, list_%2: %3
%4</source>
        <extracomment>%1 the field&apos;s printed label, %2 its sheet, %3 error or warning, %4 the message</extracomment>
        <translation>%1, лист %2: %3
%4</translation>
    </message>
    <message>
        <source>No problems: ready to print</source>
        <translation>Замечаний нет: бланк готов к печати</translation>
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
