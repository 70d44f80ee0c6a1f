// VENTRA KM VARD's documents read back from the PDF (pdftotext, pdfinfo): the three kinds with
// their real page totals and the estimate, the technical blocks by configuration, the unit
// schema and the top view of the first page, the coil-section page, and the road from the
// chart through the quotation button to the saved PDF in real modal loops.
#include "KmVardTestProgram.h"
#include "KvModal.h"
#include "KvPdfRead.h"

#include <CatalogueCoilPanel.h>
#include <KmVardImpressions.h>
#include <KmVardQuotation.h>
#include <QuotationOpen.h>
#include <Src_Offert_a.h>
#include <TopDetailForm.h>

#include <QLineEdit>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace ventrakmvard;
using namespace kmvardtest;
using namespace kvtest;

namespace {

struct Docs {
    Program pr;
    std::unique_ptr<TFrm_Main> f;
    QTemporaryDir dir;
    QStringList failures;
    int estimate = 0;
    explicit Docs(const QString& model = "VTKMt 13") {
        pr.start().Edit1->setText("1800");
        pr.start().Edit4->setText("1600");
        f = pr.open(model);
        pr.dm().S.ShowPrixAvecDetail = true;
        pr.dm().S.ShowPrixBrut = true;
        pr.dm().S.CoeffRemise = 1.0;
        auto& c = pr.dm().S.MyConditions;
        c.PB = "8000,00";
        c.remise = "25";
        c.quantite = "1";
        c.devise = "EUR";
        pr.dialogs.seen.clear();
    }
    // The document as the quotation forms print it: both paths first, then the driver.
    QString print(int kind, bool peb = false, const QString& name = "doc.pdf") {
        f->computeAirPaths();
        pr.dm().S.CodeBarreQC = f->GetBarCode();
        TFrm_Impressions d(pr.dm(), f->choices());
        const QString file = dir.filePath(name);
        d.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(file);
        d.AllBox1.setWantShow(false);
        d.onFailure = [this](const QString& t) { failures << t; };
        const QString choix[] = {"Offre de prix", "Fiche technique", "Bon de commande KVG"};
        EXPECT_TRUE(d.PrintOffreVTKMtPDF(choix[kind], kind, peb, false, false)) << failures.join("\n").toStdString();
        estimate = d.GetNbrePage(kind, peb, false);
        return file;
    }
    QString T(const char* key) { return pr.dm().Text(QString::fromLatin1(key)); }
    // The positions of the texts in `t`, in the order given; -1 for a missing one.
    static std::vector<qsizetype> at(const QString& t, const QStringList& texts) {
        std::vector<qsizetype> out;
        for (const QString& s : texts) out.push_back(t.indexOf(s));
        return out;
    }
};

bool ascending(const std::vector<qsizetype>& v) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] < 0 || (i > 0 && v[i] <= v[i - 1])) return false;
    return true;
}

} // namespace

