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
    <message>
        <source>the identity document expired (%1) before the date of entry (%2)</source>
        <translation>срок действия документа, удостоверяющего личность (%1), истёк до даты въезда (%2)</translation>
    </message>
    <message>
        <source>the document for the stay expired (%1) before the date of entry (%2)</source>
        <translation>срок действия документа на право пребывания (%1) истёк до даты въезда (%2)</translation>
    </message>
    <message>
        <source>the identity document was issued (%1) before the date of birth (%2)</source>
        <translation>документ, удостоверяющий личность, выдан (%1) до даты рождения (%2)</translation>
    </message>
    <message>
        <source>the document for the stay was issued (%1) before the date of birth (%2)</source>
        <translation>документ на право пребывания выдан (%1) до даты рождения (%2)</translation>
    </message>
    <message>
        <source>the identity document was issued (%1) after the date of entry (%2)</source>
        <translation>документ, удостоверяющий личность, выдан (%1) после даты въезда (%2)</translation>
    </message>
    <message>
        <source>the document for the stay was issued (%1) after the date of entry (%2)</source>
        <translation>документ на право пребывания выдан (%1) после даты въезда (%2)</translation>
    </message>
    <message>
        <source>the date of birth (%1) is after the date of entry (%2)</source>
        <translation>дата рождения (%1) позже даты въезда (%2)</translation>
    </message>
    <message>
        <source>the stay ends (%1) before the date of entry (%2)</source>
        <translation>срок пребывания (до %1) истекает раньше даты въезда (%2)</translation>
    </message>
    <message>
        <source>the stay (until %1) outlasts the document for the stay (valid until %2)</source>
        <translation>срок пребывания (до %1) дольше срока действия документа на право пребывания (до %2)</translation>
    </message>
    <message>
        <source>the date of departure (%1) is before the date of entry (%2)</source>
        <translation>дата убытия (%1) раньше даты въезда (%2)</translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>Surname</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Given names</source>
        <translation>Имя, отчество</translation>
    </message>
    <message>
        <source>Citizenship</source>
        <translation>Гражданство</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Country of birth</source>
        <translation>Государство рождения</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Место рождения</translation>
    </message>
    <message>
        <source>Identity document</source>
        <translation>Документ, удостоверяющий личность</translation>
    </message>
    <message>
        <source>Identity document: series</source>
        <translation>Серия документа</translation>
    </message>
    <message>
        <source>Identity document: number</source>
        <translation>Номер документа</translation>
    </message>
    <message>
        <source>Identity document: date of issue</source>
        <translation>Дата выдачи документа</translation>
    </message>
    <message>
        <source>Identity document: valid until</source>
        <translation>Срок действия документа</translation>
    </message>
    <message>
        <source>Document for the stay</source>
        <translation>Документ на право пребывания</translation>
    </message>
    <message>
        <source>Document for the stay: series</source>
        <translation>Документ на право пребывания: серия</translation>
    </message>
    <message>
        <source>Document for the stay: number</source>
        <translation>Документ на право пребывания: номер</translation>
    </message>
    <message>
        <source>Document for the stay: date of issue</source>
        <translation>Документ на право пребывания: дата выдачи</translation>
    </message>
    <message>
        <source>Document for the stay: valid until</source>
        <translation>Документ на право пребывания: срок действия</translation>
    </message>
    <message>
        <source>Purpose of the visit</source>
        <translation>Цель въезда</translation>
    </message>
    <message>
        <source>Profession</source>
        <translation>Профессия</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Квалификация</translation>
    </message>
    <message>
        <source>Date of entry</source>
        <translation>Дата въезда</translation>
    </message>
    <message>
        <source>Staying until</source>
        <translation>Срок пребывания до</translation>
    </message>
    <message>
        <source>Place of stay: region</source>
        <translation>Место пребывания: область, край, республика</translation>
    </message>
    <message>
        <source>Place of stay: district</source>
        <translation>Место пребывания: район</translation>
    </message>
    <message>
        <source>Place of stay: city or town</source>
        <translation>Место пребывания: город или населенный пункт</translation>
    </message>
    <message>
        <source>Place of stay: street</source>
        <translation>Место пребывания: улица</translation>
    </message>
    <message>
        <source>Place of stay: house</source>
        <translation>Место пребывания: дом</translation>
    </message>
    <message>
        <source>Place of stay: block</source>
        <translation>Место пребывания: корпус</translation>
    </message>
    <message>
        <source>Place of stay: building</source>
        <translation>Место пребывания: строение</translation>
    </message>
    <message>
        <source>Place of stay: flat</source>
        <translation>Место пребывания: квартира</translation>
    </message>
    <message>
        <source>Place of stay: telephone</source>
        <translation>Место пребывания: телефон</translation>
    </message>
    <message>
        <source>Host: organisation or person</source>
        <translation>Принимающая сторона: юридическое или физическое лицо</translation>
    </message>
    <message>
        <source>Host: surname</source>
        <translation>Принимающая сторона: фамилия</translation>
    </message>
    <message>
        <source>Host: given names</source>
        <translation>Принимающая сторона: имя, отчество</translation>
    </message>
    <message>
        <source>Host: identity document</source>
        <translation>Принимающая сторона: документ, удостоверяющий личность</translation>
    </message>
    <message>
        <source>Host: document series</source>
        <translation>Принимающая сторона: серия документа</translation>
    </message>
    <message>
        <source>Host: document number</source>
        <translation>Принимающая сторона: номер документа</translation>
    </message>
    <message>
        <source>Host: document&apos;s date of issue</source>
        <translation>Принимающая сторона: дата выдачи документа</translation>
    </message>
    <message>
        <source>Host: document valid until</source>
        <translation>Принимающая сторона: срок действия документа</translation>
    </message>
    <message>
        <source>Host: region</source>
        <translation>Принимающая сторона: область, край, республика</translation>
    </message>
    <message>
        <source>Host: district</source>
        <translation>Принимающая сторона: район</translation>
    </message>
    <message>
        <source>Host: city or town</source>
        <translation>Принимающая сторона: город или населенный пункт</translation>
    </message>
    <message>
        <source>Host: street</source>
        <translation>Принимающая сторона: улица</translation>
    </message>
    <message>
        <source>Host: house</source>
        <translation>Принимающая сторона: дом</translation>
    </message>
    <message>
        <source>Host: block</source>
        <translation>Принимающая сторона: корпус</translation>
    </message>
    <message>
        <source>Host: building</source>
        <translation>Принимающая сторона: строение</translation>
    </message>
    <message>
        <source>Host: flat</source>
        <translation>Принимающая сторона: квартира</translation>
    </message>
    <message>
        <source>Host: telephone</source>
        <translation>Принимающая сторона: телефон</translation>
    </message>
    <message>
        <source>Host: organisation&apos;s name</source>
        <translation>Принимающая сторона: наименование организации</translation>
    </message>
    <message>
        <source>Host: INN</source>
        <translation>Принимающая сторона: ИНН</translation>
    </message>
    <message>
        <source>Date of departure</source>
        <translation>Дата убытия</translation>
    </message>
    <message>
        <source>Tear-off part of sheet %1: %2</source>
        <translation>Отрывная часть листа %1: %2</translation>
    </message>
    <message>
        <source>Legal representatives, line %1</source>
        <translation>Законные представители, строка %1</translation>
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
        <source>a quoted value is not closed before the end of the file</source>
        <translation>значение в кавычках не закрыто до конца файла</translation>
    </message>
    <message>
        <source>not UTF-8 text: read as Windows-1251</source>
        <translation>не UTF-8: прочитан как Windows-1251</translation>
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
    <message>
        <source>%1 is a number outside Russia, longer than the %2 boxes; left out</source>
        <translation>%1 — номер не из России, длиннее %2 клеток; не вписан</translation>
    </message>
