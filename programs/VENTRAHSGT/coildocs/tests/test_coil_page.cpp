// The external coil page written with the PDF kit and read back: every document kind, the four
// application layouts, the airflow unit, the circular connection and mounting lines, the pump
// page break and the same pages on a counting kit.

#include "CoilWorld.h"

#include <KvNumber.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace coiltest;

namespace {
struct Printed {
    QString text;
    QString bbox; // pdftotext -bbox of the page
    int pages = 0;
    int posBloc = 0;
    int pageBreaks = 0;
    QList<int> pumpStarts;
    QStringList headers;
};

Printed printCoil(CoilWorld& w, const hsgt::CoilPanelChoices& panel, bool fiche,
                  const QStringList& description = {}, kv::PdfKit::Mode mode = kv::PdfKit::Mode::Draw)
{
    QTemporaryDir dir;
    Page pg(w, dir.path(), mode);
    pg.descriptionOverride = description;
    Printed out;
    if (!pg.begin()) return out;
    // The panel's choices as the configuration form saves them.
    hsgt::HsgtState& st = w.state;
    st.MemoChoix[hsgt::MemoApplication] = std::uint8_t(panel.application);
    st.MemoChoix[hsgt::MemoLeftSide] = std::uint8_t(panel.left);
    st.MemoChoix[hsgt::MemoRightSide] = std::uint8_t(panel.right);
    st.MemoChoix[hsgt::MemoMounting] = std::uint8_t(panel.mounting);
    st.MemoChoix[hsgt::MemoOrientation] = std::uint8_t(panel.orientation);
    hsgt::HsgtPrintJob job = w.job;
    job.ficheTechnique = fiche;
    hsgt::PrintSectionBAPDF(pg.ctx, pg.hooks, *w.dm, st, job);
    if (!pg.end()) return out;
    out.pages = mode == kv::PdfKit::Mode::Draw ? pdfPages(pg.file) : pg.kit.pageCount();
    if (mode == kv::PdfKit::Mode::Draw) {
        out.text = pdfText(pg.file);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pg.file, QStringLiteral("-")});
        p.waitForFinished(30000);
        out.bbox = QString::fromUtf8(p.readAllStandardOutput());
    }
    if (qEnvironmentVariableIsSet("COILDOCS_KEEP")) QFile::copy(pg.file, qEnvironmentVariable("COILDOCS_KEEP"));
    out.posBloc = pg.posBloc;
    out.pageBreaks = pg.pageBreaks;
    out.pumpStarts = pg.pumpStarts;
    out.headers = pg.headers;
    return out;
}
} // namespace

TEST(CoilPage, EveryDocumentKindEndsWithTheCoilPage)
{
    CoilWorld w;
    w.configure(QStringLiteral("450 GT R"), 450);
    w.addCoil();
    hsgt::CoilPanelChoices panel;
    panel.orientation = 0;
    const Printed quotation = printCoil(w, panel, false);
    EXPECT_EQ(quotation.pages, 2); // the first page of the document, then the coil page
    const QString& t = quotation.text;
    EXPECT_TRUE(t.contains(w.T("txt0286") + " - BAext+"));
    EXPECT_EQ(quotation.headers.value(0), w.job.ba[0][1] + " / " + w.job.ba[1][1]);
    EXPECT_TRUE(t.contains("HEADER")) << "the coil header is drawn";
    EXPECT_TRUE(t.contains(w.T("txt0354")));
    EXPECT_TRUE(t.contains("640401"));
    EXPECT_TRUE(t.contains("External duct coil section."));
    EXPECT_TRUE(lineWith(t, w.T("txt0170") + " :").contains("12,35"));
    EXPECT_TRUE(lineWith(t, w.T("txt0110") + " :").contains("3600"));
    EXPECT_TRUE(lineWith(t, w.T("txt0110") + " :").contains("m³/h"));
    EXPECT_TRUE(lineWith(t, "70,0").contains(w.T("txt0291").left(10)));
    EXPECT_TRUE(t.contains("/ 50,0"));
    EXPECT_TRUE(lineWith(t, w.T("txt0290") + " :").contains("0"));
    EXPECT_FALSE(t.contains(w.T("txt0171") + " :")); // heating: no sensible capacity
    EXPECT_TRUE(t.contains("320 mm (H)"));
    EXPECT_TRUE(t.contains("500 mm (B)"));
    EXPECT_TRUE(t.contains("350 mm")); // length of the coil part (drawing 50)
    EXPECT_TRUE(t.contains(w.T("txt0311")));
    EXPECT_TRUE(t.contains(w.T("txt0071") + " :"));
    EXPECT_TRUE(t.contains("COMPANY LINE"));

    const Printed sheet = printCoil(w, panel, true);
    EXPECT_EQ(sheet.pages, 2);
    EXPECT_TRUE(sheet.text.contains(w.T("txt0771")));
    EXPECT_FALSE(sheet.text.contains(w.T("txt0071") + " :")); // no coil price summary
    EXPECT_FALSE(sheet.text.contains(w.T("txt0124") + " :"));
    EXPECT_TRUE(sheet.text.contains("640401"));
    // Counting and drawing agree, for both kinds.
    EXPECT_EQ(printCoil(w, panel, false, {}, kv::PdfKit::Mode::Count).pages, quotation.pages);
    EXPECT_EQ(printCoil(w, panel, true, {}, kv::PdfKit::Mode::Count).posBloc, sheet.posBloc);
}

