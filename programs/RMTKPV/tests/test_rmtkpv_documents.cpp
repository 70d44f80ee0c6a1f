// The RMTKPV documents: the page grid and header band, the EC and AC technical sheets with
// their graphs, the noise-rating chart, the drawing page, the sound-in-room page, the CSV
// article list and the jobs, read back from the drawing log and from the PDF files.

#include "RmtkpvCandidates.h"
#include "RmtkpvFixture.h"

#include "../Impressions.h"
#include "../Src_Liste_Plan.h"

#include <FanUnitProgram.h>
#include <KvNumber.h>
#include <KvSys.h>
#include <PdfTestTools.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>

using namespace kv;
using namespace rmtkpvtest;
using kv::rmtkpv::PageOp;

namespace {

// The clock of the documents at a fixed date.
struct FixedClock {
    // The lambda captures the date by value, because it is called long after the constructor and
    // its parameter are gone.
    explicit FixedClock(QDate d) { Clock::setOverride([d] { return QDateTime(d, QTime(10, 0)); }); }
    // An empty function takes the override away again, so the fixed date holds only while the
    // object lives. Every call that prints a date must therefore run inside its scope.
    ~FixedClock() { Clock::setOverride({}); }
};

// Bench for one test: the program run with its settings, a temporary folder for the files and the
// drawing log the checks read. The settings function goes to the run's constructor, so its values
// are stored before the program data is used. Both `pdf` and `draw` clear the log first, so the
// checks see the last document alone.
struct Pages {
    Messages messages;
    RmtkpvRun run;
    QTemporaryDir out;
    std::vector<PageOp> log;
    explicit Pages(const std::function<void(SettingsStore&)>& settings = {}) : run(settings)
    {
        if (QCoreApplication::applicationVersion().isEmpty()) // the program block sets it
            QCoreApplication::setApplicationVersion("1.4.0.0");
    }
    fanunit::FanUnitSelection& sel() { return run.sel(); }
    // Makes the fan the only candidate and points the detail form at it by code and test number.
    // The documents look the shown fan up in the candidate list, and with no entry there they end
    // with the text txt9920. `duty` is stored inverted, since the program's flag means "without a
    // duty".
    void showEc(const fanunit::TECM_fans& f, bool duty = true)
    {
        sel().TypeFan = "ZEK";
        sel().ECM_fans = {f};
        sel().SansPointDemande = !duty;
        sel().Detail.codeid = f.id;
        sel().Detail.Tnumb = f.test;
    }
    void showAc(const fanunit::ZOR_fans& f, bool duty = true)
    {
        sel().TypeFan = "AC";
        sel().AC_fans = {f};
        sel().SansPointDemande = !duty;
        sel().Detail.codeid = f.id;
        sel().Detail.Tnumb = f.test;
    }
    // One document to a PDF of the temporary folder; the drawing log kept.
    QString pdf(int choice, const QString& name = "doc.pdf", QString* error = nullptr, QStringList* missing = nullptr)
    {
        log.clear();
        rmtkpv::DocumentRequest r;
        r.choice = choice;
        r.fileName = out.filePath(name);
        r.wantShow = false;
        r.log = &log;
        QString e;
        const bool ok = rmtkpv::PrintDocument(*run.dm, r, e, missing);
        if (error)
            *error = e;
        // A failed document gives a null string, so callers test `isEmpty()` and then look at the
        // error text.
        return ok ? r.fileName : QString();
    }
    // Drawing calls of a page procedure on an open kit of the program's page.
    template <class F>
    void draw(F body, QPageLayout::Orientation o = QPageLayout::Landscape)
    {
        // The page procedure runs on a kit that is aborted at the end, so the log is the result
        // and not a PDF. The procedure gets a new `PrintJob` on each call, so a scale or airflow
        // factor set in one drawing does not carry over to the next. The ASSERT leaves this
        // function only: if the kit does not open, the test goes on with an empty log.
        log.clear();
        PdfKit kit;
        kit.setFileName(out.filePath("draw.pdf"));
        kit.setWantShow(false);
        kit.setOrientation(o);
        ASSERT_TRUE(kit.beginDoc());
        rmtkpv::PrintJob job(*run.dm, kit);
        job.log = &log;
        body(job);
        kit.abort();
    }
    // Returns copies in drawing order, which stay valid when a later drawing clears the log.
    std::vector<PageOp> ops(PageOp::Kind k) const
    {
        std::vector<PageOp> o;
        for (const PageOp& p : log)
            if (p.kind == k)
                o.push_back(p);
        return o;
    }
    // The whole string must match, so "400 V - 50 Hz" does not find "3 x 400 V - 50 Hz". Pictures
    // carry their file name in the same field and are passed over. The pointer leads into the log
    // and is dead after the next `draw` or `pdf`.
    const PageOp* text(const QString& s) const
    {
        for (const PageOp& p : log)
            if ((p.kind == PageOp::Text || p.kind == PageOp::TextBox) && p.text == s)
                return &p;
        return nullptr;
    }
    bool hasText(const QString& s) const { return text(s) != nullptr; }
    QStringList texts() const
    {
        QStringList t;
        for (const PageOp& p : log)
            if (p.kind == PageOp::Text || p.kind == PageOp::TextBox)
                t << p.text;
        return t;
    }
    QString T(const char* key) { return run.dm->Text(QString::fromLatin1(key)); }
};

// Compares the four corners only and in the given order; the kind is not looked at, so it serves
// rectangles and pictures alike.
bool hasRect(const std::vector<PageOp>& r, int x1, int y1, int x2, int y2)
{
    for (const PageOp& p : r)
        if (p.x1 == x1 && p.y1 == y1 && p.x2 == x2 && p.y2 == y2)
            return true;
    return false;
}

// The comparison adds 0 or 1 for each operation whose pen has exactly this colour.
int countColour(const std::vector<PageOp>& lines, const QColor& c)
{
    int n = 0;
    for (const PageOp& p : lines)
        n += p.pen == c;
    return n;
}

} // namespace

