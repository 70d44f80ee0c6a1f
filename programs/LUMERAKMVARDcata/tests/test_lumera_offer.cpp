// What LUMERA KM VARD's quotation writes beside its document, on the sample catalogue: IRS
// rows and test, CSV article lists, the model's datasheet and its copy.
#include "LumeraTestProgram.h"

#include <CatalogueData.h>
#include <CatalogueOffer.h>
#include <LumeraProfile.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <KvUi.h>

#include <QMessageBox>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {
// The profile is fetched through the data module on each call and returned by reference. A test
// that needs a changed profile works on its own copy, as the datasheet test does with `other`.
struct Program : lumeratest::Program {
    const CatalogueProfile& cat() { return CatalogueData::of(dm()).profile(); }
};

// Quantity and mounted flag are text here, so a test can also pass a quantity that does not parse
// as a whole number. The default "0" for monte ends up as 0 in the Mounted column of the lists.
MyAccessories acc(const char* id, const char* qty, const char* label, const char* monte = "0") {
    MyAccessories a;
    a.id = id;
    a.quantite = qty;
    a.libelle = label;
    a.monte = monte;
    return a;
}

// A file that cannot be opened gives "<missing>" and not an empty array, so a comparison tells an
// absent list from an empty one.
QByteArray read(const QString& f) {
    QFile file(f);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
}
} // namespace

TEST(LumeraOffer, IrsRowsAndTheFirstRowsArticleAmongTheAccessories) {
    Program pr;
    // The row order matters as well as the count, because CheckIRSinOption below looks for the
    // article of row 0 only.
    const auto rows12 = irsRows(pr.dm(), pr.cat(), "LMKMt12");
    ASSERT_EQ(rows12.size(), 2);
    EXPECT_EQ(rows12[0].IDSING, "372212");
    EXPECT_EQ(rows12[0].COTEA, "400");
    EXPECT_EQ(rows12[1].IDSING, "372213");
    EXPECT_EQ(irsRows(pr.dm(), pr.cat(), "LMKMt04").size(), 1);
    EXPECT_TRUE(irsRows(pr.dm(), pr.cat(), "LMKMt99").isEmpty());
    // `none` holds three blank accessories, so unused slots must not count as a match. 372212 is
    // the article of row 0 and is found in the base or in the option list; 372213 belongs to row 1
    // and gives false although it is one of the model's rows.
    const QVector<MyAccessories> none(3), first{acc("372212", "1", "IRS 12")}, second{acc("372213", "1", "IRS 12b")};
    struct Case { QVector<MyAccessories> base, option; bool in; };
    for (const Case& c : {Case{first, none, true}, Case{none, first, true}, Case{second, none, false},
                          Case{none, none, false}}) {
        EXPECT_EQ(CheckIRSinOption(rows12, c.base, c.option), c.in);
    }
    EXPECT_FALSE(CheckIRSinOption({}, first, first)); // a model without IRS rows
}