// Each kind: the headers' "x / N" is the real page count, which the estimate gives too; the
// technical part only in the quotation and the technical sheet (the bottom lines once more on
// the technical sheet), the order form starting with the price part.
TEST(VentraKmVardDocuments, KindsCarryTheRealPageTotalAndTheEstimateMatches) {
    Docs d;
    struct Case { int kind; bool technical; int notices; };
    for (Case c : {Case{0, true, 1}, Case{1, true, 2}, Case{2, false, 1}}) {
        const QString pdf = d.print(c.kind, false, QString("kind%1.pdf").arg(c.kind));
        const QString t = pdfText(pdf);
        const int n = pdfPages(pdf);
        ASSERT_GT(n, 0) << c.kind;
        EXPECT_EQ(d.estimate, n) << c.kind;
        const QStringList fields = pageFields(t);
        ASSERT_EQ(fields.size(), n) << t.toStdString();
        for (int i = 0; i < n; ++i) EXPECT_EQ(fields[i], QString("%1/%2").arg(i + 1).arg(n));
        EXPECT_TRUE(t.contains(d.f->StringGridDetail->cell(1, 0).trimmed())) << c.kind;
        EXPECT_EQ(t.contains("Four duct connections on the top of the unit"), c.technical) << c.kind;
        const QStringList p = pdfPagesText(t);
        EXPECT_EQ(p.value(0).contains(d.T("txt0354")), !c.technical) << c.kind; // production on page 1
        EXPECT_EQ(int(t.count(d.T("txt0437"))), c.notices) << c.kind;
        EXPECT_TRUE(t.contains(d.f->StringGridDetail->cell(0, 0)));
    }
    // The Ecodesign flags reach no page and no count of this range.
    {
        d.f->computeAirPaths();
        TFrm_Impressions e(d.pr.dm(), d.f->choices());
        const QString file = d.dir.filePath("lot6.pdf");
        e.AllBox1.setFileName(file);
        e.AllBox1.setWantShow(false);
        ASSERT_TRUE(e.PrintOffreVTKMtPDF("Offre de prix", 0, false, true, true));
        EXPECT_EQ(pdfPages(file), pdfPages(d.dir.filePath("kind0.pdf")));
        EXPECT_EQ(e.GetNbrePage(0, false, true), e.GetNbrePage(0, false, false));
    }
    // The technical blocks start on the page after the first page's views in their order: the
    // sample's description of 30 lines leaves the top view no room on page 1, so page 3.
    const QStringList p = pdfPagesText(pdfText(d.dir.filePath("kind1.pdf")));
    ASSERT_GE(p.size(), 4);
    EXPECT_FALSE(p[0].contains(d.T("txt0480")) || p[1].contains(d.T("txt0480")));
    EXPECT_TRUE(p[1].contains("K ="));
    EXPECT_TRUE(ascending(Docs::at(p[2], {d.T("txt0480"), d.T("txt0666") + " - ZEK", d.T("txt0698") + " KM+",
                                         d.T("txt0794"), d.T("txt0484")})))
        << p[2].toStdString();
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
    EXPECT_TRUE(d.pr.dialogs.seen.isEmpty()) << d.pr.dialogs.seen.join("\n").toStdString();
}

// The description keeps its first 30 lines; the certificate page counts in the total but has
// no header, so the last header reads one below the total.
TEST(VentraKmVardDocuments, DescriptionOfThirtyLinesAndTheCertificatePage) {
    Docs d;
    const QString pdf = d.print(0, true, "peb.pdf");
    const QString t = pdfText(pdf);
    EXPECT_TRUE(t.contains("EN ISO 3744")); // line 30
    EXPECT_FALSE(t.contains("EN 13053")); // line 31
    const int n = pdfPages(pdf);
    EXPECT_EQ(d.estimate, n);
    EXPECT_EQ(pageFields(t).last(), QString("%1/%2").arg(n - 1).arg(n));
}

// The blocks of the connections: dampers with a CT connection, the round connection's line
// on the small sizes with the diameter the paths found, slip clamps, MS sections.
TEST(VentraKmVardDocuments, ConnectionBlocksFollowTheConfiguration) {
    const QString damper = "Shut-off dampers with servo-motor";
    {
        Docs d("VTKMt 13");
        d.f->wwRadioGroupConn[kGroup4]->clickItem(kSC);
        QString t = pdfText(d.print(1, false, "plain.pdf"));
        EXPECT_FALSE(t.contains(damper));
        EXPECT_FALSE(t.contains(" - ER "));
        EXPECT_FALSE(t.contains(d.T("txt0650") + " - MS"));
        EXPECT_TRUE(t.contains(d.T("txt0791") + " - SC20"));
        d.f->wwRadioGroupConn[kGroup4]->clickItem(kCTMSSC);
        t = pdfText(d.print(1, false, "ctms.pdf"));
        EXPECT_TRUE(t.contains(d.T("txt0298")));
        EXPECT_TRUE(t.contains(damper));
        EXPECT_TRUE(t.contains(d.T("txt0650") + " - MS"));
        // Standard ducts: no slip clamps.
        d.f->wwRadioGroupDUCT->clickItem(0);
        t = pdfText(d.print(1, false, "standard.pdf"));
        EXPECT_FALSE(t.contains(d.T("txt0791")));
    }
    {
        Docs d("VTKMt 05"); // every connection ER; slip clamps do not count then
        const QString t = pdfText(d.print(1, false, "small.pdf"));
        const QString o = QString(QChar(0x00F8));
        EXPECT_TRUE(t.contains(d.T("txt0347") + " - ER " + o + " 250 mm")) << t.toStdString();
        EXPECT_TRUE(t.contains(d.T("txt0348") + " - SR " + o + " 250 mm"));
        EXPECT_FALSE(t.contains(d.T("txt0791")));
        EXPECT_FALSE(t.contains(damper));
    }
}