</context>
<context>
    <name>FieldValues</name>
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
    <message>
        <source>%1 cannot be written on the form</source>
        <translation>%1 нельзя записать в бланк</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is written as &quot;%2&quot;</source>
        <translation>«%1» записана как «%2»</translation>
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
    <name>GuestChecks</name>
    <message numerus="yes">
        <source>%n form(s) ready to print</source>
        <translation>
            <numerusform>%n бланк готов к печати</numerusform>
            <numerusform>%n бланка готовы к печати</numerusform>
            <numerusform>%n бланков готово к печати</numerusform>
        </translation>
    </message>
    <message>
        <source>forms without %1</source>
        <translation>не заполнены поля: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) with other errors</source>
        <translation>
            <numerusform>%n бланк с другими ошибками</numerusform>
            <numerusform>%n бланка с другими ошибками</numerusform>
            <numerusform>%n бланков с другими ошибками</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuestsCsv</name>
    <message>
        <source>warning: </source>
        <translation>предупреждение: </translation>
    </message>
    <message>
        <source>%1 was a number in the spreadsheet; check for lost leading zeros</source>
        <translation>%1 — в таблице это число; проверьте ведущие нули</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this list writes dates month first, as &quot;%2&quot; on line %3 shows; write them as DD.MM.YYYY</source>
        <translation>«%1»: в этом списке даты записаны начиная с месяца, как видно по «%2» в строке %3; запишите их как ДД.ММ.ГГГГ</translation>
    </message>
    <message>
        <source>%1: the spreadsheet shows an error here, not a value</source>
        <translation>%1: здесь таблица показывает ошибку, а не значение</translation>
    </message>
    <message>
        <source>too large to read: there is not enough memory for this list</source>
        <translation>слишком велик для чтения: для этого списка не хватает памяти</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>column %1 «%2»</source>
        <translation>столбец %1 «%2»</translation>
    </message>
    <message>
        <source>values with no title: left out</source>
        <translation>значения без заголовка: пропущены</translation>
    </message>
    <message>
        <source>not on the form, left out</source>
        <translation>не из бланка, пропущен</translation>
    </message>
    <message>
        <source>the same field as the column «%1»; rename or delete one of them</source>
        <translation>то же поле, что и столбец «%1»; переименуйте или удалите один из них</translation>
    </message>
    <message>
        <source>no row of column titles: the list needs one, such as «Фамилия», «Имя», «Дата рождения», above the guests</source>
        <translation>нет строки заголовков: над гостями нужна строка вроде «Фамилия», «Имя», «Дата рождения»</translation>
    </message>
    <message>
        <source>the column titles are in row %1; the rows above: passed over</source>
        <translation>заголовки столбцов — в строке %1; строки выше пропущены</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the spreadsheet lost a letter here (&quot;?&quot;) when it saved the file; save the list as .xlsx or as CSV UTF-8</source>
        <translation>«%1»: при сохранении файла таблица потеряла здесь букву («?»); сохраните список как .xlsx или CSV UTF-8</translation>
    </message>
    <message>
        <source>%1; left out</source>
        <translation>%1; пропущено</translation>
    </message>
    <message>
        <source>not guests, passed over: rows %1</source>
        <translation>не гости, пропущены: строки %1</translation>
    </message>
    <message>
        <source>the column %1 gives the surname; left out</source>
        <translation>фамилия берётся из столбца %1; пропущен</translation>
    </message>
    <message>
        <source>the guests are read from the sheet «%1»</source>
        <translation>гости прочитаны с листа «%1»</translation>
    </message>
    <message>
        <source>no field &quot;%1&quot; on the form</source>
        <translation>в бланке нет поля «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; copies another field; give that one</source>
        <translation>«%1» повторяет другое поле; задайте то поле</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a &quot;?&quot; where a letter should be</source>
        <translation>в «%1» стоит «?» вместо буквы</translation>
    </message>
    <message>
        <source>no value given</source>
        <translation>значение не задано</translation>
    </message>
    <message>
        <source>left out, as chosen</source>
        <translation>пропущен, как выбрано</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date; the journal counts from the day the form is saved</source>
        <translation>«%1» — не дата; журнал считает от дня сохранения бланка</translation>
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
    <name>ImportGuestsDialog</name>
    <message>
        <source>Import guests: %1</source>
        <translation>Импорт гостей: %1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Замечания</translation>
    </message>
    <message>
        <source>not imported</source>
        <translation>не импортирован</translation>
    </message>
    <message>
        <source>%1: %2 guests read, %3 rows with problems. Rows with problems are not imported; correct them in the list and import it again.</source>
        <translation>%1: прочитано гостей — %2, строк с ошибками — %3. Строки с ошибками не импортируются: исправьте их в списке и импортируйте его снова.</translation>
    </message>
    <message>
        <source>Write chosen…</source>
        <translation>Записать выбранных…</translation>
    </message>
    <message>
        <source>Open in the form</source>
        <translation>Открыть в бланке</translation>
    </message>
    <message>
        <source>Write the chosen guests into</source>
        <translation>Куда записать выбранных гостей</translation>
    </message>
    <message>
        <source>%1 declarations written to %2.</source>
        <translation>Записано уведомлений: %1, в папку %2.</translation>
    </message>
    <message>
        <source>%1: not imported</source>
        <translation>%1: не импортирован</translation>
    </message>
    <message>
        <source>For all &amp;guests:</source>
        <translation>Для всех &amp;гостей:</translation>
    </message>
    <message>
        <source>value, as the list would have it</source>
        <translation>значение, как в ячейке списка</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Задать</translation>
    </message>
    <message>
        <source>give them below, a field and a value for all guests; forms with errors are not ticked</source>
        <translation>задайте их ниже — поле и значение для всех гостей; бланки с ошибками не отмечены</translation>
    </message>
    <message>
        <source>For every guest whose row leaves it empty: %1</source>
        <translation>Для каждого гостя, у которого в строке это поле пустое: %1</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Gives</source>
        <translation>Что даёт</translation>
    </message>
    <message>
        <source>leave out</source>
        <translation>пропустить</translation>
    </message>
    <message>
        <source>Full name: surname, then given names</source>
        <translation>ФИО: фамилия, затем имя и отчество</translation>
    </message>
    <message>
        <source>Patronymic, after the given names</source>
        <translation>Отчество, после имени</translation>
    </message>
    <message>
        <source>Identity document: series and number</source>
        <translation>Документ: серия и номер</translation>
    </message>
    <message>
        <source>Passport&apos;s machine-readable zone</source>
        <translation>Машиночитаемая зона паспорта</translation>
    </message>
    <message>
        <source>the columns are read as chosen for this header before</source>
        <translation>столбцы прочитаны так, как их выбрали для этих заголовков раньше</translation>
    </message>
    <message>
        <source>this list cannot be read again</source>
        <translation>этот список нельзя прочитать заново</translation>
    </message>
    <message>
        <source>the list cannot be read so</source>
        <translation>так список прочитать нельзя</translation>
    </message>
    <message>
        <source>Both sides of each guest written, in one job, in the list&apos;s order</source>
        <translation>Обе стороны каждого записанного гостя, одним заданием, в порядке списка</translation>
    </message>
    <message>
        <source>The guests written:</source>
        <translation>Записанные гости:</translation>
    </message>
    <message>
        <source>Arrival at the place of stay (the journal&apos;s)</source>
        <translation>Прибытие в место пребывания (для журнала)</translation>
    </message>
    <message>
        <source>%1 (no title)</source>
        <translation>%1 (без названия)</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the SQLite driver of Qt is not installed (libqt6sql6-sqlite)</source>
        <translation>не установлен драйвер SQLite для Qt (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>another program holds the journal locked</source>
        <translation>журнал заблокирован другой программой</translation>
    </message>
    <message>
        <source>the journal is damaged and cannot be moved aside</source>
        <translation>журнал повреждён, и его не удаётся переименовать</translation>
    </message>
    <message>
        <source>the journal was written by a newer version of the program</source>
        <translation>журнал записан более новой версией программы</translation>
    </message>
    <message>
        <source>the journal may not be written and is of an older version</source>
        <translation>журнал защищён от записи и относится к более старой версии</translation>
    </message>
    <message>
        <source>the journal may not be written; it is shown as it is</source>
        <translation>журнал защищён от записи; он показан как есть</translation>
    </message>
    <message>
        <source>another window is writing the journal</source>
        <translation>журнал сейчас записывает другое окно</translation>
    </message>
</context>
<context>
    <name>ManyOutput</name>
    <message>
        <source>Save as PDF…</source>
        <translation>Сохранить как PDF…</translation>
    </message>
    <message>
        <source>One PDF a guest, into a folder…</source>
        <translation>По PDF на гостя, в папку…</translation>
    </message>
    <message>
        <source>One PDF of them all…</source>
        <translation>Один PDF на всех…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>male</source>
        <translation>мужской</translation>
    </message>
    <message>
        <source>female</source>
        <translation>женский</translation>
    </message>
    <message>
        <source>visa</source>
        <translation>виза</translation>
    </message>
    <message>
        <source>residence</source>
        <translation>вид на жительство</translation>
    </message>
    <message>
        <source>temporary</source>
        <translation>разрешение на временное проживание</translation>
    </message>
    <message>
        <source>service</source>
        <translation>служебная</translation>
    </message>
    <message>
        <source>tourism</source>
        <translation>туризм</translation>
    </message>
    <message>
        <source>business</source>
        <translation>коммерческая</translation>
    </message>
    <message>
        <source>study</source>
        <translation>учеба</translation>
    </message>
    <message>
        <source>work</source>
        <translation>работа</translation>
    </message>
    <message>
        <source>private</source>
        <translation>частная</translation>
    </message>
    <message>
        <source>transit</source>
        <translation>транзит</translation>
    </message>
    <message>
        <source>organisation</source>
        <translation>юридическое лицо</translation>
    </message>
    <message>
        <source>person</source>
        <translation>физическое лицо</translation>
    </message>
</context>
<context>
    <name>Mrz</name>
    <message>
        <source>document code</source>
        <translation>код документа</translation>
    </message>
    <message>
        <source>issuing state</source>
        <translation>государство выдачи</translation>
    </message>
    <message>
        <source>names</source>
        <translation>имена</translation>
    </message>
    <message>
        <source>document number</source>
        <translation>номер документа</translation>
    </message>
    <message>
        <source>nationality</source>
        <translation>гражданство</translation>
    </message>
    <message>
        <source>birth date</source>
        <translation>дата рождения</translation>
    </message>
    <message>
        <source>sex</source>
        <translation>пол</translation>
    </message>
    <message>
        <source>expiry date</source>
        <translation>срок действия</translation>
    </message>
    <message>
        <source>personal number</source>
        <translation>личный номер</translation>
    </message>
    <message>
        <source>optional data</source>
        <translation>дополнительные данные</translation>
    </message>
    <message>
        <source>composite</source>
        <translation>общая проверка</translation>
    </message>
    <message>
        <source>%1: %2 read as %3</source>
        <translation>%1: %2 прочитано как %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be letters</source>
        <translation>%1: в «%2» должны быть только буквы</translation>
    </message>
    <message>
        <source>%1: check digit %2, should be %3</source>
        <translation>%1: контрольная цифра %2, а должна быть %3</translation>
    </message>
    <message>
        <source>%1: %2 is not a date</source>
        <translation>%1: %2 — не дата</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: не заполнено</translation>
    </message>
    <message>
        <source>%1: %2 is not M, F or &lt;</source>
        <translation>%1: %2 — не M, F и не &lt;</translation>
    </message>
    <message>
        <source>TD1 (identity card)</source>
        <translation>TD1 (удостоверение личности)</translation>
    </message>
    <message>
        <source>TD2 (identity document)</source>
        <translation>TD2 (документ, удостоверяющий личность)</translation>
    </message>
    <message>
        <source>TD3 (passport)</source>
        <translation>TD3 (паспорт)</translation>
    </message>
    <message>
        <source>MRV-A (visa)</source>
        <translation>MRV-A (виза)</translation>
    </message>
    <message>
        <source>MRV-B (visa)</source>
        <translation>MRV-B (виза)</translation>
    </message>
    <message>
        <source>The text is too long to be a machine-readable zone.</source>
        <translation>Текст слишком длинный для машиночитаемой зоны.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be in a machine-readable zone.</source>
        <translation>Символа «%1» не может быть в машиночитаемой зоне.</translation>
    </message>
    <message>
        <source>There is no machine-readable zone in the text.</source>
        <translation>В тексте нет машиночитаемой зоны.</translation>
    </message>
    <message>
        <source>This is not a machine-readable zone: that has 2 lines of 44 or 36 characters or 3 lines of 30.</source>
        <translation>Это не машиночитаемая зона: в ней 2 строки по 44 или 36 знаков или 3 строки по 30.</translation>
    </message>
</context>
<context>
    <name>MrzScan</name>
    <message>
        <source>no machine-readable zone found in the picture</source>
        <translation>на изображении не найдена машиночитаемая зона</translation>
    </message>
    <message>
        <source>the text recognition cannot start: its English data (tesseract-ocr-eng) is missing</source>
        <translation>распознавание текста не запускается: нет его английских данных (tesseract-ocr-eng)</translation>
    </message>
    <message>
        <source>cannot read the picture: %1</source>
        <translation>не удаётся прочитать изображение: %1</translation>
    </message>
    <message>
        <source>it is no PNG, JPEG, TIFF or BMP picture, or it is damaged</source>
        <translation>это не изображение PNG, JPEG, TIFF или BMP, или оно повреждено</translation>
    </message>
    <message>
        <source>it is too large (%1 × %2 pixels; an A4 page at 600 dpi is the most)</source>
        <translation>оно слишком велико (%1 × %2 пикселей; самое большее — лист A4 при 600 dpi)</translation>
    </message>
</context>
<context>
    <name>PassportDialog</name>
    <message>
        <source>Fill from passport</source>
        <translation>Заполнить по паспорту</translation>
    </message>
    <message>
        <source>Read the passport&apos;s machine-readable zone with a reader, paste its lines here, or open a scan of the page.</source>
        <translation>Считайте машиночитаемую зону паспорта считывателем, вставьте сюда её строки или откройте скан страницы.</translation>
    </message>
    <message>
        <source>Open a scan…</source>
        <translation>Открыть скан…</translation>
    </message>
    <message>
        <source>Keep the names in Latin letters</source>
        <translation>Оставить имена латиницей</translation>
    </message>
    <message>
        <source>Fill the form</source>
        <translation>Заполнить бланк</translation>
    </message>
    <message>
        <source>%1: every check digit holds.</source>
        <translation>%1: все контрольные цифры сходятся.</translation>
    </message>
    <message>
        <source>Read otherwise: %1.</source>
        <translation>Прочитано иначе: %1.</translation>
    </message>
    <message>
        <source>Fields marked ✗ are left as they are.</source>
        <translation>Поля с ✗ останутся как есть.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>In the zone</source>
        <translation>В зоне</translation>
    </message>
    <message>
        <source>On the form</source>
        <translation>На бланке</translation>
    </message>
    <message>
        <source>Scans and photos (PNG, JPEG, TIFF, BMP)</source>
        <translation>Сканы и фотографии (PNG, JPEG, TIFF, BMP)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Чтение %1…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PassportFile</name>
    <message>
        <source>larger than %1 KiB: not a passport&apos;s zone</source>
        <translation>больше %1 КиБ: это не машиночитаемая зона паспорта</translation>
    </message>
    <message>
        <source>neither a text holding a passport&apos;s zone nor a scan</source>
        <translation>это ни текст с машиночитаемой зоной паспорта, ни скан</translation>
    </message>
</context>
<context>
    <name>PassportRun</name>
    <message>
        <source>%1 left empty: %2</source>
        <translation>%1 не заполнено: %2</translation>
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
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Ярлык</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Файл %1</translation>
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
        <source>The form has changes that were not saved. Save them first?</source>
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
    <message>
        <source>Delete the rows selected from the guest journal: %1? The declarations&apos; files stay where they are.</source>
        <translation>Удалить из журнала гостей выбранные строки: %1? Файлы уведомлений останутся на месте.</translation>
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
    <name>RenderMain</name>
    <message>
        <source>already exists; not replaced</source>
        <translation>уже есть; не заменен</translation>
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
        <translation>Записать для каждого ФАЙЛА файлы ПАПКА/ИМЯ_1.bmp и ПАПКА/ИМЯ_2.bmp, где ИМЯ — имя файла без «.brg»; это те же файлы, что создаёт команда brg-form «Файл &gt; Сохранить как рисунок». Если ПАПКИ нет, она создаётся.</translation>
    </message>
    <message>
        <source>Write a PDF of two A4 pages, each sheet at its true size from the page&apos;s top-left corner. With one FILE, OUT is the PDF; with several, OUT is a folder that gets NAME.pdf for each.</source>
        <translation>Записать PDF из двух страниц A4, каждый лист в натуральную величину от левого верхнего угла страницы. При одном ФАЙЛЕ КУДА — это сам файл PDF; при нескольких КУДА — папка, в которую записывается ИМЯ.pdf для каждого.</translation>
    </message>
    <message>
        <source>Send the two pages of each FILE to the default printer as one job, placed like the PDF&apos;s.</source>
        <translation>Отправить две страницы каждого ФАЙЛА одним заданием на принтер по умолчанию, расположив их так же, как в PDF.</translation>
    </message>
    <message>
        <source>Like --print, to the printer named NAME.</source>
        <translation>То же, что --print, но на принтер с именем ИМЯ.</translation>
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
        <translation>Использование: brg-render [параметры] ФАЙЛ.brg...</translation>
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
        <source>Check each FILE as the migration office would: required fields, real dates, marks, digits, the INN&apos;s check digits, Russian letters, tear-off copies. One line a problem on stdout; no output file is written unless asked for as well.</source>
        <translation>Проверить каждый ФАЙЛ так, как проверит миграционная служба: обязательные поля, существующие даты, отметки, цифры, контрольные цифры ИНН, русские буквы, отрывные части. По одной строке на замечание в поток вывода; файлы не записываются, если об этом не попросить отдельно.</translation>
    </message>
    <message>
        <source>a declaration file</source>
        <translation>файл уведомления</translation>
    </message>
    <message>
        <source>say where the forms go: --bitmaps DIR, --pdf OUT, --print or --brg DIR, or ask for --check (see --help)</source>
        <translation>укажите, куда выводить бланки: --bitmaps ПАПКА, --pdf КУДА, --print или --brg ПАПКА, либо запросите --check (см. --help)</translation>
    </message>
    <message>
        <source>Fills in the two-sheet arrival notification form from declaration files (.brg, as
File &gt; Save as text of brg-form writes them), or from the rows of a guest list
(--guests: CSV, .xlsx or .ods), without a window. At least one of --bitmaps,
--pdf, --print (or --printer), --brg and --check is needed; they can be combined.

Each FILE is done on its own: one that cannot be read or written is reported on
stderr as &quot;brg-render: FILE: cause&quot; and the others are still done. Every problem
of a guest&apos;s row is reported as &quot;LIST:LINE: TITLE: cause&quot;; the good rows are
still done. The run ends with one line on stdout: how many forms went where.
Exit status: 0 all done; 1 some FILE or row failed; 2 nothing done (bad command
line, unreadable scans or guest list, unknown column, no such printer, output
folder not usable).

--check checks each FILE as the migration office would and prints one line a
problem on stdout: &quot;FILE: error: list_1 105-112 LABEL: message&quot;; it writes
nothing unless an output option is given too. Its exit status: 0 no FILE has an
error (warnings may be printed), 1 some FILE has one or cannot be read, 2 nothing
could be checked; with an output option, the higher of the two statuses.</source>
        <translation>Заполняет двухлистовой бланк уведомления о прибытии иностранного гражданина
из файлов уведомлений (.brg, как их записывает «Файл &gt; Сохранить бланк как…»
в brg-form) или из строк списка гостей (--guests: CSV, .xlsx или .ods), без окна.
Нужен хотя бы один из параметров --bitmaps, --pdf, --print (или --printer), --brg
и --check; их можно сочетать.

Каждый ФАЙЛ обрабатывается отдельно: о файле, который не удалось прочитать или
записать, в поток ошибок выводится строка «brg-render: ФАЙЛ: причина», остальные
обрабатываются. Каждая ошибка в строке гостя выводится как
«СПИСОК:СТРОКА: ЗАГОЛОВОК: причина»; правильные строки все равно обрабатываются.
В конце в поток вывода выводится одна строка: сколько бланков записано и куда.
Код возврата: 0 — все сделано; 1 — часть файлов или строк не обработана; 2 —
ничего не сделано (ошибка в командной строке, не читаются сканы или список
гостей, неизвестный столбец, нет такого принтера, папка вывода недоступна).

--check проверяет каждый ФАЙЛ так, как проверит миграционная служба, и выводит
в поток вывода по строке на каждую ошибку: «ФАЙЛ: ошибка: лист 1, клетки 105–112
НАДПИСЬ: сообщение»; ничего не записывает, если не задан и параметр вывода. Код
возврата: 0 — ни в одном ФАЙЛЕ нет ошибок (предупреждения возможны); 1 — в каком-то
ФАЙЛЕ есть ошибка или он не читается; 2 — ничего не удалось проверить; вместе
с параметром вывода — больший из двух кодов.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>КУДА</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>X,Y</source>
        <translation>X,Y</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>СПИСОК</translation>
    </message>
    <message>
        <source>Write an empty guest list, FILE.csv, with the guest&apos;s column titles, ready for a spreadsheet, and stop. An existing file is not replaced.</source>
        <translation>Записать пустой список гостей ФАЙЛ.csv с заголовками столбцов гостя, готовый для электронной таблицы, и завершить работу. Существующий файл не заменяется.</translation>
    </message>
    <message>
        <source>FILE.csv</source>
        <translation>ФАЙЛ.csv</translation>
    </message>
    <message>
        <source>FILE.brg</source>
        <translation>ФАЙЛ.brg</translation>
    </message>
    <message>
        <source>List every field&apos;s key, its number of boxes and its column title, and stop.</source>
        <translation>Перечислить ключ каждого поля, число его клеток и заголовок столбца и завершить работу.</translation>
    </message>
    <message>
        <source>FILE.brg...</source>
        <translation>ФАЙЛ.brg...</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументы:</translation>
    </message>
    <message>
        <source>--template needs a file name</source>
        <translation>для --template нужно имя файла</translation>
    </message>
    <message>
        <source>a guest list file</source>
        <translation>файл списка гостей</translation>
    </message>
    <message>
        <source>--host gives the host of the --guests rows, so it needs --guests</source>
        <translation>--host задает принимающую сторону для строк --guests, поэтому без --guests не работает</translation>
    </message>
    <message>
        <source>Write DIR/NAME.brg for each declaration, as brg-form&apos;s File &gt; Save as text writes it. DIR is made if missing. Each file written is entered in brg-form&apos;s guest journal, as a save in the window is (see --no-journal).</source>
        <translation>Записать ПАПКА/ИМЯ.brg для каждого уведомления, так же как «Файл &gt; Сохранить бланк как…» в brg-form. Папка ПАПКА создаётся, если её нет. Каждый записанный файл заносится в журнал гостей brg-form, как при сохранении в окне (см. --no-journal).</translation>
    </message>
    <message>
        <source>Leave the guest journal alone: what --brg writes is not entered in it.</source>
        <translation>Не трогать журнал гостей: записанное по --brg в него не заносится.</translation>
    </message>
    <message>
        <source>Each FILE is a passport, an identity card or a visa: a text file holding its machine-readable zone, or a scan or photo of its data page (PNG, JPEG, TIFF, BMP). Each gives one guest, named NNN-SURNAME, written as the output options say (the host from --host). Without an output option, the fields read are printed, KEY=VALUE a line. A zone not found or whose check digit fails is reported, naming the field.</source>
        <translation>Каждый ФАЙЛ — паспорт, удостоверение личности или виза: текстовый файл с машиночитаемой зоной или скан либо фотография страницы с данными (PNG, JPEG, TIFF, BMP). Каждый даёт одного гостя с именем NNN-ФАМИЛИЯ, записанного так, как велят параметры вывода (принимающая сторона — из --host). Без параметра вывода прочитанные поля печатаются по одному в строке: КЛЮЧ=ЗНАЧЕНИЕ. О зоне, которая не найдена или у которой не сходится контрольная цифра, сообщается с названием поля.</translation>
    </message>
    <message>
        <source>With --passport: keep the names in Latin letters, as the zone writes them, instead of Russian ones.</source>
        <translation>С --passport: оставить имена латиницей, как в зоне, а не русскими буквами.</translation>
    </message>
    <message>
        <source>--passport and --guests each say where the guests come from; give one</source>
        <translation>и --passport, и --guests указывают, откуда брать гостей; укажите что-то одно</translation>
    </message>
    <message>
        <source>--passport needs the passports&apos; files</source>
        <translation>для --passport нужны файлы паспортов</translation>
    </message>
    <message>
        <source>--latin is about a passport&apos;s names, so it needs --passport</source>
        <translation>--latin относится к именам из паспорта, поэтому нужен --passport</translation>
    </message>
    <message>
        <source>With --guests or --passport: give every guest whose row leaves the field KEY empty the value VALUE, written as a list&apos;s cell would be (a date DD.MM.YYYY, a country&apos;s name or code, &quot;туризм&quot;); KEY as --list-fields shows it. May be given for several fields.</source>
        <translation>С --guests или --passport: каждому гостю, у которого в строке поле КЛЮЧ пустое, задать ЗНАЧЕНИЕ, записанное так, как в ячейке списка (дата ДД.ММ.ГГГГ, название или код страны, «туризм»); КЛЮЧ — как его показывает --list-fields. Можно задать для нескольких полей.</translation>
    </message>
    <message>
        <source>KEY=VALUE</source>
        <translation>КЛЮЧ=ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>--set gives values to the guests of a list, so it needs --guests or --passport</source>
        <translation>--set задаёт значения гостям списка, поэтому нужен --guests или --passport</translation>
    </message>
    <message>
        <source>--set wants KEY=VALUE, for example purpose=туризм; got &quot;%1&quot;</source>
        <translation>--set ждёт КЛЮЧ=ЗНАЧЕНИЕ, например purpose=туризм; получено «%1»</translation>
    </message>
    <message>
        <source>Make a declaration of each row of LIST: a CSV (UTF-8 or Windows-1251; comma, semicolon or tab), an .xlsx or an .ods file (its first sheet whose header names the fields). The header is the row, among the first 30, that names the most fields (field keys or titles, see --list-fields, or the titles lists use); title rows above it and rows below that are no guest&apos;s are passed over. Every guest&apos;s row becomes a form, named NNN-SURNAME. With --pdf, OUT is a folder. --csv is another name for it.</source>
        <translation>Сделать уведомление из каждой строки СПИСКА: файла CSV (в кодировке UTF-8 или Windows-1251; через запятую, точку с запятой или табуляцию), .xlsx или .ods (берется первый лист, заголовок которого называет поля). Заголовок — та строка среди первых 30, которая называет больше всего полей (ключи или названия полей, см. --list-fields, или названия, принятые в списках); строки названия над ним и строки под ним, которые не относятся к гостям, пропускаются. Каждая строка гостя становится бланком с именем НОМЕР-ФАМИЛИЯ. С --pdf КУДА — папка. --csv — другое имя этого параметра.</translation>
    </message>
    <message>
        <source>With --guests: the place of stay and the host come from this declaration (a saved host details file or any form), else from the host details brg-form keeps; the list&apos;s own host columns take their place.</source>
        <translation>С --guests: место пребывания и принимающая сторона берутся из этого уведомления (сохраненные сведения о принимающей стороне или любой бланк), а без него — из сведений, сохранённых в brg-form; заполненные столбцы принимающей стороны в самом списке заменяют их.</translation>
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
    <message>
        <source>%1: cannot make the folder</source>
        <translation>%1: не удается создать папку</translation>
    </message>
    <message>
        <source>the default printer</source>
        <translation>принтер по умолчанию</translation>
    </message>
    <message>
        <source>printer %1</source>
        <translation>принтер %1</translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) written to %1</source>
        <translation>
            <numerusform>%n бланк записан: %1</numerusform>
            <numerusform>%n бланка записано: %1</numerusform>
            <numerusform>%n бланков записано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of %1 had problems</source>
        <translation>
            <numerusform>в %n строке %1 есть ошибки</numerusform>
            <numerusform>в %n строках %1 есть ошибки</numerusform>
            <numerusform>в %n строках %1 есть ошибки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n файл не обработан</numerusform>
            <numerusform>%n файла не обработано</numerusform>
            <numerusform>%n файлов не обработано</numerusform>
        </translation>
    </message>
    <message>
        <source>(DD.MM.YYYY)</source>
        <translation>(ДД.ММ.ГГГГ)</translation>
    </message>
    <message>
        <source>the guest journal was not written: %1</source>
        <translation>журнал гостей не записан: %1</translation>
    </message>
    <message>
        <source>the guest journal was damaged; it is kept as %1</source>
        <translation>журнал гостей был повреждён; он сохранён как %1</translation>
    </message>
    <message numerus="yes">
        <source>%n passport(s) not read</source>
        <translation>
            <numerusform>%n паспорт не прочитан</numerusform>
            <numerusform>%n паспорта не прочитано</numerusform>
            <numerusform>%n паспортов не прочитано</numerusform>
        </translation>
    </message>
    <message>
        <source>give them with --set KEY=VALUE, or see each form&apos;s with --check</source>
        <translation>задайте их через --set КЛЮЧ=ЗНАЧЕНИЕ; что не так в каждом бланке, покажет --check</translation>
    </message>
    <message>
        <source>the kept host details were not read: %1</source>
        <translation>сохранённые сведения о принимающей стороне не прочитаны: %1</translation>
    </message>
    <message>
        <source>give them with --set KEY=VALUE</source>
        <translation>задайте их через --set КЛЮЧ=ЗНАЧЕНИЕ</translation>
    </message>
