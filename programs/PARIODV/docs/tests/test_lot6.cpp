// The Ecodesign pages of PARIO DV: the information sheet of the unit's CertifLOT6 row with
// PARIO's typologies, the working-point page for "txt0745" with figures from the configuration
// (its exchanger call, recipe and fans run unseen) and its graph, and a configuration that
// printing leaves as it was.

#include "DocWorld.h"

#include <KvNumber.h>
#include <EcodesignProgram.h>
#include <KvEcodesignSheetCheck.h>
#include <ParioDvProfile.h>
#include <ParioEcodesign.h>
#include <ParioFans.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <vector>
#include <gtest/gtest.h>

using namespace pariodoc;

namespace {
QStringList pages(const QString& text) { return text.split(u'\f'); }
} // namespace

TEST(ParioLot6, NonResidentialUnitGetsTheWorkingPointPage)
{
    DocWorld w;
    w.configure(QStringLiteral("450 GT R"));
    const kv::TGS_OUTPUT before = w.dm->S.GSOut;
    const kv::MyFan pulsion = w.st().FanPulsion;
    const kv::MySING filter = w.st().sing.SingFILTREpul;
    const QString pdf = w.print(2, false, false, true, true);
    EXPECT_EQ(pdfPages(pdf), 3); // price page, information sheet, working-point page
    const QStringList p = pages(pdfText(pdf));
    ASSERT_GE(p.size(), 3);
    EXPECT_NE(p[1].indexOf(QStringLiteral("070004")), -1);
    EXPECT_NE(p[2].indexOf(w.dm->Text(QStringLiteral("txt0779"))), -1);
    EXPECT_NE(p[2].indexOf(w.dm->Text(QStringLiteral("txt0786"))), -1); // the graph of "450 GT R"
    EXPECT_NE(p[2].indexOf(w.dm->Text(QStringLiteral("txt0784"))), -1); // the limit and the verdict
    EXPECT_NE(p[2].indexOf(w.dm->Text(QStringLiteral("txt0856"))), -1);
    // Printing changes neither the exchanger state nor the fans nor the components.
    EXPECT_EQ(w.dm->S.GSOut, before);
    EXPECT_EQ(w.st().FanPulsion, pulsion);
    EXPECT_EQ(w.st().sing.SingFILTREpul, filter);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
}

// Without the machine settings of the compliance page (missing values read as empty) the
// page cannot be finished: the document fails with the conversion message, no file is left.
TEST(ParioLot6, MissingComplianceSettingsStopTheDocument)
{
    DocWorld w;
    w.tree.writeMachineSettings("");
    w.configure(QStringLiteral("450 GT R"));
    bool ok = true;
    QString failure;
    pario::DocChoices c = w.choices();
    pario::TFrm_Impressions f(*w.dm, w.st(), c);
    const QString path = w.out + QStringLiteral("unset.pdf");
    f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    f.AllBox1.setFileName(path);
    f.AllBox1.setWantShow(false);
    f.onFailure = [&](const QString& t) { failure = t; };
    try {
        ok = f.PrintOffreHRkPDF(QStringLiteral("Bon de commande"), 2, false, false, true, true);
    } catch (const kv::ConvertError& e) {
        ok = false;
        failure = e.message();
    }
    EXPECT_FALSE(ok);
    // It names the setting, its section and the machine settings file where it belongs.
    const QString expected = w.dm->Text(QStringLiteral("txt9431"))
                                 .replace(QStringLiteral("%1"), QStringLiteral("PrintSFPintLimiteYesNo.Visible"))
                                 .replace(QStringLiteral("%2"), QStringLiteral("Kalvor Group\\PARIO DV Serie\\Customize"))
                                 .replace(QStringLiteral("%3"), QDir::toNativeSeparators(kv::SettingsStore::installationMachineFile(
                                                                    w.tree.programDir)));
    EXPECT_TRUE(failure.contains(expected)) << failure.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ParioLot6, TypologiesOfTheSheets)
{
    struct Case { const char* model; int pages; };
    // txt0746: the non-residential sheet without a working-point page; txt0747: residential.
    const Case cases[] = {{"450 BE R", 2}, {"300T R", 2}};
    for (const Case& c : cases) {
        DocWorld w;
        // The sample's plate units are bidirectional; this copy gives 450 BE R the other
        // non-residential typology.
        w.dm->KalvorGroupSession.exec(w.dm->profile().databaseName,
                                      QStringLiteral("UPDATE CertifLOT6 SET TYPOLOGIE='txt0746' WHERE CODEID='070010'"));
        w.configure(QString::fromLatin1(c.model));
        const QString pdf = w.print(2, false, false, true, false);
        EXPECT_EQ(pdfPages(pdf), c.pages) << c.model;
    }
    // A unit code without a row: the sheet says the unit has no Ecodesign information; no
    // working-point page.
    DocWorld w;
    w.configure(QStringLiteral("450 GT R"));
    w.st().detailGrid.lines[0].code = QStringLiteral("999999");
    const QString none = w.print(2, false, false, true, true);
    EXPECT_EQ(pdfPages(none), 2);
    EXPECT_TRUE(pdfText(none).simplified().contains(w.dm->Text(QStringLiteral("txt9084")))) << pdfText(none).toStdString();
}