TEST(RmtkpvPages, HeaderBandOnThePageGrid)
{
    FixedClock clock(QDate(2026, 3, 7));
    Pages p([](SettingsStore& s) {
        s.writeString("Commun\\LastOffre", "societe", "Acme");
        s.writeString("Commun\\LastOffre", "NomContact", "Dupont");
        s.writeString("Commun\\LastOffre", "PrenomContact", "Marie");
        s.writeString("Commun\\LastOffre", "Sexecontact", "Mme");
        s.writeString("Commun\\User", "Adresse1", "Line one");
        s.writeString("Commun\\User", "Adresse2", "Line two");
        s.writeString("Commun\\User", "Adresse4", "Line four");
    });
    p.draw([](rmtkpv::PrintJob& job) {
        rmtkpv::SetPageScale(job);
        // The scales turn grid positions into page units, and the result is cut to an integer:
        // column 98 gives 98 x 9.9 = 970.2, so 970, and row 13 gives 136.5, so 136.
        EXPECT_FLOAT_EQ(job.EchelleX, 9.9f);
        EXPECT_FLOAT_EQ(job.EchelleY, 10.5f);
        rmtkpv::PrintHeaderBand(job);
    });
    const auto rects = p.ops(PageOp::Rect);
    ASSERT_FALSE(rects.empty());
    // In grid terms the frame runs from column 6, row 6 to column 294, row 24: 59.4, 63, 2910.6
    // and 252, cut to integers.
    EXPECT_TRUE(hasRect(rects, 59, 63, 2910, 252));
    EXPECT_EQ(rects[0].penWidth, 2);
    // Without the CRM link the contact is the name alone.
    ASSERT_TRUE(p.hasText("Dupont"));
    EXPECT_EQ(p.text("Dupont")->x1, int(98 * 9.9f));
    EXPECT_EQ(p.text("Dupont")->y1, int(13 * 10.5f));
    // Day 7 and month 3 differ, so the check also fixes the order: day first, then month.
    EXPECT_TRUE(p.hasText("07/03/2026"));
    EXPECT_TRUE(p.hasText(p.T("txt0067").toUpper()));
    EXPECT_TRUE(p.hasText("Line two"));
    EXPECT_TRUE(p.hasText("Line four"));
    // Adresse1 is stored in the settings above but must not show up in the band; of the three
    // lines only the second and the fourth are printed.
    EXPECT_FALSE(p.hasText("Line one"));
    // The default logo of the program's drawings, white made transparent.
    const auto pics = p.ops(PageOp::Picture);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_TRUE(pics[0].text.endsWith("Drawings/logoPrint.bmp"));
    EXPECT_EQ(pics[0].x1, 69);
    // 16.15 x 10.5 = 169.6, cut to 169.
    EXPECT_EQ(pics[0].y2, int(16.15f * 10.5f));
    // With the CRM link: first name and name, or the salutation without a first name.
    p.run.dm->settings().writeInteger("CrmSQL", "LinkedWithCRMKVG", 1);
    // Only the setting changes between the drawings, so the band has to read the settings each
    // time it is drawn.
    p.draw([](rmtkpv::PrintJob& job) {
        rmtkpv::SetPageScale(job);
        rmtkpv::PrintHeaderBand(job);
    });
    EXPECT_TRUE(p.hasText("Marie Dupont"));
    p.run.dm->settings().writeString("Commun\\LastOffre", "PrenomContact", "");
    p.draw([](rmtkpv::PrintJob& job) {
        rmtkpv::SetPageScale(job);
        rmtkpv::PrintHeaderBand(job);
    });
    EXPECT_TRUE(p.hasText("Mme Dupont"));
}

TEST(RmtkpvPages, AMissingLogoIsNamedAndThePageGoesOn)
{
    Pages p([](SettingsStore& s) { s.writeString("Commun\\Path", "logopathPrint", "/nowhere/logo.bmp"); });
    p.showEc(candidate("5"));
    QStringList missing;
    // The missing picture is reported through the list and is no error: the document still returns
    // its file name.
    const QString f = p.pdf(0, "sheet.pdf", nullptr, &missing);
    ASSERT_FALSE(f.isEmpty());
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].endsWith("logo.bmp"));
    // Read from the PDF itself, which shows that the sheet's text was still written after the logo
    // was not found.
    EXPECT_TRUE(pdftest::text(f).contains("CODEID"));
}

