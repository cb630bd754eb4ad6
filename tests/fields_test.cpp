// The field table held against the layout and the tear-off links: one field a box, whole
// runs, the printed labels, copies as long as their sources.
#include "cells/Fields.h"
#include "cells/Layout.h"
#include "cells/TearOff.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Walks the table that Fields() returns and holds it against three independent sources: the runs
// and box counts of the layout, the labels of those runs, and the box-to-box links that SourceOf
// gives. The table is only read, so the tests share no state and can run in any order. Boxes are
// numbered from 1 on each sheet, and each lookup takes the sheet together with the box. A change
// to a field's runs, order or part usually has to agree with several of these tests at once.
QString RunLabel(int sheet, int box) { return QString::fromUtf8(RunOf(sheet, box)->label); }

TEST(Fields, EveryBoxBelongsToExactlyOneFieldOfWholeRuns) {
    for (int sheet : {1, 2}) {
        // One counter per box, with slot 0 left unused so that a box number is its own index. A
        // gap in the table shows as 0 and an overlap as 2.
        std::vector<int> owners(std::size_t(CellCount(sheet)) + 1, 0);
        for (const Field& field : Fields()) {
            if (field.sheet != sheet)
                continue;
            for (const FieldRun& run : field.Runs()) {
                const ::Run* layout = RunOf(sheet, run.first);
                ASSERT_NE(layout, nullptr) << field.key;
                EXPECT_EQ(layout->first, run.first) << field.key;
                EXPECT_EQ(layout->last, run.last) << field.key << ": a field takes whole runs";
            }
            for (int box : field.Boxes())
                ++owners[std::size_t(box)];
        }
        for (int box = 1; box <= CellCount(sheet); ++box) {
            EXPECT_EQ(owners[std::size_t(box)], 1) << "sheet " << sheet << " box " << box;
            const Field* field = FieldAt(sheet, box);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->sheet, sheet);
        }
        // The numbers just outside the sheet, 0 and one past the last box, must give null and not
        // the nearest field.
        EXPECT_EQ(FieldAt(sheet, 0), nullptr);
        EXPECT_EQ(FieldAt(sheet, CellCount(sheet) + 1), nullptr);
    }
}

TEST(Fields, ComeInFormOrderWithUniqueKeys) {
    std::set<std::string_view> keys;
    int sheet = 1, next = 1;
    for (const Field& field : Fields()) {
        EXPECT_TRUE(keys.insert(field.key).second) << field.key;
        EXPECT_EQ(FindField(field.key), &field);
        // The table may move to the other sheet only once the current one is used up, so next must
        // stand one past its last box. On sheet 1, with 731 boxes, that is 732; counting then
        // restarts at 1.
        if (field.sheet != sheet) {
            EXPECT_EQ(next, CellCount(sheet) + 1);
            sheet = field.sheet;
            next = 1;
        }
        EXPECT_EQ(field.FirstBox(), next) << field.key;
        next = field.Boxes().back() + 1;
    }
    EXPECT_EQ(FindField("no_such_field"), nullptr);
}

// A plain field carries its run's printed label; a date's runs add the day, month and
// year to its label; a mark's runs name its options.
TEST(Fields, LabelsAreThePrintedOnes) {
    const QString dateParts[] = {QStringLiteral(": число"), QStringLiteral(": месяц"), QStringLiteral(": год")};
    for (const Field& field : Fields()) {
        switch (field.kind) {
        case FieldKind::Date:
            ASSERT_EQ(field.runCount, 3) << field.key;
            // Order matters here: run 0 must be the day, run 1 the month and run 2 the year.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(RunLabel(field.sheet, field.runs[std::size_t(i)].first), field.Label() + dateParts[i])
                    << field.key;
            break;
        case FieldKind::Mark:
            for (const FieldRun& run : field.Runs()) {
                EXPECT_EQ(run.first, run.last) << field.key << ": a mark is one box";
                EXPECT_STRNE(run.option, "") << field.key;
            }
            break;
        default:
            for (const FieldRun& run : field.Runs())
                EXPECT_EQ(RunLabel(field.sheet, run.first), field.Label()) << field.key;
        }
    }
    EXPECT_EQ(FindField("sex")->Runs()[1].option, std::string_view("female"));
}

// Copies are made box for box, from a main part's field of the same kind and size.
TEST(Fields, CopiesFollowTheirSourcesBoxForBox) {
    int copied = 0;
    for (const Field& field : Fields()) {
        const Field* source = SourceField(field);
        // Checked both ways: each tear-off or departure field needs a source, and a field of any
        // other part must have none.
        EXPECT_EQ(source != nullptr, field.part == FieldPart::TearOff || field.part == FieldPart::Departure)
            << field.key;
        if (!source)
            continue;
        EXPECT_EQ(source->BoxCount(), field.BoxCount()) << field.key;
        EXPECT_EQ(source->kind, field.kind) << field.key;
        EXPECT_NE(source->part, FieldPart::TearOff) << field.key << ": a copy is taken from a main part";
        for (int i = 0; i < field.BoxCount(); ++i) {
            const CellRef box{field.sheet, field.Boxes()[std::size_t(i)]};
            // The i-th box of the copy must link to the i-th box of the source, so the field table
            // and the cell links cannot drift apart.
            EXPECT_EQ(SourceOf(box), (CellRef{source->sheet, source->Boxes()[std::size_t(i)]}))
                << field.key << " box " << box.index;
            ++copied;
        }
    }
    // A fixed total catches a copied field that drops out of the table, which the loop alone would
    // pass over.
    EXPECT_EQ(copied, 376);
}

TEST(Fields, HostsHalfIsThePlaceOfStayTheHostAndTheirCopies) {
    const struct {
        const char* key;
        bool hosts;
    } cases[] = {
        {"stay_region", true},     {"stay_phone", true},  {"host_type", true},    {"org_name", true},
        {"host_inn", true},        {"tear1_stay_flat", true}, {"surname", false}, {"tear1_surname", false},
        {"departure_date", false}, {"tear2_given_names", false}, {"purpose", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindField(c.key)->IsHosts(), c.hosts) << c.key;
    int hostBoxesOnSheet2 = 0;
    for (const Field& field : Fields())
        if (field.sheet == 2 && field.IsHosts())
            hostBoxesOnSheet2 += field.BoxCount();
    EXPECT_EQ(hostBoxesOnSheet2, 500) << "sheet 2's boxes 1-500";
}

} // namespace
