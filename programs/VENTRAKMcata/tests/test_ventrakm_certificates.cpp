// VENTRA KM's certificate pages read back from the PDF: the Ecodesign information sheet by
// typology and thermal class, the working-point sheet with its presets and area graph, the
// compliance figures and check, the energy-performance certificate's edge cases and the
// building-product assessment sheet.
#include "VentraKmDocFixture.h"

#include <KvSys.h>

#include <QFile>

using namespace kv;
using namespace vkmtest;

namespace {

const QByteArray kPresetsOn = "[Kalvor Group\\VENTRA KM Serie\\Customize]\n"
                              "PrintSFPintLimiteYesNo.Visible=True\nPrintLot6ComplianceYesNo.Visible=True\n";
const QByteArray kPresetsOff = "[Kalvor Group\\VENTRA KM Serie\\Customize]\n"
                               "PrintSFPintLimiteYesNo.Visible=False\nPrintLot6ComplianceYesNo.Visible=False\n";

// The printing form with exchanger figures at the working point (the catalogue has none).
struct PointPrinter : BlockPrinter {
    using BlockPrinter::BlockPrinter;
    QString eta, dp;
    QString Get_GS_RendThSec_auPtFct(const QString&, const QString&) override { return eta; }
    QString Get_GS_dPa_auPtFct(const QString&, const QString&, const QString& side) override {
        return side == "Pulsion" || side == "Extraction" ? dp : QString();
    }
};

// The working point: supply and extract airflow, the fans' external pressure, the filter
// classes and drops.
void workingPoint(Docs& d, const QString& q, const QString& pext, const QString& cs, const QString& ce,
                  float dpFilter = 0.0f) {
    auto& s = d.pr.dm().S;
    FanPulsion(s).debitfan = q;
    FanExtraction(s).debitfan = q;
    FanPulsion(s).PstatExtFan = pext;
    FanExtraction(s).PstatExtFan = pext;
    auto& sing = d.pr.cat().S.RotarySING;
    sing[iRSingFILTREpul].txt3 = cs;
    sing[iRSingFILTREext].txt3 = ce;
    sing[iRSingFILTREpul].PDC = dpFilter;
    sing[iRSingFILTREext].PDC = dpFilter;
}

QString sheet(Docs& d, const QString& name, const std::function<void(BlockPrinter&)>& block) {
    BlockPrinter b(d.pr.dm(), d.f->documentInputs());
    b.onFailure = [&](const QString& t) { d.failures << t; };
    const QString file = d.dir.filePath(name);
    EXPECT_TRUE(b.draw(file, [&] { block(b); }));
    return pdfText(file);
}

// A row of the sheet's table as printed: its caption's line joined with the line above, the
// caption taken out (a value of two lines stands around its caption's line).
QString row(const QString& text, const QString& caption) {
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(caption))
            return ((i > 0 ? lines[i - 1] : QString()) + u' ' + QString(lines[i]).remove(caption)).simplified();
    return QString();
}

// The value printed after a label on the same line.
QString after(const QString& text, const QString& label) {
    for (const QString& line : text.split(u'\n')) {
        const qsizetype i = line.indexOf(label);
        if (i >= 0) return line.mid(i + label.size()).trimmed();
    }
    return "<no line " + label + ">";
}

} // namespace

