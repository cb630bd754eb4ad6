// Sheet 2, the back of the form: the place of stay, the receiving party, its signature
// and, below the tear-off line, the part the receiving party keeps.
#include "assets/SheetArtKit.h"

namespace art {
namespace {

// clang-format off
constexpr RunLabel kLabels[] = {
    {1, "Область, край, республика, АО", nullptr},
    {34, "Район", nullptr},
    {69, "Город или населенный пункт", nullptr},
    {102, "Улица", nullptr},
    {137, "Дом", nullptr}, {141, "Корпус", nullptr}, {145, "Строение", nullptr}, {149, "Квартира", nullptr},
    {153, "Тел.", nullptr},
    {163, "юр. лицо", nullptr, true}, {164, "физ. лицо", nullptr},
    {165, "Фамилия", nullptr},
    {200, "Имя, Отчество", nullptr},
    {235, "Документ, удостоверяющий личность: вид", nullptr}, {246, "серия", nullptr}, {250, "№", nullptr},
    {259, "Дата выдачи:", "число"}, {261, nullptr, "месяц"}, {263, nullptr, "год"},
    {267, "Срок действия:", "число"}, {269, nullptr, "месяц"}, {271, nullptr, "год"},
    {275, "Область, край, республика, АО", nullptr},
    {308, "Район", nullptr},
    {343, "Город или населенный пункт", nullptr},
    {376, "Улица", nullptr},
    {411, "Дом", nullptr}, {415, "Корпус", nullptr}, {419, "Строение", nullptr}, {423, "Квартира", nullptr},
    {427, "Тел.", nullptr},
    {437, "Наименование", nullptr},
    {489, "ИНН", nullptr},
    {501, "Дата убытия иностранного гражданина:", "число", true}, {503, nullptr, "месяц"},
    {505, nullptr, "год"},
    {509, "Фамилия", nullptr},
    {544, "Имя, Отчество", nullptr},
};
// clang-format on

} // namespace

// Builds sheet 2 from top to bottom. Headings and notes sit at fixed heights, so moving a row in
// the layout table means checking these numbers too; only the line beside cell 163 takes its
// height from the table.
SheetArtwork ComposeBack() {
    ArtBuilder b(2);
    const qreal centre = kSheetWidth / 2.0;

    b.SideMark(QStringLiteral("Оборотная сторона"));
    b.Text(QStringLiteral("Уведомление о прибытии иностранного гражданина или лица без гражданства в место "
                          "пребывания"),
           Face::Subtitle, QPointF(centre, 104), Qt::AlignHCenter);
    b.Text(QStringLiteral("Заполняется разборчиво, печатными заглавными буквами, по одной букве или цифре в "
                          "каждой клетке; между словами оставляется пустая клетка."),
           Face::Body, QPointF(kMarginLeft, 140));
    b.Text(
        QStringLiteral("В одиночных клетках (юридическое или физическое лицо) нужное отмечается знаком «X»."),
        Face::Body, QPointF(kMarginLeft, 160));
    b.Samples(190);
    // The sample boxes for baseline 190 span 174 to 198, which leaves 14 pixels above this rule.
    b.HLine(kMarginLeft, kMarginRight, 212, 2);

    b.Text(QStringLiteral("2. Сведения о месте пребывания:"), Face::Heading, QPointF(kMarginLeft, 250));
    // Frames the boxes on both sides of the tear-off line in one go; a label whose number starts
    // no run throws here.
    b.RunsWithLabels(kLabels);

    b.Text(QStringLiteral("3. Сведения о принимающей стороне:"), Face::Heading, QPointF(kMarginLeft, 482));
    const Run& kind = b.RunAt(163);
    // Shares a row with the box of cell 163, so its area is tied to that run's top. The label of
    // 163 has hugRun set and is pushed right against its box, which keeps it away from this text
    // at the left margin.
    b.Fit(QStringLiteral("3.1. Принимающая сторона (ответственное лицо), фактический адрес:"), Face::Label,
          QRectF(kMarginLeft, kind.top, 600, kCellHeight), Qt::AlignLeft | Qt::AlignVCenter);
    b.Text(QStringLiteral("3.2. Для юридических лиц и индивидуальных предпринимателей:"), Face::Heading,
           QPointF(kMarginLeft, 918));

    // Section 4: signed by hand, with room for the organisation's seal.
    b.Text(QStringLiteral("4. Достоверность указанных сведений и согласие на пребывание иностранного "
                          "гражданина подтверждаю"),
           Face::Heading, QPointF(kMarginLeft, 1076));
    b.Text(QStringLiteral("Принимающая сторона"), Face::Label, QPointF(kMarginLeft, 1112));
    // Both signature lines and the date share baseline 1112. The lines cover 200 to 430 and 450 to
    // 700 and the date starts at 730, so widening one means shifting the next.
    b.SignatureLine(200, 430, 1112, QStringLiteral("(подпись)"));
    b.SignatureLine(450, 700, 1112, QStringLiteral("(фамилия, инициалы)"));
    b.Text(QStringLiteral("«____» ______________ 20____ г."), Face::Label, QPointF(730, 1112));
    // The seal box spans 1088 to 1140 in height and ends 20 pixels above the tear-off line.
    const QRectF seal(1010, 1088, 164, 52);
    b.Frame(seal);
    b.Fit(QStringLiteral("М.П."), Face::Label, seal.adjusted(4, 4, -4, -4), Qt::AlignCenter);

    b.TearOffLine(1160);
    b.Text(QStringLiteral("Отрывная часть уведомления о прибытии иностранного гражданина или лица без "
                          "гражданства в место пребывания"),
           Face::Heading, QPointF(centre, 1188), Qt::AlignHCenter);
    b.Text(QStringLiteral("Для принимающей стороны"), Face::Heading, QPointF(kMarginLeft, 1214));

    // Signature, seal and the official's confirmation: filled in by hand, no cells.
    const qreal top = 1384, bottom = 1560;
    // Three boxes in a row with gaps of 16, each placed from the one before: 40 to 400, 416 to 616
    // and 632 to 1200. The last takes what is left up to the right margin, so a change to an
    // earlier width resizes it.
    const QRectF sign(kMarginLeft, top, 360, bottom - top);
    const QRectF stamp(sign.right() + 16, top, 200, bottom - top);
    const QRectF confirm(stamp.right() + 16, top, kMarginRight - stamp.right() - 16, bottom - top);
    for (const QRectF& r : {sign, stamp, confirm})
        b.Frame(r);
    // The insets cut the 176-pixel box down to a strip 28 high at its top, 1392 to 1420, so the
    // label stays clear of the signature line at 1474.
    b.Fit(QStringLiteral("Принимающая сторона"), Face::Label, sign.adjusted(10, 8, -10, -140),
          Qt::AlignLeft | Qt::AlignTop);
    b.SignatureLine(sign.left() + 12, sign.right() - 12, top + 90, QStringLiteral("(подпись)"));
    b.SignatureLine(sign.left() + 12, sign.right() - 12, top + 140, QStringLiteral("(фамилия, инициалы)"));
    b.Fit(QStringLiteral("Место для печати"), Face::Label, stamp.adjusted(10, 8, -10, -140),
          Qt::AlignHCenter | Qt::AlignTop);
    // Equal insets of 60 above and below keep the text in the middle of the box.
    b.Fit(QStringLiteral("М.П."), Face::Label, stamp.adjusted(10, 60, -10, -60), Qt::AlignCenter);
    b.Fit(QStringLiteral("Отметка о подтверждении выполнения принимающей стороной и иностранным гражданином "
                         "действий, необходимых для его постановки на учет по месту пребывания"),
          Face::Label, confirm.adjusted(10, 8, -10, -134), Qt::AlignLeft | Qt::AlignTop);
    // This line ends at 932 and the date after it starts at 952 on the same baseline, 1494.
    b.SignatureLine(confirm.left() + 12, confirm.left() + 300, top + 110,
                    QStringLiteral("(должностное лицо, подпись)"));
    b.Text(QStringLiteral("«____» ____________ 20____ г."), Face::Label,
           QPointF(confirm.left() + 320, top + 110));
    b.Text(QStringLiteral("М.П."), Face::Label, QPointF(confirm.left() + 12, top + 156));
    return b.Take();
}

} // namespace art