TEST(RmtkpvEcSheet, PointAOrBAndTheFieldsOfBothPoints)
{
    Pages p;
    fanunit::TECM_fans f = candidate("0");
    // The argument of `candidate` is the pressure reserve `padispo`. Its sign picks the point on
    // the sheet: 0 shows A, a negative value shows B.
    p.showEc(f);
    p.draw([](rmtkpv::PrintJob& job) { rmtkpv::PrintSelectionECMPDF(job); });
    // padispo 0 shows A.
    EXPECT_TRUE(p.hasText(p.T("txt0110").toUpper() + " (A)"));
    EXPECT_TRUE(p.hasText(p.T("txt0402").toUpper() + " (B-A)"));
    EXPECT_TRUE(p.hasText("1200")); // rpmA
    // The speeds of the two points differ in the sample, 1200 at A and 1400 at B, so finding one
    // without the other proves which point was taken.
    EXPECT_FALSE(p.hasText("1400"));
    EXPECT_TRUE(p.hasText("3 x 400 V - 50 Hz"));
    const PageOp* rpm = p.text("1200");
    EXPECT_EQ(rpm->kind, PageOp::TextBox);
    EXPECT_EQ(rpm->h, HAlign::Right);
    // The value sits in a right-aligned box from column 89 to 129, that is 881 to 1277. Its row is
    // six steps of 4 below row 111: 135 x 10.5 = 1417.5, cut to 1417.
    EXPECT_EQ(rpm->x1, int(89 * 9.9f));
    EXPECT_EQ(rpm->x2, int(129 * 9.9f));
    EXPECT_EQ(rpm->y1, int((111 + 6 * 4) * 10.5f));
    // Below the duty: B, while the dynamic pressure and the current stay those of the fan.
    f = candidate("-12");
    p.showEc(f);
    p.draw([](rmtkpv::PrintJob& job) { rmtkpv::PrintSelectionECMPDF(job); });
    EXPECT_TRUE(p.hasText(p.T("txt0218").toUpper() + " (B)"));
    EXPECT_TRUE(p.hasText(p.T("txt0048").toUpper() + " (B)"));
    EXPECT_TRUE(p.hasText("7"));    // padyn
    EXPECT_TRUE(p.hasText("0,75")); // amp
    EXPECT_TRUE(p.hasText("1400")); // rpmB
    EXPECT_TRUE(p.hasText("188"));  // pa_B
    // The pressure difference keeps its "(B-A)" heading at both points.
    EXPECT_TRUE(p.hasText(p.T("txt0402").toUpper() + " (B-A)"));
    // The maxima row shows the largest values, not the catalogue's means.
    EXPECT_TRUE(p.hasText("MAXIMUM"));
    EXPECT_TRUE(p.hasText("1,45"));
    EXPECT_TRUE(p.hasText("243"));
    // 1,10 is a mean figure of the catalogue; it must not appear anywhere on the sheet, as the row
    // is headed MAXIMUM.
    EXPECT_FALSE(p.hasText("1,10"));
    // An exact match: the label is followed by one space and nothing else, so no unit stands there
    // without a figure.
    EXPECT_TRUE(p.hasText(p.T("txt0445") + " "));
}