TEST(VentraKmCertificates, InformationSheetTableByTypologyAndSoundByThermalClass) {
    Docs d;
    d.fourTypologies();
    struct Case {
        const char* code;
        const char* typology;
        bool residential;
        int thermalClass;
        const char* sound;
    };
    const Case cases[] = {
        {"040000", "txt0745", false, 0, "52"}, {"040000", "txt0745", false, 1, "50"},
        {"040001", "txt0746", false, 0, "53"}, {"020000", "txt0747", true, 0, "46"},
        {"020000", "txt0747", true, 1, "44"},  {"030000", "txt0748", true, 1, "47"},
    };
    for (const Case& c : cases) {
        d.f->wwRadioGroupT2TB2->clickItem(c.thermalClass);
        d.articleCode(c.code);
        const QString t = sheet(d, QString("lot6_%1_%2.pdf").arg(c.code).arg(c.thermalClass),
                                [](BlockPrinter& b) { b.PrintCertificatLOT6PDF(10); });
        const std::string where = std::string(c.code) + " class " + std::to_string(c.thermalClass);
        EXPECT_TRUE(t.contains(d.T("txt0724"))) << where;
        EXPECT_TRUE(t.contains(d.T("txt0857"))) << where;
        EXPECT_TRUE(row(t, d.T("txt0728")).contains(d.T(c.typology))) << where; // TYPOLOGIE, translated
        EXPECT_TRUE(t.contains(d.T("txt9723").left(20))) << where; // TYPESRC, translated
        EXPECT_EQ(t.contains(d.T("txt0754")), c.residential) << where;  // supplier (residential)
        EXPECT_EQ(t.contains(d.T("txt0726")), !c.residential) << where; // manufacturer
        EXPECT_EQ(t.contains(d.T("txt0763")), c.residential) << where;  // SEC rows
        EXPECT_EQ(after(t, d.T("txt0742") + " (dBA)").section(' ', -1), QString(c.sound)) << where << t.toStdString();
        EXPECT_TRUE(t.contains(d.T("txt0753").left(30))) << where;
    }
    // No row for the code: the heading, title and subtitle, and the line that says the unit
    // has no Ecodesign information instead of the table and its footnote.
    d.articleCode("050000");
    const QString t = sheet(d, "lot6_none.pdf", [](BlockPrinter& b) { b.PrintCertificatLOT6PDF(10); });
    EXPECT_TRUE(t.contains(d.T("txt0724")));
    EXPECT_FALSE(d.T("txt9084").isEmpty());
    EXPECT_TRUE(t.simplified().contains(d.T("txt9084"))) << t.toStdString();
    EXPECT_FALSE(t.contains(d.T("txt0753").left(30)));
    EXPECT_FALSE(t.contains(d.T("txt0727")));
    EXPECT_FALSE(t.contains(d.T("txt0742")));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
    EXPECT_TRUE(d.pr.dialogs.seen.isEmpty()) << d.pr.dialogs.seen.join("\n").toStdString();
}

TEST(VentraKmCertificates, AFreshFormIsOfTheStandardThermalClassAndItsSheetPrintsTheCasingSound) {
    // The user opens a size and prints without touching the insulation class: the class shown
    // is T3/TB2 and the sheet prints that class's casing sound, not an empty row.
    Docs d;
    d.fourTypologies();
    EXPECT_EQ(d.f->wwRadioGroupT2TB2->itemIndex(), 0);
    d.articleCode("040000");
    const QString t = sheet(d, "lot6_fresh.pdf", [](BlockPrinter& b) { b.PrintCertificatLOT6PDF(10); });
    EXPECT_EQ(after(t, d.T("txt0742") + " (dBA)").section(' ', -1), QString("52")) << t.toStdString();
}

TEST(VentraKmCertificates, TypologyTablesDrawnDirectlyFollowTheOpenedRow) {
    Docs d;
    d.fourTypologies();
    d.articleCode("030000");
    QString t = sheet(d, "uvr.pdf", [](BlockPrinter& b) { b.PrintCertificatLOT6_UVR_UVDF_PDF(10); });
    EXPECT_TRUE(t.contains("EN 13141-7"));
    EXPECT_TRUE(t.contains("-78,4"));
    t = sheet(d, "uvnr.pdf", [](BlockPrinter& b) { b.PrintCertificatLOT6_UVNR_UVDF_PDF(10); });
    EXPECT_TRUE(t.contains("@ 400 Pa"));
    EXPECT_TRUE(t.contains("@ 250 Pa"));
    EXPECT_FALSE(t.contains("-78,4"));
}

