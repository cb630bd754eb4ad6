/*
 * Keeps the table that says which boxes of the two sheets make up each field, and answers lookups
 * over it by key, by box and by source field. Lookups by box go through an index derived from the
 * table on first use and only read afterwards, so the two cannot drift apart. Field pointers
 * handed out lead into the table and stay valid for the whole run. A field finds its boxes by its
 * position there, so pass fields on by pointer or reference, not as copies.
 */
#include "cells/Fields.h"

#include "cells/Layout.h"

#include <vector>

namespace {

using K = FieldKind;
using P = FieldPart;

// clang-format off
// Labels are the runs' printed labels; a date, a group of marks and the organisation's two
// rows take the words the form prints before them.
constexpr Field kFields[] = {
    // Sheet 1: the foreign citizen.
    {"surname", "Фамилия", 1, {{{1, 35}}}, 1, K::Text, P::Guest, true},
    {"given_names", "Имя, Отчество", 1, {{{36, 70}}}, 1, K::Text, P::Guest, true},
    {"citizenship", "Гражданство, подданство", 1, {{{71, 104}}}, 1, K::Text, P::Guest, true},
    {"birth_date", "Дата рождения", 1, {{{105, 106}, {107, 108}, {109, 112}}}, 3, K::Date, P::Guest, true},
    {"sex", "Пол", 1, {{{113, 113, "male"}, {114, 114, "female"}}}, 2, K::Mark, P::Guest, true},
    {"birth_country", "Место рождения: государство", 1, {{{115, 147}}}, 1, K::Text, P::Guest, false},
    {"birth_place", "Место рождения: город или населенный пункт", 1, {{{148, 180}}}, 1, K::Text, P::Guest, false},
    {"id_type", "Документ, удостоверяющий личность: вид", 1, {{{181, 191}}}, 1, K::Text, P::Guest, true},
    {"id_series", "Документ, удостоверяющий личность: серия", 1, {{{192, 195}}}, 1, K::Document, P::Guest, false},
    {"id_number", "Документ, удостоверяющий личность: №", 1, {{{196, 204}}}, 1, K::Document, P::Guest, true},
    {"id_issued", "Дата выдачи", 1, {{{205, 206}, {207, 208}, {209, 212}}}, 3, K::Date, P::Guest, true},
    {"id_valid_until", "Срок действия", 1, {{{213, 214}, {215, 216}, {217, 220}}}, 3, K::Date, P::Guest, false},
    {"stay_doc", "Документ на право пребывания", 1,
     {{{221, 221, "visa"}, {222, 222, "residence"}, {223, 223, "temporary"}}}, 3, K::Mark, P::Guest, false},
    {"stay_doc_series", "Документ на право пребывания: серия", 1, {{{224, 227}}}, 1, K::Document, P::Guest, false},
    {"stay_doc_number", "Документ на право пребывания: №", 1, {{{228, 236}}}, 1, K::Document, P::Guest, false},
    {"stay_doc_issued", "Дата выдачи", 1, {{{237, 238}, {239, 240}, {241, 244}}}, 3, K::Date, P::Guest, false},
    {"stay_doc_valid_until", "Срок действия", 1, {{{245, 246}, {247, 248}, {249, 252}}}, 3, K::Date, P::Guest, false},
    {"purpose", "Цель въезда", 1,
     {{{253, 253, "service"}, {254, 254, "tourism"}, {255, 255, "business"}, {256, 256, "study"},
       {257, 257, "work"}, {258, 258, "private"}, {259, 259, "transit"}}}, 7, K::Mark, P::Guest, true},
    {"profession", "Профессия", 1, {{{260, 282}}}, 1, K::Text, P::Guest, false},
    {"qualification", "Квалификация, стаж работы по специальности", 1, {{{283, 284}}}, 1, K::Text, P::Guest, false},
    {"entry_date", "Дата въезда в РФ", 1, {{{285, 286}, {287, 288}, {289, 292}}}, 3, K::Date, P::Guest, true},
    {"stay_until", "Срок пребывания до", 1, {{{293, 294}, {295, 296}, {297, 300}}}, 3, K::Date, P::Guest, true},
    {"representatives_1", "Сведения о законных представителях, строка 1", 1, {{{301, 319}}}, 1, K::Text, P::Guest, false},
    {"representatives_2", "Сведения о законных представителях, строка 2", 1, {{{320, 338}}}, 1, K::Text, P::Guest, false},
    {"representatives_3", "Сведения о законных представителях, строка 3", 1, {{{339, 357}}}, 1, K::Text, P::Guest, false},
    {"representatives_4", "Сведения о законных представителях, строка 4", 1, {{{358, 376}}}, 1, K::Text, P::Guest, false},
    {"representatives_5", "Сведения о законных представителях, строка 5", 1, {{{377, 395}}}, 1, K::Text, P::Guest, false},
    {"representatives_6", "Сведения о законных представителях, строка 6", 1, {{{396, 414}}}, 1, K::Text, P::Guest, false},
    {"representatives_7", "Сведения о законных представителях, строка 7", 1, {{{415, 433}}}, 1, K::Text, P::Guest, false},
    // Sheet 1: the tear-off part, the guest's copy.
    {"tear1_surname", "Фамилия", 1, {{{434, 468}}}, 1, K::Text, P::TearOff, false, "surname"},
    {"tear1_given_names", "Имя, Отчество", 1, {{{469, 503}}}, 1, K::Text, P::TearOff, false, "given_names"},
    {"tear1_citizenship", "Гражданство, подданство", 1, {{{504, 537}}}, 1, K::Text, P::TearOff, false, "citizenship"},
    {"tear1_birth_date", "Дата рождения", 1, {{{538, 539}, {540, 541}, {542, 545}}}, 3, K::Date, P::TearOff, false, "birth_date"},
    {"tear1_sex", "Пол", 1, {{{546, 546, "male"}, {547, 547, "female"}}}, 2, K::Mark, P::TearOff, false, "sex"},
    {"tear1_id_type", "Документ, удостоверяющий личность: вид", 1, {{{548, 558}}}, 1, K::Text, P::TearOff, false, "id_type"},
    {"tear1_id_series", "Документ, удостоверяющий личность: серия", 1, {{{559, 562}}}, 1, K::Document, P::TearOff, false, "id_series"},
    {"tear1_id_number", "Документ, удостоверяющий личность: №", 1, {{{563, 571}}}, 1, K::Document, P::TearOff, false, "id_number"},
    {"tear1_stay_region", "Область, край, республика, АО", 1, {{{572, 604}}}, 1, K::Text, P::TearOff, false, "stay_region"},
    {"tear1_stay_district", "Район", 1, {{{605, 639}}}, 1, K::Text, P::TearOff, false, "stay_district"},
    {"tear1_stay_city", "Город или населенный пункт", 1, {{{640, 672}}}, 1, K::Text, P::TearOff, false, "stay_city"},
    {"tear1_stay_street", "Улица", 1, {{{673, 707}}}, 1, K::Text, P::TearOff, false, "stay_street"},
    {"tear1_stay_house", "Дом", 1, {{{708, 711}}}, 1, K::Number, P::TearOff, false, "stay_house"},
    {"tear1_stay_block", "Корпус", 1, {{{712, 715}}}, 1, K::Number, P::TearOff, false, "stay_block"},
    {"tear1_stay_building", "Строение", 1, {{{716, 719}}}, 1, K::Number, P::TearOff, false, "stay_building"},
    {"tear1_stay_flat", "Квартира", 1, {{{720, 723}}}, 1, K::Number, P::TearOff, false, "stay_flat"},
    {"tear1_stay_until", "Срок пребывания до", 1, {{{724, 725}, {726, 727}, {728, 731}}}, 3, K::Date, P::TearOff, false, "stay_until"},
    // Sheet 2: the place of stay.
    {"stay_region", "Область, край, республика, АО", 2, {{{1, 33}}}, 1, K::Text, P::Stay, true},
    {"stay_district", "Район", 2, {{{34, 68}}}, 1, K::Text, P::Stay, false},
    {"stay_city", "Город или населенный пункт", 2, {{{69, 101}}}, 1, K::Text, P::Stay, true},
    {"stay_street", "Улица", 2, {{{102, 136}}}, 1, K::Text, P::Stay, false},
    {"stay_house", "Дом", 2, {{{137, 140}}}, 1, K::Number, P::Stay, false},
    {"stay_block", "Корпус", 2, {{{141, 144}}}, 1, K::Number, P::Stay, false},
    {"stay_building", "Строение", 2, {{{145, 148}}}, 1, K::Number, P::Stay, false},
    {"stay_flat", "Квартира", 2, {{{149, 152}}}, 1, K::Number, P::Stay, false},
    {"stay_phone", "Тел.", 2, {{{153, 162}}}, 1, K::Digits, P::Stay, false},
    // Sheet 2: the receiving side.
    {"host_type", "Принимающая сторона", 2, {{{163, 163, "organisation"}, {164, 164, "person"}}}, 2, K::Mark, P::Host, true},
    {"host_surname", "Фамилия", 2, {{{165, 199}}}, 1, K::Text, P::Host, true},
    {"host_given_names", "Имя, Отчество", 2, {{{200, 234}}}, 1, K::Text, P::Host, true},
    {"host_id_type", "Документ, удостоверяющий личность: вид", 2, {{{235, 245}}}, 1, K::Text, P::Host, false},
    {"host_id_series", "Документ, удостоверяющий личность: серия", 2, {{{246, 249}}}, 1, K::Document, P::Host, false},
    {"host_id_number", "Документ, удостоверяющий личность: №", 2, {{{250, 258}}}, 1, K::Document, P::Host, false},
    {"host_id_issued", "Дата выдачи", 2, {{{259, 260}, {261, 262}, {263, 266}}}, 3, K::Date, P::Host, false},
    {"host_id_valid_until", "Срок действия", 2, {{{267, 268}, {269, 270}, {271, 274}}}, 3, K::Date, P::Host, false},
    {"host_region", "Область, край, республика, АО", 2, {{{275, 307}}}, 1, K::Text, P::Host, false},
    {"host_district", "Район", 2, {{{308, 342}}}, 1, K::Text, P::Host, false},
    {"host_city", "Город или населенный пункт", 2, {{{343, 375}}}, 1, K::Text, P::Host, false},
    {"host_street", "Улица", 2, {{{376, 410}}}, 1, K::Text, P::Host, false},
    {"host_house", "Дом", 2, {{{411, 414}}}, 1, K::Number, P::Host, false},
    {"host_block", "Корпус", 2, {{{415, 418}}}, 1, K::Number, P::Host, false},
    {"host_building", "Строение", 2, {{{419, 422}}}, 1, K::Number, P::Host, false},
    {"host_flat", "Квартира", 2, {{{423, 426}}}, 1, K::Number, P::Host, false},
    {"host_phone", "Тел.", 2, {{{427, 436}}}, 1, K::Digits, P::Host, false},
    {"org_name", "Наименование", 2, {{{437, 460}, {461, 488}}}, 2, K::Text, P::Host, false},
    {"host_inn", "ИНН", 2, {{{489, 500}}}, 1, K::Inn, P::Host, false},
    // Sheet 2: the departure, and the host's tear-off copy.
    {"departure_date", "Дата убытия иностранного гражданина", 2, {{{501, 502}, {503, 504}, {505, 508}}}, 3, K::Date, P::Departure, true, "stay_until"},
    {"tear2_surname", "Фамилия", 2, {{{509, 543}}}, 1, K::Text, P::TearOff, false, "surname"},
    {"tear2_given_names", "Имя, Отчество", 2, {{{544, 578}}}, 1, K::Text, P::TearOff, false, "given_names"},
};
// clang-format on

struct Index {
    // Boxes has to return one contiguous span although a field may have several runs, so the runs
    // are flattened here: 105-106, 107-108 and 109-112 of birth_date become the eight numbers 105
    // to 112.
    std::vector<std::vector<int>> boxes; // per field, in table order
    // One slot more than the sheet has boxes, so that a box number, counted from 1, is the
    // subscript itself; slot 0 stays null.
    std::array<const Field*, kSheet1Cells + 1> sheet1{};
    std::array<const Field*, kSheet2Cells + 1> sheet2{};
};

// Built on the first call and shared by all later ones; C++ runs the initialisation once even if
// several threads arrive together. No other static object has to be set up before it, as kFields
// is constexpr.
const Index& TheIndex() {
    static const Index index = [] {
        Index made;
        for (const Field& field : kFields) {
            std::vector<int> boxes;
            for (const FieldRun& run : field.Runs())
                for (int i = run.first; i <= run.last; ++i) {
                    // Box numbers are used as subscripts without a range check, so each run in the
                    // table must lie within its own sheet's count. The sheets number their boxes
                    // separately: box 1 is surname on sheet 1 and stay_region on sheet 2. If two
                    // fields claimed one box, the later would win here.
                    boxes.push_back(i);
                    (field.sheet == 1 ? made.sheet1[i] : made.sheet2[i]) = &field;
                }
            // Every field adds its list, even if it were empty, because Boxes finds the list by
            // the field's place in the table; skipping one would shift all the lists after it.
            made.boxes.push_back(std::move(boxes));
        }
        return made;
    }();
    return index;
}

} // namespace