// The first page: the unit schema with its weights and heights (45 mm on the small sizes) and
// the top view with the dimensions A to K of the size and the air streams by hand.
// The unit schema on page 1 under the description; the top view after it, on the next page
// when the description leaves it no room (the sample's 30 lines).
TEST(VentraKmVardDocuments, SchemaOnTheFirstPageAndTheTopViewUnderItOrOnTheNext) {
    Docs d("VTKMt 13");
    auto views = [](const QString& text) {
        const QStringList p = pdfPagesText(text);
        return p.value(0) + p.value(1); // the first page's views, the top view moved on
    };
    QString page1 = views(pdfText(d.print(0, false, "first.pdf")));
    EXPECT_FALSE(pdfPagesText(pdfText(d.dir.filePath("first.pdf"))).value(0).contains("K ="));
    // Size 13 (sample index 4): each connection 328 mm high and 11 kg, the unit 1100 mm and
    // 464 kg.
    EXPECT_TRUE(page1.contains("328 / 328 mm")) << page1.toStdString();
    EXPECT_TRUE(page1.contains("22,0 kg"));
    EXPECT_TRUE(page1.contains("1100 mm"));
    EXPECT_TRUE(page1.contains("464,0 kg")); // with the four extra lines of the plain size-13 unit
    const std::vector<QString> cotes = kv::hrDimensions(d.pr.dm(), "VTKMt 13", "ABCDEFGHIJK");
    ASSERT_FALSE(cotes[10].isEmpty());
    EXPECT_TRUE(page1.contains("K =")) << page1.toStdString();
    EXPECT_TRUE(page1.contains(cotes[10]));
    for (const char* k : {"txt0508", "txt0509", "txt0510", "txt0511"}) EXPECT_TRUE(page1.contains(d.T(k))) << k;
    // Hand Right: the outdoor inlet over the extract inlet on the left; hand Left the reverse.
    auto lines = [](const QString& page, const QString& a, const QString& b) {
        return page.indexOf(a) >= 0 && page.indexOf(b) >= 0 && page.indexOf(a) < page.indexOf(b);
    };
    EXPECT_TRUE(lines(page1, d.T("txt0508"), d.T("txt0511")));
    d.f->wwRadioGroupRL->clickItem(1);
    page1 = views(pdfText(d.print(0, false, "left.pdf")));
    EXPECT_TRUE(lines(page1, d.T("txt0509"), d.T("txt0510")));
    EXPECT_TRUE(lines(page1, d.T("txt0511"), d.T("txt0508")));
    // Size 12 with connection heights 300 and 450 on the left and none on the right: the
    // larger of each half, "450 / 0 mm".
    {
        Docs t("VTKMt 12");
        const KmVardChoices c = t.f->choices();
        const int base = sizeBase("VTKMt 12");
        const std::array<int, 4> h{300, 450, 0, 0};
        for (int g = 0; g < 4; ++g)
            t.pr.dm().KalvorGroupSession.exec(t.pr.dm().profile().databaseName,
                                              "UPDATE prix SET HAUT=:h WHERE TYPEHR='VTKMt 12' AND NODESSIN=:n",
                                              {{"h", h[size_t(g)] ? QVariant(h[size_t(g)]) : QVariant()},
                                               {"n", connectionNumber(c, g, base)}});
        const QString p12 = pdfPagesText(pdfText(t.print(0, false, "twelve.pdf"))).value(0);
        EXPECT_TRUE(p12.contains("450 / 0 mm")) << p12.toStdString();
    }
    // The small sizes print 45 mm whatever their connections' heights.
    Docs s("VTKMt 05");
    page1 = views(pdfText(s.print(0, false, "small.pdf")));
    EXPECT_TRUE(page1.contains("45 mm"));
    EXPECT_FALSE(page1.contains("280 / 280 mm"));
    EXPECT_TRUE(d.failures.isEmpty() && s.failures.isEmpty());
}

