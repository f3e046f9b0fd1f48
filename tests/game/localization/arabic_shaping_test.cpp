// Arabic handed to a left-to-right text object: joined forms, right-to-left order, no harakat,
// Arabic-Indic digits.
#include <gtest/gtest.h>

#include <string>

#include "game/localization/arabic_shaping.h"
#include "fixture_text.h"

namespace {

using fixture_text::u8;

struct Case {
    const char* name;
    std::string logical;
    std::string visual;
};
void PrintTo(const Case& p, std::ostream* os) { *os << p.name; }

// Worked out by hand from the joining rules. Dual-joining letters (beh, teh, jeem family, seen,
// tah, ain, qaf, lam, meem...) take four forms, in the block's order isolated, final, initial,
// medial; right-joining letters (alef, dal, reh, waw, teh marbuta) only isolated and final and
// never join the letter after them. A letter is final when the one before can join forwards,
// initial when the one after can join back, medial when both. Lam followed by alef becomes one
// ligature (FEFB isolated, FEFC final; FEF7/FEF8 with hamza above). The visual string is the
// line read from its right end, so a one-direction Arabic line is simply reversed, while a run
// of digits or Latin inside it keeps its own left-to-right order.
const Case kCases[] = {
    // qaf (initial FED7), tah (medial FEC4), teh marbuta (final FE94)
    {"Cat", "قطة", u8(U"\uFE94\uFEC4\uFED7")},
    // meem initial FEE3, reh final FEAE (and it cuts the joining), hah initial FEA3,
    // beh medial FE92, alef final FE8E
    {"Hello", "مرحبا", u8(U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3")},
    // seen initial FEB3; lam+alef after a joining seen is the final ligature FEFC; alef does not
    // join forwards, so meem stands isolated FEE1
    {"PeaceWithLamAlef", "سلام", u8(U"\uFEE1\uFEFC\uFEB3")},
    {"LamAlefAlone", "لا", u8(U"\uFEFB")},
    // lam + alef with hamza above is FEF7 (nothing before it joins); noon after an alef: isolated FEE5
    {"LamAlefHamza", "لأن", u8(U"\uFEE5\uFEF7")},
    // "the cat loves playing": alef isolated FE8D, lam initial FEDF, qaf medial FED8, tah medial
    // FEC4, teh marbuta final FE94 | teh initial FE97, hah medial FEA4, beh final FE90 | alef
    // FE8D, lam initial FEDF, lam medial FEE0, ain medial FECC, beh final FE90. The spaces lie
    // between right-to-left letters, so the whole line turns round.
    {"Sentence", "القطة تحب اللعب",
     u8(U"\uFE90\uFECC\uFEE0\uFEDF\uFE8D \uFE90\uFEA4\uFE97 \uFE94\uFEC4\uFED8\uFEDF\uFE8D")},
    // Fatha, sukun, fatha and fathatan go; what is left is "Hello" above.
    {"HarakatDropped", "مَرْحَبًا", u8(U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3")},
    // A hamza typed as a mark after alef is the letter alef-with-hamza (isolated FE83), not a
    // bare alef; beh after it stands isolated FE8F.
    {"HamzaMarkComposes", u8(U"\u0627\u0654\u0628"), u8(U"\uFE8F\uFE83")},
    // Digits become Arabic-Indic (U+0660 + d) and stay "12" read from the left, at the right end
    // of the line where an Arabic reader starts.
    {"Digits", "12 قطة", u8(U"\uFE94\uFEC4\uFED7 \u0661\u0662")},
    // The closing mark of an Arabic sentence belongs at its left end.
    {"Exclamation", "مرحبا!", u8(U"!\uFE8E\uFE92\uFEA3\uFEAE\uFEE3")},
    // A bracket pair around Arabic is mirrored so that it still opens on the right.
    {"Brackets", "(قطة)", u8(U"(\uFE94\uFEC4\uFED7)")},
    // A Latin name keeps its letters in order and, coming first, sits at the right.
    {"LatinWordInside", "Maca قطة", u8(U"\uFE94\uFEC4\uFED7 Maca")},
    // Each line by itself; the break stays where it was.
    {"TwoLines", "قطة\nسلام", u8(U"\uFE94\uFEC4\uFED7\n\uFEE1\uFEFC\uFEB3")},
    // The language's own name: alef isolated FE8D, lam initial FEDF, ain medial FECC, reh final
    // FEAE, then beh starts again initial FE91 (reh never joins forwards), yeh medial FEF4, teh
    // marbuta final FE94.
    {"LanguageName", "العربية", u8(U"\uFE94\uFEF4\uFE91\uFEAE\uFECC\uFEDF\uFE8D")},
    // "I have 3 cats": ain initial FECB, noon medial FEE8, dal final FEAA, yeh isolated FEF1 (dal
    // never joins forwards) | the digit three as U+0663 | qaf initial FED7, tah medial FEC4, tah final
    // FEC2. A digit between Arabic words sits between them in the turned-round line.
    {"DigitInsideASentence", "عندي 3 قطط", u8(U"\uFEC2\uFEC4\uFED7 \u0663 \uFEF1\uFEAA\uFEE8\uFECB")},
    {"LatinPassesThrough", "Hello, Maca!", "Hello, Maca!"},
    {"LatinDigitsStillArabicIndic", "Level 5", u8(U"Level \u0665")},
    {"Empty", "", ""},
    {"OnlyBreaks", "\n\n", "\n\n"},
};

class ArabicShaping : public ::testing::TestWithParam<Case> {};

TEST_P(ArabicShaping, GivesTheVisualPresentationForms) {
    EXPECT_EQ(game::OblikujArapski(GetParam().logical), GetParam().visual);
}

TEST_P(ArabicShaping, ShapingTwiceChangesNothing) {
    const std::string once = game::OblikujArapski(GetParam().logical);
    EXPECT_EQ(game::OblikujArapski(once), once);
}

INSTANTIATE_TEST_SUITE_P(Words, ArabicShaping, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
