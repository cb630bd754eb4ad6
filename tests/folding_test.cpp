// Letters a .brg file cannot hold: folded to their plain form where they have one, refused
// where they have none, and never a control character into a box.
#include "declfile/Folding.h"

#include <gtest/gtest.h>

namespace {

// Runs whole strings through FoldToCodePage and single characters through FoldChar. A string comes
// back in two parts, the text that can be held and the characters refused, and each row of the
// table gives the expected value of both. The separate tests cover the list of folds made and the
// empty result that stands for a refusal.
struct Case {
    const char* name;
    const char16_t* in;
    const char16_t* text;
    const char16_t* refused;
};

class Folds : public testing::TestWithParam<Case> {};

TEST_P(Folds, TextAndRefused) {
    const Case& c = GetParam();
    const FoldedText out = FoldToCodePage(QString::fromUtf16(c.in));
    EXPECT_EQ(out.text, QString::fromUtf16(c.text));
    EXPECT_EQ(out.refused, QString::fromUtf16(c.refused));
}

const Case kCases[] = {
    {"HeldPassesUnchanged", u"ИВАНОВ Ivanov 12-3/4 №", u"ИВАНОВ Ivanov 12-3/4 №", u""},
    {"LatinAccents", u"MÜLLER Émile Ñuñez Škoda Åse", u"MULLER Emile Nunez Skoda Ase", u""},
    {"OnePieceLatin", u"Øre Łódź Đorđe", u"Ore Lodz Dorde", u""},
    {"TwoBoxLetters", u"Straße Æsir Œuvre", u"Strasse AEsir OEuvre", u""},
    {"Kazakh", u"ӘЛІБЕКҚЫЗЫ Ғани Ұлы Үміт Ңң Өмір Һ", u"АЛІБЕККЫЗЫ Гани Улы Уміт Нн Омір Х", u""},
    {"TatarBashkirAzerbaijani", u"Җәмил Ҙ Ҡ Ҫ Ҳ Ҹ Ҝ", u"Жамил З К С Х Ч К", u""},
    {"UnfoldableRefusedEachOnce", u"A中B中😀C", u"ABC", u"中😀"},
    {"ControlCharactersRefused", u"A\u0098B\u007FC\u0001", u"ABC", u"\u0098\u007F\u0001"},
    {"LoneSurrogateRefused", u"A\xD800" u"B", u"AB", u"\uFFFD"},
};

INSTANTIATE_TEST_SUITE_P(Letters, Folds, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Folding, EachFoldIsReportedOnceInOrder) {
    // Five letters give four folds: the second Ü adds nothing, while ü counts apart from Ü because
    // the case differs.
    const FoldedText out = FoldToCodePage(QString::fromUtf16(u"ÜüÜßÉ"));
    ASSERT_EQ(out.folds.size(), 4);
    EXPECT_EQ(out.folds[0], std::make_pair(QString::fromUtf16(u"Ü"), QString::fromUtf16(u"U")));
    EXPECT_EQ(out.folds[1], std::make_pair(QString::fromUtf16(u"ü"), QString::fromUtf16(u"u")));
    EXPECT_EQ(out.folds[2], std::make_pair(QString::fromUtf16(u"ß"), QString::fromUtf16(u"ss")));
    EXPECT_EQ(out.folds[3], std::make_pair(QString::fromUtf16(u"É"), QString::fromUtf16(u"E")));
}

TEST(Folding, OneCharacterAtATime) {
    EXPECT_EQ(FoldChar(U'Ü'), u"U");
    EXPECT_EQ(FoldChar(U'Ж'), u"Ж");
    EXPECT_EQ(FoldChar(U'Ә'), u"А");
    EXPECT_EQ(FoldChar(U'ß'), u"ss");
    EXPECT_TRUE(FoldChar(U'\u0098').isEmpty()); // held by the code page, but a control character
    EXPECT_TRUE(FoldChar(U'\n').isEmpty());
    EXPECT_TRUE(FoldChar(U'😀').isEmpty());
    EXPECT_TRUE(FoldChar(U'∑').isEmpty()); // a symbol whose decomposition is itself
}

} // namespace