TEST(VentraKmCertificates, ComplianceFiguresAtTheWorkingPoint) {
    // With no external pressure and no filter drop each side adds dp / (q × dp / (P × 3600)),
    // that is P × 3600 / q: at 3600 m³/h S is the sum of the two fan powers.
    struct Case {
        const char* eta;
        const char* q;
        const char* cs;
        const char* ce;
        double power;
        const char* S;
        const char* E;
        const char* F;
        const char* L;
        std::optional<bool> compliant;
    };
    const Case cases[] = {
        {"73", "3600", "F7", "M5", 475, "950", "0", "0", "950", true},      // S = L is compliant
        {"73", "3600", "F7", "M5", 476, "952", "0", "0", "950", false},     // S 952 > L
        {"73", "7200", "F7", "M5", 300, "300", "0", "0", "800", true},      // 7200 m³/h: the 1100 branch
        {"73", "7200,1", "F7", "M5", 300, "300", "0", "0", "800", true},    // above: E + 800 − F
        {"72,9", "3600", "F7", "M5", 10, "20", "-3", "0", "947", false},   // below 73 %: never compliant
        {"85", "3600", "F7", "M5", 475, "950", "360", "0", "1310", true},
        {"85", "10000", "F7", "G4", 300, "216", "360", "160", "1000", true},
        {"85", "3600", "G4", "G4", 475, "950", "360", "360", "950", true},
        {"85", "3600", "M5", "M5", 475, "950", "360", "200", "1110", true},
        {"85", "3600", "G4", "F7", 475, "950", "360", "0", "1310", true},
        {"85", "3600", "", "", 475, "950", "360", "0", "1310", true},      // no class: any other pair, F = 0
        {"85", "3600", "Kalvor", "G4", 475, "950", "360", "0", "1310", true}, // an unknown class too
    };
    Docs d;
    for (const Case& c : cases) {
        workingPoint(d, c.q, "0", c.cs, c.ce);
        PointPrinter b(d.pr.dm(), d.f->documentInputs());
        b.eta = c.eta;
        b.dp = "100";
        b.PuissanceVentiloPulsion = b.PuissanceVentiloExtraction = c.power;
        const eco::ComplianceFigures f = b.LOT6Figures();
        const std::string where = std::string(c.eta) + " " + c.q + " " + c.cs + "/" + c.ce;
        EXPECT_EQ(f.etaT, c.eta) << where;
        EXPECT_EQ(f.etaMin, "73");
        EXPECT_EQ(f.bonus, c.E) << where;
        EXPECT_EQ(f.filter, c.F) << where;
        EXPECT_EQ(f.sfpInt, c.S) << where;
        EXPECT_EQ(f.limit, c.L) << where;
        EXPECT_EQ(f.compliant, c.compliant) << where;
        EXPECT_EQ(b.CheckLOT6Compliance(), c.compliant.value_or(false)) << where;
        EXPECT_EQ(b.Get_SFPint_auPtFct(c.q, c.q), c.S) << where;
    }
}

TEST(VentraKmCertificates, SfpIntFollowsTheFanSystemEfficiencies) {
    Docs d;
    // Each side: exchanger 100 Pa + filter 50 Pa against 200 Pa outside: η = 3600 × 350 /
    // (500 × 3600) = 0,7, so 150 / 0,7 = 214,3 per side.
    workingPoint(d, "3600", "200", "F7", "M5", 50.0f);
    PointPrinter b(d.pr.dm(), d.f->documentInputs());
    b.eta = "80";
    b.dp = "100";
    b.PuissanceVentiloPulsion = b.PuissanceVentiloExtraction = 500;
    EXPECT_EQ(b.Get_SFPint_auPtFct("3600", "3600"), "429");
    // Failures read "0": an airflow that is no number, a missing fan power, no exchanger drop.
    EXPECT_EQ(b.Get_SFPint_auPtFct("abc", "3600"), "0");
    b.PuissanceVentiloExtraction = 0;
    EXPECT_EQ(b.Get_SFPint_auPtFct("3600", "3600"), "0");
    b.PuissanceVentiloExtraction = 500;
    b.dp.clear();
    EXPECT_EQ(b.Get_SFPint_auPtFct("3600", "3600"), "0");
    // The catalogue itself has no exchanger calculation: "0" whatever the inputs, no verdict.
    BlockPrinter plain(d.pr.dm(), d.f->documentInputs());
    plain.PuissanceVentiloPulsion = plain.PuissanceVentiloExtraction = 500;
    for (const char* q : {"3600", "7200", "", "0"}) EXPECT_EQ(plain.Get_SFPint_auPtFct(q, q), "0") << q;
    EXPECT_EQ(plain.Get_GS_RendThSec_auPtFct("3600", "3600"), "");
    EXPECT_EQ(plain.Get_GS_dPa_auPtFct("3600", "3600", "Pulsion"), "");
    EXPECT_FALSE(plain.CheckLOT6Compliance());
    const eco::ComplianceFigures f = plain.LOT6Figures();
    EXPECT_EQ(f.etaT, "-");
    EXPECT_EQ(f.bonus, "-");
    EXPECT_EQ(f.sfpInt, "-");
    EXPECT_EQ(f.limit, "-");
    EXPECT_FALSE(f.compliant.has_value());
}

