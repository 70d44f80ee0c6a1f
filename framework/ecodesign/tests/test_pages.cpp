// The certificate pages written with the PDF kit and read back: the information sheet in its
// three layouts, the compliance page with and without its presets, verdicts and graph, and the
// same page count on a counting kit.

#include "PageFixture.h"

#include <EcodesignSheet.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kv::eco;
using namespace ecotest;

namespace {

// The case data for the page tests. Every text is distinct from the fake "T…" labels, so a match
// in the read-back page can only come from this data. The typology lists, the sound column and the
// airflow unit stay at the defaults of CertificateData unless a test changes them.
CertificateData data()
{
    CertificateData d;
    d.address = {QStringLiteral("Kalvor Group"), QStringLiteral("Rue des Ateliers 12"), QStringLiteral("B-4000 Liege"),
                 QStringLiteral("Belgium")};
    d.unitText = QStringLiteral("UNIT-450");
    d.web = QStringLiteral("www.kalvor.example");
    return d; // no logo file: nothing is drawn in its place
}

// A complete row for the non-residential table. Figures are texts with a decimal comma and are
// expected on the page exactly as stored ("0,13" prints 0,13), while the cells that hold a "txt…"
// key are translated: MOTORISATION txt9080 comes out as T9080. The column names mix letter cases
// because the row finds them in any case.
CertifLOT6Row nonResidential()
{
    CertifLOT6Row r;
    r.set(QStringLiteral("CODEID"), QStringLiteral("604501"));
    r.set(QStringLiteral("TYPOLOGIE"), QStringLiteral("txt0745"));
    r.set(QStringLiteral("FABRICANT"), QStringLiteral("Kalvor"));
    r.set(QStringLiteral("MOTORISATION"), QStringLiteral("txt9080"));
    r.set(QStringLiteral("TYPESRC"), QStringLiteral("txt9082"));
    r.set(QStringLiteral("RENDTHERM"), QStringLiteral("86"));
    r.set(QStringLiteral("DEBITnominal"), QStringLiteral("0,13"));
    r.set(QStringLiteral("PUISSANCEelecABS"), QStringLiteral("137"));
    r.set(QStringLiteral("SFPINT"), QStringLiteral("954"));
    r.set(QStringLiteral("VITESSEpulsion"), QStringLiteral("1,65"));
    r.set(QStringLiteral("VITESSEextraction"), QStringLiteral("1,55"));
    r.set(QStringLiteral("PRESSIONextNom"), QStringLiteral("200"));
    r.set(QStringLiteral("PDCintPulsion"), QStringLiteral("159"));
    r.set(QStringLiteral("PDCintExtraction"), QStringLiteral("144"));
    r.set(QStringLiteral("RENDstatVENTILO"), QStringLiteral("54,3"));
    r.set(QStringLiteral("FUITESext"), QStringLiteral("1,5"));
    r.set(QStringLiteral("FUITESint"), QStringLiteral("2,0"));
    r.set(QStringLiteral("dBACAISSON"), QStringLiteral("50"));
    r.set(QStringLiteral("PERFENERGIEFILTREpulsion"), QStringLiteral("ePM1-55"));
    r.set(QStringLiteral("PERFENERGIEFILTREextraction"), QStringLiteral("ePM10-50"));
    return r;
}

// A row for the residential table with only the columns the tests read back. The rest are left
// unset and read as empty texts, so those rows print their labels alone. The maker's name sits in
// FOURNISSEUR here, where the non-residential row has it in FABRICANT.
CertifLOT6Row residential()
{
    CertifLOT6Row r;
    r.set(QStringLiteral("CODEID"), QStringLiteral("613002"));
    r.set(QStringLiteral("TYPOLOGIE"), QStringLiteral("txt0747"));
    r.set(QStringLiteral("FOURNISSEUR"), QStringLiteral("Kalvor"));
    r.set(QStringLiteral("TYPEctrl"), QStringLiteral("txt9083"));
    r.set(QStringLiteral("SECfr"), QStringLiteral("-79,5"));
    r.set(QStringLiteral("SECmoy"), QStringLiteral("-39,8"));
    r.set(QStringLiteral("SECch"), QStringLiteral("-15,2"));
    r.set(QStringLiteral("CLASSEenergetique"), QStringLiteral("A+"));
    r.set(QStringLiteral("FUITESext"), QStringLiteral("1,5"));
    return r;
}

// Top of the first word equal to `word`, in layout units of the page (pdftotext -bbox).
double wordTop(const QString& pdf, const QString& word)
{
    // The -bbox output is HTML with one word element per word, its box in points measured from the
    // top left of the page. A text holding a space is therefore several words, and `word` has to
    // be a single one.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // 841.89 points is the height of A4 and 674.4 its height in layout units, so a yMin of
        // 168.5 gives 168.5 / 841.89 × 674.4 = 135. The first match in output order wins, so
        // callers ask for words that stand once on the page or whose first occurrence they want.
        if (m.captured(3) == word) return m.captured(2).toDouble() / 841.89 * 674.4; // points to layout units
    }
    // A word that is not on the page gives -1, outside the range of every position the tests
    // expect, so a missing label fails the position check as well.
    return -1;
}

} // namespace

