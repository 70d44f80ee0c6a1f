// The dBase reader on generated files: the field types, empty told from 0 and from false,
// the code page of the texts, deleted records, names without case, damaged files.

#include <KvDbase.h>
#include <KvDbaseWrite.h>

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Rows below give their texts in this order. A record takes 1 + 12 + 8 + 10 + 1 + 8 = 40 bytes,
// the first being the deletion mark.
const std::vector<dbase::WriteColumn> kCols = {
    {"NAME", 'C', 12}, {"QTY", 'N', 8, 2}, {"RATE", 'F', 10, 3}, {"OK", 'L', 1}, {"DAY", 'D', 8}};

} // namespace

// Writes five records, one of them deleted, and reads them back; the row numbers below count the
// live ones, so "Ventilé" is row 1 although it was written third.
TEST(Dbase, TypesEmptyValuesAndDeletedRecords)
{
    QTemporaryDir dir;
    // The capitals are deliberate: the table is asked for as "labo" below, so tableFile must match
    // name and extension without case.
    const QString file = dir.filePath("Labo.DBF");
    ASSERT_TRUE(dbase::writeTable(file, kCols,
                                  {{"Fan A", "12.50", "-0.125", "T", "20240105"},
                                   {"*DELETED*", "gone", "1", "1", "T", ""},
                                   {"Ventilé", "0", "", "?", ""},
                                   {"", "", "0", " ", ""},
                                   {"x", "*****", "1e3", "n", ""}}));
    QString error;
    const auto t = dbase::Table::read(dbase::tableFile(dir.path(), "labo"), &error);
    // Stops the test here on failure, since every later line dereferences t.
    ASSERT_TRUE(t) << error.toStdString();
    ASSERT_EQ(t->fields().size(), 5u);
    EXPECT_EQ(t->fields()[1].type, 'N');
    EXPECT_EQ(t->fields()[1].decimals, 2);
    EXPECT_EQ(t->fieldIndex("qty"), 1);
    EXPECT_EQ(t->fieldIndex("none"), -1);
    ASSERT_EQ(t->size(), 4u); // the deleted record is skipped
    EXPECT_EQ(t->text(0, "name"), "Fan A");
    EXPECT_EQ(t->number(0, "QTY"), 12.5);
    EXPECT_EQ(t->number(0, "RATE"), -0.125);
    // std::get throws on another alternative, so an empty value fails here too instead of passing
    // for false.
    EXPECT_EQ(std::get<bool>(t->value(0, "OK")), true);
    EXPECT_EQ(t->text(0, "DAY"), "20240105");
    // The text comes from the number and not from the file's "12.50": the trailing zero is gone
    // and the decimal sign is a comma.
    EXPECT_EQ(t->text(0, "QTY"), "12,5");
    // An accented name from the code page; 0 is a number, blank is empty.
    EXPECT_EQ(t->text(1, "NAME"), QString::fromUtf8("Ventilé"));
    EXPECT_EQ(t->number(1, "QTY"), 0.0);
    EXPECT_TRUE(dbase::isEmpty(t->value(1, "RATE")));
    EXPECT_TRUE(dbase::isEmpty(t->value(1, "OK"))); // "?"
    // A blank character field is an empty text, whereas the blank number and logical of the same
    // row hold no value.
    EXPECT_EQ(t->text(2, "NAME"), "");
    EXPECT_TRUE(dbase::isEmpty(t->value(2, "QTY")));
    EXPECT_EQ(t->number(2, "RATE"), 0.0);
    EXPECT_TRUE(dbase::isEmpty(t->value(2, "OK"))); // blank
    EXPECT_TRUE(dbase::isEmpty(t->value(3, "QTY")));  // the overflow marks
    // An exponent is accepted in a numeric field.
    EXPECT_EQ(t->number(3, "RATE"), 1000.0);
    EXPECT_EQ(std::get<bool>(t->value(3, "OK")), false);
    EXPECT_TRUE(dbase::isEmpty(t->value(0, "MISSING")));
}

TEST(Dbase, AMissingOrDamagedFileGivesTheReason)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(dbase::Table::read(dir.filePath("none.dbf"), &error));
    EXPECT_TRUE(error.contains("none.dbf"));
    QFile f(dir.filePath("bad.dbf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These 44 bytes pass the check for the smallest size. The refusal comes from the header
    // length, which is read from the letters "bl" as 27746 and lies far beyond the end.
    f.write("not a table at all, just a few words of text");
    // Closed before reading, so that the buffered text is on disk when read opens the path again.
    f.close();
    // Emptied so that the text checked below can only come from the second read.
    error.clear();
    EXPECT_FALSE(dbase::Table::read(f.fileName(), &error));
    EXPECT_TRUE(error.contains("not a dBase table"));
}
