// VENTRA HS's documents read back from the PDF (pdftotext, pdfinfo): the pages of each kind,
// the real "x / N" total, the unit blocks with the antifreeze by-pass lines, the supply and
// production blocks, the coil-section page, the certificate and the estimate.
#include "VentraHsTestProgram.h"
#include "KvPdfRead.h"

#include <CatalogueMixing.h>
#include <CatalogueUnitImpressions.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <VentraHsQuotation.h>

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace ventrahs;
using kv::CatalogueUnitImpressions;

namespace {
using kvtest::pageFields;
using kvtest::pdfPages;
using kvtest::pdfText;
QStringList pages(const QString& text) { return kvtest::pdfPagesText(text); }

struct Docs {
    ventrahstest::Program pr;
    std::unique_ptr<TFrm_Main> f;
    QTemporaryDir dir;
    QStringList failures;
    int estimate = 0;
    explicit Docs(const QString& model = "VTHS12", const QString& supply = {}, const QString& extract = {})
        : pr({}, supply, extract) {
        f = pr.open(model);
        pr.dm().S.ShowPrixAvecDetail = true;
        pr.dm().S.ShowPrixBrut = true;
        auto& c = pr.dm().S.MyConditions;
        c.PB = "8000,00";
        c.remise = "25";
        c.quantite = "1";
        c.devise = "EUR";
    }
    kv::CatalogueUnitDocInputs inputs() { return f->documentInputs(); }
    QString print(int kind, const QString& name = "doc.pdf", bool peb = false,
                  const std::function<void(kv::CatalogueUnitDocInputs&)>& adjust = {}) {
        kv::CatalogueUnitDocInputs in = inputs();
        if (adjust) adjust(in);
        CatalogueUnitImpressions d(pr.dm(), in);
        const QString file = dir.filePath(name);
        d.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(file);
        d.AllBox1.setWantShow(false);
        d.onFailure = [this](const QString& t) { failures << t; };
        const QString choix[] = {"Offre de prix", "Fiche technique", "Bon de commande KVG"};
        EXPECT_TRUE(d.PrintOffreVTHSPDF(choix[kind], kind, peb, false, false)) << failures.join("\n").toStdString();
        estimate = d.GetNbrePage(kind, peb, false);
        return file;
    }
    QString T(const char* key) { return pr.dm().Text(QString::fromLatin1(key)); }
};
} // namespace

TEST(VentraHsMixing, DesignCallsRatioStepsAndTheRealDutyLast) {
    // A fake exchanger: state 2 for the first two calls, then 15 °C leaving the exchanger at
    // 101325 Pa.
    std::array<double, 56> out{};
    QList<QStringList> calls;
    auto call = [&](const QStringList& t) {
        calls << t;
        out.fill(0);
        out[0] = calls.size() <= 2 ? 2 : 0;
        out[1] = 101325;
        out[27] = 15;
    };
    const kv::MixingDuty duty{"3000", "-8", "90", "2800", "22", "40"};
    const auto t = kv::CalculMelangeAirByPassModulant(1, duty, call, out);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(*t, -3.63, 0.005);
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[0], (QStringList{"1500", "-20", "15", "2800", "22", "40"}));
    EXPECT_EQ(calls[1][0], "1510");
    EXPECT_EQ(calls[2][0], "1520");
    EXPECT_EQ(calls[3], (QStringList{"3000", "-8", "90", "2800", "22", "40"})); // the real duty
    // Mild climate and an odd airflow: half the airflow by integer division, -10 °C.
    calls.clear();
    kv::CalculMelangeAirByPassModulant(0, {"1001", "0", "50", "1001", "20", "40"}, call, out);
    EXPECT_EQ(calls[0].mid(0, 3), (QStringList{"500", "-10", "15"}));
    // State 2 up to the supply airflow: no mixture, and the real duty is computed again.
    calls.clear();
    auto stuck = [&](const QStringList& t) {
        calls << t;
        out[0] = 2;
        out[1] = 101325;
    };
    EXPECT_FALSE(kv::CalculMelangeAirByPassModulant(0, {"100", "0", "50", "100", "20", "40"}, stuck, out));
    EXPECT_EQ(calls.last()[0], "100");
    EXPECT_EQ(calls.size(), 7); // 50, 60, .. 100, then the duty
    // The shipped hooks leave every result 0: no air pressure, no mixture (no 0 / 0).
    std::array<double, 56> zeros{};
    EXPECT_FALSE(kv::CalculMelangeAirByPassModulant(1, duty, [](const QStringList&) {}, zeros));
    // A supply airflow that is not a whole number reaches the caller.
    EXPECT_THROW(kv::CalculMelangeAirByPassModulant(1, {"12,5", "0", "0", "0", "0", "0"}, call, out), kv::ConvertError);
}