TEST(VentraKmCertificates, WorkingPointSheetRowsFollowTheMachinePresets) {
    const QString limit = "txt0784", verdict = "txt0856";
    {
        Docs d("VTKM12", kPresetsOff); // the machine says no: rows 5 and 6 stay empty
        workingPoint(d, "3600", "0", "F7", "M5");
        const QString t = sheet(d, "point.pdf", [](BlockPrinter& b) { b.PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(10, false); });
        EXPECT_TRUE(t.contains(d.T("txt0778")));
        EXPECT_TRUE(t.contains(d.T("txt0783")));
        EXPECT_FALSE(t.contains(d.T(limit.toLatin1())));
        EXPECT_FALSE(t.contains(d.T(verdict.toLatin1())));
        // The catalogue's empty exchanger routines: η and what follows from it print "-".
        EXPECT_EQ(after(t, d.T("txt0779") + " (%)"), "-");
        EXPECT_EQ(after(t, d.T("txt0780") + " (%)"), "73");
        EXPECT_EQ(after(t, d.T("txt0782") + " (W/(m³/s))"), "0");
        EXPECT_EQ(after(t, d.T("txt0783") + " (W/(m³/s))"), "-");
    }
    Docs d("VTKM12", kPresetsOn);
    workingPoint(d, "3600", "0", "F7", "M5");
    PointPrinter b(d.pr.dm(), d.f->documentInputs());
    b.eta = "73";
    b.dp = "100";
    b.PuissanceVentiloPulsion = b.PuissanceVentiloExtraction = 475;
    const QString file = d.dir.filePath("point_on.pdf");
    ASSERT_TRUE(b.draw(file, [&] { b.PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(10, false); }));
    const QString t = pdfText(file);
    EXPECT_EQ(after(t, d.T("txt0784") + " (W/(m³/s))"), "950");
    EXPECT_EQ(after(t, d.T("txt0856")), d.T("txt0086")); // S = L
    EXPECT_EQ(after(t, d.T("txt0783") + " (W/(m³/s))"), "950");
}