TEST(EcodesignSheet, NonResidentialSheetReadsBack)
{
    Page pg;
    ASSERT_TRUE(pg.begin());
    // With start 10 the header leaves PosBloc at 100, and the table begins 30 units below it, at
    // 130. The positions checked at the end of this test follow from that.
    PrintCertificatLOT6PDF(pg.ctx, data(), nonResidential(), 10);
    ASSERT_TRUE(pg.end());
    const QString t = pdfText(pg.file);
    EXPECT_TRUE(t.contains("T0724"));
    EXPECT_TRUE(t.contains("UNIT-450 T0857"));
    EXPECT_TRUE(t.contains("Rue des Ateliers 12"));
    // lineWith collapses runs of spaces, so the column gaps that pdftotext -layout keeps do not
    // matter. Comparing the whole line also proves that the value stands beside its own label with
    // nothing else between them.
    EXPECT_EQ(lineWith(t, "T0726"), "T0726 Kalvor");
    EXPECT_EQ(lineWith(t, "T0728"), "T0728 T0745");                 // typology translated
    EXPECT_EQ(lineWith(t, "T0729"), "T0729 T9080");
    EXPECT_EQ(lineWith(t, "T0731"), "T0731 (%) @ T0736 86");
    EXPECT_EQ(lineWith(t, "T0732"), "T0732 (m³/s) 0,13");
    EXPECT_EQ(lineWith(t, "T0734"), "T0734 (W/(m³/s)) @ T0736 954");
    EXPECT_EQ(lineWith(t, "T0740"), "T0740 (%) @ 400 Pa 1,5");
    EXPECT_EQ(lineWith(t, "T0741"), "T0741 (%) @ 250 Pa 2,0");
    EXPECT_EQ(lineWith(t, "T0744"), "T0744 www.kalvor.example");
    // These rows are looked up by value because the supply and extract rows share a kind of
    // figure. 1,65 is the supply speed and must stand with T0358; 144 is the extract pressure drop
    // and must stand with T0359. Swapped columns would fail here.
    EXPECT_TRUE(lineWith(t, "1,65").contains("T0358"));
    EXPECT_TRUE(lineWith(t, "144").contains("T0359"));
    EXPECT_TRUE(t.contains("T0753"));
    // Table top at 130, 21 rows of 20 down to 550, the footnote 26 units below.
    EXPECT_NEAR(wordTop(pg.file, "T0726"), 130 + 5, 4);
    // The last of the 21 rows starts at 130 + 20 × 20 = 530, so a row added to or dropped from the
    // table moves this label by 20 units, well past the tolerance of 4.
    EXPECT_NEAR(wordTop(pg.file, "T0744"), 530 + 5, 4);
    EXPECT_NEAR(wordTop(pg.file, "T0753"), 576, 2);
}