// The top view draws the parts at their own size from the frame's origin, the frame's size ÷ 3
// setting the block (840 × 360 px: 280 × 120 units); a missing part is left out, silently.
TEST(VentraKmVardDocuments, TopViewPartsAndAMissingPart) {
    Docs d("VTKMt 12");
    d.f->wwRadioGroupRL->clickItem(1);
    d.f->wwRadioGroupConn[kGroup5]->clickItem(kCTSC);
    {
        TFrm_Impressions p(d.pr.dm(), d.f->choices());
        const QStringList files = p.topViewFiles();
        ASSERT_EQ(files.size(), 5);
        EXPECT_TRUE(files[0].contains("TOPL2000CADRE"));
        EXPECT_TRUE(files[2].contains("TOPL2000TRCTSC")); // top right
        for (const QString& f : files) EXPECT_FALSE(f.isEmpty());
    }
    ASSERT_TRUE(QFile::remove(kv::catalogueDrawingFile(d.pr.dm(), "TOPL2000TRCTSC")));
    TFrm_Impressions p(d.pr.dm(), d.f->choices());
    EXPECT_TRUE(p.topViewFiles()[2].isEmpty());
    const QString pdf = d.print(0, false, "missing.pdf");
    EXPECT_EQ(pdfPages(pdf), d.estimate);
    EXPECT_TRUE(d.failures.isEmpty());
    EXPECT_TRUE(d.pr.dialogs.seen.isEmpty()) << d.pr.dialogs.seen.join("\n").toStdString();
}