TEST(VentraHsMixing, TheFormRunsTheModelsExchangerHook) {
    ventrahstest::Program pr({}, "3000");
    pr.cat().setHRSelection("ZA", "PULSION"); // as the chart's pointer leaves it
    auto f = pr.open("VTHS16");               // a RECUTECH model
    f->wwRadioGroupClimate->setItemIndex(1);
    QStringList types;
    pr.cat().exchanger = [&](const QString& gs, const QStringList&, std::array<double, 56>& out) {
        types << gs;
        out[1] = 101325;
        out[27] = 15;
    };
    const int before = pr.cat().recutechRuns;
    const auto t = f->CalculMelangeAirByPassModulant();
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(*t, -3.63, 0.005);
    EXPECT_EQ(types, (QStringList{"RECUTECH", "RECUTECH"}));
    EXPECT_EQ(pr.cat().recutechRuns - before, 2);
    // Without a bound exchanger the form's figure has no value.
    pr.cat().exchanger = nullptr;
    pr.cat().S.RecutechOutput.fill(0);
    EXPECT_FALSE(f->CalculMelangeAirByPassModulant().has_value());
}

TEST(VentraHsDocuments, ByPassLinesOnlyWithoutAnyPostHeating) {
    Docs d;
    struct Case {
        int frost, post, coil;
        bool lines;
    };
    for (const Case c : {Case{3, 0, 0, true}, Case{3, 0, 2, true}, Case{3, 0, 3, true}, Case{3, 0, 1, false},
                         Case{3, 1, 0, false}, Case{3, 3, 0, false}, Case{2, 0, 0, false}}) {
        kv::CatalogueUnitDocInputs in = d.inputs();
        in.frost = c.frost;
        in.postHeating = c.post;
        in.externalCoil = c.coil;
        CatalogueUnitImpressions e(d.pr.dm(), in);
        EXPECT_EQ(e.byPassLines(), c.lines) << c.frost << c.post << c.coil;
    }
}

