// VENTRA DV VARD's documents read back from the PDF (pdftotext, pdfinfo): the kinds and their
// real page totals, the technical blocks by configuration (supply and production lines of the
// heaters, ER/SR line, silencer, bypass antifreeze), the unit drawing and top view of the
// schema page, the coil-section page, the working-point routines no document places, and the
// road from the chart through the quotation form to the saved PDF in real modal loops.
#include "DvVardDocsProgram.h"
#include "KvModal.h"
#include "KvPdfRead.h"

#include <CatalogueData.h>
#include <DmRecords.h>
#include <DvVardCalc.h>
#include <DvVardForm.h>
#include <DvVardImpressions.h>
#include <DvVardQuotation.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <Src_Offert_a.h>
#include <TopDetailForm.h>
#include <VentraDvVardProfile.h>

#include <QLineEdit>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace kv;
using namespace ventradvvard;
using dvvardtest::Program;

namespace {
using kvtest::pageFields;
using kvtest::pdfPages;
using kvtest::pdfText;
QStringList pages(const QString& text) { return kvtest::pdfPagesText(text); }

struct Docs {
    Program pr;
    std::unique_ptr<DvVardForm> f;
    QTemporaryDir dir;
    QStringList failures;
    int estimate = 0;
    explicit Docs(const QString& model = "VOZId12", const QByteArray& machine = {}) : pr(machine) {
        f = pr.open(model);
        pr.dm().S.ShowPrixAvecDetail = true;
        pr.dm().S.ShowPrixBrut = true;
        pr.dm().S.CoeffRemise = 1.0;
        auto& c = pr.dm().S.MyConditions;
        c.PB = "8000,00";
        c.remise = "25";
        c.quantite = "1";
        c.devise = "EUR";
    }
    std::unique_ptr<TFrm_Impressions> form() {
        return std::make_unique<TFrm_Impressions>(pr.dm(), f->documentInputs(), f->dvDocumentInputs());
    }
    QString print(int kind, bool peb = false, const QString& name = "doc.pdf", bool lot6 = false) {
        pr.dm().S.CodeBarreQC = f->GetBarCode();
        auto d = form();
        const QString file = dir.filePath(name);
        d->AllBox1.setChannel(PdfKit::Channel::Pdf);
        d->AllBox1.setFileName(file);
        d->AllBox1.setWantShow(false);
        d->onFailure = [this](const QString& t) { failures << t; };
        const QString choix[] = {"Offre de prix", "Fiche technique", "Bon de commande KVG"};
        EXPECT_TRUE(d->PrintOffreVTDVtPDF(choix[kind], kind, peb, lot6, lot6)) << failures.join("\n").toStdString();
        estimate = d->GetNbrePage(kind, peb, lot6);
        return file;
    }
    QString T(const char* key) { return pr.dm().Text(QString::fromLatin1(key)); }
    ui::KvRadioGroup* side(int g) { return f->wwRadioGroupSide[size_t(g)]; } // wwRadioGroup3 + g
    const MySING& rec(const char* code) { return pr.cat().S.PlateSING[size_t(componentIndex(code))]; }
};

// The printing form drawing chosen blocks alone on a document of their own.
struct BlockPrinter : TFrm_Impressions {
    using TFrm_Impressions::TFrm_Impressions;
    using TFrm_Impressions::breakForDescription;
    bool draw(const QString& file, const std::function<void()>& blocks) {
        AllBox1.setChannel(PdfKit::Channel::Pdf);
        AllBox1.setFileName(file);
        AllBox1.setWantShow(false);
        return runJob("Offre de prix", kOffre, [&] {
            NoPage = 1;
            Ligne = PosY = 10;
            blocks();
        });
    }
};

const QString kUnitText = QStringLiteral("Counterflow plate-exchanger unit with top connections");
} // namespace

// Each kind: the header's "x / N" is the real page count and the estimate agrees; the order
// form is the price part alone; the technical sheet carries the notes twice; the PEB page is
// counted without a header; LOT6 changes nothing.
TEST(VentraDvVardDocuments, KindsCarryTheRealPageTotalAndTheirParts) {
    Docs d;
    struct Case {
        int kind;
        bool technical;
        int notices;
        bool peb;
    };
    for (Case c : {Case{0, true, 1, false}, Case{1, true, 2, false}, Case{2, false, 1, false}, Case{0, true, 1, true},
                   Case{2, false, 1, true}}) {
        const QString pdf = d.print(c.kind, c.peb, QString("kind%1%2.pdf").arg(c.kind).arg(c.peb));
        const QString t = pdfText(pdf);
        const int n = pdfPages(pdf);
        ASSERT_GT(n, 0) << c.kind;
        const QStringList fields = pageFields(t);
        ASSERT_EQ(fields.size(), n - (c.peb ? 1 : 0)) << t.toStdString();
        for (int i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i], QString("%1/%2").arg(i + 1).arg(n)) << c.kind;
        EXPECT_EQ(d.estimate, n) << c.kind << " " << c.peb;
        EXPECT_EQ(t.contains(kUnitText), c.technical) << c.kind;
        EXPECT_TRUE(t.contains(d.T("txt0354")));
        if (c.kind == 2) EXPECT_TRUE(pages(t).value(0).contains(d.T("txt0354")));
        else EXPECT_FALSE(pages(t).value(0).contains(d.T("txt0354")));
        const QString notice = d.T("txt0437");
        ASSERT_FALSE(notice.isEmpty());
        EXPECT_EQ(int(t.count(notice)), c.notices) << c.kind;
        // The technical blocks in the range's order: supply, fan, control box, exchanger, filter.
        if (c.technical) {
            const int supply = t.indexOf(d.T("txt0331")), fan = t.indexOf(d.T("txt0480")), hr = t.indexOf(d.T("txt0502")),
                      filter = t.indexOf("ePM1 55 % supply.");
            EXPECT_TRUE(supply > 0 && supply < fan && fan < hr && hr < filter) << t.toStdString();
        }
    }
    // LOT6 changes neither the document nor its total.
    const QString with = pdfText(d.print(0, false, "lot6.pdf", true));
    EXPECT_EQ(pageFields(with), pageFields(pdfText(d.dir.filePath("kind00.pdf"))));
    EXPECT_EQ(d.estimate, pdfPages(d.dir.filePath("lot6.pdf")));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// Heaters by the two heating groups: the count, the voltage row of AlimKW, the production and
