/*
 * Runs checkNumber over a table of typed texts against two rules, one with decimals and one for
 * optional whole numbers, and compares the outcome and, for accepted texts, the value. The bounds'
 * texts are checked at the end.
 */
#include "KvNumberRule.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(NumberRule, TableOfTexts)
{
    // Mark-up takes 0,5 to 10 with up to four decimals and must be filled in; quantity takes whole
    // numbers from 1 to 9999 or nothing.
    const NumberRule markUp{0.5, 10, 4, false};
    const NumberRule quantity{1, 9999, 0, true};
    struct Case { const NumberRule* rule; const char* text; NumberCheck want; double value; };
    const Case cases[] = {
        {&markUp, "1,15", NumberCheck::Accepted, 1.15},
        {&markUp, "1.15", NumberCheck::Accepted, 1.15}, // the English example: the point is the comma
        {&markUp, " 2 ", NumberCheck::Accepted, 2},
        {&markUp, "10", NumberCheck::Accepted, 10},
        {&markUp, "0,5", NumberCheck::Accepted, 0.5},
        {&markUp, "115", NumberCheck::OutOfRange, 0},
        {&markUp, "0", NumberCheck::OutOfRange, 0},
        {&markUp, "-1,2", NumberCheck::OutOfRange, 0},
        {&markUp, "", NumberCheck::Empty, 0},
        {&markUp, "abc", NumberCheck::NotANumber, 0},
        {&markUp, "1,2,3", NumberCheck::NotANumber, 0},
        {&markUp, "1.2.3", NumberCheck::NotANumber, 0},
        {&markUp, "1e1", NumberCheck::NotANumber, 0},
        {&markUp, "1,123456", NumberCheck::TooManyDecimals, 0},
        {&markUp, "1,1500000", NumberCheck::Accepted, 1.15},
        {&markUp, "'1;2\"", NumberCheck::NotANumber, 0},
        {&quantity, "", NumberCheck::Accepted, 0},
        {&quantity, "9999", NumberCheck::Accepted, 9999},
        {&quantity, "2147483647", NumberCheck::OutOfRange, 0},
        {&quantity, "0", NumberCheck::OutOfRange, 0},
        {&quantity, "-3", NumberCheck::OutOfRange, 0},
        {&quantity, "1,5", NumberCheck::NotWhole, 0},
        {&quantity, "2,0", NumberCheck::Accepted, 2},
        {&quantity, "99999999999999999999", NumberCheck::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that the 0 expected for an accepted empty quantity proves that
        // checkNumber wrote it.
        double v = -1;
        EXPECT_EQ(checkNumber(*c.rule, QString::fromUtf8(c.text), &v), c.want) << c.text;
        if (c.want == NumberCheck::Accepted) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    // 300 nines are still a finite double (the largest is about 1,8E308), so the answer is
    // OutOfRange, not NotANumber.
    EXPECT_EQ(checkNumber(quantity, QString(300, u'9')), NumberCheck::OutOfRange);
    EXPECT_EQ(ruleMinText(markUp), "0,5");
    EXPECT_EQ(ruleMaxText(quantity), "9999");
}