TEST(CoilPage, NoCoilResultNoPage)
{
    CoilWorld w;
    w.configure(QStringLiteral("450 GT R"), 450);
    const Printed p = printCoil(w, {}, false);
    EXPECT_EQ(p.pages, 1);
    EXPECT_TRUE(p.headers.isEmpty());
    EXPECT_EQ(printCoil(w, {}, false, {}, kv::PdfKit::Mode::Count).pages, 1);
}

TEST(CoilPage, AirflowInLitresPerSecond)
{
    CoilWorld w;
    w.configure(QStringLiteral("450 GT R"), 450);
    w.addCoil();
    w.S().DebitLS = true;
    const Printed p = printCoil(w, {}, false);
    const QString l = lineWith(p.text, w.T("txt0110") + " :");
    EXPECT_TRUE(l.contains("1000 l/s")) << l.toStdString();
}

TEST(CoilPage, CoolingEvaporatingAndCondensingLayouts)
{
    CoilWorld w;
    w.configure(QStringLiteral("450 GT R"), 450);
    w.addCoil(QStringLiteral("COOLING"));
    QString t = printCoil(w, {}, false).text;
    EXPECT_TRUE(t.contains(w.T("txt0292") + " - BAext-"));
    // Inlet air as temperature / humidity (the long label runs into its value on the page).
    EXPECT_TRUE(t.contains("30,0"));
    EXPECT_TRUE(t.contains("/ 50,0"));
    EXPECT_EQ(t.count("°C / %"), 2);
    EXPECT_TRUE(lineWith(t, w.T("txt0171") + " :").contains("9,80"));
    EXPECT_TRUE(lineWith(t, w.T("txt0178") + " :").contains("531 l/h"));
    w.addCoil(QStringLiteral("EVAPORATING"));
    t = printCoil(w, {}, false).text;
    EXPECT_TRUE(t.contains(w.T("txt0328") + " - BAextDX"));
    EXPECT_TRUE(lineWith(t, w.T("txt0178") + " :").contains("531 kg/h"));
    EXPECT_TRUE(lineWith(t, w.T("txt0193") + " :").contains("1,85 dm³"));
    EXPECT_TRUE(lineWith(t, w.T("txt0159") + " :").contains("5,0"));
    w.addCoil(QStringLiteral("CONDENSING"));
    t = printCoil(w, {}, false).text;
    EXPECT_TRUE(t.contains(w.T("txt0295") + " - BAextDX"));
    EXPECT_TRUE(lineWith(t, w.T("txt0160") + " :").contains("5,0"));
    EXPECT_FALSE(t.contains(w.T("txt0293") + " :"));
    w.addCoil(QStringLiteral("heating")); // not one of the four names: the frame only
    t = printCoil(w, {}, false).text;
    EXPECT_FALSE(t.contains(w.T("txt0287") + " :"));
}

TEST(CoilPage, CircularConnectionAndMountingLines)
{
    CoilWorld w;
    w.configure(QStringLiteral("600 GT R"), 600);
    w.addCoil();
    hsgt::CoilPanelChoices panel;
    const Printed inner = printCoil(w, panel, false);
    const QString er = w.T("txt0347") + " - ER Ø 250 mm";
    EXPECT_EQ(inner.text.count(er), 2);
    EXPECT_FALSE(inner.text.contains(w.T("txt0353") + " - VEX"));
    panel.mounting = 1;
    const Printed outer = printCoil(w, panel, false);
    EXPECT_TRUE(outer.text.contains(w.T("txt0353") + " - VEX"));
    EXPECT_EQ(outer.posBloc, inner.posBloc + 18);

    w.configure(QStringLiteral("1300 GT L"), 1300);
    w.addCoil();
    const Printed big = printCoil(w, {}, false);
    EXPECT_FALSE(big.text.contains(w.T("txt0347")));
    EXPECT_TRUE(big.text.contains("900 mm (B)"));
}

TEST(CoilPage, LongHeaderTextShowsTheFirstDescriptionOnly)
{
    CoilWorld w;
    w.configure(QStringLiteral("450 GT R"), 450);
    w.addCoil();
    w.job.ba[1][1] = QString(80, u'x');
    EXPECT_EQ(printCoil(w, {}, false).headers.value(0), w.job.ba[0][1]);
}