TEST(VentraKmCertificates, AreaGraphByModelWheelAndFanOrNothingSilently) {
    Docs small("VTKM05");
    for (auto* g : {small.f->wwRadioGroupROTOR, small.f->wwRadioGroupFAN}) {
        g->setItemEnabled(0, true);
        g->clickItem(0);
    }
    {
        BlockPrinter b(small.pr.dm(), small.f->documentInputs());
        EXPECT_TRUE(b.EcodesignAreaFile().endsWith("Drawings/EcodesignAreaVTKM05PREMIUMZA 2018.png"))
            << b.EcodesignAreaFile().toStdString();
    }
    Docs d;
    QString t = sheet(d, "graph.pdf", [](BlockPrinter& b) { b.PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(10, true); });
    EXPECT_TRUE(t.contains(d.T("txt0786"))) << t.toStdString();
    EXPECT_TRUE(t.contains(d.T("txt0020") + " (m³/h) - (l/s)"));
    t = sheet(d, "nograph.pdf", [](BlockPrinter& b) { b.PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(10, false); });
    EXPECT_FALSE(t.contains(d.T("txt0786")));
    // No picture for this size in this copy: the sheet ends after its rows, without a message.
    Docs none("VTKM08");
    ASSERT_TRUE(QFile::remove(none.pr.dm().programFolder() + "Drawings/EcodesignAreaVTKM08PREMIUMZA 2018.png"));
    t = sheet(none, "missing.pdf", [](BlockPrinter& b) { b.PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(10, true); });
    EXPECT_TRUE(t.contains(none.T("txt0783")));
    EXPECT_FALSE(t.contains(none.T("txt0786")));
    EXPECT_TRUE(none.pr.dialogs.seen.isEmpty()) << none.pr.dialogs.seen.join("\n").toStdString();
}

TEST(VentraKmCertificates, EnergyPerformanceCertificateEdgeCases) {
    struct Case {
        const char* code;
        int langue;
        bool debitLS;
        QStringList present, absent;
    };
    Docs d;
    // This copy's rows measure 3600 .. 900 m³/h and 1400 m³/h first, and one has an airflow
    // that is no whole number.
    for (const char* sql : {"UPDATE CertifPEB SET DEBIT1='3600', DEBIT2='2700', DEBIT3='1800', DEBIT4='900', REND1='84', "
                            "REND2='85', REND3='87', REND4='89' WHERE codeid IN ('040000', '040001')",
                            "UPDATE CertifPEB SET DEBIT1='1400' WHERE codeid='020000'",
                            "UPDATE CertifPEB SET DEBIT2='1250,5' WHERE codeid='040001'"})
        d.pr.dm().KalvorGroupSession.exec(d.pr.dm().profile().databaseName, sql);
    const QString ext1 = d.T("txt0685").left(25), kvg1 = d.T("txt0691").left(25), kvg2 = d.T("txt0692").left(25);
    const QString no = d.T("txt0087");
    const Case cases[] = {
        // An outside laboratory, DC, 3600 m³/h as such and in l/s.
        {"040000", 1, false, {"3600", "2700", ext1, "DC"}, {kvg1}},
        {"040000", 1, true, {"1000", "750", "500", "250", " (l/s)"}, {"3600"}},
        // "kvg" in lower case takes the maker's notes; 1250,5 empties rows 2 to 4 of the
        // airflow column, the efficiencies stay; AC.
        {"040001", 1, false, {"3600", kvg1, kvg2, "84", "85", "87", "89", "AC"}, {"1250", "1800", "900", ext1}},
        // Upper-case KVG; the current type in the user's language.
        {"020000", 2, false, {"1400", "Continu"}, {"DC"}},
        {"020000", 3, false, {"Gelijkstroom"}, {"Continu"}},
        {"020000", 4, false, {"DC"}, {"Gelijkstroom"}},
    };
    for (const Case& c : cases) {
        d.pr.dm().settings().writeInteger("Commun\\User", "Languageid", c.langue);
        d.pr.dm().S.DebitLS = c.debitLS;
        d.articleCode(c.code);
        BlockPrinter b(d.pr.dm(), d.f->documentInputs());
        const QString file = d.dir.filePath(QString("peb_%1_%2_%3.pdf").arg(c.code).arg(c.langue).arg(c.debitLS));
        ASSERT_TRUE(b.draw(file, [&] { b.PrintCertificatPEBPDF(10); }));
        const QString t = pdfText(file);
        const std::string where = std::string(c.code) + " language " + std::to_string(c.langue);
        for (const QString& s : c.present) EXPECT_TRUE(t.contains(s)) << where << " " << s.toStdString() << "\n" << t.toStdString();
        for (const QString& s : c.absent) EXPECT_FALSE(t.contains(s)) << where << " " << s.toStdString();
    }
    // No row for the code (every unit article of the sample has one; this code is none of
    // them): labels and notes, the "no" answers, no airflows.
    d.pr.dm().settings().writeInteger("Commun\\User", "Languageid", 1);
    d.pr.dm().S.DebitLS = false;
    d.articleCode("999999");
    BlockPrinter b(d.pr.dm(), d.f->documentInputs());
    const QString file = d.dir.filePath("peb_none.pdf");
    ASSERT_TRUE(b.draw(file, [&] { b.PrintCertificatPEBPDF(10); }));
    const QString t = pdfText(file);
    EXPECT_TRUE(t.contains(d.T("txt0676")));
    EXPECT_EQ(after(t, d.T("txt0676")), no);
    EXPECT_EQ(after(t, d.T("txt0678")), no + " (**)");
    EXPECT_TRUE(t.contains(d.T("txt0825").left(25)));
    EXPECT_FALSE(t.contains("3600"));
    EXPECT_FALSE(t.contains(ext1));
    EXPECT_FALSE(t.contains(kvg1));
}

