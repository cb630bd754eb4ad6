// Sheet 1, the front of the form: heading, section 1 (the person to be registered) and,
// below the tear-off line, the part that is handed back to the person.
#include "assets/SheetArtKit.h"

namespace art {
namespace {

// clang-format off
constexpr RunLabel kLabels[] = {
    {1, "Фамилия", nullptr},
    {36, "Имя, Отчество", nullptr},
    {71, "Гражданство, подданство", nullptr},
    {105, "Дата рождения:", "число"}, {107, nullptr, "месяц"}, {109, nullptr, "год"},
    {113, "Пол:\tмужской", nullptr}, {114, "женский", nullptr},
    {115, "Место рождения: государство", nullptr},
    {148, "Город или населенный пункт", nullptr},
    {181, "Документ, удостоверяющий личность: вид", nullptr}, {192, "серия", nullptr}, {196, "№", nullptr},
    {205, "Дата выдачи:", "число"}, {207, nullptr, "месяц"}, {209, nullptr, "год"},
    {213, "Срок действия:", "число"}, {215, nullptr, "месяц"}, {217, nullptr, "год"},
    {221, "виза", nullptr}, {222, "вид на жительство", nullptr},
    {223, "разрешение на временное проживание", nullptr},
    {224, "серия", nullptr}, {228, "№", nullptr},
    {237, "Дата выдачи:", "число"}, {239, nullptr, "месяц"}, {241, nullptr, "год"},
    {245, "Срок действия:", "число"}, {247, nullptr, "месяц"}, {249, nullptr, "год"},
    {253, "Цель въезда:\tслужебная", nullptr}, {254, "туризм", nullptr},
    {255, "коммерческая", nullptr}, {256, "учеба", nullptr}, {257, "работа", nullptr},
    {258, "частная", nullptr}, {259, "транзит", nullptr},
    {260, "Профессия", nullptr},
    {283, "Квалификация, стаж работы по специальности (лет)", nullptr},
    {285, "Дата въезда в РФ:", "число"}, {287, nullptr, "месяц"}, {289, nullptr, "год"},
    {293, "Срок пребывания до:", "число"}, {295, nullptr, "месяц"}, {297, nullptr, "год"},
    // tear-off part
    {434, "Фамилия", nullptr},
    {469, "Имя, Отчество", nullptr},
    {504, "Гражданство, подданство", nullptr},
    {538, "Дата рождения:", "число"}, {540, nullptr, "месяц"}, {542, nullptr, "год"},
    {546, "Пол:\tмужской", nullptr}, {547, "женский", nullptr},
    {548, "Документ, удостоверяющий личность: вид", nullptr}, {559, "серия", nullptr}, {563, "№", nullptr},
    {572, "Область, край, республика, АО", nullptr},
    {605, "Район", nullptr},
    {640, "Город или населенный пункт", nullptr},
    {673, "Улица", nullptr},
    {708, "Дом", nullptr}, {712, "Корпус", nullptr}, {716, "Строение", nullptr}, {720, "Квартира", nullptr},
    {724, "Срок пребывания до:", "число"}, {726, nullptr, "месяц"}, {728, nullptr, "год"},
};
// clang-format on

} // namespace

// Builds sheet 1 the way ComposeBack builds sheet 2: fixed heights for headings and notes, table
// positions for the boxes and their labels. The texts beside run 301 are the exception, set here
// from that run's position.
SheetArtwork ComposeFront() {
    ArtBuilder b(1);
    const qreal centre = kSheetWidth / 2.0;

    b.SideMark(QStringLiteral("Лицевая сторона"));
    b.Text(QStringLiteral("УВЕДОМЛЕНИЕ"), Face::Title, QPointF(centre, 82), Qt::AlignHCenter);
    b.Text(QStringLiteral("о прибытии иностранного гражданина или лица без гражданства в место пребывания"),
           Face::Subtitle, QPointF(centre, 112), Qt::AlignHCenter);
    b.Text(QStringLiteral("Заполняется разборчиво, печатными заглавными буквами, по одной букве или цифре в "
                          "каждой клетке; между словами оставляется пустая клетка."),
           Face::Body, QPointF(kMarginLeft, 140));
    b.Text(QStringLiteral("В одиночных клетках (пол, документ о праве на пребывание, цель въезда) нужное "
                          "отмечается знаком «X»."),
           Face::Body, QPointF(kMarginLeft, 160));
    b.Samples(190);
    b.HLine(kMarginLeft, kMarginRight, 212, 2);

    b.Text(QStringLiteral("1. Сведения о лице, подлежащем постановке на учет по месту пребывания:"),
           Face::Heading, QPointF(kMarginLeft, 250));
    // Also frames the runs that kLabels does not list, such as 301.
    b.RunsWithLabels(kLabels);
    // Heads the boxes from cell 221 on. Its height is fixed, so it has to be moved along with
    // their row.
    b.Text(
        QStringLiteral("Документ, подтверждающий право на пребывание (проживание) в Российской Федерации:"),
        Face::Label, QPointF(kMarginLeft, 624));

    // Seven lines for the legal representatives; the label takes the margin beside the first three.
    const Run& reps = b.RunAt(301);
    // The label fills three lines, more than the one-cell height RunsWithLabels offers. Its breaks
    // are given, so Fit only shrinks it and does not break it anew. The area starts 8 pixels below
    // the run's top and ends 6 before its frame.
    b.Fit(QStringLiteral("Сведения\nо законных\nпредставителях:"), Face::Label,
          QRectF(kMarginLeft, reps.top + 8, b.RunOuter(reps).left() - 6 - kMarginLeft, 100),
          Qt::AlignLeft | Qt::AlignTop);
    // The hint gets the room from 20 pixels past the run's frame to the right margin, so a longer
    // run leaves it less width. Its two lines have to fit the height of one cell, and Small can
    // shrink only from 11 to 10.
    const qreal hintLeft = b.RunOuter(reps).right() + 20;
    b.Fit(QStringLiteral("(фамилия, имя, отчество, дата рождения,\nгражданство, адрес места жительства)"),
          Face::Small, QRectF(hintLeft, reps.top, kMarginRight - hintLeft, kCellHeight),
          Qt::AlignLeft | Qt::AlignVCenter);

    b.TearOffLine(1150);
    // The baseline lies 28 pixels below the tear-off line, as on sheet 2, clear of the scissors,
    // whose handles reach 13.5 below it.
    b.Text(QStringLiteral("Отрывная часть уведомления о прибытии иностранного гражданина или лица без "
                          "гражданства в место пребывания"),
           Face::Heading, QPointF(centre, 1178), Qt::AlignHCenter);
    // This text and the next form one sentence that the boxes complete: the person's details
    // follow the first part, the address the second. Both heights are fixed and do not follow the
    // layout table.
    b.Text(QStringLiteral("Настоящим подтверждается, что"), Face::Label, QPointF(kMarginLeft, 1200));
    b.Text(QStringLiteral("уведомил(а) о прибытии в место пребывания по адресу:"), Face::Label,
           QPointF(kMarginLeft, 1424));

    // The mark of the office that received the notification.
    const QRectF mark(870, 1598, 304, 100);
    // The box spans 870 to 1174 across and 1598 to 1698 down, inside the bottom margin of 1715.
    b.Frame(mark);
    // The heading gets a strip 22 high, 1606 to 1628; the rest is left for the stamp and
    // signature.
    b.Fit(QStringLiteral("Отметка о приеме уведомления"), Face::Label, mark.adjusted(8, 8, -8, -70),
          Qt::AlignHCenter | Qt::AlignTop);
    // Baseline 1688 is also that of the caption SignatureLine sets 12 below its line at 1676, so
    // the two stand level.
    b.Text(QStringLiteral("М.П."), Face::Small, QPointF(mark.left() + 12, mark.bottom() - 10));
    b.SignatureLine(mark.left() + 150, mark.right() - 12, mark.bottom() - 22, QStringLiteral("(подпись)"));
    return b.Take();
}

} // namespace art