TEST(CoilPage, PumpBlockMovesToANewPageNearTheFoot)
{
    CoilWorld w;
    w.configure(QStringLiteral("450 GT R"), 450);
    w.addCoil();
    hsgt::CoilPanelChoices panel;
    w.job.pump = true;
    const Printed shortDesc = printCoil(w, panel, false);
    EXPECT_EQ(shortDesc.pageBreaks, 0);
    ASSERT_EQ(shortDesc.pumpStarts.size(), 1);
    // Descriptions of 30 lines push the pump block over the threshold.
    const QStringList six(30, QStringLiteral("Coil line"));
    const Printed longDesc = printCoil(w, panel, false, six);
    EXPECT_EQ(longDesc.pageBreaks, 1);
    ASSERT_EQ(longDesc.pumpStarts.size(), 1);
    EXPECT_EQ(longDesc.pumpStarts[0], 100);
    EXPECT_EQ(longDesc.pages, 3);
    EXPECT_TRUE(longDesc.text.contains("UNIT HEADER"));
    EXPECT_EQ(printCoil(w, panel, false, six, kv::PdfKit::Mode::Count).pages, 3);
}

TEST(CoilPage, NetPricesWithDiscount)
{
    CoilWorld w;
    w.configure(QStringLiteral("450 GT R"), 450);
    w.addCoil();
    w.job.showPrixBrut = false;
    w.job.coeffRemise = 0.75f;
    const Printed p = printCoil(w, {}, false);
    const QString first = w.job.ba[0][2];
    const double net = kv::strToFloat(first) * 0.75;
    EXPECT_TRUE(p.text.contains(kv::floatToStrFixed(net, 8, 2) + " EUR")) << p.text.toStdString();
    EXPECT_TRUE(p.text.contains(w.T("txt0777") + " :"));
    EXPECT_FALSE(p.text.contains(w.T("txt0072") + " :"));
}

TEST(CoilPage, DrawingNumbersAndSavedChoices)
{
    EXPECT_EQ(hsgt::SideDrawingNumber(0), 7);
    EXPECT_EQ(hsgt::SideDrawingNumber(1), 32);
    EXPECT_EQ(hsgt::SideDrawingNumber(2), 33);
    EXPECT_EQ(hsgt::SideDrawingNumber(-1), 0);
    const int right[] = {50, 51, 52, 53, 53}, left[] = {60, 61, 62, 63, 63};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hsgt::CoilPartDrawingNumber(0, i), right[i]);
        EXPECT_EQ(hsgt::CoilPartDrawingNumber(1, i), left[i]);
    }
    EXPECT_EQ(hsgt::CoilPartDrawingNumber(-1, 0), 0);
    EXPECT_EQ(hsgt::CoilPartDrawingNumber(0, -1), 0);
    std::array<std::uint8_t, 23> memo{};
    memo[11] = 2;
    memo[15] = 1;
    memo[17] = 0;
    memo[22] = 1;
    const hsgt::CoilPanelChoices c = hsgt::CoilPanelFromMemo(memo);
    EXPECT_EQ(c.application, 2);
    EXPECT_EQ(c.mounting, 1);
    EXPECT_EQ(c.orientation, 0);
    EXPECT_FALSE(c.pump);
    EXPECT_EQ(c.widthBAC, 315);
    EXPECT_EQ(c.heightBAC, 210);
}

namespace {
// The horizontal centre, in points, of the words from `first` to `last` on one line of a
// pdftotext -bbox page; -1 when not found.
double lineCentre(const QString& bbox, const QString& first, const QString& last)
{
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    struct W { double x0, y, x1; QString t; };
    QList<W> words;
    for (auto it = word.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        words << W{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)};
    }
    for (int i = 0; i < words.size(); ++i) {
        if (words[i].t != first) continue;
        for (int j = i; j < words.size() && std::abs(words[j].y - words[i].y) < 1; ++j)
            if (words[j].t == last) return (words[i].x0 + words[j].x1) / 2;
    }
    return -1;
}
} // namespace

TEST(CoilPage, DrawingLabelsStandWhereThePanelPicturesOfTheStatePutThem)
{
    CoilWorld w;
    w.configure(QStringLiteral("1000 GT R"), 1000);
    w.addCoil();
    const double ptPerUnit = 2100 / 467.6 * 72 / 254; // layout unit to PDF points
    struct Case { int widthBAC, widthBAR; };
    for (const Case c : {Case{315, 50}, Case{200, 80}}) {
        w.state.coilPictures.widthBAC = c.widthBAC;
        w.state.coilPictures.widthBAR = c.widthBAR;
        hsgt::CoilPanelChoices panel;
        panel.orientation = 0;
        const Printed p = printCoil(w, panel, false);
        // Height x width of the section, centred right of the coil and right-hand pictures.
        const int wC = int(c.widthBAC / 2.55), wR = int(c.widthBAR / 2.55);
        const double x = lineCentre(p.bbox, QStringLiteral("400"), QStringLiteral("(H)"));
        ASSERT_GT(x, 0) << p.text.toStdString();
        EXPECT_NEAR(x, (200 + wC + wR / 2) * ptPerUnit, 2.0) << c.widthBAC;
    }
}
