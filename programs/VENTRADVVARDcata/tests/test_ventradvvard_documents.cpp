// VENTRA DV VARD's documents read back from the PDF (pdftotext, pdfinfo): the kinds and their
// real page totals, the technical blocks by configuration (supply and production lines of the
// heaters, ER/SR line, silencer, bypass antifreeze), the unit drawing and top view of the
// schema page, the coil-section page, the working-point routines no document places, and the
// road from the chart through the quotation form to the saved PDF in real modal loops.
#include "KvPdfRead.h"
#include "KvTestTree.h"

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

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace kv;
using namespace ventradvvard;

namespace {
using kvtest::pageFields;
using kvtest::pdfPages;
using kvtest::pdfText;
QStringList pages(const QString& text) { return kvtest::pdfPagesText(text); }
int pageOf(const QString& text, const QString& what) {
    const QStringList p = pages(text);
    for (int i = 0; i < p.size(); ++i)
        if (p[i].contains(what)) return i;
    return -1;
}

void copyFolder(const QString& from, const QString& to, const QStringList& filter = {}) {
    QDir().mkpath(to);
    QDir d(from);
    for (const QString& f : d.entryList(filter, QDir::Files)) QFile::copy(d.filePath(f), to + "/" + f);
}

struct Dialogs {
    QStringList seen;
    Dialogs() { ui::setDialogRunner([this](QMessageBox& d) { seen << d.text(); return int(QMessageBox::Ok); }); }
    ~Dialogs() { ui::setDialogRunner({}); }
};

struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "VENTRA DV VARD Catalog", "DatasVENTRADVVARDcata"};
    ProgramProfile p;
    ProgramRun run;
    explicit Program(const QByteArray& machine = {}) {
        tree.buildSampleDatabases();
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRADVVARDcata", tree.programDir + "Drawings", {"*.svg"});
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/docs", tree.programDir + "Drawings/docs");
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Cata/VENTRADVVARDcata", tree.programDir + "Cata");
        if (!machine.isEmpty()) tree.writeMachineSettings(machine);
        p = ventraDvVardProfile();
        run = startProgram(p, StartEnvironment{tree.programDir, tree.appData});
        start().show();
        dialogs.seen.clear();
    }
    TDM1& dm() { return *run.DM1; }
    CatalogueData& cat() { return CatalogueData::of(dm()); }
    TFrm_Menu& start() { return *static_cast<TFrm_Menu*>(run.mainForm.get()); }
    std::unique_ptr<DvVardForm> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<DvVardForm>(dm(), &start());
        f->show();
        return f;
    }
};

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

// Runs fn on the modal dialog of type T (and object name, when given) once it is on top, then
// closes it if it is still open.
template <class T>
void whenTop(const std::function<void(T*)>& fn, const QString& name = {}, int tries = 400) {
    QTimer::singleShot(5, [fn, name, tries] {
        auto* f = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (f && (name.isEmpty() || f->objectName() == name)) {
            fn(f);
            if (QApplication::activeModalWidget() == f) f->close();
        } else if (tries > 0) {
            whenTop<T>(fn, name, tries - 1);
        }
    });
}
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
                d->selectFile(pdf);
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
