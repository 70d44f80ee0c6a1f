// The KEV sheets on the program's own data, read back from the PDF with the words' positions
// (pdftotext -bbox): the technical sheet's comment and company lines, the AC plan page with the
// unit's weight from the kev table (and "-" for a code id the table does not hold), the EC
// quotation with its two plan pages and the Ecodesign sheet, the price of a quotation when the
// CRM link is set to another value than 1.

#include "KevRun.h"

#include <FanUnitProgram.h>
#include <Src_Print_ECM.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;
using namespace kv::fanunit;
using kevtest::KevRun;

namespace {

struct Word {
    QString text;
    double xMin = 0, yMin = 0, yMax = 0;
};

// The words of one page with their boxes in PDF points (top down).
std::vector<Word> words(const QString& pdf, int page)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return out;
}

const Word* find(const std::vector<Word>& ws, const QString& text)
{
    for (const Word& w : ws)
        if (w.text == text)
            return &w;
    return nullptr;
}

int pages(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Pages:"))
            return l.mid(6).trimmed().toInt();
    return -1;
}

// Tenths of a millimetre to PDF points.
double pt(double tenthsMm) { return tenthsMm * 72.0 / 254.0; }
// A layout line of page 1 (1/2400 of the A4 height) to PDF points.
double layoutY(double y) { return pt(y * PdfKit::kA4Height / 2400.0); }

struct Sheets {
    KevRun k;
    QTemporaryDir out;
    QStringList messages;
    QString pdf = out.filePath("Sheet.pdf");
    template <class Sheet, class Call>
    bool run(int tag, Call call)
    {
        PdfKit& box = AllBox1(*k.dm);
        box.setChannel(PdfKit::Channel::Pdf);
        box.setFileName(pdf);
        box.setWantShow(false);
        Sheet f(*k.dm);
        f.Tag = tag;
        f.onMessage = [this](const QString& t) { messages << t; };
        const bool ok = call(f);
        EXPECT_TRUE(ok) << f.lastError().toStdString();
        return ok;
    }
    bool ec(int tag, bool lot6)
    {
        return run<TFrm_Print_ECM>(tag, [lot6](TFrm_Print_ECM& f) { return f.PrintSelectionECMPDF(lot6); });
    }
    bool ac(int tag)
    {
        return run<TFrm_Print_AC>(tag, [](TFrm_Print_AC& f) { return f.PrintSelectionACPDF(); });
    }
};

} // namespace

// Technical sheet: no price block; the comments at lines 1831 and 1864, the company line at
// 1923, under the conditions frame that ends at 1910 (at 1907 it lay on the frame's line).
TEST(KevSheets, TechnicalSheetCommentsAndCompanyLineWhereTheLayoutPutsThem)
{
    Sheets s;
    kevtest::selectSampleUnit(*s.k.dm, false);
    auto& st = s.k.dm->settings();
    st.writeString("Commun\\LastOffre", "commentaire1", "FirstComment");
    st.writeString("Commun\\LastOffre", "commentaire2", "SecondComment");
    st.writeString("Commun\\User", "adresse1", "CompanyStreet");
    ASSERT_TRUE(s.ec(1, false));
    const auto ws = words(s.pdf, 1);
    for (const auto& [text, y] : std::vector<std::pair<QString, double>>{
             {"FirstComment", 1831}, {"SecondComment", 1864}, {"CompanyStreet", 1923}}) {
        const Word* w = find(ws, text);
        ASSERT_TRUE(w) << text.toStdString();
        EXPECT_NEAR(w->yMin, layoutY(y), 2.5) << text.toStdString();
    }
    EXPECT_FALSE(find(ws, "1320,00"));
    EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join("\n").toStdString();
}

// EC quotation with both plans (code id and fan maker) and the Ecodesign sheet: 4 pages.
TEST(KevSheets, EcQuotationWithTwoPlansAndTheEcodesignSheetHasFourPages)
{
    Sheets s;
    kevtest::selectSampleUnit(*s.k.dm, false);
    ASSERT_TRUE(s.ec(0, true));
    EXPECT_EQ(pages(s.pdf), 4);
    EXPECT_TRUE(find(words(s.pdf, 1), "1320,00"));
    EXPECT_TRUE(find(words(s.pdf, 4), "KEV"));
}

// AC plan page: the program's drawing, the kev table's weight of the unit at y 1942 of the
// landscape page; a code id the table does not hold prints "-".
TEST(KevSheets, AcPlanPageWithTheUnitsWeight)
{
    struct Case {
        const char* codeid;
        const char* weight;
    };
    for (const Case& c : {Case{"840001", "70"}, Case{"850001", "88"}, Case{"999999", "-"}}) {
        Sheets s;
        kevtest::selectSampleUnit(*s.k.dm, true);
        SelectionOf(*s.k.dm).CodeidFan = c.codeid;
        ASSERT_TRUE(s.ac(0));
        ASSERT_EQ(pages(s.pdf), 2);
        const auto ws = words(s.pdf, 2);
        const Word* kg = find(ws, "kg");
        ASSERT_TRUE(kg) << c.codeid;
        const Word* w = nullptr;
        for (const Word& x : ws)
            if (x.text == QLatin1String(c.weight) && std::abs(x.yMin - kg->yMin) < 1)
                w = &x;
        ASSERT_TRUE(w) << c.codeid;
        EXPECT_NEAR(w->yMin, pt(1942), 2.5);
        EXPECT_NEAR(w->xMin, pt(95), 60); // after the caption, on the same line
        EXPECT_TRUE(find(ws, "Printed"));
        EXPECT_FALSE(find(words(s.pdf, 1), "kA")); // no protection line on the AC sheet
        // Both lines of the plan page are red (the drawing has no red).
        QProcess r;
        r.start("pdftoppm", {"-f", "2", "-l", "2", "-r", "60", "-png", "-singlefile", s.pdf, s.out.filePath("plan")});
        r.waitForFinished(30000);
        const QImage img(s.out.filePath("plan.png"));
        ASSERT_FALSE(img.isNull());
        auto redRows = [&](double yPt, double hPt) {
            int n = 0;
            for (int y = int(yPt * 60 / 72); y < int((yPt + hPt) * 60 / 72) && y < img.height(); ++y)
                for (int x = 0; x < img.width() / 2; ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (c.red() > 180 && c.green() < 110 && c.blue() < 110)
                        ++n;
                }
            return n;
        };
        EXPECT_GT(redRows(pt(95), 12), 0);   // printed-by line
        EXPECT_GT(redRows(pt(1942), 14), 0); // weight line
    }
}

// With LinkedWithCRMKVG 2 the CRM form is not open: the price is the job's, from the plain
// form; the contact rule of the CRM link stays, the Fax and Tel lines are only for link 1.
TEST(KevSheets, PriceOfTheJobWhateverTheCrmLink)
{
    for (const int link : {0, 1, 2}) {
        Sheets s;
        kevtest::selectSampleUnit(*s.k.dm, false);
        s.k.dm->settings().writeInteger("CrmSQL", "LinkedWithCRMKVG", link);
        s.k.dm->state().MyConditions.PB = "987,50";
        ASSERT_TRUE(s.ec(0, false));
        const auto ws = words(s.pdf, 1);
        EXPECT_TRUE(find(ws, "987,50")) << link;
        EXPECT_EQ(find(ws, "Fax") != nullptr, link == 1) << link;
    }
}