</context>
<context>
    <name>Spreadsheets</name>
    <message>
        <source>not a readable .ods file: the zip is damaged</source>
        <translation>файл .ods не читается: архив zip поврежден</translation>
    </message>
    <message>
        <source>%1 is damaged: %2 (line %3)</source>
        <translation>%1 поврежден: %2 (строка %3)</translation>
    </message>
    <message>
        <source>a zip file that is damaged or cut short; not read</source>
        <translation>архив zip поврежден или обрезан; не прочитан</translation>
    </message>
    <message>
        <source>not a guest list: save it as .xlsx, .ods or CSV (an old .xls or another zip file is not read)</source>
        <translation>это не список гостей: сохраните его как .xlsx, .ods или CSV (старый .xls и другие архивы zip не читаются)</translation>
    </message>
    <message>
        <source>row %1 has a value in column %2; a guest list has at most %3</source>
        <translation>в строке %1 есть значение в столбце %2; в списке гостей не больше %3 столбцов</translation>
    </message>
    <message>
        <source>more than %1 filled cells; not read</source>
        <translation>больше %1 заполненных ячеек; не прочитан</translation>
    </message>
    <message>
        <source>not a readable .xlsx file: the zip is damaged</source>
        <translation>файл .xlsx не читается: архив zip поврежден</translation>
    </message>
    <message>
        <source>%1 is damaged: cell %2 names no shared string</source>
        <translation>%1 поврежден: ячейка %2 ссылается на несуществующую строку</translation>
    </message>
    <message>
        <source>it declares a DTD, which spreadsheets never write</source>
        <translation>в нём объявлен DTD, а электронные таблицы его никогда не записывают</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>элементы вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>more than %1 guests; split the list into lists of at most %1</source>
        <translation>больше %1 гостей; разделите список на списки не более чем по %1</translation>
    </message>
    <message>
        <source>a value in row %1, past the %2 rows a sheet can have</source>
        <translation>значение в строке %1, за пределами %2 строк, которые может иметь лист</translation>
    </message>
    <message>
        <source>the workbook has no sheet</source>
        <translation>в книге нет ни одного листа</translation>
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
        <translation>Сохранить как рисунок…</translation>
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
        <translation>Сохранить как PDF…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print list_1</source>
        <translation>Печать листа 1…</translation>
    </message>
    <message>
        <source>Print list_2</source>
        <translation>Печать листа 2…</translation>
    </message>
    <message>
        <source>Print both sides</source>
        <translation>Печать обеих сторон…</translation>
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
        <source>Import guests…</source>
        <translation>Импорт гостей…</translation>
    </message>
    <message>
        <source>Guest lists (CSV, .xlsx, .ods)</source>
        <translation>Списки гостей (CSV, .xlsx, .ods)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB: not a guest list</source>
        <translation>%1 больше %2 МиБ: это не список гостей</translation>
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
    <message>
        <source>Guests…</source>
        <translation>Гости…</translation>
    </message>
    <message>
        <source>Keep guests in the journal</source>
        <translation>Хранить гостей в журнале</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message>
        <source>The guest journal cannot be used: %1</source>
        <translation>Журналом гостей нельзя воспользоваться: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>new form</source>
        <translation>новый бланк</translation>
    </message>
    <message>
        <source>· unsaved</source>
        <translation>· не сохранено</translation>
    </message>
    <message>
        <source>Recent declarations</source>
        <translation>Последние уведомления</translation>
    </message>
    <message>
        <source>No recent declarations</source>
        <translation>Последних уведомлений нет</translation>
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
        <source>%1 is short: %2 of the form&apos;s %3 lines. The boxes after them keep what they held (%4 with text), so the form is unsaved and has no name.</source>
        <translation>%1 короче бланка: %2 строк из %3. Клетки после них сохранили прежнее содержимое (%4 с текстом), поэтому бланк не сохранён и не назван.</translation>
    </message>
    <message>
        <source>Fill from passport…</source>
        <translation>Заполнить по паспорту…</translation>
    </message>
    <message>
        <source>Filled from the passport: %1.</source>
        <translation>Заполнено по паспорту: %1.</translation>
    </message>
    <message>
        <source>%1 left as it was: %2.</source>
        <translation>%1 — оставлено как было: %2.</translation>
    </message>
    <message>
        <source>Notify within</source>
        <translation>Срок уведомления</translation>
    </message>
    <message>
        <source>1 working day (hotels)</source>
        <translation>1 рабочий день (гостиницы)</translation>
    </message>
    <message>
        <source>7 working days (other hosts)</source>
        <translation>7 рабочих дней (другие принимающие)</translation>
    </message>
    <message>
        <source>Pictures written: %1, %2</source>
        <translation>Рисунки записаны: %1, %2</translation>
    </message>
    <message>
        <source>PDF written: %1</source>
        <translation>PDF записан: %1</translation>
    </message>
    <message>
        <source>Gone or unreadable, passed over: %1.</source>
        <translation>Нет файла или он не читается, пропущено: %1.</translation>
    </message>
    <message>
        <source>Guests: %1</source>
        <translation>Гости: %1</translation>
    </message>
    <message numerus="yes">
        <source>Printed both sides of each guest, in one job: %n.</source>
        <translation>
            <numerusform>Напечатаны обе стороны каждого гостя одним заданием: %n.</numerusform>
            <numerusform>Напечатаны обе стороны каждого гостя одним заданием: %n.</numerusform>
            <numerusform>Напечатаны обе стороны каждого гостя одним заданием: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF written: %1 (guests: %n).</source>
        <translation>
            <numerusform>PDF записан: %1 (гостей: %n).</numerusform>
            <numerusform>PDF записан: %1 (гостей: %n).</numerusform>
            <numerusform>PDF записан: %1 (гостей: %n).</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the PDFs into</source>
        <translation>Сохранить PDF в папку</translation>
    </message>
    <message>
        <source>PDFs written: %1 in %2.</source>
        <translation>Записано PDF: %1 в %2.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later. The fonts PT Sans and PT Sans Narrow built into it are ParaType&apos;s, under the ParaType Free Font License.</source>
        <translation>Свободная программа, распространяется на условиях GNU General Public License версии 3 или более поздней. Встроенные шрифты PT Sans и PT Sans Narrow принадлежат компании ParaType и распространяются на условиях ParaType Free Font License.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Масштаб: %1&#xa0;%</translation>
    </message>
    <message>
        <source>%1: the %2 dialled before the number is left out: %3</source>
        <translation>%1: цифра %2, набранная перед номером, убрана: %3</translation>
    </message>
    <message numerus="yes">
        <source>Declarations written: %n, into %1</source>
        <translation>
            <numerusform>Записано %n уведомление в %1</numerusform>
            <numerusform>Записано %n уведомления в %1</numerusform>
            <numerusform>Записано %n уведомлений в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>guests %1</source>
        <translation>гости %1</translation>
    </message>