// The coil-section page: one page counted in the total, the drawing's parts at the sizes the
// form drew them, the weights and lengths of the numbers the form drew and priced (left
// base + 50 + item, right base + 60 + item), the centre's always, the outline of the
// application's dimension row; the price summary left out of the technical sheet.
TEST(VentraKmVardDocuments, CoilSectionPageWithTheDrawnNumbers) {
    Docs d("VTKMt 13");
    d.f->wwCheckBox1->click(); // slip clamps: SC on both sides, application 1
    auto* panel = d.f->PanelHRdBA;
    ASSERT_EQ(panel->wwRadioGroupBAL->itemIndex(), 3);
    ASSERT_EQ(panel->wwRadioGroupBAC->itemIndex(), 1);
    {
        // The page's sizes come from the size's fixed frame, as the form placed its pictures.
        TFrm_Impressions p(d.pr.dm(), d.f->choices());
        const auto& pic = p.inputs.coil.picture;
        EXPECT_EQ(QSize(pic[0].width, pic[0].height), panel->ImageBAC->size());
        EXPECT_EQ(QSize(pic[1].width, pic[1].height), panel->ImageBAL->size());
        EXPECT_EQ(QSize(pic[2].width, pic[2].height), panel->ImageBAR->size());
        for (const auto& x : pic) EXPECT_FALSE(x.file.isEmpty());
    }
    d.f->BitBtnBA->click();
    int without = 0;
    {
        Docs plain("VTKMt 13");
        plain.print(0, false, "plain.pdf");
        without = pdfPages(plain.dir.filePath("plain.pdf"));
    }
    for (int kind : {0, 1}) {
        const QString pdf = d.print(kind, false, QString("coil%1.pdf").arg(kind));
        const QString t = pdfText(pdf);
        const int n = pdfPages(pdf);
        EXPECT_EQ(n, without + 1) << kind; // exactly one page for the section
        EXPECT_EQ(d.estimate, n);
        EXPECT_EQ(pageFields(t).last(), QString("%1/%1").arg(n));
        const QString last = pdfPagesText(t).last();
        // Size 13 (sample index 4), SC sides: left 3 + 3 kg and 200 + 60 mm, right 4,5 + 3 kg
        // and 240 + 60 mm; the coil 40 kg, 460 mm; outline 640 × 860 mm.
        for (const char* v : {"6,0 kg", "7,5 kg", "260 mm", "300 mm", "40,0 kg", "460 mm", "640 mm (H)", "860 mm (B)"})
            EXPECT_TRUE(last.contains(QString::fromUtf8(v))) << kind << " " << v << "\n" << last.toStdString();
        EXPECT_TRUE(last.contains(d.pr.cat().S.StringGridBA.lines[0].text.trimmed()));
        EXPECT_TRUE(last.contains(d.T("txt0354")));
        EXPECT_EQ(last.contains(d.T("txt0124")), kind == 0) << kind;
        EXPECT_FALSE(last.contains(" - ER "));
        EXPECT_FALSE(last.contains(d.T("txt0650")));
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

// The round sides of the small sizes: " - ER Ø 250 mm" once per ER side on sizes 05 and 08
// only; the mixing boxes with the size's dimensions, one panel text for both boxes.
TEST(VentraKmVardDocuments, CoilSectionRoundSidesAndMixingBoxes) {
    const QString er = QStringLiteral(" - ER ") + QChar(0x00D8) + QStringLiteral(" 250 mm");
    {
        Docs d("VTKMt 05");
        d.f->wwCheckBox1->click(); // ER on both sides
        d.f->BitBtnBA->click();
        const QString last = pdfPagesText(pdfText(d.print(0, false, "er.pdf"))).last();
        EXPECT_EQ(int(last.count(d.T("txt0347") + er)), 2) << last.toStdString();
        d.f->wwCheckBox1->click();
        d.f->wwCheckBox1->click();
        d.f->PanelHRdBA->wwRadioGroupBAR->setItemEnabled(0, true);
        d.f->PanelHRdBA->wwRadioGroupBAR->clickItem(0);
        d.f->BitBtnBA->click();
        const QString one = pdfPagesText(pdfText(d.print(0, false, "er1.pdf"))).last();
        EXPECT_EQ(int(one.count(d.T("txt0347") + er)), 1);
    }
    {
        Docs d("VTKMt 10"); // an ER side on a size that is not 05 or 08: no line
        d.f->wwCheckBox1->click();
        d.f->PanelHRdBA->wwRadioGroupBAL->setItemEnabled(4, true);
        d.f->PanelHRdBA->wwRadioGroupBAL->clickItem(4);
        d.f->BitBtnBA->click();
        const QString last = pdfPagesText(pdfText(d.print(0, false, "er10.pdf"))).last();
        EXPECT_FALSE(last.contains(" - ER ")) << last.toStdString();
    }
    static const QRegularExpression twenty(QStringLiteral("(?<!\\S)20(?!\\S)")),
        thirty(QStringLiteral("(?<!\\S)30(?!\\S)"));
    auto count = [](const QString& t, const QRegularExpression& re) { return int(t.count(re)); };
    {
        Docs d("VTKMt 14"); // left MS30, right MS: " - MS", 20 in both boxes, 568 × 828
        d.f->wwRadioGroupDUCT->clickItem(0);
        d.f->wwCheckBox1->click();
        auto* p = d.f->PanelHRdBA;
        for (auto* g : {p->wwRadioGroupBAL, p->wwRadioGroupBAR})
            for (int i : {1, 2}) g->setItemEnabled(i, true);
        p->wwRadioGroupBAL->clickItem(2);
        p->wwRadioGroupBAR->clickItem(1);
        d.f->BitBtnBA->click();
        const QString last = pdfPagesText(pdfText(d.print(0, false, "ms.pdf"))).last();
        EXPECT_TRUE(last.contains(d.T("txt0650") + " - MS")) << last.toStdString();
        EXPECT_FALSE(last.contains(d.T("txt0650") + " - MS30"));
        EXPECT_EQ(int(last.count("828")), 2);
        EXPECT_EQ(count(last, twenty), 2) << last.toStdString();
        EXPECT_EQ(count(last, thirty), 0);
        // Only the right side at MS30: one box (at the left offset), " - MS30", 30.
        for (auto* g : {p->wwRadioGroupBAL, p->wwRadioGroupBAR})
            for (int i : {1, 2}) g->setItemEnabled(i, true);
        p->wwRadioGroupBAL->clickItem(0);
        p->wwRadioGroupBAR->clickItem(2);
        const QString one = pdfPagesText(pdfText(d.print(0, false, "ms30.pdf"))).last();
        EXPECT_TRUE(one.contains(d.T("txt0650") + " - MS30"));
        EXPECT_EQ(int(one.count("828")), 1);
        EXPECT_EQ(count(one, thirty), 1) << one.toStdString();
        EXPECT_EQ(count(one, twenty), 0);
        EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
        EXPECT_TRUE(d.pr.dialogs.seen.isEmpty()) << d.pr.dialogs.seen.join("\n").toStdString();
    }
}

// The host's lists and datasheet: the coil section's lines join the base list while its box
// is ticked; the size's sheet in the user's language wins over the size's sheet for every
// language, which wins over the range's.
TEST(VentraKmVardDocuments, CsvListsWithTheCoilLinesAndTheDatasheetChoice) {
    Docs d("VTKMt 13");
    d.f->wwCheckBox1->click();
    d.f->BitBtnBA->click();
    KmVardQuotationHost host(*d.f, 1000.0);
    QString error;
    const QString stem = d.dir.filePath("lists");
    ASSERT_TRUE(host.exportCsv(stem, error)) << error.toStdString();
    QFile base(stem + "_IdBase.csv");
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QFile::exists(stem + "_IdOption.csv")); // no accessory delivered apart
    const QString b = QString::fromUtf8(base.readAll());
    EXPECT_TRUE(b.startsWith("Codeid; Qty; Description; Mounted"));
    EXPECT_TRUE(b.contains(d.pr.cat().S.StringGridDetail.lines[0].code));
    EXPECT_TRUE(b.contains(d.pr.cat().S.StringGridBA.lines[0].code)) << b.toStdString();
    auto sheet = [&](int language, const QString& model) {
        d.pr.dm().S.LangueID = language;
        d.pr.dm().S.ModeleHR = model;
        const QString pdf = d.dir.filePath(QString("sheet%1%2.pdf").arg(language).arg(model.right(2)));
        QString e;
        EXPECT_TRUE(host.afterPdf(pdf, [](const QUrl&) {}, e)) << e.toStdString();
        QFile f(d.dir.filePath(QString("sheet%1%2_Datasheet.pdf").arg(language).arg(model.right(2))));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    };
    EXPECT_TRUE(sheet(1, "VTKMt 13").contains("VTKMt13.pdf"));
    EXPECT_TRUE(sheet(2, "VTKMt 13").contains("VTKMt13_fr.pdf"));
    EXPECT_TRUE(sheet(2, "VTKMt 05").contains("VENTRA_KM_VARD.pdf"));
}

// A unit picture that cannot be loaded: one message for the document (the schema is drawn
// twice), the blocks drawn without it, the document complete.
TEST(VentraKmVardDocuments, AMissingUnitPictureGivesOneMessageAndTheDocument) {
    Docs d("VTKMt 13");
    const QString dessin = d.f->pictureShown(3);
    ASSERT_FALSE(dessin.isEmpty());
    const QString file = kv::catalogueDrawingFile(d.pr.dm(), dessin);
    ASSERT_TRUE(QFile::remove(file));
    const QString pdf = d.print(0, false, "nopicture.pdf");
    EXPECT_EQ(pdfPages(pdf), d.estimate);
    ASSERT_EQ(d.pr.dialogs.seen.size(), 1) << d.pr.dialogs.seen.join("\n").toStdString();
    EXPECT_TRUE(d.pr.dialogs.seen[0].contains(dessin)) << d.pr.dialogs.seen[0].toStdString();
    EXPECT_TRUE(pdfText(pdf).contains("1100 mm")); // the schema's figures are still there
    EXPECT_TRUE(d.failures.isEmpty());
}

namespace {
// Records the finished PDFs the kit and the datasheet step hand to the desktop's viewer.
class ViewerCalls : public QObject {
    Q_OBJECT
public:
    ViewerCalls() { QDesktopServices::setUrlHandler("file", this, "show"); }
    ~ViewerCalls() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void show(const QUrl& u) { urls << u; }
};

} // namespace

// The print button of the plain quotation form: on show, it asks for a printer and prints
// the range's document of the chosen kind on it (here redirected into a file to read it back).
TEST(VentraKmVardDocuments, PrintButtonPrintsTheRangesDocumentOnTheChosenPrinter) {
    struct Recorded : KmVardQuotationHost {
        using KmVardQuotationHost::KmVardQuotationHost;
        QList<kv::quotation::DocumentJob> jobs;
        QString file;
        bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override {
            jobs << job;
            kv::quotation::DocumentJob copy = job;
            copy.channel = kv::quotation::DocumentJob::Channel::Pdf;
            copy.fileName = file;
            copy.wantShow = false;
            return KmVardQuotationHost::printDocument(copy, error);
        }
    };
    Docs d;
    Recorded host(*d.f, 1000.0);
    host.file = d.dir.filePath("printed.pdf");
    kv::quotation::QuotationUi ui;
    QStringList messages;
    ui.message = [&](QWidget*, const QString& t) { messages << t; };
    ui.choosePrinter = [](QWidget*) { return std::optional<QString>(QStringLiteral("Office printer")); };
    auto form = kv::quotation::createQuotationForm(d.pr.dm(), host, ui);
    auto* plain = dynamic_cast<kv::quotation::TFrm_Offert_a*>(form.get());
    ASSERT_TRUE(plain);
    form->show();
    ASSERT_TRUE(form->BitBtn1->isVisible());
    EXPECT_TRUE(form->rect().contains(form->BitBtn1->geometry().center()));
    form->wwRadioGroup1->setItemIndex(1);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(host.jobs.size(), 1) << messages.join("\n").toStdString();
    EXPECT_EQ(host.jobs[0].channel, kv::quotation::DocumentJob::Channel::Printer);
    EXPECT_EQ(host.jobs[0].printerName, "Office printer");
    EXPECT_EQ(host.jobs[0].nochoix, 1);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    const QString t = pdfText(host.file);
    EXPECT_TRUE(t.contains("VENTRA KM VARD 13")) << t.toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// The main road in real modal loops: the chart opens the configuration form, the quotation
// button shows the options form once, then the quotation form, whose PDF button saves the
// document with its CSV list and the range's datasheet beside it.
TEST(VentraKmVardDocuments, FromTheChartThroughTheQuotationToThePdfListsAndDatasheet) {
    ViewerCalls viewer;
    Program pr({}, {}, true);
    pr.dialogs.seen.clear(); // the start form's own pictures are not the documents'
    pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("offer.pdf");
    auto& chart = pr.chart();
    QTRY_VERIFY_WITH_TIMEOUT(!chart.unrolling(), 3000);
    QLabel* bar = chart.panel("PanelM13tC");
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 5), bar->mapToGlobal(QPointF(3, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(bar, &e);
    bool options = false, saved = false;
    QString price;
    whenTop<TFrm_Main>([&](TFrm_Main* f) {
        f->wwRadioGroupConn[kGroup4]->clickItem(kCTSC);
        whenTop<QDialog>([&](QDialog*) { options = true; }, "Frm_Options");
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
        });
        QTest::mouseClick(f->BitBtnWithColor1, Qt::LeftButton);
        f->BitBtnWithColor3->click();
    });
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_TRUE(options);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(price.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(QFile::exists(pdf)) << pr.dialogs.seen.join("\n").toStdString();
    const QString t = pdfText(pdf);
    const int n = pdfPages(pdf);
    EXPECT_EQ(pageFields(t).value(0), "1/" + QString::number(n));
    ASSERT_FALSE(pr.cat().S.StringGridDetail.lines.isEmpty());
    EXPECT_TRUE(t.contains(pr.cat().S.StringGridDetail.lines[0].code)); // the unit's first article
    EXPECT_TRUE(t.contains("Shut-off dampers with servo-motor"));       // the damper chosen on the form
    // The group click cleared the component records; the document computed both paths again.
    EXPECT_EQ(pr.cat().S.TopSING[kSingFILTREpul].txt2, "F7");
    QFile csv(dir.filePath("offer_IdBase.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().startsWith("Codeid; Qty; Description; Mounted"));
    QFile sheet(dir.filePath("offer_Datasheet.pdf"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    // Size 13 has a sheet of its own in every language (no French user here).
    EXPECT_TRUE(sheet.readAll().contains("VTKMt13.pdf"));
    EXPECT_TRUE(viewer.urls.contains(QUrl::fromLocalFile(pdf)));
    EXPECT_TRUE(pr.dialogs.seen.isEmpty()) << pr.dialogs.seen.join("\n").toStdString();
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "test_ventrakmvard_documents.moc"