TEST(ParioLot6, FiguresFromTheConfiguration)
{
    DocWorld w;
    w.configure(QStringLiteral("450 GT R"));
    kv::eco::EcodesignConfig c = pario::EcodesignConfigOf(*w.dm, w.st(), w.choices());
    // The stand-in exchanger reports position k as value k: 16 % dry efficiency, 22 / 35 Pa.
    const kv::eco::EcodesignFigures f = kv::eco::CalculEcodesignAuPtFct(c);
    ASSERT_TRUE(f.etaT.ok);
    EXPECT_EQ(kv::eco::WholeText(f.etaT), QStringLiteral("16"));
    EXPECT_EQ(kv::eco::WholeText(f.dpSupply), QStringLiteral("90"));
    EXPECT_EQ(kv::eco::WholeText(f.dpExtract), QStringLiteral("85"));
    EXPECT_TRUE(f.KWSFPLot6[1].ok);
    EXPECT_TRUE(f.KWSFPLot6[2].ok);
    EXPECT_TRUE(f.sfpInt.ok);
    // Airflows outside the model's range: no exchanger figure and no SFPint.
    c.debitPulsion = c.debitExtraction = QStringLiteral("5000");
    EXPECT_FALSE(kv::eco::Get_GS_RendThSec_auPtFct(c, c.debitPulsion, c.debitExtraction).ok);
    EXPECT_FALSE(kv::eco::CalculEcodesignAuPtFct(c).sfpInt.ok);
}

TEST(ParioLot6, AMissingGraphEndsThePageSilently)
{
    DocWorld w;
    // This copy of the catalogue lacks the model's graph.
    ASSERT_TRUE(QFile::remove(w.tree.programDir + QStringLiteral("Drawings/EcodesignArea1000 GT R 2018.png")));
    w.configure(QStringLiteral("1000 GT R"));
    const QString pdf = w.print(2, false, false, true, true);
    EXPECT_EQ(pdfPages(pdf), 3);
    EXPECT_EQ(pdfText(pdf).indexOf(w.dm->Text(QStringLiteral("txt0786"))), -1);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
}

