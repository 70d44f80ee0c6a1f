// The bad-input check's own reading of what a user types, against figures worked out by hand:
// the check judges every field by it, so it must not share a fault with the forms' rules.
#include <Quantities.h>

#include <gtest/gtest.h>

using kvbadinput::Quantity;

namespace {

// The bounds count as inside unless aboveMin is set, which shuts out min itself: with min 0 and
// six decimals, "0" is refused and "0,000001" is the first value taken.
Quantity quantity(double min, double max, int decimals, bool emptyAllowed, bool aboveMin = false) {
    Quantity q;
    q.name = QStringLiteral("x");
    q.min = min;
    q.max = max;
    q.decimals = decimals;
    q.emptyAllowed = emptyAllowed;
    q.aboveMin = aboveMin;
    return q;
}

TEST(Quantities, ReadsWhatTheUserTypesAsANumberOfTheProgramsFormat) {
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    // Point and comma both serve as the decimal sign, but once at most and with a digit on each
    // side. Spaces are dropped around the number, not within it, so " 42 " reads as 42 while "1
    // 000" is no number; an exponent is refused too.
    const Case cases[] = {
        {"1.15", true, 1.15},  {"1,15", true, 1.15}, {" 42 ", true, 42},   {"-3", true, -3},     {"0", true, 0},
        {"abc", false, 0},     {"", false, 0},       {"1,2,3", false, 0},  {"1.2.3", false, 0},  {"1e5", false, 0},
        {"12abc", false, 0},   {"--3", false, 0},    {"1 000", false, 0},  {",5", false, 0},    {"5,", false, 0},
    };
    for (const Case& c : cases) {
        const std::optional<double> v = Quantity::read(QString::fromLatin1(c.text));
        EXPECT_EQ(v.has_value(), c.number) << c.text;
        // The value is compared only when a number was both read and expected: an empty optional
        // must not be dereferenced, and the 0 beside the refused texts is a filler, not a result.
        if (v && c.number) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(Quantities, TakesTheRowsValuesAndNothingElse) {
    const Quantity discount = quantity(0, 100, 2, true);
    const Quantity markUp = quantity(0.5, 10, 4, false);
    const Quantity rate = quantity(0, 1000, 6, false, true);
    const Quantity units = quantity(1, 9999, 0, true);
    struct Case {
        const Quantity* q;
        const char* text;
        bool taken;
    };
    // The decimals limit refuses digits that change the value: "12,345" fails at two decimals and
    // "2,5" in a whole-number field, yet "3,0" passes there. Empty text depends on emptyAllowed
    // alone, so it passes for discount and fails for markUp, though neither range is at issue.
    const Case cases[] = {
        {&discount, "0", true},       {&discount, "100", true},     {&discount, "100,01", false}, {&discount, "1000", false},
        {&discount, "-0,01", false},  {&discount, "12,5", true},    {&discount, "12,345", false}, {&discount, "", true},
        {&discount, "abc", false},    {&discount, "12,50", true},   {&markUp, "1.15", true},      {&markUp, "0,4999", false},
        {&markUp, "0,5", true},       {&markUp, "10,0001", false},  {&markUp, "115", false},      {&markUp, "", false},
        {&rate, "0", false},          {&rate, "0,000001", true},    {&rate, "1000", true},        {&rate, "1000,000001", false},
        {&rate, "99999999", false},   {&units, "1", true},          {&units, "0", false},         {&units, "9999", true},
        {&units, "10000", false},     {&units, "2,5", false},       {&units, "3,0", true},        {&units, "2147483647", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.q->admits(QString::fromLatin1(c.text)), c.taken) << c.text << " in " << c.q->describe().toStdString();
}

// Each row's cases: its ends inside, the values just past them outside, a decimal in a
// whole-number field outside, a decimal typed with a point inside.
TEST(Quantities, EachRowsCasesLieJustInsideAndJustPastItsEnds) {
    for (const kvbadinput::Row& row : kvbadinput::rows()) {
        const Quantity& q = row.quantity;
        bool past = false, inside = false;
        for (const Quantity::Case& c : q.cases()) {
            // What is expected of a case is read from its name: a refused case must carry one of
            // these four words and an accepted one none of them, so rewording the names in cases()
            // changes what this test expects.
            const bool outside = c.name.contains(QStringLiteral("below")) || c.name.contains(QStringLiteral("above"))
                                 || c.name.contains(QStringLiteral("whole")) || c.name.contains(QStringLiteral("too many"));
            EXPECT_EQ(q.admits(c.text), !outside) << row.field.toStdString() << " | " << c.name.toStdString() << " '" << c.text.toStdString() << "'";
            past = past || outside;
            inside = inside || !outside;
        }
        // Without this, a row that yields no cases, or only cases on one side of its ends, would
        // pass the loop unnoticed.
        EXPECT_TRUE(past && inside) << row.field.toStdString();
    }
    // The loop above only sets cases() against admits(); these texts are fixed by hand. The step
    // past an end is one unit of the last decimal: with two decimals, 0 to 100 gives "-0,01" and
    // "100,01".
    const Quantity discount = quantity(0, 100, 2, true);
    QStringList texts;
    for (const Quantity::Case& c : discount.cases()) texts << c.text;
    for (const char* t : {"0,00", "-0,01", "100,00", "100,01"}) EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    // With the minimum shut out, "0,000000" is the case just outside and "0,000001" the one just
    // inside.
    const Quantity rate = quantity(0, 1000, 6, false, true);
    texts.clear();
    for (const Quantity::Case& c : rate.cases()) texts << c.text;
    for (const char* t : {"0,000001", "0,000000", "1000,000000", "1000,000001"}) EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
}

TEST(Quantities, TheTableKnowsTheSharedFormsFieldsByTheirNamesNotTheirCaptions) {
    struct Case {
        const char* program;
        const char* field;
        const char* quantity; // part of the row's name; empty: no row
    };
    // The program counts as well as the field: the same wwEdit1 path has a row in KEV and none in
    // ORN.
    const Case cases[] = {
        {"KEV", "Frm_MarkUp | Edit1", "mark-up"},
        {"VENTRAHScata", "Frm_devise | JvDBGrid1 column 1 (Taux)", "currency rate"},
        {"KOIL", "Frm_devise | JvDBGrid1 column 2 (Coefficient)", "coefficient"},
        {"ORN", "Frm_Offert_a | Edit6", "discount"},
        {"KEV", "Frm_Menu | Panel1/GroupBox1/wwEdit1", "airflow"},
        {"ORN", "Frm_Menu | Panel1/GroupBox1/wwEdit1", ""},
        {"KEV", "Frm_Company | Edit1", ""},
        {"RMTKPV", "Frm_UpdateFan_ECM | DBGrid2 column 29 (PSTAT_02)", "static pressure"},
        {"RMTKPV", "Frm_UpdateFan_AD | DBGrid2 column 3 (RPM)", "reference curve"},
    };
    for (const Case& c : cases) {
        const kvbadinput::Row* row = kvbadinput::rowOf(QString::fromLatin1(c.program), QString::fromUtf8(c.field));
        if (!*c.quantity) {
            EXPECT_EQ(row, nullptr) << c.program << " " << c.field;
            continue;
        }
        // ASSERT, not EXPECT, since the next line dereferences the row; a missing row therefore
        // ends the test and the later cases are not tried.
        ASSERT_NE(row, nullptr) << c.program << " " << c.field;
        EXPECT_TRUE(row->quantity.name.contains(QString::fromLatin1(c.quantity))) << c.field << ": " << row->quantity.name.toStdString();
    }
}

} // namespace