</context>
<context>
    <name>TGuestJournal</name>
    <message>
        <source>The guest journal was damaged; it is kept as %1 and a new one was started.</source>
        <translation>Журнал гостей был повреждён; он сохранён как %1, начат новый.</translation>
    </message>
    <message>
        <source>Guest journal: %1</source>
        <translation>Журнал гостей: %1</translation>
    </message>
    <message>
        <source>The guest journal could not be written: %1</source>
        <translation>Не удалось записать журнал гостей: %1</translation>
    </message>
    <message numerus="yes">
        <source>Notifications overdue: %n</source>
        <translation>
            <numerusform>Просрочено уведомлений: %n</numerusform>
            <numerusform>Просрочено уведомлений: %n</numerusform>
            <numerusform>Просрочено уведомлений: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TGuestsDialog</name>
    <message>
        <source>Guests</source>
        <translation>Гости</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>New declaration for this guest</source>
        <translation>Новое уведомление для этого гостя</translation>
    </message>
    <message>
        <source>Shift+Enter</source>
        <translation>Shift+Enter</translation>
    </message>
    <message>
        <source>Mark as notified</source>
        <translation>Отметить как поданное</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Add a folder…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Delete from journal</source>
        <translation>Удалить из журнала</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The guest journal could not be written: %1</source>
        <translation>Не удалось записать журнал гостей: %1</translation>
    </message>
    <message>
        <source>%1 is gone; the row can be deleted from the journal.</source>
        <translation>Файла %1 больше нет; строку можно удалить из журнала.</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message numerus="yes">
        <source>Declarations added: %n.</source>
        <translation>
            <numerusform>Добавлено уведомлений: %n.</numerusform>
            <numerusform>Добавлено уведомлений: %n.</numerusform>
            <numerusform>Добавлено уведомлений: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, as they cannot be read:</source>
        <translation>Пропущены, так как их нельзя прочитать:</translation>
    </message>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…и ещё %n.</numerusform>
            <numerusform>…и ещё %n.</numerusform>
            <numerusform>…и ещё %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>гости</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Not notified</source>
        <translation>Без уведомления</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Просроченные</translation>
    </message>
    <message numerus="yes">
        <source>The export was written to %1 (rows: %n).</source>
        <translation>
            <numerusform>Выгрузка записана в %1 (строк: %n).</numerusform>
            <numerusform>Выгрузка записана в %1 (строк: %n).</numerusform>
            <numerusform>Выгрузка записана в %1 (строк: %n).</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove rows whose file is gone</source>
        <translation>Удалить строки без файлов</translation>
    </message>
    <message>
        <source>Every row&apos;s file is there; nothing was removed.</source>
        <translation>Файлы всех строк на месте; ничего не удалено.</translation>
    </message>
    <message numerus="yes">
        <source>Rows removed whose file was gone: %n.</source>
        <translation>
            <numerusform>Удалена %n строка без файла.</numerusform>
            <numerusform>Удалено %n строки без файлов.</numerusform>
            <numerusform>Удалено %n строк без файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>«%1» is no date: type it as 05.01.2027, 5.1.2027 or 5.1.27; Esc leaves the cell as it was.</source>
        <translation>«%1» — не дата: введите её как 05.01.2027, 5.1.2027 или 5.1.27; Esc оставит ячейку как была.</translation>
    </message>
    <message>
        <source>From one list</source>
        <translation>Из одного списка</translation>
    </message>
    <message>
        <source>The rows one import of a guest list, or one added folder, wrote</source>
        <translation>Строки, записанные одним импортом списка гостей или одной добавленной папкой</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, rows: %n</source>
        <translation>
            <numerusform>%1, %2, строк: %n</numerusform>
            <numerusform>%1, %2, строк: %n</numerusform>
            <numerusform>%1, %2, строк: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>Both sides of each guest selected, in one job, in the list&apos;s order</source>
        <translation>Обе стороны каждого выделенного гостя, одним заданием, в порядке списка</translation>
    </message>
    <message>
        <source>Surname, given names, citizenship, document number or file name</source>
        <translation>Фамилия, имя, гражданство, номер документа или имя файла</translation>
    </message>