TEST(VentraHsDocuments, ByPassPowerAndMixedTemperatureLines) {
    Docs d("VTHS12", "1000");
    d.pr.start().Edit5->setText("22");
    d.f->wwRadioGroup1->setItemIndex(3);
    ASSERT_EQ(d.f->wwRadioGroup8->itemIndex(), 0);
    // A mixed temperature of 5 °C: P = 1000 x 17 x 0,29 / 860.
    QString t = pdfText(d.print(0, "mix.pdf", false, [](kv::CatalogueUnitDocInputs& in) {
        in.byPassMixture = [] { return std::optional<float>(5.0f); };
    }));
    EXPECT_TRUE(t.contains("Frost protection by modulation through the bypass."));
    EXPECT_TRUE(t.contains(d.T("txt0901")));
    EXPECT_TRUE(t.contains(d.T("txt0902") + " : 5,0°C")) << t.toStdString();
    EXPECT_TRUE(t.contains(d.T("txt0916") + " : 5,7 kW ( 22°C )"));
    // The shipped hooks give no mixture: both figures "-".
    t = pdfText(d.print(0, "nomix.pdf"));
    EXPECT_TRUE(t.contains(d.T("txt0902") + " : -°C")) << t.toStdString();
    EXPECT_TRUE(t.contains(d.T("txt0916") + " : - kW ( 22°C )"));
    // A post-heater: the description alone.
    d.f->wwRadioGroup8->setItemIndex(1);
    t = pdfText(d.print(0, "post.pdf"));
    EXPECT_TRUE(t.contains("Frost protection by modulation through the bypass."));
    EXPECT_FALSE(t.contains(d.T("txt0902")));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraHsDocuments, ZeroSupplyAirflowTakesTheExchangerResultAndGivesNoPower) {
    Docs d("VTHS12", "0");
    d.f->wwRadioGroup1->setItemIndex(3);
    bool asked = false;
    const QString t = pdfText(d.print(0, "zero.pdf", false, [&](kv::CatalogueUnitDocInputs& in) {
        in.byPassMixture = [&] {
            asked = true;
            return std::optional<float>(5.0f);
        };
    }));
    EXPECT_FALSE(asked);
    EXPECT_TRUE(t.contains(d.T("txt0902") + " : 0,0°C")) << t.toStdString();
    EXPECT_TRUE(t.contains(d.T("txt0916") + " : 0,0 kW"));
}