TEST(ParioLot6, LibraryFansOfTheEcodesignPassTakeThePassExchangerAir)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R")); // a model of the library fan form
    // The library form's input carries the temperature of the exchanger output it is given,
    // the working point's (15,6 °C at the supply outlet) when none is given.
    auto temperatureOf = [&](const kv::TGS_OUTPUT* out) {
        kv::FanHandOver st;
        const kv::FanFormEvaluation e = pario::RunFanFormUnseen(*w.dm, st, QStringLiteral("450 BE R"),
                                                                pario::FanPathDuty{6, QStringLiteral("1000"), 150, 37}, out);
        EXPECT_TRUE(e.library.ok);
        return e.library.input.split(u';').value(5);
    };
    kv::TGS_OUTPUT pass = w.dm->S.GSOut;
    pass[13] = 20.0;
    EXPECT_EQ(temperatureOf(&pass), QStringLiteral("20,00"));
    EXPECT_EQ(temperatureOf(nullptr), QStringLiteral("15,60"));

    kv::eco::EcodesignConfig c = pario::EcodesignConfigOf(*w.dm, w.st(), w.choices());
    // Air the library refuses at the working point: a pass that read it would find no fan.
    w.dm->S.GSOut[1] = 0;
    w.dm->S.GSOut[13] = w.dm->S.GSOut[26] = -400;
    const auto inner = c.fanPower;
    std::map<int, kv::TGS_INPUT> inputs;
    c.fanPower = [&](int tag, const QString& debit, const kv::PathTotal& path, const kv::SingRecords& sing,
                     const kv::ExchangerRecords& ex, const QString& pdcExt) {
        inputs[tag] = ex.input;
        return inner(tag, debit, path, sing, ex, pdcExt);
    };
    const std::array<kv::eco::Figure, 3> kw = kv::eco::CalculKWSFP_intLot6(c);
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_TRUE(kw[1].ok);
    EXPECT_TRUE(kw[2].ok);
    // Both fans see the exchanger rated at 20 °C / 30 % on both sides, not the working point
    // (-10 °C outdoor, 22 °C extract).
    for (int tag : {3, 6}) {
        EXPECT_DOUBLE_EQ(inputs[tag][2], 20.0) << tag;
        EXPECT_DOUBLE_EQ(inputs[tag][3], 30.0) << tag;
        EXPECT_DOUBLE_EQ(inputs[tag][5], 20.0) << tag;
    }

    // With the electric pre-heater the supply fan sees the exchanger rated at the pre-heated
    // outdoor air of the design duty; the extract fan still sees the 20 °C rating.
    c.preChauffage = 1;
    inputs.clear();
    const std::array<kv::eco::Figure, 3> heated = kv::eco::CalculKWSFP_intLot6(c);
    ASSERT_TRUE(heated[2].ok);
    EXPECT_GT(inputs[6][2], -10.0);
    EXPECT_LT(inputs[6][2], 20.0);
    EXPECT_DOUBLE_EQ(inputs[3][2], 20.0);
}

namespace {
// Exchanger stand-ins that record the inputs they were called with; the K plate reports other
// results than the standard plate.
std::vector<std::array<double, 9>> gCalls;
void recordInputs(double* in)
{
    std::array<double, 9> a{};
    for (int k = 0; k < 9; ++k) a[size_t(k)] = in[k];
    gCalls.push_back(a);
}
void standardPlate(double* in, double* out)
{
    recordInputs(in);
    for (int k = 0; k < 37; ++k) out[k] = k;
    out[0] = 0;
    for (int k = 0; k < 9; ++k) out[k + 1] = in[k];
    out[13] = in[2] + 0.8 * (in[5] - in[2]);
    out[26] = in[5] - 0.8 * (in[5] - in[2]);
    out[16] = 81;
    out[22] = 90;
    out[35] = 85;
}
void kPlate(double* in, double* out)
{
    standardPlate(in, out);
    out[16] = 88;
    out[22] = 70;
    out[35] = 65;
}
} // namespace

