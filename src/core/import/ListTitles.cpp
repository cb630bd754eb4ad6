/*
 * Finds what a list's column gives from its heading. The heading is folded by NormalWord and
 * looked up first among the form's titles, copied from TitleIndex when the object is made, then
 * among the fixed titles below, whose folded index is built once and shared by every object. A
 * heading unknown to both is tried again without its hint; if that fails too, the meaning is
 * ColumnUse::None.
 */
#include "import/ListTitles.h"

#include "import/ColumnTitles.h"

#include <QHash>

namespace {

// A title whose use is not ColumnUse::Field leaves the key empty, and Index() then stores a null
// field for it.
struct ListTitle {
    const char* title; // as people write it; compared folded
    ColumnUse use;
    std::string_view key = {}; // the field, for ColumnUse::Field
};

// clang-format off
constexpr ListTitle kListTitles[] = {
    {"MRZ", ColumnUse::Mrz},
    {"Машиночитаемая зона", ColumnUse::Mrz},
    {"МЧЗ", ColumnUse::Mrz},
    {"ФИО", ColumnUse::FullName},
    {"Ф.И.О.", ColumnUse::FullName},
    {"Фамилия Имя Отчество", ColumnUse::FullName},
    {"Фамилия, имя, отчество", ColumnUse::FullName},
    {"Ф.И.О. (полностью)", ColumnUse::FullName},
    {"Имя", ColumnUse::Field, "given_names"},
    {"Отчество", ColumnUse::Patronymic},
    {"Дата рожд.", ColumnUse::Field, "birth_date"},
    {"Д.р.", ColumnUse::Field, "birth_date"},
    {"Страна", ColumnUse::Field, "citizenship"},
    {"Подданство", ColumnUse::Field, "citizenship"},
    {"Пол", ColumnUse::Field, "sex"},
    {"Вид документа", ColumnUse::Field, "id_type"},
    {"Тип документа", ColumnUse::Field, "id_type"},
    {"Документ", ColumnUse::Field, "id_type"},
    {"Серия", ColumnUse::Field, "id_series"},
    {"Серия паспорта", ColumnUse::Field, "id_series"},
    {"Номер", ColumnUse::Field, "id_number"},
    {"Номер паспорта", ColumnUse::Field, "id_number"},
    {"№ паспорта", ColumnUse::Field, "id_number"},
    {"Паспорт", ColumnUse::Field, "id_number"},
    {"Серия и номер", ColumnUse::SeriesAndNumber},
    {"Серия и номер паспорта", ColumnUse::SeriesAndNumber},
    {"Паспорт (серия, номер)", ColumnUse::SeriesAndNumber},
    {"Дата выдачи", ColumnUse::Field, "id_issued"},
    {"Выдан", ColumnUse::Field, "id_issued"},
    {"Действителен до", ColumnUse::Field, "id_valid_until"},
    {"Срок действия", ColumnUse::Field, "id_valid_until"},
    {"Паспорт действителен до", ColumnUse::Field, "id_valid_until"},
    {"Виза", ColumnUse::Field, "stay_doc_number"},
    {"Виза №", ColumnUse::Field, "stay_doc_number"},
    {"Номер визы", ColumnUse::Field, "stay_doc_number"},
    {"Дата въезда", ColumnUse::Field, "entry_date"},
    {"Въезд", ColumnUse::Field, "entry_date"},
    {"Цель", ColumnUse::Field, "purpose"},
    {"Цель въезда", ColumnUse::Field, "purpose"},
    {"Цель визита", ColumnUse::Field, "purpose"},
    {"Срок пребывания до", ColumnUse::Field, "stay_until"},
    {"Дата выезда", ColumnUse::Field, "stay_until"},
    {"Выезд", ColumnUse::Field, "stay_until"},
    {"Дата отъезда", ColumnUse::Field, "stay_until"},
    {"Профессия", ColumnUse::Field, "profession"},
    {"Должность", ColumnUse::Field, "profession"},
    {"Телефон", ColumnUse::Field, "stay_phone"},
    {"Дата прибытия", ColumnUse::Arrival},
    {"Дата заезда", ColumnUse::Arrival},
    {"Заезд", ColumnUse::Arrival},
};
// clang-format on

const QHash<QString, ColumnMeaning>& Index() {
    // Built at the first call and kept until the program ends, so the Field objects it points to
    // have to live as long.
    static const QHash<QString, ColumnMeaning> index = [] {
        QHash<QString, ColumnMeaning> out;
        // insert() replaces an earlier entry, so when two titles fold to the same word the later
        // row of the table wins.
        for (const ListTitle& t : kListTitles)
            out.insert(NormalWord(QString::fromUtf8(t.title)),
                       {t.use, t.use == ColumnUse::Field ? FindField(t.key) : nullptr});
        return out;
    }();
    return index;
}

} // namespace

ListTitles::ListTitles() : fields_(TitleIndex()) {}

ColumnMeaning ListTitles::Exactly(const QString& heading) const {
    // The form's own titles first: «Фамилия» is the field, whatever the table says.
    const QString word = NormalWord(heading);
    if (const Field* field = fields_.value(word))
        return {ColumnUse::Field, field};
    // A word the table lacks gives a default ColumnMeaning, use None and no field, which Of()
    // takes as not found.
    return Index().value(word);
}

// The whole heading has to go first because a hint can change the meaning: «Паспорт (серия,
// номер)» is SeriesAndNumber in the table, while «Паспорт» alone is the id_number field.
ColumnMeaning ListTitles::Of(const QString& heading) const {
    if (const ColumnMeaning whole = Exactly(heading); whole.use != ColumnUse::None)
        return whole;
    return Exactly(WithoutHint(heading));
}
