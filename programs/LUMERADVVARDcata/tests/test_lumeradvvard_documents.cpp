// LUMERA DV VARD's documents read back from the PDF: the hot-water coil block in its place,
// the electric post-heater block in the LUMERA DV MODA place and the supply lines that count
// the electric heaters only.
#include "CatalogueUnitTestProgram.h"
#include "PdfTestTools.h"

#include <CatalogueUnitImpressions.h>
#include <CatalogueUnitQuotation.h>
#include <LumeraDvVardProfile.h>
#include <Src_Main.h>

#include <ModelChart.h>
#include <Src_Offert_a.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <QFileInfo>
#include <QLineEdit>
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

// The range has one fan type ("A", the composite impellers): the fan group holds its item and
// the quotation and the technical sheet print the fan block after the supply lines, before
// the control box, whatever the post-heating.
TEST(LumeraDvVardDocuments, EveryDocumentPrintsTheFanBlock) {
    Docs d;
    EXPECT_EQ(d.f->wwRadioGroupFAN->itemIndex(), 0);
    for (int post : {0, 1, 2}) {
        d.f->wwRadioGroup8->clickItem(post);
        for (int kind : {0, 1}) {
            const QString t = d.print(kind, QString("fan%1_%2.pdf").arg(post).arg(kind));
            const qsizetype fan = t.indexOf("Two EC fans with composite impellers, speed controlled 0-10 V."),
                            filters = t.indexOf("Filters: ePM1 55 % supply.");
            ASSERT_GE(fan, 0) << post << " " << kind << "\n" << t.toStdString();
            EXPECT_LT(fan, filters) << post << " " << kind;
            EXPECT_FALSE(t.contains("Two EC fans with aluminium impellers.")) << post << " " << kind;
        }
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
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

// Fifteen unit lines, the pump and the cold-climate kit: the grid grows, so the document's price detail and the CSV
// list carry every article, the fourteenth among them, and no article turns into "Total"
// (descriptions stop at the fourth line).
TEST(LumeraDvVardDocuments, LongPriceGridsKeepEveryArticle) {
    Docs d;
    // LMDVt05, left hand, no heaters, with the pre-filter: 2051 + 25.
    for (int i = 1; i <= 15; ++i)
        d.addPrice("LMDVt05", 2076, QString("G%1").arg(i, 5, 10, QChar('0')), QString("Part %1").arg(i), 10 * i, 1.0);
    d.f = d.open("LMDVt05");
    d.f->wwCheckBoxPrefiltre->setChecked(true);
    const QStringList all = cataloguetest::codes(*d.f);
    ASSERT_EQ(all.size(), 17);
    const QString t = d.print(2, "long.pdf");
    for (const QString& code : all) EXPECT_TRUE(t.contains(code)) << code.toStdString() << "\n" << t.toStdString();
    kv::CatalogueUnitQuotationHost host(*d.f, 1000.0, {});
    QString error;
    ASSERT_TRUE(host.exportCsv(d.dir.filePath("long"), error)) << error.toStdString();
    QFile csv(d.dir.filePath("long_IdBase.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString lines = QString::fromLatin1(csv.readAll());
    for (const QString& code : all) EXPECT_TRUE(lines.contains(code + ";")) << code.toStdString();
    EXPECT_FALSE(lines.contains("Total")) << lines.toStdString();
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// The finished PDFs the kit and the datasheet copy hand to the desktop's viewer.
class ViewerCalls : public QObject {
    Q_OBJECT
public:
    ViewerCalls() { QDesktopServices::setUrlHandler("file", this, "show"); }
    ~ViewerCalls() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void show(const QUrl& u) { urls << u; }
};

// Runs fn on the modal dialog of type T once it is on top.
template <class T>
void whenTop(const std::function<void(T*)>& fn, int tries = 400) {
    QTimer::singleShot(10, [fn, tries] {
        if (auto* f = dynamic_cast<T*>(QApplication::activeModalWidget())) fn(f);
        else if (tries > 0) whenTop<T>(fn, tries - 1);
    });
}

// The main road for each document kind: the chart's row opens the configuration form, the
// quotation button the options form once, then the quotation form, whose PDF button saves the
// chosen document with its CSV lists and the Dutch datasheet of LMDVt09; back to the start.
TEST(LumeraDvVardMainRoad, ChartConfigurationAndEachDocumentKindInModalLoops) {
    struct Case {
        int kind;
        int pages;
        bool firstPage; // the technical description
    };
    for (const Case c : {Case{0, 3, true}, Case{1, 3, true}, Case{2, 1, false}}) {
        Docs pr;
        pr.f.reset();
        pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", true);
        pr.dm().settings().writeInteger("Commun\\User", "Languageid", 3);
        ViewerCalls viewer;
        const QString pdf = pr.dir.filePath(QString("vard%1.pdf").arg(c.kind));
        auto& chart = *pr.start().findChild<kv::ModelChart*>("PanelModel");
        QWidget* bar = chart.panel("PanelM09tC");
        ASSERT_NE(bar, nullptr);
        QMouseEvent mv(QEvent::MouseMove, QPointF(10, 5), bar->mapToGlobal(QPointF(10, 5)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(bar, &mv);
        bool saved = false;
        whenTop<TFrm_Main>([&](TFrm_Main* f) {
            f->wwRadioGroup8->button(1)->click(); // hot water
            whenTop<QDialog>([&](QDialog* o) { // the options form, confirmed
                whenTop<kv::quotation::TFrm_Offert_a>([&](kv::quotation::TFrm_Offert_a* q) {
                    q->wwRadioGroup1->setItemIndex(c.kind);
                    whenTop<QFileDialog>([&](QFileDialog* d) {
                        saved = true;
                        // The whole path typed in the name field, as a user may: the dialog
                        // takes it whatever folder it is still reading.
                        if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(pdf);
                        else d->selectFile(pdf);
                        static_cast<QDialog*>(d)->accept();
                    });
                    QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
                    whenTop<TFrm_Main>([](TFrm_Main* g) { QTest::mouseClick(g->BitBtnWithColor3, Qt::LeftButton); });
                });
                if (auto* b = o->findChild<QPushButton*>("BitBtnWithColor1")) b->click();
            });
            QTest::mouseClick(f->BitBtnWithColor1, Qt::LeftButton);
        });
        QTest::mouseClick(chart.panel("PanelM05b"), Qt::LeftButton, {}, QPoint(2, 2));
        ASSERT_TRUE(saved) << c.kind;
        EXPECT_TRUE(pr.start().isVisible());
        ASSERT_TRUE(QFileInfo::exists(pdf)) << pr.dialogs.seen.join("\n").toStdString();
        EXPECT_EQ(pdftest::pageCount(pdf), c.pages) << c.kind;
        const QString t = pdftest::text(pdf);
        EXPECT_EQ(t.contains("NV_LUMERA") || t.contains(" - IBA"), c.firstPage) << c.kind << t.toStdString();
        const QString base = pr.dir.filePath(QString("vard%1").arg(c.kind));
        EXPECT_TRUE(QFileInfo::exists(base + "_IdBase.csv")) << c.kind;
        ASSERT_TRUE(QFileInfo::exists(base + "_Datasheet.pdf")) << c.kind;
        EXPECT_TRUE(pdftest::text(base + "_Datasheet.pdf").contains("LMDVt09_nl.pdf"));
        EXPECT_TRUE(viewer.urls.contains(QUrl::fromLocalFile(base + "_Datasheet.pdf")));
    }
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "test_lumeradvvard_documents.moc"