TEST(ParioLot6, ExchangerCallPerModelAtTheFixedConditions)
{
    struct Case {
        const char* model;
        const char* eta;
        const char* dpSupply;
        const char* dpExtract;
    };
    // The K plate of the 300T and 400T; every other model the standard plate (and "450 L" its
    // fans through the library form).
    const Case cases[] = {{"300T L", "88", "70", "65"}, {"450 L", "81", "90", "85"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.model);
        DocWorld w;
        w.dm->GS_CALCULATION = standardPlate;
        w.dm->GS_K_CALCULATION = kPlate;
        // An empty Patm setting rates at 1013 hPa.
        w.dm->settings().writeString(w.dm->profile().iniInitialValues(), QStringLiteral("Patm"), QString());
        w.configure(QString::fromLatin1(k.model));
        w.dm->S.ModeleHR = QString::fromLatin1(k.model); // the left-hand unit, as the hand choice sets it
        kv::eco::EcodesignConfig c = pario::EcodesignConfigOf(*w.dm, w.st(), w.choices());
        ASSERT_EQ(c.modele, QString::fromLatin1(k.model));
        gCalls.clear();
        const kv::eco::EcodesignFigures f = kv::eco::CalculEcodesignAuPtFct(c);
        EXPECT_EQ(kv::eco::WholeText(f.etaT), QString::fromLatin1(k.eta));
        EXPECT_EQ(kv::eco::WholeText(f.dpSupply), QString::fromLatin1(k.dpSupply));
        EXPECT_EQ(kv::eco::WholeText(f.dpExtract), QString::fromLatin1(k.dpExtract));
        EXPECT_TRUE(f.KWSFPLot6[1].ok);
        EXPECT_TRUE(f.KWSFPLot6[2].ok);
        EXPECT_TRUE(f.sfpInt.ok);
        // The first call is the efficiency at 5 °C / 27 % and 25 °C / 27 %, the second the
        // pressure drops at 20 °C / 30 % and 20,1 °C / 30 %, both at 1013 hPa.
        ASSERT_GE(gCalls.size(), 2u);
        const std::array<double, 9> eta = gCalls[0], dp = gCalls[1];
        EXPECT_DOUBLE_EQ(eta[0], 1013.0);
        EXPECT_DOUBLE_EQ(eta[2], 5.0);
        EXPECT_DOUBLE_EQ(eta[3], 27.0);
        EXPECT_DOUBLE_EQ(eta[5], 25.0);
        EXPECT_DOUBLE_EQ(eta[6], 27.0);
        EXPECT_DOUBLE_EQ(dp[2], 20.0);
        EXPECT_DOUBLE_EQ(dp[3], 30.0);
        EXPECT_DOUBLE_EQ(dp[5], 20.1);
        EXPECT_DOUBLE_EQ(dp[6], 30.0);
        // Both bounds of the model's range (150 .. 1000 m³/h) are rated, nothing outside them.
        for (const char* q : {"150", "1000"}) EXPECT_TRUE(kv::eco::Get_GS_RendThSec_auPtFct(c, q, q).ok) << q;
        for (const char* q : {"149", "1001"}) {
            EXPECT_FALSE(kv::eco::Get_GS_RendThSec_auPtFct(c, q, q).ok) << q;
            EXPECT_FALSE(kv::eco::Get_GS_dPa_auPtFct(c, q, q, QStringLiteral("Pulsion")).ok) << q;
        }
        EXPECT_FALSE(kv::eco::Get_GS_dPa_auPtFct(c, QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("pulsion")).ok);
        // A fan power of 0 gives no SFPint ("-"), never 0.
        const std::array<kv::eco::Figure, 3> zero{kv::eco::Figure::none(), kv::eco::Figure::of(0), kv::eco::Figure::of(0)};
        EXPECT_FALSE(kv::eco::Get_SFPint_auPtFct(c, QStringLiteral("1000"), QStringLiteral("1000"), zero).ok);
        EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    }
}

namespace {

// The airflows (first column) of the energy-performance page's table: the lines that hold
// an airflow and an efficiency.
QStringList pebAirflows(const QString& page)
{
    QStringList out;
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+\\d+,\\d+\\s*$"));
    for (const QString& l : page.split(u'\n')) {
        const auto m = row.match(l);
        if (m.hasMatch()) out << m.captured(1);
    }
    return out;
}

// The value at the end of the sheet's line that holds `label`.
QString lastWordOfLine(const QString& page, const QString& label)
{
    for (const QString& l : page.split(u'\n'))
        if (l.contains(label)) return l.simplified().section(u' ', -1);
    return {};
}

} // namespace