TEST(LumeraOffer, CsvListsByteForByte) {
    Program pr;
    QTemporaryDir dir;
    const QString stem = dir.path() + "/offer";
    // A stale option list of an earlier quotation.
    QFile stale(stem + "_IdOption.csv");
    // With both option slots blank the export has no option list to write, so it must delete this
    // one. Left in place, it would pass for part of the new quotation.
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();
    CatalogueCsvInput in;
    // The last field of a grid line becomes the Mounted column: "1" for these two, "0" for the
    // coil further down. Price, currency and delay are not listed, and the quantity is written as
    // 1.
    in.detail.lines = {{"300016", "LUMERA KM VARD 12 H L ", "7340,00", "EUR", "4", "1"},
                       {"860306", "KW_OUT Post-heating(Electric)", "730,00", "EUR", "6", "1"}};
    // Quantity 3 becomes three lines of quantity 1. The semicolon in the label separates columns
    // in the list, so it is written as a comma. The blank second slot writes no line.
    in.base = {acc("372194", "3", "LK-DOC Documentation; set", "0"), MyAccessories{}};
    in.option = {MyAccessories{}, MyAccessories{}};
    in.coil.lines = {{"990001", "Coil", "1,00", "EUR", "", "0"}};
    in.externalCoil = false; // the coil grid is not written without an external coil
    for (bool zolvak : {false, true}) {
        // The brand is read from the icon's name. Zolvak.ico adds the 883730 line after the
        // accessories, KALVOR.ICO adds nothing.
        pr.dm().S.BrandIcon = zolvak ? "Zolvak.ico" : "KALVOR.ICO";
        OffreCsvError err;
        ASSERT_TRUE(ExportOffreCSV(pr.dm(), pr.cat(), in, stem, err)) << err.key.toStdString();
        QByteArray expected = "Codeid; Qty; Description; Mounted\r\n"
                              "300016;1;LUMERA KM VARD 12 H L;1\r\n" // the grid's padding not listed
                              "860306;1;KW_OUT Post-heating(Electric);1\r\n";
        for (int i = 0; i < 3; ++i) expected += "372194;1;LK-DOC Documentation, set;0\r\n";
        if (zolvak) expected += "883730;1;Kit perso ZOLVAK (HS);1\r\n";
        EXPECT_EQ(read(stem + "_IdBase.csv"), expected);
        EXPECT_FALSE(QFile::exists(stem + "_IdOption.csv"));
    }
    // With the external coil and an option delivered apart.
    in.externalCoil = true;
    // The loop ended with the Zolvak icon, so the 883730 line is still expected and the coil line
    // comes after it. One filled option is enough to create the option list.
    in.option = {acc("372210", "1", "LK-RC Remote control panel")};
    OffreCsvError err;
    ASSERT_TRUE(ExportOffreCSV(pr.dm(), pr.cat(), in, stem, err));
    EXPECT_TRUE(read(stem + "_IdBase.csv").endsWith("883730;1;Kit perso ZOLVAK (HS);1\r\n990001;1;Coil;0\r\n"));
    EXPECT_EQ(read(stem + "_IdOption.csv"), "Codeid; Qty; Description; Mounted\r\n372210;1;LK-RC Remote control panel;0\r\n");
    // A quantity that is no whole number: a message and nothing written.
    const QByteArray before = read(stem + "_IdBase.csv");
    // "1,5" cannot be turned into a number of lines. The comparison with `before` shows that the
    // existing base list is not truncated or rewritten when the export fails on it.
    in.base[0].quantite = "1,5";
    EXPECT_FALSE(ExportOffreCSV(pr.dm(), pr.cat(), in, stem, err));
    EXPECT_EQ(err.key, "txt9303");
    EXPECT_EQ(read(stem + "_IdBase.csv"), before);
}

TEST(LumeraOffer, DatasheetRowOfTheModelAndLanguageWinsTheGenericRowIsTheFallback) {
    Program pr;
    const QString cata = pr.dm().programFolder() + "Cata/";
    struct Case { const char* model; int lang; const char* file; };
    // LMKMt12 in language 2 and LMKMt04 in language 3 have rows of their own. LMKMt12 in language
    // 1 and LMKMt16 in language 2 have none and get the generic sheet. A model text with a quote
    // in it is treated as one more unknown model.
    for (Case c : {Case{"LMKMt12", 2, "LMKMt12_fr.pdf"}, Case{"LMKMt12", 1, "LUMERA_KM_VARD.pdf"},
                   Case{"LMKMt04", 3, "LMKMt04.pdf"}, Case{"LMKMt16", 2, "LUMERA_KM_VARD.pdf"},
                   Case{"LMKMt12'; --", 2, "LUMERA_KM_VARD.pdf"}}) {
        EXPECT_EQ(datasheetSource(pr.dm(), pr.cat(), c.model, c.lang), cata + c.file) << c.model << " " << c.lang;
    }
    // The change is made on a copy, so the program's own profile stays as it was. For an unknown
    // product key there is no generic row either, and the result is empty.
    CatalogueProfile other = pr.cat();
    other.productKey = "NOSUCHPROGRAM";
    EXPECT_TRUE(datasheetSource(pr.dm(), other, "LMKMt12", 2).isEmpty());
    // The suffix goes between the base name and the extension, and the space in the name is kept.
    EXPECT_EQ(datasheetTarget("/x/offre 1.pdf"), "/x/offre 1_Datasheet.pdf");
}