TEST(VentraKmCertificates, AssessmentSheetHasItsFixedContentForEveryUnit) {
    Docs d;
    d.pr.dm().settings().writeString("Commun\\User", "adresse1", "Klima Partner BV");
    const QString date = Clock::now().date().toString("dd/MM/yyyy");
    QStringList texts;
    for (const char* code : {"040000", "020000"}) {
        d.articleCode(code);
        texts << sheet(d, QString("sunda_%1.pdf").arg(code), [](BlockPrinter& b) { b.PrintCertificatSundaHusPDF(10); });
    }
    const QString& t = texts[0];
    EXPECT_EQ(texts[0], texts[1]); // nothing of the configured unit
    for (const QString& s : QStringList{QString("2017-11-17"), d.T("txt0860"), d.T("txt0864") + " " + d.T("txt0861"), d.T("txt0862"),
                             d.T("txt0865"), "Kalvor AB", "BSAB-Kod", "QAB - " + d.T("txt0861"), "BK04",
                             "24101 - " + d.T("txt0868"), d.T("txt0867"), d.T("txt9720").left(30),
                             d.T("txt9721").arg(date, "Klima Partner BV")})
        EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    static const QRegularExpression letter("^\\s*A\\s*$", QRegularExpression::MultilineOption);
    EXPECT_TRUE(letter.match(t).hasMatch());
    EXPECT_EQ(after(t, d.T("txt0866")), "Kalvor");
    EXPECT_TRUE(d.pr.dialogs.seen.isEmpty()) << d.pr.dialogs.seen.join("\n").toStdString(); // logoSundaHus found
    // A print logo of the user's takes the rating service's place (here a missing file: its message).
    d.pr.dm().settings().writeString("Commun\\Path", "logopathPrint", d.dir.filePath("mylogo.png"));
    sheet(d, "sunda_logo.pdf", [](BlockPrinter& b) { b.PrintCertificatSundaHusPDF(10); });
    ASSERT_EQ(d.pr.dialogs.seen.size(), 1);
    EXPECT_TRUE(d.pr.dialogs.seen[0].contains("mylogo.png"));
}