// The 300T R and its heater versions are one casing: the plain unit's certificate and its
// pre-heater version's (079012) print the same measured airflows, from the model's largest
// airflow (its HR row) down, and the Ecodesign sheet of the same quotation gives that largest
// airflow (the plain unit printed 360 m³/h, its heater versions and both sheets 1000 m³/h).
TEST(ParioLot6, OneCasingPrintsOneCertifiedRange)
{
    std::vector<QStringList> printed;
    for (const char* code : {"", "079012"}) {
        SCOPED_TRACE(code);
        DocWorld w;
        w.configure(QStringLiteral("300T R"));
        if (*code) w.st().detailGrid.lines[0].code = QString::fromLatin1(code);
        const kv::db::Rows hr = w.dm->KalvorGroupSession.select(
            w.dm->profile().databaseName, QStringLiteral("SELECT DEBITMAX FROM HR WHERE MODELE='300T R'"));
        ASSERT_FALSE(hr.rows.empty());
        const QString largest = hr.value(0, QStringLiteral("DEBITMAX")).toString();
        const QStringList p = pages(pdfText(w.print(2, true, false, true, false)));
        QString peb, sheet;
        for (const QString& page : p) {
            if (page.contains(w.dm->Text(QStringLiteral("txt0724")))) sheet = page;
            else if (page.contains(w.dm->Text(QStringLiteral("txt0684")))) peb = page;
        }
        ASSERT_FALSE(peb.isEmpty());
        ASSERT_FALSE(sheet.isEmpty());
        const QStringList airflows = pebAirflows(peb);
        ASSERT_EQ(airflows.size(), 4) << peb.toStdString();
        EXPECT_EQ(airflows[0].toStdString(), largest.toStdString());
        for (int k = 1; k < 4; ++k) EXPECT_LT(airflows[k].toInt(), airflows[k - 1].toInt());
        EXPECT_EQ(lastWordOfLine(sheet, w.dm->Text(QStringLiteral("txt0759")) + QStringLiteral(" (m³/h)")).toStdString(),
                  largest.toStdString());
        printed.push_back(airflows);
    }
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], printed[1]);
}

// The information sheet of a unit configured at its row's nominal point (both airflows, the
// nominal external pressure on both fans, the real exchanger) prints the program's own figures
// there (KvEcodesignSheetCheck.h).
TEST(ParioLot6, TheSheetPrintsTheUnitsOwnFiguresAtItsNominalPoint)
{
    DocWorld w;
    const kv::ProgramProfile profile = kv::parioDvProfile();
    w.dm->GS_CALCULATION = profile.gsCalculation;
    w.dm->GS_K_CALCULATION = profile.gsKCalculation;
    const kv::eco::CertifLOT6Row row = kv::eco::ReadCertifLOT6(*w.dm, QStringLiteral("CODEID"), QStringLiteral("070004"));
    ASSERT_EQ(row.value(QStringLiteral("TYPOLOGIE")), QStringLiteral("txt0745"));
    kvtest::NominalFigures unit = kvtest::NominalPointOf(row);
    const QString qt = kv::floatToStrFixed(unit.airflow, 6, 0);
    w.duty.texts = {qt, QStringLiteral("-10"), QStringLiteral("90"), qt, QStringLiteral("22"), QStringLiteral("50")};
    w.configure(QStringLiteral("450 GT R"));
    kvtest::SetFansAt(unit, w.st().FanPulsion, w.st().FanExtraction, w.dm->S.MyPDCExt);
    const QStringList pages = pdfText(w.print(2, false, false, true, true)).split(u'\f');
    ASSERT_GE(pages.size(), 3);
    // The program's Ecodesign routine on this configuration.
    std::array<kv::eco::Figure, 3> pdc{};
    const std::array<kv::eco::Figure, 3> kw = kv::eco::CalculKWSFP_intLot6(pario::EcodesignConfigOf(*w.dm, w.st(), w.choices()), &pdc);
    ASSERT_TRUE(kvtest::TakeRoutineFigures(unit, pdc, kw));
    kvtest::ExpectSheetOfTheUnitAtItsNominalPoint(pages[1], pages[2], [&](const char* k) { return w.dm->Text(QString::fromLatin1(k)); },
                                                  unit);
}