int Field::BoxCount() const { return int(Boxes().size()); }

// The subtraction gives the field's row in kFields, which is also the row of its list in the
// index. It is defined only for an element of that table; a Field copied elsewhere has another
// address and must not be asked. The span looks into the static index and may be kept.
std::span<const int> Field::Boxes() const { return TheIndex().boxes[std::size_t(this - kFields)]; }

// Stay and Host count by their part alone. A tear-off copy takes the answer of the field it
// copies: tear1_stay_city leads to stay_city and gives true, tear1_surname leads to surname and
// gives false.
bool Field::IsHosts() const {
    if (part == FieldPart::Stay || part == FieldPart::Host)
        return true;
    // departure_date names a source too but is no tear-off, so it is judged by its own part and
    // gives false. Each tear-off in the table names a Guest or Stay field, which ends the
    // recursion after one step; copies naming each other in a circle would never end.
    const Field* source = part == FieldPart::TearOff ? SourceField(*this) : nullptr;
    return source && source->IsHosts();
}

std::span<const Field> Fields() { return kFields; }

// A scan with exact, case-sensitive comparison. The first match wins, so keys must be unique in
// the table. An unknown or empty key gives nullptr.
const Field* FindField(std::string_view key) {
    for (const Field& field : kFields)
        if (field.key == key)
            return &field;
    return nullptr;
}

// CellCount answers sheet 2's size for any number but 1, so the range test alone would let box 5
// of a sheet 3 through; the test of the sheet number is what stops it.
const Field* FieldAt(int sheet, int index) {
    if (index < 1 || index > CellCount(sheet) || (sheet != 1 && sheet != 2))
        return nullptr;
    return sheet == 1 ? TheIndex().sheet1[std::size_t(index)] : TheIndex().sheet2[std::size_t(index)];
}

// A copyOf that matches no key also gives nullptr, so renaming a key means renaming it in each
// copyOf that uses it.
const Field* SourceField(const Field& field) { return field.copyOf.empty() ? nullptr : FindField(field.copyOf); }

// Tells which part of a field a box belongs to: box 254 in purpose gives the run whose option is
// tourism, box 107 in birth_date gives the month. Only numbers are compared, so the index must
// come from the field's own sheet. The pointer leads into the field passed in and lasts no longer
// than it.
const FieldRun* RunIn(const Field& field, int index) {
    for (const FieldRun& run : field.Runs())
        if (index >= run.first && index <= run.last)
            return &run;
    return nullptr;
}