// supply lines with the suffixes of the heater records that carry a pressure drop.
TEST(VentraDvVardDocuments, HeaterCountVoltageAndSupplyLines) {
    struct Case {
        int antifreeze, post;
        int count;
        const char* voltage;
        const char* warning;
    };
    for (Case c : {Case{kAfAirflow, kPhNone, 0, "400", nullptr}, Case{kAfPre400, kPhNone, 1, "400", "!! 1 KW = 1 extra IG"},
                   Case{kAfAirflow, kPhElectric230, 1, "230", "!! 1 KW = 1 extra IG"},
                   Case{kAfPre400, kPhElectric230, 2, "230", "!!! 2 KW = 2 extra IG"},
                   Case{kAfPre230, kPhWater3r, 1, "230", "!! 1 KW = 1 extra IG"}}) {
        DvVardChoices ch;
        ch.antifreeze = c.antifreeze;
        ch.postHeating = c.post;
        EXPECT_EQ(heaterCount(ch), c.count) << c.antifreeze << "/" << c.post;
        EXPECT_EQ(heaterVoltage(ch), c.voltage) << c.antifreeze << "/" << c.post;
    }
    // RORIr08 with both 400 V heaters: two supply points, both heaters named.
    Docs d("RORIr08");
    d.f->wwRadioGroup1->clickItem(kAfPre400);
    d.f->wwRadioGroup8->clickItem(kPhElectric400);
    QString t = pdfText(d.print(0));
    EXPECT_TRUE(t.contains("!!! 2 KW = 2 extra IG")) << t.toStdString();
    EXPECT_TRUE(t.contains("IG 2/(3) : " + d.T("txt0620") + " KWin/KWout - 13 A (400 V)")) << t.toStdString();
    const QRegularExpression both(d.T("txt0331") + " :\\s+" + d.T("txt0620") + " KWin \\+ KWout");
    EXPECT_TRUE(both.match(t).hasMatch()) << t.toStdString();
    // One 400 V pre-heater whose record carries a pressure drop: " KWin" alone.
    d.f->wwRadioGroup8->clickItem(kPhNone);
    t = pdfText(d.print(0, false, "one.pdf"));
    ASSERT_GT(d.rec("KWin400").PDC, 0.0f);
    EXPECT_TRUE(t.contains("IG 2/(3) : " + d.T("txt0620") + " KWin - 7 A (400 V)")) << t.toStdString();
    EXPECT_TRUE(t.contains("!! 1 KW = 1 extra IG"));
    // No electric heater: the unit's own supply only, no warning.
    d.f->wwRadioGroup1->clickItem(kAfAirflow);
    t = pdfText(d.print(0, false, "none.pdf"));
    EXPECT_TRUE(t.contains("IG 1 : " + d.T("txt0664") + " - 2,1 A (230 V)")) << t.toStdString();
    EXPECT_FALSE(t.contains("extra IG"));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// The ER/SR line of the small sizes with the diameters of the ER records (computed before the
// document whatever was clicked), none on the larger sizes; the sleeve line with MS items.
TEST(VentraDvVardDocuments, CircularConnectionsAndSleeveLines) {
    for (const char* model : {"RORIr08", "VOZId12"}) {
        Docs d(model);
        const bool small = QString(model) == "RORIr08";
        // The records are cleared; the driver computes them again.
        for (auto& r : d.pr.cat().S.PlateSING) InitSingul(r);
        const QString t = pdfText(d.print(1));
        const QString er2 = d.rec("ER2").DIA, er1 = d.rec("ER1").DIA;
        if (small) {
            ASSERT_FALSE(er2.isEmpty());
            EXPECT_TRUE(t.contains(d.T("txt0347") + " - ER " + QChar(0x00F8) + " " + er2 + " mm")) << t.toStdString();
            EXPECT_TRUE(t.contains(d.T("txt0348") + " - SR " + QChar(0x00F8) + " " + er1 + " mm"));
        } else {
            EXPECT_FALSE(t.contains(d.T("txt0347") + " - ER")) << model;
        }
        EXPECT_FALSE(t.contains(d.T("txt0650"))) << model;
        EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
    }
    Docs d;
    d.side(1)->clickItem(kMSSC);
    d.side(2)->clickItem(kCTSC);
    const QString t = pdfText(d.print(1));
    EXPECT_TRUE(t.contains(d.T("txt0650") + " - MS")) << t.toStdString();
    EXPECT_TRUE(t.contains(d.T("txt0298"))); // the damper text with a "CT/SC" connection
    EXPECT_EQ(d.estimate, pdfPages(d.dir.filePath("doc.pdf")));
}

// The silencer block: the attenuation of the model's row, velocity and pressure drop of the GD
// record; the bypass antifreeze lines with "-" for what no exchanger result gives.
TEST(VentraDvVardDocuments, SilencerAndBypassBlocks) {
    Docs d("ZURUv05");
    d.f->wwCheckBoxSilencieux->click();
    d.f->wwRadioGroup1->clickItem(kAfBypass);
    QString t = pdfText(d.print(0));
    EXPECT_TRUE(t.contains(d.T("txt0912") + " - GD"));
    EXPECT_TRUE(t.contains("Silencer in the supply outlet, mineral-wool baffles."));
    EXPECT_TRUE(t.contains("12,5")); // 8 kHz of ZURUv05
    EXPECT_TRUE(t.contains("18,5"));
    EXPECT_TRUE(t.contains("dBL"));
    const MySING& gd = d.rec("GD");
    ASSERT_GT(gd.PDC, 0.0f);
    EXPECT_TRUE(t.contains(floatToStrFixed(gd.Vitesse, 5, 2) + " m/s")) << t.toStdString();
    EXPECT_TRUE(t.contains(floatToStrFixed(gd.PDC, 4, 0) + " Pa"));
    // After the fan block, before the control box.
    EXPECT_LT(t.indexOf(d.T("txt0480")), t.indexOf(d.T("txt0912") + " - GD"));
    EXPECT_LT(t.indexOf(d.T("txt0912") + " - GD"), t.indexOf(d.T("txt0666")));
    EXPECT_TRUE(t.contains(d.T("txt0901")));
    EXPECT_TRUE(t.contains(d.T("txt0902") + " : -°C")) << t.toStdString();
    EXPECT_TRUE(t.contains(d.T("txt0916") + " : - kW ( " + d.pr.dm().S.unitDuty().Edit5 + "°C )"));
    EXPECT_FALSE(t.contains("nan"));
    EXPECT_EQ(d.estimate, pdfPages(d.dir.filePath("doc.pdf")));
    // With a hot-water post-heater, or an external heating coil, the bypass lines are left out.
    d.f->wwRadioGroup8->clickItem(kPhWater3r);
    d.f->wwRadioGroup1->clickItem(kAfBypass);
    t = pdfText(d.print(0, false, "water.pdf"));
    EXPECT_TRUE(t.contains(d.T("txt0794")));
    EXPECT_FALSE(t.contains(d.T("txt0902")));
    EXPECT_FALSE(t.contains(d.T("txt0901")));
    d.f->wwRadioGroup8->clickItem(kPhNone);
    d.f->wwRadioGroup1->clickItem(kAfBypass);
    d.pr.cat().S.Mybatterie[iBatterieExterne1].NVapplication = "HEATING";
    t = pdfText(d.print(0, false, "coil.pdf"));
    EXPECT_FALSE(t.contains(d.T("txt0902")));
    d.pr.cat().S.Mybatterie[iBatterieExterne1].NVapplication.clear();
    // No supply airflow: the power is 0 whatever the mix.
    d.pr.start().Edit1->setText("0");
    t = pdfText(d.print(0, false, "zero.pdf"));
    EXPECT_TRUE(t.contains(d.T("txt0916") + " : 0,0 kW")) << t.toStdString();
    // Without a pressure drop the silencer block is left out.
    d.f->wwCheckBoxSilencieux->click();
    t = pdfText(d.print(0, false, "nosilencer.pdf"));
    EXPECT_FALSE(t.contains(d.T("txt0912") + " - GD"));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// The unit drawing block: weights and heights of the drawing numbers the form keeps; the top
// view: the dimensions A to I of the model's row and the four air-stream names by hand.
TEST(VentraDvVardDocuments, SchemaAndTopViewBlocks) {
    Docs d("RORIr08");
    QString t = pdfText(d.print(0));
    QString first = pages(t).value(0);
    EXPECT_TRUE(first.contains("45 mm")) << first.toStdString(); // the strip of a small size
    auto form = d.form();
    const double kg = doc::GetPoids(form->session().dm(), "RORIr08", d.pr.cat().S.UnitDrawingNumber, -1, -1);
    ASSERT_GT(kg, 0.0);
    EXPECT_TRUE(first.contains(floatToStrFixed(kg, 6, 1) + " kg")) << first.toStdString();
    const std::vector<QString> cotes = hrDimensions(d.pr.dm(), "RORIr08", "ABCDEFGHI");
    for (int k = 0; k < 9; ++k) {
        const QRegularExpression re(QString(QChar(u'A' + k)) + " =\\s+" + QRegularExpression::escape(cotes[size_t(k)]));
        EXPECT_TRUE(re.match(first).hasMatch()) << k << first.toStdString();
    }
    // Right hand: outdoor-air inlet and supply outlet above, exhaust and extract below.
    static const QRegularExpression above(d.T("txt0508") + "\\s+" + d.T("txt0510"));
    static const QRegularExpression below(d.T("txt0511") + "\\s+" + d.T("txt0509"));
    EXPECT_TRUE(above.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(below.match(first).hasMatch());
    d.f->wwRadioGroupRL->clickItem(1);
    first = pages(pdfText(d.print(0, false, "left.pdf"))).value(0);
    static const QRegularExpression aboveL(d.T("txt0509") + "\\s+" + d.T("txt0511"));
    EXPECT_TRUE(aboveL.match(first).hasMatch()) << first.toStdString();
    // A larger size takes the largest connection height, at least 35 mm.
    Docs e("VOZId12");
    first = pages(pdfText(e.print(0))).value(0);
    std::array<double, 4> h{};
    for (int g = 0; g < 4; ++g)
        h[size_t(g)] = e.form()->GetTailleHAUT(e.pr.cat().S.ConnectionDrawingNumbers[size_t(g)]);
    const double row = connectionHeight(false, h);
    EXPECT_GE(row, 35.0);
    EXPECT_TRUE(first.contains(floatToStrFixed(row, 6, 0) + " mm"));
    EXPECT_TRUE(d.failures.isEmpty() && e.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// The coil-section page: RORIr08 with ER on both ends prints the 315 mm line twice; VOZId12
// with MS30 on the right only prints the sleeve block with its own row and depth 30.
TEST(VentraDvVardDocuments, CoilSectionPage) {
    Docs d("RORIr08");
    d.f->wwCheckBox1->click();
    d.f->wwRadioGroupBAL->clickItem(4);
    d.f->wwRadioGroupBAR->clickItem(4);
    d.f->BitBtnBA->click();
    QString t = pdfText(d.print(0));
    const QString er = d.T("txt0347") + " - ER " + QChar(0x00D8) + " 315 mm";
    EXPECT_EQ(int(t.count(er)), 2) << t.toStdString();
    const int n = pdfPages(d.dir.filePath("doc.pdf"));
    EXPECT_EQ(d.estimate, n);
    EXPECT_EQ(pageFields(t).last(), QString("%1/%1").arg(n));
    // The section page is the last one and names the outline of the body's row.
    const QString last = pages(t).last();
    EXPECT_TRUE(last.contains("mm (H)")) << last.toStdString();
    Docs e("VOZId12");
    e.f->wwRadioGroupDUCT->clickItem(2); // Metu frame: MS30 on the ends
    e.f->wwCheckBox1->click();
    e.f->wwRadioGroupBAR->clickItem(2);
    e.f->BitBtnBA->click();
    const QString u = pdfText(e.print(1));
    EXPECT_TRUE(u.contains(e.T("txt0650") + " - MS30")) << u.toStdString();
    EXPECT_FALSE(u.contains(er));
    // The technical sheet's section page has no price summary but keeps the detail.
    EXPECT_TRUE(e.failures.isEmpty()) << e.failures.join("\n").toStdString();
}

// Both ends "MS": two sleeve drawings with the dimensions of the MS row (size base + 811) and
// depth 20; an end without price rows gets no weight or length, the body always does.
TEST(VentraDvVardDocuments, CoilSectionSleevesOfBothEndsAndAnEndWithoutRows) {
    Docs d("VOZId12");
    d.f->wwRadioGroupDUCT->clickItem(0);
    d.f->wwCheckBox1->click();
    d.f->wwRadioGroupBAL->clickItem(1);
    d.f->wwRadioGroupBAR->clickItem(1);
    ASSERT_EQ(d.f->wwRadioGroupBAL->itemIndex(), 1);
    ASSERT_EQ(d.f->wwRadioGroupBAR->itemIndex(), 1);
    d.f->BitBtnBA->click();
    const QString db = d.pr.dm().profile().databaseName;
    auto& session = d.pr.dm().KalvorGroupSession;
    session.exec(db, "UPDATE prix SET HAUT = 777, LARG = 555 WHERE TYPEHR = 'VOZId12' AND NODESSIN = 4811");
    QString last = pages(pdfText(d.print(2))).last();
    EXPECT_TRUE(last.contains(d.T("txt0650") + " - MS")) << last.toStdString();
    EXPECT_FALSE(last.contains(" - MS30"));
    EXPECT_EQ(int(last.count("555")), 2) << last.toStdString();
    EXPECT_EQ(int(last.count("777")), 2);
    const int kg = int(last.count(" kg"));
    EXPECT_EQ(kg, 3); // left end, body, right end
    // The right end's rows gone: its texts are left out, the body's stay.
    session.exec(db, "DELETE FROM prix WHERE TYPEHR = 'VOZId12' AND NODESSIN = 4821");
    last = pages(pdfText(d.print(2, false, "norows.pdf"))).last();
    EXPECT_EQ(int(last.count(" kg")), 2) << last.toStdString();
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// Under the partner brand "ZOLVAK.ICO" the heater suffixes are EV and EN, the sleeve line is
// bare and the quotation form's PEB box is unticked.
TEST(VentraDvVardDocuments, PartnerBrandTexts) {
    Docs d("RORIr08", "[Kalvor Group\\Customize]\n[Kalvor Group\\VENTRA DV VARD Serie\\Customize]\n"
                      "wwCheckBoxPEB.Checked=true\n[Kalvor Group\\Commun]\nIconName=ZOLVAK.ICO\n");
    ASSERT_EQ(d.pr.dm().S.BrandIcon.toUpper(), "ZOLVAK.ICO");
    d.f->wwRadioGroup1->clickItem(kAfPre400);
    d.f->wwRadioGroup8->clickItem(kPhElectric400);
    QString t = pdfText(d.print(0));
    EXPECT_TRUE(t.contains(d.T("txt0620") + " EV/EN")) << t.toStdString();
    EXPECT_FALSE(t.contains("KWin/KWout"));
    d.f->wwRadioGroup8->clickItem(kPhNone);
    t = pdfText(d.print(0, false, "ev.pdf"));
    EXPECT_TRUE(t.contains("IG 2/(3) : " + d.T("txt0620") + " EV -")) << t.toStdString();
    DvVardQuotationHost host(*d.f, 8000);
    kv::quotation::QuotationUi ui;
    auto q = kv::quotation::createPlainQuotationForm(d.pr.dm(), host, ui, d.f.get(), "8000,00");
    q->show();
    EXPECT_TRUE(q->wwCheckBoxPEB->isVisible());
    EXPECT_FALSE(q->wwCheckBoxPEB->isChecked());
    q->close();
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// The working-point routines that no document places, called directly: the figures the
// empty exchanger routines cannot give are none ("-", no verdict); the filter correction is
// the shared pages' one; the post-heater control block needs a post-heater pressure drop.
TEST(VentraDvVardDocuments, WorkingPointRoutinesCalledDirectly) {
    Docs d;
    QStringList bad;
    recomputePaths(d.pr.dm(), d.f->dvChoices(), bad);
    BlockPrinter b(d.pr.dm(), d.f->documentInputs(), d.f->dvDocumentInputs());
    auto* p = &b;
    const eco::ComplianceFigures f = p->LOT6Figures();
    EXPECT_FALSE(f.compliant.has_value());
    EXPECT_EQ(f.sfpInt, "-");
    EXPECT_EQ(f.limit, "-");
    EXPECT_EQ(p->Get_SFPint_auPtFct("1000", "1000"), "0");
    EXPECT_FALSE(p->CheckLOT6Compliance());
    // The sheet drawn on its own page reads back with "-" where a figure is missing.
    const QString file = d.dir.filePath("sheet.pdf");
    ASSERT_TRUE(b.draw(file, [&] {
        b.PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(10, true);
        b.PrintSoundLevelPDF(500);
    }));
    const QString t = pdfText(file);
    EXPECT_TRUE(t.contains(d.T("txt0724"))) << t.toStdString();
    EXPECT_TRUE(t.contains(d.T("txt0783")));
    EXPECT_TRUE(t.contains(d.T("txt0833").remove(u'&'))) << t.toStdString();
    EXPECT_FALSE(t.contains("nan"));
}

// The sound table's supply-outlet row names the silencer with the box ticked, and only that
// row; unticked, the rows carry the plain connection names. The row's levels still print.
TEST(VentraDvVardDocuments, SoundTableNamesTheSilencerOnTheSupplyOutletRow) {
    Docs d("ZURUv05");
    const QString duct = " (" + d.T("txt0898") + ")";
    const QString extra = " + " + d.T("txt0912");
    for (bool ticked : {false, true}) {
        if (d.f->wwCheckBoxSilencieux->isChecked() != ticked) d.f->wwCheckBoxSilencieux->click();
        ASSERT_EQ(d.f->dvChoices().silencer, ticked);
        BlockPrinter b(d.pr.dm(), d.f->documentInputs(), d.f->dvDocumentInputs());
        b.SoundLw[1] = {61.0f, 62.0f, 63.0f, 64.0f, 65.0f, 66.0f, 67.0f, 68.0f, 0.0f};
        b.SoundLwA[1][8] = 71.25f;
        const QString file = d.dir.filePath(QString("sound%1.pdf").arg(ticked));
        ASSERT_TRUE(b.draw(file, [&] { b.PrintSoundLevelPDF(100); }));
        const QStringList lines = pdfText(file).split(u'\n');
        auto lineOf = [&](const char* key) {
            for (const QString& l : lines)
                if (l.contains(d.T(key) + duct)) return l;
            return QString();
        };
        const QString supply = lineOf("txt0510");
        ASSERT_FALSE(supply.isEmpty()) << ticked;
        EXPECT_EQ(supply.contains(d.T("txt0510") + duct + extra), ticked) << supply.toStdString();
        EXPECT_TRUE(supply.contains("61,0")) << supply.toStdString();
        EXPECT_TRUE(supply.contains("71,3")) << supply.toStdString();
        for (const char* key : {"txt0508", "txt0509", "txt0511"}) {
            const QString l = lineOf(key);
            ASSERT_FALSE(l.isEmpty()) << key;
            EXPECT_FALSE(l.contains(d.T("txt0912"))) << l.toStdString();
        }
        EXPECT_EQ(pdfText(file).count(d.T("txt0912")), ticked ? 1 : 0);
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraDvVardDocuments, PostHeaterControlBlockOnlyWithAPostHeaterDrop) {
    Docs d("RORIr08");
    for (bool electric : {false, true}) {
        d.f->wwRadioGroup8->clickItem(electric ? kPhElectric400 : kPhNone);
        QStringList bad;
        recomputePaths(d.pr.dm(), d.f->dvChoices(), bad);
        BlockPrinter b(d.pr.dm(), d.f->documentInputs(), d.f->dvDocumentInputs());
        const QString file = d.dir.filePath(QString("rkw%1.pdf").arg(electric));
        int after = 0;
        ASSERT_TRUE(b.draw(file, [&] {
            b.Ligne = b.PosY = 100;
            b.PrintRKWPDF(100, 0);
            after = b.Ligne;
        }));
        EXPECT_EQ(pdfText(file).contains(d.T("txt0537")), electric);
        if (electric) EXPECT_GT(after, 100);
        else EXPECT_EQ(after, 100);
    }
}


// The unit drawing's geometry from the form's design sizes and the top view's size from its
// frame drawing; both blocks advance by their fixed heights.
TEST(VentraDvVardDocuments, SchemaGeometryAndBlockHeights) {
    const SchemaGeometry g = schemaGeometry({10, 55, 19, 55, 36, 55, 19, 55, 10}, 45, 274);
    EXPECT_EQ(g.x, (std::array<int, 10>{150, 153, 175, 182, 204, 218, 240, 247, 269, 273}));
    EXPECT_EQ(g.top, 15);
    EXPECT_EQ(g.middle, 32);
    EXPECT_EQ(g.bottom, 140);
    EXPECT_EQ(topViewSize(QSize(700, 380)), QSize(200, 108));
    EXPECT_EQ(topViewSize(QSize()), QSize(0, 0));
    Docs d("REZAz14");
    BlockPrinter b(d.pr.dm(), d.f->documentInputs(), d.f->dvDocumentInputs());
    int schema = 0, top = 0;
    ASSERT_TRUE(b.draw(d.dir.filePath("blocks.pdf"), [&] {
        b.PrintSchemaVTDVtPDF(20);
        schema = b.Ligne;
        b.PrintSchemaTopVTDVtPDF(200);
        top = b.Ligne;
    }));
    EXPECT_EQ(schema, 20 + 169);
    EXPECT_EQ(top, 200 + 159);
    // The top view is drawn from its layers: without the frame drawing nothing of it is drawn
    // but its names and dimensions stay.
    auto images = [](const QString& pdf) {
        QProcess p;
        p.start("pdfimages", {"-list", pdf});
        p.waitForFinished(30000);
        return int(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size()) - 2;
    };
    const int with = images(d.dir.filePath("blocks.pdf"));
    ASSERT_GT(with, 0);
    QFile::remove(d.pr.tree.programDir + "Drawings/DVVARDR12_CADRE.svg");
    BlockPrinter c(d.pr.dm(), d.f->documentInputs(), d.f->dvDocumentInputs());
    ASSERT_TRUE(c.draw(d.dir.filePath("noframe.pdf"), [&] { c.PrintSchemaTopVTDVtPDF(200); }));
    EXPECT_EQ(images(d.dir.filePath("noframe.pdf")), 0);
    const QString t = pdfText(d.dir.filePath("noframe.pdf"));
    EXPECT_TRUE(t.contains("I =")) << t.toStdString();
}

// Weights and heights of the drawing numbers: 153,26 kg prints 153,3 kg, 1250,7 mm 1251 mm;
// a larger size's strip height is the largest connection height (42 over 30, 0 and 0).
TEST(VentraDvVardDocuments, SchemaWeightsAndHeightsFromThePriceRows) {
    Docs d("VOZId12");
    auto& st = d.pr.cat().S;
    const QString db = d.pr.dm().profile().databaseName;
    auto exec = [&](const QString& sql) { d.pr.dm().KalvorGroupSession.exec(db, sql); };
    const QString unit = QString::number(st.UnitDrawingNumber);
    exec("UPDATE prix SET POIDS = 0, HAUT = 0 WHERE TYPEHR = 'VOZId12' AND NODESSIN = " + unit);
    exec("UPDATE prix SET POIDS = 153.26, HAUT = 1250.7 WHERE rowid = (SELECT min(rowid) FROM prix WHERE "
         "TYPEHR = 'VOZId12' AND NODESSIN = " + unit + ")");
    const std::array<int, 4> heights{30, 42, 0, 0};
    for (int g = 0; g < 4; ++g) {
        const QString n = QString::number(st.ConnectionDrawingNumbers[size_t(g)]);
        exec("UPDATE prix SET HAUT = 0 WHERE TYPEHR = 'VOZId12' AND NODESSIN = " + n);
        exec(QString("UPDATE prix SET HAUT = %1 WHERE rowid = (SELECT min(rowid) FROM prix WHERE TYPEHR = 'VOZId12' "
                     "AND NODESSIN = %2)").arg(heights[size_t(g)]).arg(n));
    }
    const QString first = pages(pdfText(d.print(0))).value(0);
    EXPECT_TRUE(first.contains("153,3 kg")) << first.toStdString();
    EXPECT_TRUE(first.contains("1251 mm"));
    EXPECT_TRUE(first.contains("42 mm"));
    EXPECT_FALSE(first.contains("45 mm"));
}

// Fit tests: a 3-line filter description at 600 goes to the next page (600 + 16 + 32 = 648),
// at 590 it stays (638); the description block's frame holds its kept lines.
TEST(VentraDvVardDocuments, FitTestsAndDescriptionBlocks) {
    Docs d;
    ASSERT_EQ(d.form()->session().DescriptionLines("VENTRADVVARD_GF").size(), 3);
    // A description of 35 lines keeps its first 30 non-empty ones.
    QString longText;
    for (int i = 1; i <= 35; ++i) longText += QString("Long line %1.\n%2").arg(i).arg(i == 3 ? "\n\n" : "");
    auto& session = d.pr.dm().KalvorGroupSession;
    session.exec(TDM1::SharedDatabase, "INSERT INTO description00 (MODEL, VENTRADVVARD) VALUES ('LongTestKey', 'x')");
    session.exec(TDM1::SharedDatabase, "INSERT INTO description01 (MODEL, LANGUE) VALUES ('LongTestKey', :t)",
                 {{"t", longText}});
    struct Case {
        int at;
        int page;
    };
    for (Case c : {Case{600, 2}, Case{590, 1}}) {
        BlockPrinter b(d.pr.dm(), d.f->documentInputs(), d.f->dvDocumentInputs());
        int page = 0, start = 0, after = 0, empty = 0, cut = 0;
        ASSERT_TRUE(b.draw(d.dir.filePath(QString("fit%1.pdf").arg(c.at)), [&] {
            b.Ligne = b.PosY = c.at;
            b.breakForDescription("Offre de prix", 0, "VENTRADVVARD_GF");
            page = b.NoPage;
            start = b.Ligne;
            b.PrintfiltreVTDVtPDF(b.Ligne);
            after = b.Ligne;
            b.PrintTitledPDF(d.T("txt0484"), "NoSuchDescriptionKey", 10);
            empty = b.Ligne;
            b.PrintTitledPDF("Long", "LongTestKey", 100);
            cut = b.Ligne;
        }));
        EXPECT_EQ(page, c.page) << c.at;
        if (c.page == 2) EXPECT_LT(start, 200) << c.at; // below the new page's header
        else EXPECT_EQ(start, c.at);
        EXPECT_EQ(after - start, 44) << c.at; // frame 8 x 4 + 8 = 40, then 4 below it
        EXPECT_EQ(empty, 10 + 20);           // the title alone: frame 16
        // Of the first thirty memo lines two are blank: 28 lines kept.
        EXPECT_EQ(cut, 100 + 8 * 29 + 12);
        const QString t = pdfText(d.dir.filePath(QString("fit%1.pdf").arg(c.at)));
        EXPECT_TRUE(t.contains("Long line 28.")) << t.toStdString();
        EXPECT_FALSE(t.contains("Long line 29."));
        EXPECT_EQ(kvtest::pdfPages(d.dir.filePath(QString("fit%1.pdf").arg(c.at))), c.page);
    }
}

// The production block: seven coded rows in three columns of three (k = 3), a row without a
// description left blank in its place; an empty grid holds the title and the supply line.
TEST(VentraDvVardDocuments, ProductionBlockColumnsAndGaps) {
    Docs d("RORIr08");
    auto& grid = d.pr.cat().S.StringGridDetail;
    grid.lines.clear();
    for (int i = 0; i < 7; ++i) {
        PriceLine l;
        l.code = QString("C%1").arg(i, 5, 10, QChar('0'));
        l.text = i == 4 ? QString() : QString("Line %1").arg(i);
        grid.lines << l;
    }
    BlockPrinter b(d.pr.dm(), d.f->documentInputs(), d.f->dvDocumentInputs());
    int seven = 0;
    ASSERT_TRUE(b.draw(d.dir.filePath("prod.pdf"), [&] {
        b.PrintProductionPDF(10);
        seven = b.Ligne;
    }));
    EXPECT_EQ(seven, 10 + 14 + 8 * 5 + 4);
    const QString t = pdfText(d.dir.filePath("prod.pdf"));
    static const QRegularExpression row1("C00000\\s+C00003\\s+C00006"), row3("C00002\\s+C00005");
    EXPECT_TRUE(row1.match(t).hasMatch()) << t.toStdString();
    EXPECT_TRUE(row3.match(t).hasMatch()) << t.toStdString();
    EXPECT_FALSE(t.contains("C00004")); // the row without a description leaves its place blank
    grid.lines.clear();
    BlockPrinter e(d.pr.dm(), d.f->documentInputs(), d.f->dvDocumentInputs());
    int none = 0;
    ASSERT_TRUE(e.draw(d.dir.filePath("empty.pdf"), [&] {
        e.PrintProductionPDF(10);
        none = e.Ligne;
    }));
    EXPECT_EQ(none, 10 + 14 + 16 + 4);
    EXPECT_TRUE(pdfText(d.dir.filePath("empty.pdf")).contains("IG 1 : " + d.T("txt0664")));
}

// The silencer block's numbers: 12,5 dB, 3,46 m/s, 46 Pa; four description lines put the
// table 40 below the top and move the position 82 down (frame 78).
TEST(VentraDvVardDocuments, SilencerBlockNumbersAndHeight) {
    Docs d("ZURUv05");
    d.f->wwCheckBoxSilencieux->click();
    BlockPrinter b(d.pr.dm(), d.f->documentInputs(), d.f->dvDocumentInputs());
    MySING& gd = d.pr.cat().S.PlateSING[size_t(componentIndex("GD"))];
    gd.Vitesse = 3.456f;
    gd.PDC = 45.6f;
    d.pr.cat().S.SilencerAttenuation = {12.5, 1, 2, 3, 4, 5, 6, 7};
    int after = 0;
    ASSERT_TRUE(b.draw(d.dir.filePath("gd.pdf"), [&] {
        b.PrintGDPDF(100);
        after = b.Ligne;
    }));
    EXPECT_EQ(after, 100 + 8 * 5 + 42);
    const QString t = pdfText(d.dir.filePath("gd.pdf"));
    EXPECT_TRUE(t.contains("12,5")) << t.toStdString();
    EXPECT_TRUE(t.contains("3,46 m/s"));
    EXPECT_TRUE(t.contains("46 Pa"));
    EXPECT_TRUE(t.contains("1kHz") && t.contains("8kHz"));
    // Without a pressure drop: nothing, the position unchanged.
    gd.PDC = 0;
    BlockPrinter c(d.pr.dm(), d.f->documentInputs(), d.f->dvDocumentInputs());
    ASSERT_TRUE(c.draw(d.dir.filePath("nogd.pdf"), [&] {
        c.Ligne = 100;
        c.PrintGDPDF(100);
        after = c.Ligne;
    }));
    EXPECT_EQ(after, 100);
    EXPECT_FALSE(pdfText(d.dir.filePath("nogd.pdf")).contains(d.T("txt0912")));
}

// The plain quotation form's PDF on this range: no CSV lists while "Add_CSV_file" is off; the
// datasheet row of the model and the user's language first, else the range's row; no row, no
// copy; net prices with a discount of 12,5 give the factor 0,875.
TEST(VentraDvVardDocuments, PlainQuotationFormCsvDatasheetAndNetFactor) {
    struct Case {
        const char* model;
        int language;
        bool rows;
        const char* sheet;
    };
    for (Case c : {Case{"RORIr08", 2, true, "DVVARD08_fr.pdf"}, Case{"RORIr08", 1, true, "DVVARD08.pdf"},
                   Case{"VOZId12", 2, true, "VENTRA_DV_VARD.pdf"}, Case{"RORIr08", 1, false, nullptr}}) {
        Docs d(c.model);
        d.pr.dm().settings().writeInteger("Commun\\User", "Languageid", c.language);
        d.pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", false);
        if (!c.rows) d.pr.dm().KalvorGroupSession.exec(TDM1::SharedDatabase, "DELETE FROM Documentation");
        DvVardQuotationHost host(*d.f, 8000);
        kv::quotation::QuotationUi ui;
        const QString pdf = d.dir.filePath("offer.pdf");
        ui.savePdfFile = [&](QWidget*) { return pdf; };
        QList<QUrl> opened;
        ui.openUrl = [&](const QUrl& u) { opened << u; };
        ui.message = [&](QWidget*, const QString& m) { d.failures << m; };
        auto q = kv::quotation::createPlainQuotationForm(d.pr.dm(), host, ui, d.f.get(), "8000,00");
        q->show();
        q->Edit6->setText("12,5");
        q->wwRadioGroup2->setItemIndex(1);
        q->wwCheckBoxCSV->setChecked(false);
        QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
        ASSERT_TRUE(QFile::exists(pdf)) << d.failures.join("\n").toStdString();
        EXPECT_DOUBLE_EQ(d.pr.dm().S.CoeffRemise, 0.875);
        EXPECT_FALSE(QFile::exists(d.dir.filePath("offer_IdBase.csv")));
        QFile sheet(d.dir.filePath("offer_Datasheet.pdf"));
        if (!c.sheet) {
            EXPECT_FALSE(sheet.exists());
        } else {
            ASSERT_TRUE(sheet.open(QIODevice::ReadOnly)) << c.model << c.language;
            EXPECT_TRUE(sheet.readAll().contains(c.sheet)) << c.model << c.language;
        }
        const QStringList fields = pageFields(pdfText(pdf));
        ASSERT_FALSE(fields.isEmpty());
        EXPECT_EQ(fields.last(), QString("%1/%2").arg(fields.size()).arg(pdfPages(pdf)).toStdString().c_str());
        EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
    }
}

namespace {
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
} // namespace

// From the chart: RORIr08 with the 400 V pre-heater, a 400 V post-heater and a coil section;
// the quotation form's PDF has pages and "x / N" that agree, the top view, the ER/SR line and
// the heater lines, both CSV lists and the datasheet.
TEST(VentraDvVardDocuments, FromTheChartThroughTheQuotationToThePdfListsAndDatasheet) {
    ViewerCalls viewer;
    Program pr;
    pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("offer.pdf");
    auto& chart = *pr.start().findChild<ModelChart*>("PanelModel");
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!chart.unrolling(), 3000); }();
    QLabel* bar = chart.panel("PanelM08tC");
    ASSERT_NE(bar, nullptr);
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 5), bar->mapToGlobal(QPointF(3, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(bar, &e);
    bool options = false, saved = false;
    whenTop<DvVardForm>([&](DvVardForm* f) {
        f->wwRadioGroup1->clickItem(kAfPre400);
        f->wwRadioGroup8->clickItem(kPhElectric400);
        f->wwCheckBox1->click();
        f->BitBtnBA->click();
        whenTop<QDialog>([&](QDialog*) { options = true; }, "Frm_Options");
        whenTop<kv::quotation::TFrm_Offert_a>([&](kv::quotation::TFrm_Offert_a* q) {
            whenTop<QFileDialog>([&](QFileDialog* d) {
                saved = true;
                // The whole path in the name field: taken whatever folder the dialog is still reading.
                if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(pdf);
                else d->selectFile(pdf);
                static_cast<QDialog*>(d)->accept();
            });
            QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
        });
        QTest::mouseClick(f->BitBtnWithColor1, Qt::LeftButton);
        f->BitBtnWithColor3->click();
    });
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_EQ(pr.dm().S.ModeleHR, "RORIr08");
    EXPECT_TRUE(options);
    ASSERT_TRUE(saved);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(QFile::exists(pdf)) << pr.dialogs.seen.join("\n").toStdString();
    const QString t = pdfText(pdf);
    const int n = pdfPages(pdf);
    const QStringList fields = pageFields(t);
    ASSERT_EQ(fields.size(), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(fields[i], QString("%1/%2").arg(i + 1).arg(n));
    EXPECT_TRUE(t.contains(pr.dm().Text("txt0508"))); // the top view's names
    EXPECT_TRUE(t.contains("I ="));
    EXPECT_TRUE(t.contains(pr.dm().Text("txt0347") + " - ER " + QChar(0x00F8)));
    EXPECT_TRUE(t.contains("!!! 2 KW = 2 extra IG"));
    EXPECT_TRUE(pages(t).last().contains("mm (H)")); // the coil section page
    EXPECT_TRUE(QFile::exists(dir.filePath("offer_IdBase.csv")));
    // The separate accessories' list only when one was chosen.
    const bool option = std::any_of(AccessoiresOption(pr.dm().S).begin(), AccessoiresOption(pr.dm().S).end(),
                                    [](const MyAccessories& a) { return !a.quantite.isEmpty(); });
    EXPECT_EQ(QFile::exists(dir.filePath("offer_IdOption.csv")), option);
    QFile base(dir.filePath("offer_IdBase.csv"));
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    ASSERT_FALSE(pr.cat().S.StringGridBA.lines.isEmpty());
    EXPECT_TRUE(base.readAll().contains(pr.dm().IdM3forCSV(pr.cat().S.StringGridBA.lines[0].code).toLatin1()));
    QFile sheet(dir.filePath("offer_Datasheet.pdf"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.readAll().contains("DVVARD08.pdf")); // the model's own sheet
    EXPECT_TRUE(viewer.urls.contains(QUrl::fromLocalFile(pdf)));
    EXPECT_TRUE(pr.dialogs.seen.isEmpty()) << pr.dialogs.seen.join("\n").toStdString();
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "test_ventradvvard_documents.moc"