TEST(LumeraOffer, DatasheetCopyReplacesDatesAndOpensOrReportsTheFile) {
    Program pr;
    QTemporaryDir dir;
    const QString src = dir.path() + "/sheet.pdf", dst = dir.path() + "/offer_Datasheet.pdf";
    QFile s(src);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("%PDF-1.4 sheet");
    s.close();
    ASSERT_TRUE(QFile(src).open(QIODevice::ReadWrite));
    {
        QFile old(src);
        old.open(QIODevice::ReadWrite);
        // The source is aged by 400 days so that the later check on lastModified can tell a fresh
        // date from one carried over from the source.
        old.setFileTime(QDateTime::currentDateTimeUtc().addDays(-400), QFileDevice::FileModificationTime);
    }
    QFile d(dst);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    // The target already exists with other content, so the copy has to replace it.
    d.write("an older copy");
    d.close();
    QList<QUrl> opened;
    QString error;
    // Two seconds of slack allow for file times that are coarser than the clock.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
    // The opener is passed in as a function, so the test records the address and no viewer is
    // started.
    ASSERT_TRUE(CopyAndOpenPDF(pr.dm(), src, dst, [&](const QUrl& u) { opened << u; }, error)) << error.toStdString();
    EXPECT_EQ(read(dst), "%PDF-1.4 sheet");
    EXPECT_GE(QFileInfo(dst).lastModified().toUTC(), before);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), dst);
    // A folder that does not exist: a message naming the copy, nothing opened.
    const QString bad = dir.path() + "/no/such/folder/offer_Datasheet.pdf";
    EXPECT_FALSE(CopyAndOpenPDF(pr.dm(), src, bad, [&](const QUrl& u) { opened << u; }, error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(bad))) << error.toStdString();
    // Still the one entry of the first copy: the failed call did not reach the opener.
    EXPECT_EQ(opened.size(), 1);
    // The datasheet step: the model's row and file give the copy; no file, nothing.
    pr.dm().S.LangueID = 2;
    const QString pdf = dir.path() + "/q12.pdf";
    opened.clear();
    ASSERT_TRUE(copyModelDatasheet(pr.dm(), pr.cat(), "LMKMt12", pdf, [&](const QUrl& u) { opened << u; }, error));
    EXPECT_TRUE(read(dir.path() + "/q12_Datasheet.pdf").startsWith("%PDF"));
    EXPECT_EQ(opened.size(), 1);
    // The row for language 2 still names this file, but the file is gone. The step then returns
    // true without a copy and does not fall back to the generic sheet, so a missing datasheet does
    // not fail the quotation.
    QFile::remove(pr.dm().programFolder() + "Cata/LMKMt12_fr.pdf");
    opened.clear();
    ASSERT_TRUE(copyModelDatasheet(pr.dm(), pr.cat(), "LMKMt12", dir.path() + "/q13.pdf", [&](const QUrl& u) { opened << u; }, error));
    EXPECT_FALSE(QFile::exists(dir.path() + "/q13_Datasheet.pdf"));
    EXPECT_TRUE(opened.isEmpty());
}

int main(int argc, char** argv) {
    // Stays in scope until RUN_ALL_TESTS has returned, so the application object outlives the
    // objects the tests create.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