TEST(VentraHsDocuments, KindsPagesAndTheRealPageTotal) {
    Docs d;
    d.f->wwRadioGroup9->setItemIndex(2); // post-cooling coil: the coil page for every kind
    QTest::mouseClick(d.f->PanelHSBA->BitBtnWithColor4, Qt::LeftButton);
    struct Case {
        int kind;
        bool unit;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        const QString pdf = d.print(c.kind, QString("kind%1.pdf").arg(c.kind));
        const QString t = pdfText(pdf);
        const int n = pdfPages(pdf);
        ASSERT_GT(n, 0) << c.kind;
        const QStringList fields = pageFields(t);
        ASSERT_FALSE(fields.isEmpty()) << t.toStdString();
        for (const QString& f : fields) EXPECT_TRUE(f.endsWith("/" + QString::number(n))) << f.toStdString();
        EXPECT_EQ(fields.first(), "1/" + QString::number(n));
        EXPECT_EQ(t.contains("air-handling unit with a counterflow plate"), c.unit) << c.kind;
        EXPECT_EQ(t.contains("Printed by " + d.T("txt0643") + " selection program"), c.unit) << c.kind;
        EXPECT_TRUE(pages(t).last().contains("External coil section in the supply duct.")) << c.kind;
        if (c.kind == 2) {
            EXPECT_TRUE(pages(t).value(0).contains(d.T("txt0354")));
        }
        // Bottom lines: under the unit pages of a technical sheet, and the price pages.
        const QString bottom = d.T("txt0437");
        if (!bottom.isEmpty()) {
            EXPECT_EQ(int(t.count(bottom)), c.kind == 1 ? 2 : 1) << c.kind;
        }
        // The coil section's price block: not on the technical sheet.
        EXPECT_EQ(pages(t).last().contains(d.T("txt0124") + " :"), c.kind != 1) << c.kind;
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraHsDocuments, UnitBlocksDescriptionsAndTheMixingSectionLine) {
    Docs d;
    d.f->wwCheckBoxPompe->setChecked(true);
    QString t = pdfText(d.print(1));
    EXPECT_TRUE(t.contains("EN ISO 3744")); // line 30
    EXPECT_FALSE(t.contains("EN 13053")); // line 31
    EXPECT_TRUE(t.contains("Filter change from below.")); // the line after the empty one
    EXPECT_TRUE(t.contains("Modbus connection."));        // CBVENTRAHS
    EXPECT_TRUE(t.contains(d.T("txt0874")));              // the unit's condensate pump
    EXPECT_TRUE(t.contains(d.T("txt0502")));              // the exchanger block
    EXPECT_FALSE(t.contains(d.T("txt0650")));             // no mixing section
    // A mixing-section record with a code: the line, bare under the partner brand.
    d.pr.cat().S.MySING[kv::iMySINGMStN].sing = "MSt";
    auto ms = [&](const QString& t) { return t.split(u'\n').filter(d.T("txt0650")).value(0).trimmed(); };
    EXPECT_EQ(ms(pdfText(d.print(1, "ms.pdf"))), d.T("txt0650") + " - MS");
    d.pr.dm().S.BrandIcon = "ZOLVAK.ICO";
    EXPECT_EQ(ms(pdfText(d.print(1, "ms2.pdf"))), d.T("txt0650"));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraHsDocuments, SupplyAndProductionLinesByHeaterCountAndSupplies) {
    // VTHS13 has two supplies even without a heater; VTHS12 one without, two with heaters.
    {
        Docs d("VTHS13");
        const QString t = pdfText(d.print(0));
        const QString v = d.T("txt0047") + " :";
        EXPECT_EQ(int(t.count(v)), 2) << t.toStdString(); // both value columns
        // Each of the two columns titled with its supply of the fans (an untitled block before).
        EXPECT_EQ(int(t.count(d.T("txt0331") + " : " + d.T("txt0664"))), 2) << t.toStdString();
        EXPECT_FALSE(t.contains("IG 1 :"));
    }
    {
        Docs d("VTHS12");
        d.f->wwRadioGroup1->setItemIndex(1); // electric pre-heater: one heater, two supplies
        const QString t = pdfText(d.print(0));
        // The heater records are cleared: no " KWin" suffix.
        EXPECT_TRUE(t.contains("IG 2/(3) : " + d.T("txt0620") + " - ")) << t.toStdString();
        EXPECT_TRUE(t.contains("!! 1 KW = 1 extra IG"));
        EXPECT_FALSE(t.contains(d.T("txt0620") + " KWin"));
        EXPECT_TRUE(t.contains(") - KWin")); // the pre-heater block's title names its component
    }
}

TEST(VentraHsDocuments, PricesOnTheQuotationNotOnTheTechnicalSheet) {
    Docs d;
    auto& opts = kv::AccessoiresOption(d.pr.dm().S);
    auto& chosen = kv::AccessoiresListe(d.pr.dm().S);
    ASSERT_FALSE(chosen.isEmpty());
    opts[0].id = "372211";
    opts[0].quantite = "1";
    opts[0].libelle = "Remote control panel";
    opts[0].prix = "240";
    opts[0].total = "240,00";
    opts[0].net = "1";
    d.pr.dm().S.ShowPrixBrut = false;
    d.pr.dm().S.CoeffRemise = 0.75f;
    QString t = pdfText(d.print(0, "q.pdf"));
    EXPECT_TRUE(t.contains("(" + d.T("txt0108") + ") 240,00 EUR")) << t.toStdString(); // net: full total
    t = pdfText(d.print(1, "fiche.pdf"));
    EXPECT_TRUE(t.contains("Remote control panel"));
    EXPECT_FALSE(t.contains("240,00 EUR"));
}

TEST(VentraHsDocuments, CoilNumbersOfTheTwoSizesWithTheirOwnBases) {
    for (const auto& [model, base] : {std::pair{"VTHS02e", 21000}, std::pair{"VTHS11", 22000}}) {
        Docs d(model);
        d.f->wwRadioGroup9->setItemIndex(2);
        kv::CatalogueCoilPanel& p = *d.f->PanelHSBA;
        p.wwRadioGroupBAVEX->setItemIndex(1);
        QTest::mouseClick(p.BitBtnWithColor4, Qt::LeftButton);
        CatalogueUnitImpressions e(d.pr.dm(), d.inputs());
        EXPECT_FLOAT_EQ(e.GetTailleBA(base + 203, -1), 650) << model;
        EXPECT_GT(e.GetTailleBA(base + 224, -1), 0) << model;
        const QString coilPage = pages(pdfText(d.print(0))).last();
        EXPECT_TRUE(coilPage.contains("650 mm")) << model << coilPage.toStdString();
        EXPECT_TRUE(coilPage.contains(" mm (H)"));
        EXPECT_TRUE(coilPage.contains(d.T("txt0353") + " - VEX"));
        EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
    }
}

TEST(VentraHsDocuments, CertificateByLanguage) {
    Docs d;
    const QString code = d.f->StringGridDetail->cell(0, 0);
    ASSERT_FALSE(code.isEmpty());
    auto& set = d.pr.dm().settings();
    int sheets = 0;
    for (int langue : {2, 5}) {
        set.writeInteger("Commun\\User", "Languageid", langue);
        kv::CatalogueUnitDocInputs in = d.inputs();
        CatalogueUnitImpressions e(d.pr.dm(), in);
        e.PrintCertificatSundaHusPDF = [&](CatalogueUnitImpressions&, int) { ++sheets; };
        e.AllBox1.setFileName(d.dir.filePath(QString("peb%1.pdf").arg(langue)));
        e.AllBox1.setWantShow(false);
        ASSERT_TRUE(e.PrintOffreVTHSPDF("Offre de prix", 0, true, false, false));
        const QString pdf = d.dir.filePath(QString("peb%1.pdf").arg(langue));
        const QString t = pdfText(pdf);
        const int n = pdfPages(pdf);
        for (const QString& f : pageFields(t)) EXPECT_TRUE(f.endsWith("/" + QString::number(n))) << f.toStdString();
        EXPECT_EQ(pages(t).last().contains(d.pr.dm().Text("txt0673")), langue == 2) << langue;
    }
    EXPECT_EQ(sheets, 2); // the counting pass and the document, language 5 only
    set.writeInteger("Commun\\User", "Languageid", 1);
}

TEST(VentraHsDocuments, EstimateMeasuresItsOwnKeysAndAPlanPageForTheOrderForm) {
    Docs d;
    CatalogueUnitImpressions e(d.pr.dm(), d.inputs());
    // The range description counts to its first empty line, the filters text stops at its
    // third (empty) line.
    EXPECT_EQ(e.session().DescriptionLinesToFirstEmpty("VTHS_GF"), 2);
    EXPECT_EQ(e.session().DescriptionLines("VTHS_GF").size(), 3);
    // The order form: one price page and the drawing page it does not print.
    d.print(2, "order.pdf");
    EXPECT_EQ(pdfPages(d.dir.filePath("order.pdf")), 1);
    EXPECT_EQ(d.estimate, 2);
    EXPECT_EQ(e.NbreKW(), 0);
}

namespace {
// Writes `lines` lines into a description of the user's language (language 1) and makes the
// data module read it again.
void setDescription(kv::TDM1& dm, const QString& key, int lines) {
    QStringList l;
    for (int i = 0; i < lines; ++i) l << QStringLiteral("Line %1").arg(i + 1);
    dm.KalvorGroupSession.exec(kv::TDM1::SharedDatabase, QStringLiteral("UPDATE description01 SET LANGUE=:t WHERE MODEL=:m"),
                               {{QStringLiteral("t"), l.join(u'\n')}, {QStringLiteral("m"), key}});
    dm.TblDescription1->invalidateCalcFields();
}
} // namespace

// The by-pass method reserves two more description lines than the air-flow method: with the
// two methods' descriptions of the same length, the quotation's page count of the by-pass
// method is the air-flow method's with two more lines, page for page, on every length of the
// descriptions before it; and the two more lines cross a page at least once on the way.
TEST(VentraHsDocuments, TheByPassMethodReservesTwoMoreLinesInThePageCount) {
    Docs d;
    kv::TDM1& dm = d.pr.dm();
    auto pages = [&](int frost) {
        kv::CatalogueUnitDocInputs in = d.inputs();
        in.frost = frost;
        CatalogueUnitImpressions e(dm, in);
        return e.GetNbrePage(0, false, false);
    };
    int crossed = 0;
    for (int before = 0; before <= 56; before += 7) {
        // The lines of the blocks before the antifreeze block, shared by the exchanger's and the
        // filters' descriptions.
        setDescription(dm, QStringLiteral("HR"), std::min(before, 28));
        setDescription(dm, QStringLiteral("VTHS_GF"), before - std::min(before, 28));
        std::vector<int> airflow, byPass;
        for (int n = 1; n <= 28; ++n) {
            setDescription(dm, QStringLiteral("ANTIFREEZECFAirflow"), n);
            setDescription(dm, QStringLiteral("ANTIFREEZECFBypass"), n);
            airflow.push_back(pages(2));
            byPass.push_back(pages(3));
        }
        for (int n = 1; n + 2 <= 28; ++n) {
            SCOPED_TRACE(QStringLiteral("%1 lines before, %2 lines").arg(before).arg(n).toStdString());
            EXPECT_EQ(byPass[size_t(n - 1)], airflow[size_t(n + 1)]);
            if (byPass[size_t(n - 1)] != airflow[size_t(n - 1)]) {
                ++crossed;
                EXPECT_EQ(byPass[size_t(n - 1)], airflow[size_t(n - 1)] + 1);
            }
        }
    }
    EXPECT_GT(crossed, 0) << "the two more lines never crossed a page";
}

namespace {
// A unit section that puts the running line where the case says and asks the page-break rule
// of one description block once.
class BreakAt : public CatalogueUnitImpressions {
public:
    using CatalogueUnitImpressions::CatalogueUnitImpressions;
    int at = 0;
    QString key;
    int reserve = 1;
    bool broke = false;

protected:
    void unitSection(const QString& choix, int nochoix) override {
        NoPage = 1;
        Ligne = 10;
        PrintEntetePDF(choix, 10);
        Ligne = at;
        const int page = NoPage;
        breakForDescription(choix, nochoix, key, reserve);
        broke = NoPage != page;
        companyLine();
    }
};
} // namespace

// A description block whose need reaches exactly line 640 starts a new page (the rule is
// "reaches or passes"); one line unit less stays on its page; the by-pass reserve counts its
// two more lines.
TEST(VentraHsDocuments, ADescriptionBlockReachingLine640ExactlyStartsANewPage) {
    Docs d;
    kv::TDM1& dm = d.pr.dm();
    setDescription(dm, QStringLiteral("HR"), 5);
    // The block's need: its 5 lines and its reserve, 8 units each, its frame and margin 16.
    struct Case {
        int at;
        int reserve;
        bool breaks;
    };
    const Case cases[] = {
        {640 - 16 - 8 * 6, 1, true},  {640 - 16 - 8 * 6 - 1, 1, false}, {640 - 16 - 8 * 6 + 1, 1, true},
        {640 - 16 - 8 * 8, 3, true},  {640 - 16 - 8 * 8 - 1, 3, false}, {640 - 16 - 8 * 6 - 1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("line %1, reserve %2").arg(c.at).arg(c.reserve).toStdString());
        BreakAt b(dm, d.inputs());
        b.at = c.at;
        b.key = QStringLiteral("HR");
        b.reserve = c.reserve;
        b.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        b.AllBox1.setFileName(d.dir.filePath(QStringLiteral("break.pdf")));
        b.AllBox1.setWantShow(false);
        b.onFailure = [&](const QString& t) { ADD_FAILURE() << t.toStdString(); };
        ASSERT_EQ(b.session().DescriptionLines(QStringLiteral("HR")).size(), 5);
        ASSERT_TRUE(b.PrintOffreVTHSPDF(QStringLiteral("Offre de prix"), 0, false, false, false));
        EXPECT_EQ(b.broke, c.breaks);
    }
}

TEST(VentraHsDocuments, QuotationHostWritesTheDocumentWithTheQualityCode) {
    Docs d;
    VentraHsQuotationHost host(*d.f, 8000);
    kv::quotation::DocumentJob job;
    job.choix = "Offre de prix";
    job.fileName = d.dir.filePath("host.pdf");
    d.pr.dm().S.CodeBarreQC.clear();
    QString error;
    ASSERT_TRUE(host.printDocument(job, error)) << error.toStdString();
    EXPECT_GT(pdfPages(job.fileName), 2);
    EXPECT_FALSE(d.pr.dm().S.CodeBarreQC.isEmpty());
    // A file that cannot be written: the failure is said and nothing is left.
    job.fileName = d.dir.filePath("missing/folder/host.pdf");
    EXPECT_FALSE(host.printDocument(job, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(job.fileName));
}

TEST(VentraHsDocuments, IrsBlockWhenItsOptionIsChosen) {
    Docs d;
    QString t = pdfText(d.print(0, "noirs.pdf"));
    EXPECT_FALSE(t.contains(d.T("txt0055") + " - IRS"));
    auto& base = kv::AccessoiresBase(d.pr.dm().S);
    ASSERT_FALSE(base.isEmpty());
    base[0].id = "372312";
    base[0].quantite = "1";
    base[0].libelle = "Roof outlet IRS 12";
    base[0].prix = "210";
    base[0].total = "210,00";
    t = pdfText(d.print(0, "irs.pdf"));
    EXPECT_TRUE(t.contains(d.T("txt0055") + " - IRS")) << t.toStdString();
    const QString line = t.split(u'\n').filter(QRegularExpression("372312\\s+400\\s+250\\s+460\\s+200")).value(0);
    EXPECT_FALSE(line.isEmpty()) << t.toStdString();
}

// The unit's plan drawing missing: one message names it and no document is written (the plan
// is what its page is for).
TEST(VentraHsDocuments, MissingPlanDrawingGivesOneMessageAndNoDocument) {
    Docs d;
    d.pr.cat().S.StringGridDetail.lines[0].code = "099990";
    d.pr.dialogs.seen.clear();
    CatalogueUnitImpressions e(d.pr.dm(), d.inputs());
    const QString pdf = d.dir.filePath("noplan.pdf");
    e.AllBox1.setFileName(pdf);
    e.AllBox1.setWantShow(false);
    e.onFailure = [&d](const QString& t) { d.failures << t; };
    EXPECT_FALSE(e.PrintOffreVTHSPDF("Offre de prix", 0, false, false, false));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(d.failures.size() + d.pr.dialogs.seen.filter("099990").size(), 1)
        << d.failures.join("\n").toStdString() << d.pr.dialogs.seen.join("\n").toStdString();
    EXPECT_EQ((d.failures + d.pr.dialogs.seen).filter("099990").size(), 1);
}

TEST(VentraHsDocuments, AFailedJobKeepsTheEarlierFileAndRestoresTheCursor) {
    Docs d("VTHS12", "abc");
    d.f->wwRadioGroup1->setItemIndex(3); // the by-pass lines read the supply airflow
    const QString file = d.dir.filePath("keep.pdf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    CatalogueUnitImpressions e(d.pr.dm(), d.inputs());
    e.AllBox1.setFileName(file);
    e.AllBox1.setWantShow(false);
    QString failure;
    e.onFailure = [&failure](const QString& t) { failure = t; };
    EXPECT_FALSE(e.PrintOffreVTHSPDF("Offre de prix", 0, false, false, false));
    EXPECT_FALSE(failure.isEmpty());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "earlier");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