TEST(EcodesignSheet, ALongHeatRecoveryTypePrintsWholeInsideItsValueCell)
{
    // The type of heat recovery in the languages whose words run longest: on two lines in its
    // cell (x 325 to 425), every word printed, none shortened.
    const char* types[] = {"Récupératif (échangeur à plaques à contre-courant)",
                           "Rekuperativ (Gegenstrom-Plattenwärmeübertrager)",
                           "Recuperatief (tegenstroomplatenwisselaar)", "Recuperative (counterflow plate exchanger)"};
    for (const char* type : types) {
        const QString whole = QString::fromUtf8(type);
        Page pg;
        // Only the heat recovery key gets the long text; the other keys keep their fake labels, so
        // the words sought below come from this one cell.
        pg.ctx.text = [whole](const QString& key) { return key == QLatin1String("txt9082") ? whole : fakeText(key); };
        ASSERT_TRUE(pg.begin());
        PrintCertificatLOT6PDF(pg.ctx, data(), nonResidential(), 10);
        ASSERT_TRUE(pg.end());
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pg.file, QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        // Width of the page in layout units over its width in points: the cell's left edge at x
        // 325 is about 413.7 points.
        const double toLayout = 467.6 / 595.28;
        QStringList printed;
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const double x1 = m.captured(1).toDouble() * toLayout, x2 = m.captured(3).toDouble() * toLayout;
            // The cell begins at 325, so the cut at 320 still lets through a word that starts
            // slightly too far left, and the check against 324.5 can then report it.
            if (x1 < 320) continue; // the labels' column
            // pdftotext escapes the ampersand in its HTML, so it is turned back before the word is
            // compared with the plain text.
            const QString w = m.captured(4).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            // Keeps only whole words of the type. A word broken in two or shortened matches none
            // of them and is then missing from the joined text below.
            if (!whole.split(u' ').contains(w)) continue;
            printed << w;
            EXPECT_GE(x1, 324.5) << type << ": " << w.toStdString();
            EXPECT_LE(x2, 425.5) << type << ": " << w.toStdString();
        }
        // The words are joined in the order pdftotext gives them, so this one comparison catches a
        // lost, repeated, split or misplaced word, on whichever line it was printed.
        EXPECT_EQ(printed.join(u' '), whole) << type;
        // U+2026 is the ellipsis, the mark of a text cut to fit its cell.
        EXPECT_FALSE(pdfText(pg.file).contains(QChar(0x2026))) << type;
    }
}

TEST(EcodesignSheet, ResidentialSheetReadsBack)
{
    Page pg;
    ASSERT_TRUE(pg.begin());
    PrintCertificatLOT6PDF(pg.ctx, data(), residential(), 10);
    ASSERT_TRUE(pg.end());
    const QString t = pdfText(pg.file);
    EXPECT_EQ(lineWith(t, "T0754"), "T0754 Kalvor");
    EXPECT_EQ(lineWith(t, "T0728"), "T0728 T0747");
    EXPECT_EQ(lineWith(t, "T0757"), "T0757 T9083");
    EXPECT_EQ(lineWith(t, "T0767"), "T0767 A+");
    EXPECT_EQ(lineWith(t, "T0740"), "T0740 EN 13141-7 1,5");
    // Some residential rows carry a condition next to the label, so these checks look for part of
    // the line. "T0760 (m³/s)" is sought with its unit because T0760 alone also stands in the
    // T0731 row.
    EXPECT_TRUE(lineWith(t, "T0731").contains("T0768 @ T0760"));
    EXPECT_TRUE(lineWith(t, "T0760 (m³/s)").contains("70% T0759"));
    // The three consumption values are found by their own text, each beside the label of its
    // climate, so exchanged columns would show.
    EXPECT_TRUE(lineWith(t, "-79,5").contains("T0764"));
    EXPECT_TRUE(lineWith(t, "-39,8").contains("T0765"));
    EXPECT_TRUE(lineWith(t, "-15,2").contains("T0766"));
    // External leakage is printed here under EN 13141-7, not at 400 Pa, and T0726 is the maker's
    // label of the other table. Either text on the page would mean that the non-residential table
    // was drawn.
    EXPECT_FALSE(t.contains("@ 400 Pa"));
    EXPECT_FALSE(t.contains("T0726"));
}

