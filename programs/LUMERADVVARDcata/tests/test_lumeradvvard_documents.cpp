// LUMERA DV VARD's documents read back from the PDF: the hot-water coil block in its place,
// the electric post-heater block in the LUMERA DV MODA place and the supply lines that count
// the electric heaters only.
#include "CatalogueUnitTestProgram.h"
#include "PdfTestTools.h"

#include <CatalogueUnitImpressions.h>
#include <CatalogueUnitQuotation.h>
#include <LumeraDvVardProfile.h>
#include <Src_Main.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace lumeradvvard;

namespace {

struct Docs : cataloguetest::UnitProgram<TFrm_Main> {
    std::unique_ptr<TFrm_Main> f;
    QTemporaryDir dir;
    QStringList failures;
    Docs()
        : cataloguetest::UnitProgram<TFrm_Main>(lumeraDvVardCatalogue(), &lumeraDvVardProfile,
                                                "wwRadioGroupClimate.ItemIndex=1\nwwRadioGroupClimate.Visible=true\n") {
        f = open("LMDVt05");
        dm().S.MyConditions.PB = "8000,00";
        dm().S.MyConditions.devise = "EUR";
    }
    QString print(int kind, const QString& name) {
        kv::CatalogueUnitImpressions d(dm(), kv::catalogueUnitDocInputs(*f), documentKeys());
        const QString file = dir.filePath(name);
        d.AllBox1.setFileName(file);
        d.AllBox1.setWantShow(false);
        d.onFailure = [this](const QString& t) { failures << t; };
        EXPECT_TRUE(d.PrintOffreVTHSPDF("Offre de prix", kind, false, false, false)) << failures.join("\n").toStdString();
        return pdftest::text(file, false);
    }
};

} // namespace

TEST(LumeraDvVardDocuments, HotWaterCoilBetweenColdClimateAndFilters) {
    Docs d;
    d.f->wwRadioGroup1->clickItem(1); // the electric pre-heater
    d.f->wwRadioGroup8->clickItem(1); // hot water
    ASSERT_EQ(d.f->wwRadioGroupClimate->itemIndex(), 1); // the machine preset: cold climate
    const QString t = d.print(0, "water.pdf");
    const qsizetype cold = t.indexOf("Cold-climate version"), coil = t.indexOf("Hot-water post-heating coil"),
                    filters = t.indexOf("Filters: ePM1 55 % supply.");
    ASSERT_GE(cold, 0) << t.toStdString();
    EXPECT_LT(cold, coil);
    EXPECT_LT(coil, filters);
    EXPECT_FALSE(t.contains("Electric post-heater with safety thermostat."));
    EXPECT_TRUE(t.contains("Counterflow-plate air-handling unit with its four duct connections on top"));
    // The supply counts the pre-heater only: one heater, one supply on LMDVt05.
    d.cat().S.MySING[kv::iMySINGKWin].PDC = 5;
    const QString order = d.print(2, "order.pdf");
    EXPECT_TRUE(order.contains("IG 1 : " + d.text("txt0664") + " + " + d.text("txt0620") + " KWin")) << order.toStdString();
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(LumeraDvVardDocuments, ElectricPostHeaterInItsPlace) {
    Docs d;
    d.f->wwRadioGroup8->clickItem(2);
    const QString t = d.print(0, "electric.pdf");
    const qsizetype heater = t.indexOf("Electric post-heater with safety thermostat."),
                    filters = t.indexOf("Filters: ePM1 55 % supply.");
    ASSERT_GE(heater, 0) << t.toStdString();
    EXPECT_LT(heater, filters);
    EXPECT_FALSE(t.contains("Hot-water post-heating coil"));
}

// The page estimate counts the hot-water coil block (item 1) or the electric heater's
// (item 2), and one page more than the document (the plan page of the order form among them).
TEST(LumeraDvVardDocuments, TheEstimateBesideTheRealPageCount) {
    Docs d;
    for (int post : {0, 1, 2}) {
        d.f->wwRadioGroup8->clickItem(post);
        struct Case {
            int kind, pages, estimate;
        };
        for (const Case c : {Case{0, 3, 4}, Case{2, 1, 2}}) {
            kv::CatalogueUnitImpressions e(d.dm(), kv::catalogueUnitDocInputs(*d.f), documentKeys());
            const QString file = d.dir.filePath(QString("p%1_%2.pdf").arg(post).arg(c.kind));
            e.AllBox1.setFileName(file);
            e.AllBox1.setWantShow(false);
            ASSERT_TRUE(e.PrintOffreVTHSPDF("Offre de prix", c.kind, false, false, false));
            EXPECT_EQ(pdftest::pageCount(file), c.pages) << post << " " << c.kind;
            EXPECT_EQ(e.GetNbrePage(c.kind, false, false), c.estimate) << post << " " << c.kind;
        }
    }
}

// The datasheet beside the saved PDF is the range's (PGM LUMERADVVARD): LMDVt09 has its own
// in Dutch, every other case takes the range's sheet.
TEST(LumeraDvVardDocuments, DatasheetOfTheRange) {
    struct Case {
        const char* model;
        int langue;
        const char* sheet;
    };
    for (const Case c : {Case{"LMDVt09", 3, "LMDVt09_nl.pdf"}, Case{"LMDVt09", 1, "LUMERA_DV_VARD.pdf"},
                         Case{"LMDVt12", 3, "LUMERA_DV_VARD.pdf"}}) {
        Docs d;
        d.dm().S.ModeleHR = c.model;
        d.dm().S.LangueID = c.langue;
        kv::CatalogueUnitQuotationHost host(*d.f, 1000.0, {});
        const QString pdf = d.dir.filePath("offer.pdf");
        QList<QUrl> opened;
        QString error;
        EXPECT_TRUE(host.afterPdf(pdf, [&](const QUrl& u) { opened << u; }, error)) << error.toStdString();
        const QString copy = d.dir.filePath("offer_Datasheet.pdf");
        ASSERT_TRUE(QFileInfo::exists(copy)) << c.model << " " << c.langue;
        EXPECT_TRUE(pdftest::text(copy).contains(c.sheet)) << c.model << " " << c.langue;
        EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(copy)});
    }
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