</context>
<context>
    <name>TGuestsModel</name>
    <message>
        <source>overdue</source>
        <translation>просрочено</translation>
    </message>
    <message>
        <source>%1 (file gone)</source>
        <translation>%1 (файла нет)</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Given names</source>
        <translation>Имя, отчество</translation>
    </message>
    <message>
        <source>Citizenship</source>
        <translation>Гражданство</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Дата рожд.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Въезд</translation>
    </message>
    <message>
        <source>Stay until</source>
        <translation>Пребыв. до</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Убытие</translation>
    </message>
    <message>
        <source>Notified</source>
        <translation>Подано</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Given by a guest list or typed here; empty it for the later of the entry date and the first save</source>
        <translation>Взята из списка гостей или введена здесь; очистите, чтобы взять позднейшую из даты въезда и первого сохранения</translation>
    </message>
    <message>
        <source>The later of the entry date and the day the form was first saved</source>
        <translation>Позднейшая из даты въезда и дня первого сохранения бланка</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Прибытие</translation>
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
<context>
    <name>Zip</name>
    <message>
        <source>%1 is missing</source>
        <translation>нет %1</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (damaged or encrypted)</source>
        <translation>%1 не распаковывается (поврежден или зашифрован)</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 поврежден</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MiB; not read</source>
        <translation>%1 распаковывается больше чем в %2 МиБ; не прочитан</translation>
    </message>
</context>
</TS>