// The recommended protection names its unit: the catalogue holds the rating in amperes as a
// bare figure (the unit sheets print it after the curve letter, "D16"); one stored with its
// unit prints once.
TEST(RmtkpvEcSheet, RecommendedProtectionNamesItsUnit)
{
    // The stored text and what follows the label. "6,3" keeps its decimal comma, and "16 A" must
    // not become "16 A A".
    const struct {
        const char* stored;
        const char* printed;
    } cases[] = {{"16", "16 A"}, {"4", "4 A"}, {"6,3", "6,3 A"}, {"16 A", "16 A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A fresh bench for each case, so that no setting or log entry passes from one rating to
        // the next.
        Pages p;
        fanunit::TECM_fans f = candidate("0");
        f.calib_prot = QString::fromUtf8(c.stored);
        p.showEc(f);
        p.draw([](rmtkpv::PrintJob& job) { rmtkpv::PrintSelectionECMPDF(job); });
        EXPECT_TRUE(p.hasText(p.T("txt0445") + " " + QString::fromUtf8(c.printed)));
    }
}

TEST(RmtkpvEcSheet, LitresPerSecondAndTheFixedTextsInFrench)
{
    Pages p([](SettingsStore& s) {
        s.writeBool("Commun\\User", "DebitL/S", true);
        s.writeInteger("Commun\\User", "Languageid", 2);
    });
    // The unit and the language are set on the running data module as well as in the stored
    // settings.
    p.run.dm->S.DebitLS = true;
    p.run.dm->setLangueID(2);
    fanunit::TECM_fans f = candidate("3");
    // Round figures for the conversion by 3.6: 360 m³/h is 100 l/s and 720 m³/h is 200 l/s.
    f.plagemin = "360";
    f.plagemax = "720";
    f.m3h_A = "360";
    p.showEc(f);
    p.draw([](rmtkpv::PrintJob& job) { rmtkpv::PrintSelectionECMPDF(job); });
    EXPECT_TRUE(p.hasText("100 - 200 l/s"));
    EXPECT_TRUE(p.hasText("100"));
    EXPECT_TRUE(p.hasText("l/s"));
    // "CODEID" and "MAXIMUM" are fixed words and stay the same in French, while the heading from
    // the text table is translated and put in capitals.
    EXPECT_TRUE(p.hasText("CODEID"));
    EXPECT_TRUE(p.hasText("MAXIMUM"));
    EXPECT_EQ(p.T("txt0434"), "Ventilateur");
    EXPECT_TRUE(p.hasText("VENTILATEUR"));
    // m3/h: the stored texts.
    p.run.dm->S.DebitLS = false;
    // The stored setting still says litres; only the field `S.DebitLS` was switched, and the sheet
    // follows the field. The half unit shows that the text is printed as stored, without rounding.
    f.plagemin = "360,5";
    p.showEc(f);
    p.draw([](rmtkpv::PrintJob& job) { rmtkpv::PrintSelectionECMPDF(job); });
    EXPECT_TRUE(p.hasText("360,5 - 720 m³/h"));
}

TEST(RmtkpvEcGraph, NoDutyNoPointAndTheOutletMultiples)
{
    Pages p;
    fanunit::TECM_fans f = candidate("20");
    f.m3h_C = "1000";
    // Draws the graph block alone, so the page scale has to be set first; the sheet procedures do
    // this themselves. The fan comes as an argument, and only the duty flag is read from the
    // selection.
    auto graph = [&](const fanunit::TECM_fans& fan, bool duty) {
        p.sel().SansPointDemande = !duty;
        p.draw([&](rmtkpv::PrintJob& job) {
            rmtkpv::SetPageScale(job);
            rmtkpv::PrintCourbeECMPDF(job, fan, 1524, 336, 2910, 2016);
        });
    };
    graph(f, true);
    auto lines = p.ops(PageOp::Line);
    EXPECT_GT(countColour(lines, kitcolor::red), 3);
    // 49 segments join 50 points. These green lines belong to the duty, as they are gone in the
    // drawing without one.
    EXPECT_EQ(countColour(lines, kitcolor::green), 49);
    EXPECT_EQ(p.ops(PageOp::Ellipse).size(), 2u);
    EXPECT_TRUE(p.hasText("(A)") && p.hasText("(B)"));
    // Without a duty (C stored as "0"): frames, grid, curve, limits and the dynamic-pressure
    // scale only.
    f.m3h_C = "0";
    graph(f, false);
    lines = p.ops(PageOp::Line);
    EXPECT_EQ(countColour(lines, kitcolor::red), 0);
    EXPECT_EQ(countColour(lines, kitcolor::green), 0);
    EXPECT_TRUE(p.ops(PageOp::Ellipse).empty());
    EXPECT_TRUE(p.hasText(" Pa dyn"));
    EXPECT_EQ(p.ops(PageOp::Rect).size(), 2u);
    // A duty of "0" and "0": nothing at all in the block.
    f.m3h_A = f.pa_A = "0";
    graph(f, true);
    EXPECT_TRUE(p.log.empty());
    // The tick of a dynamic pressure lies at 2 x (DP), 1 x (DF), 3 x (DM) the airflow of
    // the plain fan: the airflow per root of the first tick's pressure, from the plot's left.
    auto perRoot = [&](const QString& nom) {
        // Airflow grows with the root of the dynamic pressure, so the tick's distance from the
        // plot's left edge divided by the root of its label is a constant for one outlet. A tick
        // labelled 25 at a distance of 200 gives 40; with twice the outlet the same pressure lies
        // at 400 and gives 80.
        fanunit::TECM_fans g = candidate("20");
        g.m3h_C = "0";
        g.nom = nom;
        graph(g, false);
        // The plot starts 15 columns right of the block: 1524 + 148 = 1672.
        const int left = 1524 + int(15 * 9.9f);
        for (const PageOp& o : p.ops(PageOp::TextBox))
            if (o.h == HAlign::Center && o.font.color == QColor(128, 128, 128))
                return ((o.x1 + o.x2) / 2 - left) / std::sqrt(strToFloat(o.text));
        // No tick found. The negative value makes the ASSERT on the plain fan stop the test before
        // it is used as a divisor.
        return -1.0;
    };
    const double plain = perRoot("DD 7/7");
    ASSERT_GT(plain, 0);
    // The tolerance covers tick positions cut to whole page units and labels that are rounded.
    EXPECT_NEAR(perRoot("DP 2x7") / plain, 2, 0.02);
    EXPECT_NEAR(perRoot("DF 7/7") / plain, 1, 0.02);
    EXPECT_NEAR(perRoot("DM 3x7") / plain, 3, 0.03);
}

TEST(RmtkpvAcSheet, BoxesSupplyAndAnUnreachableDuty)
{
    Pages p([](SettingsStore& s) { s.writeBool("Commun\\User", "DebitL/S", true); });
    p.run.dm->S.DebitLS = true;
    fanunit::ZOR_fans f = acCandidate("1000", "1080");
    p.showAc(f);
    p.draw([](rmtkpv::PrintJob& job) {
        // Called without a scale or airflow factor: the sheet sets all three itself, which the
        // checks after it confirm.
        rmtkpv::PrintSelectionACPDF(job);
        EXPECT_FLOAT_EQ(job.EchelleX, 9.9f);
        EXPECT_FLOAT_EQ(job.EchelleY, 10.5f);
        EXPECT_FLOAT_EQ(job.FacteurDebit, 3.6f);
    });
    EXPECT_TRUE(p.hasText("3 x 400 V - 50 Hz"));
    EXPECT_TRUE(p.hasText("-")); // no capacitor on three phases
    EXPECT_TRUE(p.hasText(p.T("txt0110").toUpper() + " (l/s)"));
    EXPECT_TRUE(p.hasText("778")); // 2800 / 3.6
    EXPECT_TRUE(p.hasText("333")); // 1200 / 3.6
    EXPECT_TRUE(p.hasText("300")); // C: 1080 / 3.6
    EXPECT_TRUE(p.hasText("278")); // A: 1000 / 3.6
    EXPECT_TRUE(p.hasText(p.T("txt0241") + " (C)"));
    EXPECT_TRUE(p.hasText((p.T("txt0218") + " (C)").toUpper()));
    // Number of drawing calls with a complete chart, kept as the measure for the sheet with an
    // empty chart box below.
    const size_t full = p.log.size();
    // Single phase with a capacitor.
    f.tri = false;
    p.showAc(f);
    p.draw([](rmtkpv::PrintJob& job) { rmtkpv::PrintSelectionACPDF(job); });
    EXPECT_TRUE(p.hasText("400 V - 50 Hz"));
    EXPECT_TRUE(p.hasText("4"));
    // A duty the fan cannot reach: the chart box stays empty.
    f.m3h_A = f.pa_A = "0";
    p.showAc(f);
    p.draw([](rmtkpv::PrintJob& job) { rmtkpv::PrintSelectionACPDF(job); });
    // The texts and frames of the sheet remain, so the log is not empty; what drops out are the
    // many segments of the curves, at least 200 calls.
    EXPECT_LT(p.log.size(), full - 200);
    EXPECT_FALSE(p.hasText("P1"));
}

TEST(RmtkpvAcGraph, LimitsPointsBandsAndCurvesOnly)
{
    Pages p;
    fanunit::ZOR_fans f = acCandidate("1000", "1080");
    // With no pressure reserve the duty lies on the fan curve, and one label "(A=C)" stands for
    // both points.
    f.padispo = "0";
    f.pamin = "0";
    auto graph = [&](const fanunit::ZOR_fans& fan, bool duty) {
        p.sel().SansPointDemande = !duty;
        p.draw([&](rmtkpv::PrintJob& job) {
            rmtkpv::SetPageScale(job);
            // Needed here because the graph is drawn without its sheet; it has to know the airflow
            // unit before it places anything.
            rmtkpv::SetAirflowFactor(job);
            rmtkpv::PrintCourbeACPDF(job, fan, 1524, 336, 2910, 2016);
        });
    };
    graph(f, true);
    EXPECT_TRUE(p.hasText("(A=C)"));
    EXPECT_TRUE(p.hasText("P1"));
    EXPECT_TRUE(p.hasText("P2"));
    EXPECT_TRUE(p.hasText(" A"));
    EXPECT_TRUE(p.hasText(" W"));
    EXPECT_TRUE(p.hasText(" Rpm"));
    // The current band's maximum is below 8: its labels carry one decimal.
    bool decimal = false;
    // A scale label starts with a space and is at most five characters long, such as " 2,4". The
    // comma sets it apart from the unit labels " A" and " W".
    for (const QString& t : p.texts())
        decimal = decimal || (t.startsWith(' ') && t.contains(',') && t.size() <= 5);
    EXPECT_TRUE(decimal);
    // P1 at pamin 0 runs along the airflow axis: every one of its 100 segments at the
    // plot's bottom, and its label 3.5 g above the curve's last point.
    const int m = int(15 * 9.9f), g = (2910 - 1524) / 150, bottom = 2016 - m;
    int flat = 0;
    for (const PageOp& o : p.ops(PageOp::Line))
        flat += o.pen == kitcolor::black && o.penWidth == 2 && o.y1 == bottom && o.y2 == bottom;
    // At least 100 and not exactly 100, since any other black line of width 2 on the bottom edge
    // is counted too.
    EXPECT_GE(flat, 100);
    // 3.5 x 9 = 31.5 is rounded to 32, not cut to 31, so the label stands at 1868 - 32 = 1836.
    EXPECT_EQ(p.text("P1")->y1, bottom - int(std::nearbyint(3.5 * g)));
    // Curves only: no red duty lines, no points, the band marks at airflow 0.
    graph(f, false);
    EXPECT_FALSE(p.hasText("(A=C)"));
    const auto el = p.ops(PageOp::Ellipse);
    ASSERT_EQ(el.size(), 2u + 3u); // the two limit circles and the three band marks
    // The limit circles are drawn first, so the band marks start at index 2. Their centres lie on
    // the plot's left edge, 1672, which is airflow 0.
    for (size_t i = 2; i < el.size(); ++i)
        EXPECT_EQ((el[i].x1 + el[i].x2) / 2, 1524 + m);
}

TEST(RmtkpvNrChart, GridCurvesSpectrumAndRoomLine)
{
    Pages p([](SettingsStore& s) {
        s.writeString("RMTKPV Serie\\SoundTestRoom", "R", "600000000");
        s.writeString("RMTKPV Serie\\SoundTestRoom", "Config", "2");
        s.writeString("RMTKPV Serie\\SoundTestRoom", "d", "3");
        s.writeString("RMTKPV Serie\\SoundTestRoom", "Z", "20,40");
    });
    // Leaves the curves from NR 20 to NR 80, so that the number of labels is known. The cast is
    // there to compare the NR as a number and not as text.
    p.run.dm->KalvorGroupSession.exec(TDM1::SharedDatabase,
                                      "DELETE FROM CourbesNR WHERE CAST(NR AS INTEGER) < 20 OR CAST(NR AS INTEGER) > 80");
    // One column per octave band and the unit last. The first value, 99, stands out on purpose:
    // the spectrum starts at the second band, so seven points remain and give six segments.
    const std::array<QString, 9> grid = {"99", "60", "58", "55", "50", "45", "40", "35", "dBL"};
    p.draw([&](rmtkpv::PrintJob& job) {
        rmtkpv::SetPageScale(job);
        rmtkpv::PrintSonPDF(job, 1524, 336, 2910, 2016, grid);
    });
    QStringList levels;
    // The level scale is told from the other texts by its place: right-aligned boxes that start at
    // the block's left edge, less the curve labels and the room line.
    for (const PageOp& o : p.ops(PageOp::TextBox))
        if (o.h == HAlign::Right && o.x1 == 1524 && !o.text.startsWith("NR") && !o.text.startsWith("RF"))
            levels << o.text;
    EXPECT_EQ(levels, QStringList({"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "dBL"}));
    int labels = 0;
    for (const QString& t : p.texts())
        labels += t.startsWith("NR ");
    EXPECT_EQ(labels, 14); // seven curves, each labelled at both ends
    EXPECT_TRUE(p.hasText("NR 20"));
    EXPECT_TRUE(p.hasText("NR 80"));
    // The spectrum from 125 Hz (x = 2) on, six thick red segments.
    std::vector<PageOp> red;
    for (const PageOp& o : p.ops(PageOp::Line))
        if (o.pen == QColor(255, 0, 0))
            red.push_back(o);
    ASSERT_EQ(red.size(), 6u);
    const int W = 2910 - 1524, m = int(10 * 9.9f);
    // With W = 1386 and m = 99 the plot is 1188 wide, split into nine parts: 1188 x 2 / 9 + 99 =
    // 363, so the spectrum starts at 1887.
    EXPECT_EQ(red[0].x1, 1524 + int((W - 2 * m) * 2.0 / 9 + m));
    // The room figures are printed just as they are stored, decimal comma included.
    EXPECT_TRUE(p.hasText("RF=600000000  /  DF=2  /  d=3  /  ZF=20,40"));
    EXPECT_TRUE(p.hasText(p.T("txt0413") + " ISO 2204 - AMCA 300 - AMCA 303-79"));
}

TEST(RmtkpvPlanPage, DrawingRectangleAndPrintedByLine)
{
    FixedClock clock(QDate(2026, 3, 7));
    Pages p;
    p.showEc(candidate("5"));
    p.draw([](rmtkpv::PrintJob& job) { rmtkpv::PrintPlanPDF(job); });
    auto pics = p.ops(PageOp::Picture);
    ASSERT_EQ(pics.size(), 1u);
    // The picture fills 2801 x 1960 in landscape and 1960 x 1365 in portrait, nearly the same
    // proportion, so the drawing is scaled to the page rather than stretched.
    EXPECT_TRUE(hasRect(pics, 70, 70, 2871, 2030));
    const auto t = p.ops(PageOp::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].x1, 95);
    EXPECT_EQ(t[0].y1, 95);
    EXPECT_TRUE(t[0].text.startsWith("Printed by " + p.T("txt0655") + " selection program (Version "));
    EXPECT_TRUE(t[0].text.endsWith(") - 07/03/2026"));
    p.draw([](rmtkpv::PrintJob& job) { rmtkpv::PrintPlanPDF(job); }, QPageLayout::Portrait);
    EXPECT_TRUE(hasRect(p.ops(PageOp::Picture), 70, 70, 2030, 1435));
    // No drawing (the sample has every fan's; this one goes missing), or a code that names a
    // path: an empty page.
    ASSERT_TRUE(QFile::remove(p.run.tree.programDir + "Drawings/RE0701.svg"));
    for (const char* code : {"RE0701", "../RE0101", "RE01/01"}) {
        // Only the code of the detail form changes; the page takes the drawing's name from it and
        // not from the candidate list.
        p.sel().Detail.codeid = code;
        p.draw([](rmtkpv::PrintJob& job) { rmtkpv::PrintPlanPDF(job); });
        // Empty means that the "Printed by" line is left out as well, not just the picture.
        EXPECT_TRUE(p.log.empty()) << code;
    }
}

// One stored room and what the page must show for it. A null `last` means that no LAST value is
// stored at all, which is a different case from any stored number.
struct RoomCase {
    const char* last;
    std::vector<std::pair<const char*, const char*>> values;
    QStringList dims;
    QStringList materials; // numbers of absorption00
    const char* picture;
};

class RmtkpvSoundRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RmtkpvSoundRoom, RoomDimensionsMaterialsAndPicture)
{
    const RoomCase& c = GetParam();
    Pages p;
    // The start writes the room defaults; the case's values alone stay.
    SettingsStore& s = p.run.dm->settings();
    // Has to come before the writes below: otherwise the defaults would fill the gaps, and the
    // cases with missing values would test nothing.
    for (const char* n : {"LAST", "AB", "AE", "AD", "L", "Q", "ABCD", "EFGH", "DCGH", "CBFG", "BFEA", "AEHD"})
        s.deleteValue("RMTKPV Serie\\SoundTestRoom", n);
    if (c.last)
        s.writeString("RMTKPV Serie\\SoundTestRoom", "LAST", c.last);
    for (const auto& [n, v] : c.values)
        s.writeString("RMTKPV Serie\\SoundTestRoom", n, v);
    p.showEc(candidate("5"));
    rmtkpv::SoundPageArgs a;
    // The caption comes from the form in mixed case and without a unit; the page prints it in
    // capitals and adds "dBA".
    a.totals[1] = "Lwa : 81.4";
    p.draw([&](rmtkpv::PrintJob& job) { rmtkpv::PrintSonSallePDF(job, a); });
    QStringList dims;
    // The page has no named fields in the log, so a column is picked by its x: 1267 for the
    // dimensions and 762 for the material names.
    for (const PageOp& o : p.ops(PageOp::Text))
        if (o.x1 == int(128 * 9.9f))
            dims << o.text;
    EXPECT_EQ(dims, c.dims);
    QStringList names;
    for (const PageOp& o : p.ops(PageOp::Text))
        if (o.x1 == int(77 * 9.9f))
            names << o.text;
    QStringList expected;
    db::Table& abs = *p.run.dm->TblABSORPTION1;
    // `findKey` searches the current index, so NUM must be selected before the material numbers
    // can be looked up. The expected names come from the table itself, in the language in use, and
    // not from fixed strings.
    abs.setIndexName("NUM");
    abs.open();
    for (const QString& n : c.materials) {
        ASSERT_TRUE(abs.findKey({n}));
        expected << abs.asString("LANGUE");
    }
    abs.close();
    EXPECT_EQ(names, expected);
    for (const char* s : {"ABCD =>", "EFGH =>", "DCGH =>", "CBFG =>", "BFEA =>", "AEHD =>"})
        EXPECT_TRUE(p.hasText(s));
    bool picture = false;
    for (const PageOp& o : p.ops(PageOp::Picture))
        picture = picture || o.text.endsWith(QString::fromLatin1(c.picture) + ".wmf");
    EXPECT_TRUE(picture) << c.picture;
    EXPECT_TRUE(p.hasText("LWA : 81.4 dBA"));
}

// The rooms in turn: nothing stored, which gives the default room; LAST 1 with sides of 100 m and
// material 12 on all six faces; LAST 3 with stored values, where the missing AB prints as "AB= m"
// and the faces without a value take material 11; and LAST 5, which prints no dimensions and no
// materials.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RmtkpvSoundRoom,
    ::testing::Values(
        RoomCase{nullptr, {}, {"AB=3,9 m", "AE=4,4 m", "AD=2,3 m", "L=3 m"}, {"8", "11", "11", "11", "11", "11"}, "KvgTestRoom"},
        RoomCase{"1", {{"L", "3"}}, {"AB=100 m", "AE=100 m", "AD=100 m", "L=3 m"}, QStringList(6, "12"), "FreeField"},
        RoomCase{"3",
                 {{"Q", "8"}, {"AE", "5"}, {"AD", "2,5"}, {"L", "4"}, {"ABCD", "1"}, {"EFGH", "2"}},
                 {"AB= m", "AE=5 m", "AD=2,5 m", "L=4 m"},
                 {"1", "2", "11", "11", "11", "11"},
                 "RoomCorner"},
        RoomCase{"5", {}, {}, {}, "FreeField"})); // the first row in DIRECT order, no filter set yet

TEST(RmtkpvSoundPage, SpectrumColumnsAndTheArgumentsOfBothForms)
{
    Pages p;
    fanunit::DetailTexts t;
    // Captions as the detail form holds them. The EC form takes its code from Label44 and the AC
    // form from Label20, so the two codes differ to show which label was read.
    t.Label = {{"Label19", "DD 7/7 4P"}, {"Label20", "RA0101"}, {"Label44", "RE0101"}, {"Label11", "1080"},
               {"Label12", "220"},       {"Label33", "1000"},   {"Label45", "200"},    {"Label35", "Lw"},
               {"Label36", "Lw : 80,0"}, {"Label42", "LpA : 51,2"}};
    t.StringGrid[1] = {"61", "62", "63", "64", "65", "66", "67", "68", "dBL"};
    rmtkpv::SoundPageArgs ec = rmtkpv::SoundPageArgsOf(t, false);
    EXPECT_EQ(ec.code, "RE0101");
    EXPECT_EQ(ec.airflow, "1080");
    t.RadioButton1 = false;
    // On the AC form the radio button chooses the point: off reads Label33 and Label45 (1000 and
    // 200), on reads the pressure from Label12 (220).
    const rmtkpv::SoundPageArgs acA = rmtkpv::SoundPageArgsOf(t, true);
    EXPECT_EQ(acA.code, "RA0101");
    EXPECT_EQ(acA.airflow, "1000");
    EXPECT_EQ(acA.pressure, "200");
    t.RadioButton1 = true;
    EXPECT_EQ(rmtkpv::SoundPageArgsOf(t, true).pressure, "220");
    p.showEc(candidate("5"));
    p.draw([&](rmtkpv::PrintJob& job) { rmtkpv::PrintSonSallePDF(job, ec); });
    std::vector<int> xs;
    for (const PageOp& o : p.ops(PageOp::Line))
        if (o.y1 == int(114 * 10.5f) && o.x1 == o.x2)
            xs.push_back(o.x1);
    // Nine columns, 15 grid units apart from 8.5 on: 84.15, 232.65, 381.15 and so forth. Each is
    // cut from its own product, so the gaps alternate between 148 and 149.
    EXPECT_EQ(xs, std::vector<int>({84, 232, 381, 529, 678, 826, 975, 1123, 1272}));
    EXPECT_TRUE(p.hasText("LW  (dB re.10E-12 W/m²)"));
    EXPECT_TRUE(p.hasText("LW : 80,0 dBL"));
    EXPECT_TRUE(p.hasText("LPA : 51,2 dBA"));
    EXPECT_TRUE(p.hasText("68"));
    const PageOp* unit = p.text("dBL");
    ASSERT_TRUE(unit);
    // The unit stands in the ninth column, at 128.5 x 9.9 = 1272, the same x as the last vertical
    // line above.
    EXPECT_EQ(unit->x1, int((8.5 + 15 * 8) * 9.9f));
}

TEST(RmtkpvCsv, TheArticleLineOfTheShownFanByteForByte)
{
    Pages p;
    fanunit::TECM_fans f = candidate("5");
    // The semicolon separates the fields of the file, so one inside the name has to come out as a
    // comma or the line would gain a field.
    f.nom = "DD 7/7; EC";
    p.showEc(f);
    const QString stem = p.out.filePath("Projet A");
    QString error;
    {
        // The block ends the fixed date right after the export, so the second export can set a
        // date of its own.
        FixedClock clock(QDate(2026, 1, 5));
        ASSERT_TRUE(rmtkpv::ExportOffreCSV(*p.run.dm, stem, error)) << error.toStdString();
    }
    QFile file(stem + "_IdBase.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the CR LF line ends are compared too. The heading
    // has a space after each semicolon, the article line has none.
    EXPECT_EQ(file.readAll(), QByteArray("Codeid; Qty; Description; Mounted\r\nRE0101;1;DD 7/7, EC;0\r\n"));
    file.close();
    // Before the switch date the code takes its "C_" prefix; the AC kind writes the AC fan.
    fanunit::ZOR_fans a = acCandidate("1000", "1080");
    // The same code as the EC fan but another name: the line can then only come from the AC list,
    // which `TypeFan` selects.
    a.id = "RE0101";
    a.nom = "AC twin";
    p.sel().AC_fans = {a};
    p.sel().Detail.Tnumb = a.test;
    p.sel().TypeFan = "AC";
    QFile::remove(stem + "_IdBase.csv");
    // Creates an empty file and closes it at once; the export has to delete this leftover even
    // though it writes no options itself.
    QFile(stem + "_IdOption.csv").open(QIODevice::WriteOnly); // of an earlier quotation
    {
        FixedClock clock(QDate(2023, 5, 24));
        ASSERT_TRUE(rmtkpv::ExportOffreCSV(*p.run.dm, stem, error));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Codeid; Qty; Description; Mounted\r\nC_RE0101;1;AC twin;0\r\n"));
    EXPECT_FALSE(QFile::exists(stem + "_IdOption.csv"));
    // No fan shown: nothing written, the reason given.
    p.sel().AC_fans.clear();
    EXPECT_FALSE(rmtkpv::ExportOffreCSV(*p.run.dm, p.out.filePath("none"), error));
    EXPECT_EQ(error, p.T("txt9920"));
    // The failed export must not leave a file with only the heading behind.
    EXPECT_FALSE(QFile::exists(p.out.filePath("none_IdBase.csv")));
}

TEST(RmtkpvDocuments, PagesByTheChoiceAndTheDuty)
{
    Pages p;
    p.showEc(candidate("5"));
    struct Case {
        int choice;
        bool duty;
        int pages;
    };
    // Choices 0 to 2 give one page each and choice 3 gives them all; without a duty the full
    // document is one page shorter.
    for (const Case& c : {Case{0, true, 1}, Case{1, true, 1}, Case{2, true, 1}, Case{3, true, 3}, Case{3, false, 2}}) {
        p.sel().SansPointDemande = !c.duty;
        const QString f = p.pdf(c.choice, QStringLiteral("doc%1%2.pdf").arg(c.choice).arg(c.duty));
        ASSERT_FALSE(f.isEmpty()) << c.choice;
        EXPECT_EQ(pdftest::pageCount(f), c.pages) << c.choice << " " << c.duty;
    }
    // The name is built from the choice and the duty flag, so this is choice 3 with a duty, the
    // three-page document.
    const QString all = p.out.filePath("doc31.pdf");
    QVector<pdftest::PageBox> boxes;
    const auto words = pdftest::words(all, &boxes);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_GT(boxes[0].width, boxes[0].height); // landscape
    // Pages count from 1. One word typical of each page shows the order: technical sheet, sound
    // page, drawing.
    EXPECT_TRUE(pdftest::findWord(words, "CODEID", 1));
    EXPECT_TRUE(pdftest::findWord(words, "63", 2));
    EXPECT_TRUE(pdftest::findWord(words, "Printed", 3));
    const auto* code = pdftest::findWord(words, "CODEID", 1);
    // Ties the log's units to the finished file: column 8 is 79 page units, turned into points by
    // `kPt`, with 1.5 points of play for the glyph's own margin.
    EXPECT_NEAR(code->box.left(), int(8 * 9.9f) * pdftest::kPt, 1.5);
    // AC sheet.
    p.showAc(acCandidate("1000", "1080"));
    const QString ac = p.pdf(3, "ac.pdf");
    ASSERT_FALSE(ac.isEmpty());
    EXPECT_EQ(pdftest::pageCount(ac), 3);
    EXPECT_TRUE(pdftest::text(ac).contains("ESB1"));
}

TEST(RmtkpvDocuments, AFailingPageWritesNoFile)
{
    Pages p;
    p.showEc(candidate("5"));
    const QString good = p.pdf(0, "keep.pdf");
    ASSERT_FALSE(good.isEmpty());
    // The lambda closes the file before the next document is written under the same name.
    const QByteArray before = [&] {
        QFile f(good);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    fanunit::TECM_fans bad = candidate("5");
    // A section height that is no number makes the page fail while it is being drawn, after the
    // document has been started.
    bad.sect_h = "two hundred";
    p.showEc(bad);
    QString error;
    EXPECT_TRUE(p.pdf(3, "keep.pdf", &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The failed document had the name of the good one, so the bytes must be unchanged: a file
    // already there is replaced only by a complete one.
    EXPECT_EQ(f.readAll(), before);
    // No candidate for the detail form's fan.
    p.sel().ECM_fans.clear();
    EXPECT_TRUE(p.pdf(0, "none.pdf", &error).isEmpty());
    EXPECT_EQ(error, p.T("txt9920"));
    EXPECT_FALSE(QFile::exists(p.out.filePath("none.pdf")));
}

TEST(RmtkpvDrawings, TheListOfMissingDrawingsEcFirst)
{
    Messages msgs;
    RmtkpvRun run;
    // The sample has a drawing of every fan; two of them go missing here, an EC and an AC one.
    for (const char* gone : {"RE0203.svg", "RA0602.svg"})
        ASSERT_TRUE(QFile::remove(run.tree.programDir + "Drawings/" + gone)) << gone;
    // Built after the two drawings were removed, so that the list finds them missing.
    rmtkpv::TFrm_Liste_Plan list(*run.dm);
    list.show();
    auto listed = [&] {
        QStringList all;
        for (int i = 0; i < list.ListBox1->count(); ++i)
            all << list.ListBox1->item(i)->text();
        return all;
    };
    QStringList all = listed();
    // The list names the drawings with the ending .wmf, although the files removed are .svg.
    EXPECT_EQ(all, QStringList({"RE0203.wmf", "RA0602.wmf"}));
    EXPECT_EQ(list.windowTitle(), run.dm->Text("txt0655") + " Serie");
    // Every drawing there: the list says so on its one line, a line that names no file and
    // cannot be chosen.
    for (QString f : all)
        QFile(run.tree.programDir + "Drawings/" + f.replace(".wmf", ".svg")).open(QIODevice::WriteOnly);
    // Fills the list again. The files just created are empty, so a drawing counts as present when
    // its file exists, whatever it holds.
    list.FormActivate();
    ASSERT_EQ(list.ListBox1->count(), 1);
    EXPECT_EQ(list.ListBox1->item(0)->text(), run.dm->Text("txt9450"));
    EXPECT_FALSE(list.ListBox1->item(0)->text().endsWith(".wmf"));
    // Without these two flags the line cannot be picked and taken for the name of a drawing.
    EXPECT_EQ(list.ListBox1->item(0)->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEnabled), Qt::NoItemFlags);
    list.accept();
    // Closing the dialog has to close both fan tables, which were read to build the list.
    EXPECT_FALSE(run.dm->TblFAN_ECM1->active());
    EXPECT_FALSE(Rmtkpv(*run.dm).TblFAN_AC1->active());
}

TEST(RmtkpvDrawings, AFanCodeWithAPathNamesNoDrawing)
{
    // Only a plain code names a drawing. Both kinds of slash are refused, so a code cannot lead
    // out of the drawings folder.
    for (const char* code : {"RE0101", "../RE0101", "x/RE0101", "RE0101\\.."})
        EXPECT_EQ(rmtkpv::DrawingCode(code), QString(code) == "RE0101") << code;
    EXPECT_FALSE(rmtkpv::DrawingCode(""));
}