TEST(EcodesignSheet, WithoutATableTheSheetSaysWhyInOneLine)
{
    // Starts from the full non-residential row and changes the typology only. The figures are all
    // there, so the missing table can be due to nothing but the typology.
    auto typology = [](const char* t) {
        CertifLOT6Row r = nonResidential();
        r.set(QStringLiteral("TYPOLOGIE"), QString::fromLatin1(t));
        return r;
    };
    struct Case {
        const char* name;
        CertifLOT6Row row;
        const char* line; // the line printed instead of the table
    };
    const Case cases[] = {
        {"no row", CertifLOT6Row(), "T9084"},
        {"a typology of neither list", typology("txt0746"), "T9085"},
        {"an empty typology", typology(""), "T9085"},
        {"a typology key in other letters", typology("TXT0745"), "T9085"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page shows the fake text and the function returns the key, so "T9084" is turned back
        // into "txt9084". Checking both ties the reason reported to the line printed. The
        // "TXT0745" case shows that typologies are compared with their letter case, unlike column
        // names.
        EXPECT_EQ(NoFiguresReason(data(), c.row), QString::fromLatin1(c.line).replace(u'T', QStringLiteral("txt")));
        Page pg;
        ASSERT_TRUE(pg.begin());
        PrintCertificatLOT6PDF(pg.ctx, data(), c.row, 10);
        ASSERT_TRUE(pg.end());
        const QString t = pdfText(pg.file);
        EXPECT_TRUE(t.contains("T0724"));
        EXPECT_TRUE(t.contains("T0857"));
        // The line where the table would begin (130), centred in its 20 units.
        EXPECT_EQ(lineWith(t, c.line), QString::fromLatin1(c.line));
        EXPECT_NEAR(wordTop(pg.file, c.line), 135, 2);
        // Neither a table nor the footnote of its figures.
        EXPECT_FALSE(t.contains("T0727"));
        EXPECT_FALSE(t.contains("T0753"));
        EXPECT_FALSE(t.contains(QString::fromLatin1(c.line) == "T9084" ? "T9085" : "T9084"));
        EXPECT_EQ(pg.posBloc, 100); // left on the subtitle's line
    }
    // A row of a typology of the lists prints its table and no such line.
    for (const CertifLOT6Row& row : {nonResidential(), residential()}) {
        EXPECT_TRUE(NoFiguresReason(data(), row).isEmpty());
        Page pg;
        ASSERT_TRUE(pg.begin());
        PrintCertificatLOT6PDF(pg.ctx, data(), row, 10);
        ASSERT_TRUE(pg.end());
        const QString t = pdfText(pg.file);
        EXPECT_TRUE(t.contains("T0727"));
        EXPECT_TRUE(t.contains("T0753"));
        EXPECT_FALSE(t.contains("T9084"));
        EXPECT_FALSE(t.contains("T9085"));
    }
}

TEST(EcodesignSheet, LayoutWithoutInternalLeakageHasTwentyRows)
{
    Page pg;
    ASSERT_TRUE(pg.begin());
    // Called directly, without the header, so start is 100: the position the header would have
    // left. The row still has its internal leakage value of 2,0, so the absence of T0741 comes
    // from the layout and not from an empty column.
    PrintCertificatLOT6_UVNR_UVDF_Sans_EATR_PDF(pg.ctx, nonResidential(), QStringLiteral("www.kalvor.example"), 100);
    ASSERT_TRUE(pg.end());
    EXPECT_EQ(pg.posBloc, 130);
    const QString t = pdfText(pg.file);
    EXPECT_FALSE(t.contains("T0741"));
    EXPECT_FALSE(t.contains("@ 250 Pa"));
    EXPECT_EQ(lineWith(t, "T0740"), "T0740 (%) @ 400 Pa 1,5");
    // Twenty rows put the last one at 130 + 19 × 20 = 510, one row higher than in the full table.
    EXPECT_NEAR(wordTop(pg.file, "T0744"), 130 + 19 * 20 + 5, 4);
}

namespace {
// Ready-made texts, so the page is tested apart from the calculation. They agree with each other:
// 150 + 1100 − 150 − 0 = 1100 at 3600 m³/h, and 926 is below it. The verdict is passed in
// separately and may be empty.
ComplianceFigures figures(std::optional<bool> verdict)
{
    ComplianceFigures f;
    f.etaT = QStringLiteral("78");
    f.etaMin = QStringLiteral("73");
    f.bonus = QStringLiteral("150");
    f.filter = QStringLiteral("0");
    f.sfpInt = QStringLiteral("926");
    f.limit = QStringLiteral("1100");
    f.compliant = verdict;
    return f;
}

QString compliancePage(const ComplianceFigures& f, CompliancePresets presets, bool graph = false,
                       const QString& graphFile = QString(), bool layout = true)
{
    // This helper returns a value, and googletest's ASSERT macros work only in functions returning
    // void; hence the plain checks with an early return of an empty text. The text is read before
    // `pg` goes out of scope, since its temporary folder is deleted with it.
    Page pg;
    if (!pg.begin()) return QString();
    PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(pg.ctx, data(), f, presets, 10, graph, graphFile);
    EXPECT_EQ(pg.posCourante, 10); // the page leaves the running position alone
    if (!pg.end()) return QString();
    return pdfText(pg.file, layout);
}

// Writes a w × h picture and returns its path. Only the proportions matter to the page, which
// draws it 390 units wide unless that makes it too tall. `dir` belongs to the caller and must
// outlive the printing, because the file disappears with it.
QString graphPicture(const QTemporaryDir& dir, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(20, 20, w / 2, h / 2, Qt::green);
    // Painting is finished before the image is saved, so the file holds the complete drawing.
    p.end();
    const QString f = dir.path() + QStringLiteral("/EcodesignArea450 GT L 2018.png");
    img.save(f);
    return f;
}
} // namespace

TEST(EcodesignCompliancePage, PresetsOffDrawEmptyRowsAndClaimNothing)
{
    // The figures carry a limit and a positive verdict on purpose: the page must withhold both
    // because of the presets, not because there is nothing to print.
    const QString t = compliancePage(figures(true), CompliancePresets{});
    EXPECT_TRUE(t.contains("UNIT-450 T0778"));
    EXPECT_EQ(lineWith(t, "T0779"), "T0779 (%) 78");
    EXPECT_EQ(lineWith(t, "T0780"), "T0780 (%) 73");
    EXPECT_EQ(lineWith(t, "T0781"), "T0781 (W/(m³/s)) 150");
    EXPECT_EQ(lineWith(t, "T0782"), "T0782 (W/(m³/s)) 0");
    EXPECT_EQ(lineWith(t, "T0783"), "T0783 (W/(m³/s)) 926");
    EXPECT_FALSE(t.contains("T0784"));
    EXPECT_FALSE(t.contains("1100"));
    EXPECT_FALSE(t.contains("T0856"));
    EXPECT_FALSE(t.contains("T0086"));
}

TEST(EcodesignCompliancePage, VerdictRows)
{
    const CompliancePresets on{true, true};
    QString t = compliancePage(figures(true), on);
    EXPECT_EQ(lineWith(t, "T0784"), "T0784 (W/(m³/s)) 1100");
    EXPECT_EQ(lineWith(t, "T0856"), "T0856 T0086");
    t = compliancePage(figures(false), on);
    EXPECT_EQ(lineWith(t, "T0856"), "T0856 T0087");
    // A figure that could not be computed: its dash, and a dash for the verdict.
    ComplianceFigures f = figures(std::nullopt);
    // Only the SFPint text is replaced. The missing verdict is what puts the dash in the last row;
    // the page does not work it out from the figures.
    f.sfpInt = kNotAvailable;
    t = compliancePage(f, on);
    EXPECT_EQ(lineWith(t, "T0783"), "T0783 (W/(m³/s)) -");
    EXPECT_EQ(lineWith(t, "T0856"), "T0856 -");
    EXPECT_FALSE(t.contains("T0086"));
    EXPECT_FALSE(t.contains("T0087"));
    // The two presets act separately: the limit can be shown while the verdict row stays empty,
    // label included.
    t = compliancePage(figures(true), CompliancePresets{true, false});
    EXPECT_TRUE(t.contains("T0784"));
    EXPECT_FALSE(t.contains("T0856"));
}

TEST(EcodesignCompliancePage, GraphWhenAskedAndPresent)
{
    QTemporaryDir dir;
    const QString png = graphPicture(dir, 900, 600);
    // The presets are left off here, so the graph depends only on the flag and the file. A 900 ×
    // 600 picture is 260 units high at full width and ends at 330 + 260 = 590, which leaves room
    // for its axis label.
    QString t = compliancePage(figures(true), {}, true, png, false);
    EXPECT_TRUE(t.contains("T0786"));
    EXPECT_TRUE(t.contains("T0020 (m³/h)"));
    EXPECT_TRUE(t.contains("T0580 (Pa)"));
    t = compliancePage(figures(true), {}, false, png, false);
    EXPECT_FALSE(t.contains("T0786"));
    // A path to no file drops the title and the axis labels along with the picture, so no empty
    // frame of labels is left behind.
    t = compliancePage(figures(true), {}, true, dir.path() + QStringLiteral("/missing.png"), false);
    EXPECT_FALSE(t.contains("T0786"));
    EXPECT_FALSE(t.contains("T0020"));
}

TEST(EcodesignCompliancePage, TallGraphEndsOnThePage)
{
    QTemporaryDir dir;
    const QString png = graphPicture(dir, 400, 800); // half as wide as high: 780 units at full width
    Page pg;
    ASSERT_TRUE(pg.begin());
    // At full width the picture would run from 330 to 1110, far beyond the page's 674.4 units, so
    // it has to be reduced. The label under it shows where it ended: below the graph's top and at
    // least 8 units above the bottom edge.
    PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(pg.ctx, data(), figures(true), {}, 10, true, png);
    ASSERT_TRUE(pg.end());
    const double label = wordTop(pg.file, "T0020");
    EXPECT_GT(label, 330);
    EXPECT_LT(label, 674.4 - 8);
}

TEST(EcodesignPages, CountingKitGivesTheSamePages)
{
    // Prints the same three pages on either kind of kit and returns the page count with the final
    // PosBloc, so a counting pass that placed things differently would be noticed. The graph is
    // asked for with an empty file name and is therefore not drawn.
    auto run = [](kv::PdfKit::Mode mode) {
        Page pg(mode);
        EXPECT_TRUE(pg.begin());
        PrintCertificatLOT6PDF(pg.ctx, data(), nonResidential(), 10);
        pg.kit.newPage();
        PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(pg.ctx, data(), figures(true), {true, true}, 10, true, QString());
        // A sheet without its table is a page of its own as well.
        pg.kit.newPage();
        PrintCertificatLOT6PDF(pg.ctx, data(), CertifLOT6Row(), 10);
        EXPECT_TRUE(pg.end());
        return std::make_pair(pg.kit.pageCount(), pg.posBloc);
    };
    const auto drawn = run(kv::PdfKit::Mode::Draw);
    const auto counted = run(kv::PdfKit::Mode::Count);
    // The count is also checked against a fixed number, since two equal but wrong results would
    // satisfy the comparison alone.
    EXPECT_EQ(drawn.first, 3);
    EXPECT_EQ(counted, drawn);
}

TEST(EcodesignCompliancePage, PositionsFromStartTen)
{
    // A graph twice as wide as high: drawn 390 × 195 units from line 330.
    QTemporaryDir dir;
    const QString png = graphPicture(dir, 800, 400);
    Page pg;
    ASSERT_TRUE(pg.begin());
    PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(pg.ctx, data(), figures(true), {true, true}, 10, true, png);
    ASSERT_TRUE(pg.end());
    // Title band 70..90, unit line from 103, then the seven rows of 20 units from 130 to 270,
    // each label centred in its row (Arial 11: its glyphs about 10 units high).
    EXPECT_NEAR(wordTop(pg.file, "T0778"), 103, 3);
    const char* labels[7] = {"T0779", "T0780", "T0781", "T0782", "T0783", "T0784", "T0856"};
    // Rows are 20 units apart and the tolerance is 2, so a label in a neighbouring row cannot
    // pass. The last one, r = 6, is expected at 130 + 120 + 5 = 255.
    for (int r = 0; r < 7; ++r) EXPECT_NEAR(wordTop(pg.file, labels[r]), 130 + 20 * r + 5, 2) << labels[r];
    // The graph's title centred in 310..330, the axis title under the picture, in
    // 330 + 195 .. 330 + 215.
    EXPECT_NEAR(wordTop(pg.file, "T0786"), 310 + 4, 2);
    EXPECT_NEAR(wordTop(pg.file, "T0020"), 330 + 195 + 6, 2);
}

TEST(EcodesignSheet, SoundRowPrintsTheColumnOfTheThermalClassAndTheTypologiesOfTheProgram)
{
    struct Case {
        const char* typology;
        QString column;
        const char* value; // the sound row's value ("" none)
    };
    // The last case names no column, so the row keeps its label and has no value. txt0746 and
    // txt0748 are in no default list; they get a table only because the lists are widened below.
    const Case cases[] = {
        {"txt0745", kSoundColumn, "50"},    {"txt0745", kSoundColumnT2TB2, "48"}, {"txt0746", kSoundColumnT2TB2, "48"},
        {"txt0747", kSoundColumn, "50"},    {"txt0748", kSoundColumnT2TB2, "48"}, {"txt0745", QString(), ""},
    };
    for (const Case& c : cases) {
        const bool res = QString(c.typology) == "txt0747" || QString(c.typology) == "txt0748";
        CertifLOT6Row row = res ? residential() : nonResidential();
        row.set("TYPOLOGIE", c.typology);
        // Both sound columns are filled with different values, so the printed number tells which
        // one was read: 50 or 48.
        row.set("dBACAISSON", "50");
        row.set("dBACAISSONt2tb2", "48");
        CertificateData d = data();
        d.nonResidential = {"txt0745", "txt0746"};
        d.residential = {"txt0747", "txt0748"};
        d.soundColumn = c.column;
        Page pg;
        ASSERT_TRUE(pg.begin());
        PrintCertificatLOT6PDF(pg.ctx, d, row, 10);
        ASSERT_TRUE(pg.end());
        const QString line = lineWith(pdfText(pg.file), "T0742");
        const QString head = res ? QStringLiteral("T0742 (dBA)") : QStringLiteral("T0742 (dBA) @ T0736");
        // With no value the expected text would end in a space, which trimmed() removes, as
        // lineWith does for the line read back.
        EXPECT_EQ(line, (head + " " + c.value).trimmed()) << c.typology << " " << c.column.toStdString();
        // The maker's label differs between the two kinds of table, so finding it shows that the
        // typology selected the right one.
        EXPECT_EQ(lineWith(pdfText(pg.file), res ? "T0754" : "T0726").isEmpty(), false) << c.typology;
    }
}

TEST(EcodesignCompliancePage, GraphAirflowLabelOfTheProgram)
{
    QTemporaryDir dir;
    const QString png = graphPicture(dir, 900, 600);
    Page pg;
    ASSERT_TRUE(pg.begin());
    CertificateData d = data();
    // The unit text begins with a space because it is appended directly to the translated airflow
    // label.
    d.graphAirflowUnit = QStringLiteral(" (m³/h) - (l/s)");
    PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(pg.ctx, d, figures(true), {}, 10, true, png);
    ASSERT_TRUE(pg.end());
    EXPECT_TRUE(pdfText(pg.file).contains("T0020 (m³/h) - (l/s)"));
}

// Layout positions become tenths of a millimetre toward zero, or to the nearest one when the
// page model says so: x 175 is 785,9 and y 4 is 17,6 tenths on A4.
TEST(DocPenUnits, TowardZeroOrToTheNearestTenth)
{
    struct Case {
        bool nearest;
        double x, y;
        int X, Y;
    };
    // 35 and 10 fall just above a whole tenth (157,2 and 44,04), so both modes agree on them. The
    // last case is the far corner of the page, which must come out as the full 2100 × 2970 tenths
    // of A4.
    const Case cases[] = {{false, 175, 4, 785, 17}, {true, 175, 4, 786, 18}, {false, 35, 10, 157, 44},
                          {true, 35, 10, 157, 44},  {true, 0, 0, 0, 0},      {true, 467.6, 674.4, 2100, 2970}};
    for (const Case& c : cases) {
        // The document is never begun: the pen needs only the scales that Page works out from the
        // kit's page size.
        Page page;
        page.ctx.nearestUnits = c.nearest;
        DocPen p(page.ctx);
        EXPECT_EQ(p.X(c.x), c.X) << c.nearest << " " << c.x;
        EXPECT_EQ(p.Y(c.y), c.Y) << c.nearest << " " << c.y;
    }
}