// The energy-performance certificate's efficiency at its largest airflow is the one the
// working-point Ecodesign page of the same document prints for a unit configured at that
// airflow (the exchanger's dry efficiency at the reference conditions), and it rises as the
// certificate's airflows fall.
TEST(ParioLot6, TheEnergyPerformanceEfficiencyIsTheWorkingPointPagesAtItsAirflow)
{
    DocWorld w;
    const kv::ProgramProfile profile = kv::parioDvProfile();
    w.dm->GS_CALCULATION = profile.gsCalculation;
    w.dm->GS_K_CALCULATION = profile.gsKCalculation;
    const kv::db::Rows peb = w.dm->KalvorGroupSession.select(
        w.dm->profile().databaseName, QStringLiteral("SELECT * FROM CertifPEB WHERE CODEID='070004'"));
    ASSERT_EQ(peb.rows.size(), 1u);
    const QString q = peb.value(0, QStringLiteral("DEBIT1")).toString();
    w.duty.texts = {q, QStringLiteral("-10"), QStringLiteral("90"), q, QStringLiteral("22"), QStringLiteral("50")};
    w.configure(QStringLiteral("450 GT R"));
    for (kv::MyFan* f : {&w.st().FanPulsion, &w.st().FanExtraction}) f->debitfan = q;
    QStringList pages = pdfText(w.print(2, true, false, true, false)).split(u'\f');
    while (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    ASSERT_EQ(pages.size(), 4); // price page, energy-performance page, information sheet, working point
    const QString& certificate = pages[1];
    std::vector<double> rend;
    for (const char* k : {"REND1", "REND2", "REND3", "REND4"}) {
        const QString t = peb.value(0, QString::fromLatin1(k)).toString();
        EXPECT_NE(certificate.indexOf(t), -1) << k << " " << t.toStdString();
        rend.push_back(kv::strToFloat(t));
    }
    const QString etaT = lineWith(pages[3], w.dm->Text(QStringLiteral("txt0779"))).section(u' ', -1);
    EXPECT_EQ(etaT, QString::number(std::lround(rend[0]))) << pages[3].toStdString();
    for (size_t k = 1; k < rend.size(); ++k) EXPECT_GT(rend[k], rend[k - 1]) << k;
}

// The residential sheet's specific energy consumption is the one its own efficiency, specific
// power input and control factor give in each climate of the energy label (ducted, variable
// speed: the fans' term with CTRL², the cold climate with the plate exchanger's defrosting),
// and its energy class is the average climate's.
TEST(ParioLot6, TheResidentialSheetsSecIsItsOwnFiguresInTheThreeClimates)
{
    DocWorld w;
    w.configure(QStringLiteral("300T R"));
    const QStringList p = pages(pdfText(w.print(2, false, false, true, false)));
    QString sheet;
    for (const QString& page : p)
        if (page.contains(w.dm->Text(QStringLiteral("txt0763")))) sheet = page;
    ASSERT_FALSE(sheet.isEmpty());
    auto figure = [&](const char* key) {
        const QString t = lineWith(sheet, w.dm->Text(QString::fromLatin1(key))).simplified().section(u' ', -1);
        double v = 0;
        EXPECT_TRUE(kv::tryStrToFloat(t, v)) << key << " \"" << t.toStdString() << "\"\n" << sheet.toStdString();
        return v;
    };
    const double etaT = figure("txt0731") / 100.0, spi = figure("txt0762"), ctrl = figure("txt0758");
    EXPECT_EQ(ctrl, 0.65);
    // The label's reference values: 8760 h a year, primary energy factor 2,5, 1,3 and 2,2
    // m³/(h.m²) of net and reference ventilation, 75 % heating, 0,000344 kWh/(m³.K), ducted 1,1.
    const double fans = 8760 * 2.5 * 1.3 * 1.1 * ctrl * ctrl * spi / 1000.0;
    const double flow = 2.2 - 1.3 * ctrl * 1.1 * (1.0 - etaT);
    const double defrost = 1464 * 5.2 * 0.000344 * 1.3 * 2.5;
    const struct { const char* key; double hours, dT, defrost; } climates[] = {
        {"txt0764", 6552, 14.5, defrost}, {"txt0765", 5112, 9.5, 0}, {"txt0766", 4392, 5, 0}};
    std::vector<double> sec;
    for (const auto& c : climates) {
        const double expected = fans - c.hours * c.dT / 0.75 * 0.000344 * flow + c.defrost;
        sec.push_back(figure(c.key));
        EXPECT_NEAR(sec.back(), expected, 0.051) << c.key;
    }
    // The colder the climate, the more heat the recovery saves.
    EXPECT_LT(sec[0], sec[1]);
    EXPECT_LT(sec[1], sec[2]);
    // A+ below -42 in the average climate, A down to -34.
    EXPECT_EQ(lineWith(sheet, w.dm->Text(QStringLiteral("txt0767"))).simplified().section(u' ', -1),
              sec[1] < -42 ? QStringLiteral("A+") : sec[1] < -34 ? QStringLiteral("A") : QStringLiteral("B or below"));
}