TEST(VentraKmCertificates, IrsBlockKeepsItsHeightWhateverItLists) {
    Docs d;
    struct Case {
        int base, option; // entries of the size's two IRS pieces in the two lists
        int lines;
    };
    for (Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{11, 0, 11}, Case{10, 3, 13}}) {
        auto& s = d.pr.dm().S;
        AccessoiresBase(s) = QVector<MyAccessories>(16);
        AccessoiresOption(s) = QVector<MyAccessories>(16);
        for (int i = 0; i < c.base; ++i) AccessoiresBase(s)[i].id = "372231";
        for (int i = 0; i < c.option; ++i) AccessoiresOption(s)[i].id = "372230";
        AccessoiresBase(s)[15].id = "999999"; // not an IRS piece
        BlockPrinter b(d.pr.dm(), d.f->documentInputs());
        int height = 0;
        const QString file = d.dir.filePath(QString("irs%1_%2.pdf").arg(c.base).arg(c.option));
        ASSERT_TRUE(b.draw(file, [&] {
            const int y = b.Ligne;
            b.PrintDetailIRS(b.Ligne);
            height = b.Ligne - y;
        }));
        EXPECT_EQ(height, 110) << c.base; // the frame's fixed height: lines past ten lie below it
        const QString t = pdfText(file);
        EXPECT_TRUE(t.contains(d.T("txt0055") + " - IRS"));
        EXPECT_TRUE(t.contains("IDcode"));
        EXPECT_EQ(int(t.count(QRegularExpression("372231\\s+450\\s+300\\s+550\\s+250"))), c.base) << c.base;
        EXPECT_EQ(int(t.count(QRegularExpression("372230\\s+400\\s+300\\s+500\\s+250"))), c.option) << c.option;
        EXPECT_FALSE(t.contains("999999"));
    }
    EXPECT_TRUE(d.pr.dialogs.seen.isEmpty()) << d.pr.dialogs.seen.join("\n").toStdString(); // IRS drawing found
}

TEST(VentraKmCertificates, QuotationWithAnIrsPieceAndThePebBoxEndsWithTheCertificate) {
    Docs d;
    auto& s = d.pr.dm().S;
    const qsizetype n = AccessoiresListe(s).size();
    AccessoiresBase(s) = QVector<MyAccessories>(n);
    AccessoiresOption(s) = QVector<MyAccessories>(n);
    AccessoiresOption(s)[0].id = "372230";
    AccessoiresOption(s)[0].quantite = "1";
    const QString pdf = d.print(0, true, "irs_peb.pdf");
    const QStringList p = pages(pdfText(pdf));
    ASSERT_GE(p.size(), 3);
    EXPECT_TRUE(p.last().contains(d.T("txt0673"))) << p.last().toStdString();
    EXPECT_TRUE(p.last().contains(d.f->StringGridDetail->cell(1, 0)));
    EXPECT_FALSE(p.last().contains(d.T("txt0055") + " - IRS"));
    EXPECT_TRUE(p[p.size() - 2].contains(d.T("txt0055") + " - IRS"));
    EXPECT_TRUE(p[p.size() - 2].contains(QRegularExpression("372230\\s+400\\s+300\\s+500\\s+250")));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraKmCertificates, IrsBlockWithoutItsDrawingSaysSoOnceAndCompletes) {
    Docs d;
    for (const char* folder : {"Drawings/", "Drawings/docs/"})
        for (const char* ext : {"svg", "png", "wmf"})
            QFile::remove(d.pr.tree.programDir + folder + "IRS." + ext);
    auto& s = d.pr.dm().S;
    AccessoiresBase(s) = QVector<MyAccessories>(4);
    AccessoiresOption(s) = QVector<MyAccessories>(4);
    AccessoiresBase(s)[0].id = "372231";
    const QString t = sheet(d, "irs_nodrawing.pdf", [](BlockPrinter& b) {
        b.PrintDetailIRS(b.Ligne);
        b.PrintDetailIRS(b.Ligne);
    });
    EXPECT_EQ(int(t.count("372231")), 2);
    ASSERT_EQ(d.pr.dialogs.seen.size(), 1);
    EXPECT_TRUE(d.pr.dialogs.seen[0].contains("IRS")) << d.pr.dialogs.seen[0].toStdString();
}

TEST(VentraKmCertificates, SoundTableSettingsLineWithoutTestRoomValues) {
    Docs d;
    for (const char* v : {"R", "Config", "Z"}) d.pr.dm().settings().writeString("VENTRA KM Serie\\SoundTestRoom", v, "");
    const QString t = sheet(d, "sound_empty.pdf", [](BlockPrinter& b) { b.PrintSoundLevelPDF(b.Ligne); });
    EXPECT_TRUE(t.contains("(RF=/DF=/ZF=)-(dB re. 20")) << t.toStdString();
    EXPECT_EQ(int(t.count("0,0")), 10);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
