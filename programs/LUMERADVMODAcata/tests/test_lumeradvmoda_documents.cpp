// LUMERA DV MODA's documents read back from the PDF (pdftotext, pdfinfo), and the main road
// from the start chart through the configuration and quotation forms to the saved PDF in
// real modal loops.
#include "CatalogueUnitTestProgram.h"
#include "KvModal.h"
#include "PdfTestTools.h"

#include <CatalogueUnitImpressions.h>
#include <CatalogueUnitQuotation.h>
#include <CatalogueStartForm.h>
#include <LumeraDvModaProfile.h>
#include <ModelChart.h>
#include <Src_Main.h>
#include <Src_Offert_a.h>

#include <QLineEdit>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumeradvmoda;

namespace {

struct Program : cataloguetest::UnitProgram<TFrm_Main> {
    explicit Program(const QByteArray& machine = {}, const kv::CatalogueProfile& range = lumeraDvModaCatalogue())
        : cataloguetest::UnitProgram<TFrm_Main>(range, &lumeraDvModaProfile, machine) {}
};

// The range has no coil section; the fixture gives LMDVf13 one from base 7000 (scale 2): its
// post-heating coil 7201 with the unit's picture, 600 × 850 mm, 450 mm long, 38 kg.
kv::CatalogueProfile coilFixtureRange() {
    kv::CatalogueProfile c = lumeraDvModaCatalogue();
    for (kv::CatalogueModel& m : c.models)
        if (m.code == "LMDVf13") {
            m.coilBase = 7000;
            m.coilScale = 2;
        }
    return c;
}

void addFixtureCoil(kv::TDM1& dm) {
    const QString db = "DatasLUMERADVMODAcata";
    dm.KalvorGroupSession.exec(db, "INSERT INTO dessins (NODESSIN, ZONE, DESSIN, LARG) "
                                   "SELECT 7201, 0, DESSIN, 300 FROM dessins WHERE NODESSIN = 6002 AND ZONE = 0");
    dm.KalvorGroupSession.exec(db, "INSERT INTO prix (TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE, "
                                   "HAUT, LARG, LONG) VALUES ('LMDVf13', 7201, '937201', 'Post-heating coil 2 rows', "
                                   "1450.0, 38.0, '6', 0, 600.0, 850.0, 450.0)");
}

// The "x / N" fields of the page headers, in order.
QStringList pageFields(const QString& text) {
    QStringList out;
    static const QRegularExpression re(QStringLiteral("Page :\\s+(\\d+)\\s*/\\s*(\\d+)"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out << m.captured(1) + "/" + m.captured(2);
    }
    return out;
}
QStringList pages(const QString& text) { return text.split(u'\f', Qt::SkipEmptyParts); }

struct Docs {
    Program pr;
    std::unique_ptr<TFrm_Main> f;
    QTemporaryDir dir;
    QStringList failures;
    int estimate = 0;
    explicit Docs(const QString& model = "LMDVf13", const QByteArray& machine = {},
                  const kv::CatalogueProfile& range = lumeraDvModaCatalogue(), bool coil = false)
        : pr(machine, range) {
        if (coil) addFixtureCoil(pr.dm());
        f = pr.open(model);
        pr.dm().S.ShowPrixAvecDetail = true;
        pr.dm().S.ShowPrixBrut = true;
        auto& c = pr.dm().S.MyConditions;
        c.PB = "8000,00";
        c.remise = "25";
        c.quantite = "1";
        c.devise = "EUR";
    }
    QString print(int kind, const QString& name = "doc.pdf") {
        kv::CatalogueUnitImpressions d(pr.dm(), kv::catalogueUnitDocInputs(*f), documentKeys());
        const QString file = dir.filePath(name);
        d.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(file);
        d.AllBox1.setWantShow(false);
        d.onFailure = [this](const QString& t) { failures << t; };
        const QString choix[] = {"Offre de prix", "Fiche technique", "Bon de commande KVG"};
        EXPECT_TRUE(d.PrintOffreVTHSPDF(choix[kind], kind, false, false, false)) << failures.join("\n").toStdString();
        estimate = d.GetNbrePage(kind, false, false);
        return file;
    }
};

} // namespace

TEST(LumeraDvModaDocuments, KindsPagesTheRealTotalAndTheClosingLines) {
    Docs d;
    const QString bottom = d.pr.text("txt0437");
    ASSERT_FALSE(bottom.isEmpty());
    for (int kind : {0, 1, 2}) {
        const QString pdf = d.print(kind, QString("kind%1.pdf").arg(kind));
        const QString t = pdftest::text(pdf);
        const int n = pdftest::pageCount(pdf);
        ASSERT_GT(n, 0) << kind;
        const QStringList fields = pageFields(t);
        ASSERT_FALSE(fields.isEmpty()) << t.toStdString();
        for (const QString& f : fields) EXPECT_TRUE(f.endsWith("/" + QString::number(n))) << f.toStdString();
        const bool technical = kind != 2;
        EXPECT_EQ(t.contains("Modular counterflow-plate air-handling unit"), technical) << kind; // range description
        EXPECT_EQ(t.contains(d.pr.text("txt0502")), technical) << kind;                          // heat exchanger
        EXPECT_TRUE(t.contains(d.pr.text("txt0354"))) << kind;                                   // production sheet
        EXPECT_TRUE(t.contains("030010")) << kind;                                               // the unit's code
        if (kind == 2) {
            // The order form starts on the price page and has no plan page.
            EXPECT_EQ(n, 1);
            EXPECT_TRUE(pages(t).value(0).contains(d.pr.text("txt0354")));
        } else {
            EXPECT_FALSE(pages(t).value(0).contains(d.pr.text("txt0354")));
            EXPECT_EQ(n, 3); // first page, price page, plan page
        }
        // The closing lines: on the price page, and on the first page of a technical sheet.
        EXPECT_EQ(int(t.count(bottom)), kind == 1 ? 2 : 1) << kind;
        EXPECT_GT(d.estimate, 0);
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(LumeraDvModaDocuments, FrostProtectionBlocksAndTheByPassLines) {
    Docs d;
    d.f->wwRadioGroup1->clickItem(3); // by-pass modulation, no post-heating
    QString t = pdftest::text(d.print(0));
    EXPECT_TRUE(t.contains("Frost protection by modulat")) << t.toStdString(); // the by-pass description
    EXPECT_TRUE(t.contains(d.pr.text("txt0901")));
    // No exchanger is rated: the mixed air and the power have no figure.
    EXPECT_TRUE(t.contains(d.pr.text("txt0902") + " : -°C")) << t.toStdString();
    EXPECT_TRUE(t.contains(d.pr.text("txt0916") + " : - kW ( 22°C )")) << t.toStdString();
    // With the electric post-heater the by-pass block shows its description alone.
    d.f->wwRadioGroup8->clickItem(1);
    t = pdftest::text(d.print(0, "post.pdf"));
    EXPECT_FALSE(t.contains(d.pr.text("txt0901")));
    EXPECT_TRUE(t.contains("Electric post-heater with safety thermostat."));
    // Electric pre-heating: its heater block and its frost text; none: the disclaimer.
    d.f->wwRadioGroup1->clickItem(1);
    t = pdftest::text(d.print(0, "pre.pdf"));
    EXPECT_TRUE(t.contains("Electric pre-heater."));
    EXPECT_TRUE(t.contains("Frost protection by electric pre-heater."));
    d.f->wwRadioGroup1->clickItem(0);
    t = pdftest::text(d.print(0, "none.pdf"));
    EXPECT_TRUE(t.contains("No frost protection: the unit is for mild climates only."));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(LumeraDvModaDocuments, SupplyLinesMarkTheHeatersUnderEachBrand) {
    for (const char* icon : {"LOGO.ICO", "ZOLVAK.ICO"}) {
        Docs d("LMDVf05");
        d.pr.dm().S.BrandIcon = icon;
        d.f->wwRadioGroup1->clickItem(1); // the electric pre-heater: one heater
        // A heater counts as present when its record carries a pressure drop.
        d.pr.cat().S.MySING[kv::iMySINGKWin].PDC = 5;
        const QString t = pdftest::text(d.print(2, QString(icon) + ".pdf"));
        const bool partner = QString(icon) == "ZOLVAK.ICO";
        const QString line = "IG 1 : " + d.pr.text("txt0664") + " + " + d.pr.text("txt0620") + (partner ? " EV" : " KWin");
        EXPECT_TRUE(t.contains(line)) << icon << "\n" << t.toStdString();
    }
}

TEST(LumeraDvModaDocuments, AnEmptyFirstCellGivesThePlanPageItsFooterOnly) {
    Docs d;
    d.f->wwCheckBoxPrefiltre->setChecked(true); // no price lines for the pre-filter's numbers
    d.f->wwCheckBoxPompe->setChecked(false);
    ASSERT_TRUE(d.f->StringGridDetail->cell(0, 0).isEmpty());
    const QString pdf = d.print(0);
    EXPECT_EQ(pdftest::pageCount(pdf), 3); // the landscape plan page is there
    // The plan file named by the extension alone is missing: one message.
    EXPECT_EQ(d.failures.size() + d.pr.dialogs.seen.filter(".wmf").size() +
                  d.pr.dialogs.seen.filter(".svg").size(),
              1)
        << d.failures.join("\n").toStdString() << d.pr.dialogs.seen.join("\n").toStdString();
}

// The estimate is kept beside the real total: per block 8 × (its lines + 1) + 12, 560 units a
// page; the first part's pages + 1, the price pages, + 1, + 1 with a coil section. It counts
// one page more than the document has, the order form's plan page among them.
TEST(LumeraDvModaDocuments, TheEstimateAndTheRealPageCountWithoutCoilSection) {
    Docs d;
    struct Case {
        int kind, pages, estimate;
    };
    for (const Case c : {Case{0, 3, 4}, Case{1, 3, 4}, Case{2, 1, 2}}) {
        const QString pdf = d.print(c.kind, QString("e%1.pdf").arg(c.kind));
        EXPECT_EQ(pdftest::pageCount(pdf), c.pages) << c.kind;
        EXPECT_EQ(d.estimate, c.estimate) << c.kind;
        for (const QString& f : pageFields(pdftest::text(pdf)))
            EXPECT_TRUE(f.endsWith("/" + QString::number(c.pages))) << f.toStdString();
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// The coil-section page of the fixture coil: its header, schema with the coil's weight,
// length and size, description, price lines and, but on the technical sheet, its price.
TEST(LumeraDvModaDocuments, CoilSectionPagesOfAFixtureCoil) {
    Docs d("LMDVf13", {}, coilFixtureRange(), true);
    d.f->wwRadioGroup9->clickItem(1); // post-heating coil
    ASSERT_EQ(d.f->wwRadioGroup9->itemIndex(), 1);
    ASSERT_EQ(d.f->PanelLPBA->StringGridBA->cell(0, 0), "937201") << "the coil's price line";
    struct Case {
        int kind, pages, estimate;
        bool price;
    };
    for (const Case c : {Case{0, 4, 5, true}, Case{1, 4, 5, false}, Case{2, 2, 3, true}}) {
        const QString pdf = d.print(c.kind, QString("coil%1.pdf").arg(c.kind));
        const QString t = pdftest::text(pdf);
        ASSERT_EQ(pdftest::pageCount(pdf), c.pages) << c.kind << t.toStdString();
        EXPECT_EQ(d.estimate, c.estimate) << c.kind;
        for (const QString& f : pageFields(t)) EXPECT_TRUE(f.endsWith("/" + QString::number(c.pages))) << f.toStdString();
        const QString coil = pages(t).value(c.pages - 1);
        EXPECT_TRUE(coil.contains("Post-heating coil 2 rows")) << coil.toStdString();
        EXPECT_TRUE(coil.contains("38,0 kg")) << coil.toStdString();
        EXPECT_TRUE(coil.contains("450 mm")) << coil.toStdString();
        EXPECT_TRUE(coil.contains("600 mm (H)")) << coil.toStdString();
        EXPECT_TRUE(coil.contains("850 mm (B)")) << coil.toStdString();
        EXPECT_TRUE(coil.contains("937201")) << coil.toStdString();
        EXPECT_TRUE(coil.contains(d.pr.text("txt0354"))) << coil.toStdString(); // its production list
        EXPECT_EQ(coil.contains("1.450,00") || coil.contains("1450,00"), c.price) << c.kind << coil.toStdString();
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// The fit test before the by-pass method's block counts its lines + 3 (the other methods + 1):
// as the exchanger's description grows line by line, the by-pass block moves to the second
// page two lines (16 units) before the airflow method's block of the same length does.
TEST(LumeraDvModaDocuments, TheByPassBlockReservesTwoMoreLines) {
    Docs d;
    const QString db = "DatasLUMERADVMODAcata";
    auto setText = [&](const QString& key, const QString& text) {
        d.pr.dm().KalvorGroupSession.exec(db, "UPDATE description01 SET LANGUE = :t WHERE MODEL = :m",
                                          {{"t", text}, {"m", key}});
    };
    QStringList range;
    for (int i = 1; i <= 30; ++i) range << QString("Range line %1").arg(i);
    setText("LUMERADVmoda", range.join('\n'));
    setText("ANTIFREEZECFAirflow", "Frost mark AIRFLOW");
    setText("ANTIFREEZECFBypass", "Frost mark BYPASS");
    d.f->wwRadioGroup8->clickItem(1); // electric post-heating: the by-pass block has no added lines
    auto pageOf = [&](int method, const QString& mark) {
        d.f->wwRadioGroup1->clickItem(method);
        const QStringList p = pages(pdftest::text(d.print(1, QString("m%1.pdf").arg(method))));
        for (int i = 0; i < p.size(); ++i)
            if (p[i].contains(mark)) return i + 1;
        return 0;
    };
    QVector<int> differ;
    for (int n = 1; n <= 30; ++n) {
        QStringList hr;
        for (int i = 1; i <= n; ++i) hr << QString("Exchanger line %1").arg(i);
        setText("HR", hr.join('\n'));
        const int airflow = pageOf(2, "AIRFLOW"), bypass = pageOf(3, "BYPASS");
        ASSERT_GT(airflow, 0) << n;
        ASSERT_GE(bypass, airflow) << n;
        if (bypass != airflow) differ << n;
    }
    EXPECT_EQ(differ.size(), 2) << differ.size();
    if (differ.size() == 2) {
        EXPECT_EQ(differ[1], differ[0] + 1);
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// Page units go to the nearest tenth of a millimetre: the production list's second column at
// x 175 starts at 786 tenths (785,9), where truncation would give 785.
TEST(LumeraDvModaDocuments, PageUnitsToTheNearestTenthOfAMillimetre) {
    Docs d;
    int n = 0;
    while (n < 14 && !d.f->StringGridDetail->cell(0, n).isEmpty()) ++n;
    ASSERT_GE(n, 2);
    const QString second = d.f->StringGridDetail->cell(0, (n + 2) / 3); // first code of column 2
    const QString pdf = d.print(2);
    QVector<int> lefts;
    for (const pdftest::Word& w : pdftest::words(pdf))
        if (w.page == 1 && w.text == second) lefts << int(std::lround(w.box.left() * 254 / 72));
    EXPECT_TRUE(lefts.contains(786)) << second.toStdString();
    EXPECT_FALSE(lefts.contains(785));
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

using kvtest::whenTop;

// The main road: the chart's row opens the configuration form; its quotation button shows the
// options form, then the quotation form, whose PDF button saves the quotation with its CSV
// lists and the datasheet copy; back on the configuration form, back to the start form.
TEST(LumeraDvModaMainRoad, ChartConfigurationQuotationPdfCsvAndDatasheetInModalLoops) {
    Program pr;
    pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", true);
    ViewerCalls viewer;
    QTemporaryDir out;
    const QString pdf = out.filePath("moda.pdf");
    auto& chart = *pr.start().findChild<kv::ModelChart*>("PanelModel");
    QWidget* bar = chart.panel("PanelM13tC");
    ASSERT_NE(bar, nullptr);
    QMouseEvent mv(QEvent::MouseMove, QPointF(10, 5), bar->mapToGlobal(QPointF(10, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(bar, &mv);
    bool options = false, saved = false;
    QString price;
    whenTop<TFrm_Main>([&](TFrm_Main* f) {
        f->wwRadioGroup8->button(1)->click(); // electric post-heating
        whenTop<QDialog>([&](QDialog* o) { // the options form, confirmed
            options = o->objectName() == "Frm_Options";
            whenTop<kv::quotation::TFrm_Offert_a>([&](kv::quotation::TFrm_Offert_a* q) {
                price = q->Edit5->text();
                whenTop<QFileDialog>([&](QFileDialog* d) {
                    saved = true;
                    // The whole path in the name field: taken whatever folder the dialog is still reading.
                    if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(pdf);
                    else d->selectFile(pdf);
                    static_cast<QDialog*>(d)->accept();
                });
                QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
                // Back on the configuration form once the quotation form has closed.
                whenTop<TFrm_Main>([](TFrm_Main* g) { QTest::mouseClick(g->BitBtnWithColor3, Qt::LeftButton); });
            });
            if (auto* b = o->findChild<QPushButton*>("BitBtnWithColor1")) b->click();
        });
        QTest::mouseClick(f->BitBtnWithColor1, Qt::LeftButton);
    });
    QTest::mouseClick(chart.panel("PanelM05b"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(options);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(price.isEmpty());
    EXPECT_TRUE(pr.start().isVisible());
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pr.dialogs.seen.join("\n").toStdString();
    const QString t = pdftest::text(pdf);
    EXPECT_TRUE(t.contains("Electric post-heater with safety thermostat."));
    EXPECT_EQ(pdftest::pageCount(pdf), 3);
    QFile csv(out.filePath("moda_IdBase.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().startsWith("Codeid; Qty; Description; Mounted"));
    // LMDVf13 in French has its own datasheet; the user's language 1 takes the range's.
    ASSERT_TRUE(QFileInfo::exists(out.filePath("moda_Datasheet.pdf")));
    EXPECT_TRUE(pdftest::text(out.filePath("moda_Datasheet.pdf")).contains("LUMERA_DV_MODA.pdf"));
    EXPECT_TRUE(viewer.urls.contains(QUrl::fromLocalFile(out.filePath("moda_Datasheet.pdf"))));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "test_lumeradvmoda_documents.moc"
