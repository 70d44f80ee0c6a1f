// The external coil section's page of the PARIO DV documents: after the unit pages of every
// document kind, with PARIO DV's header, description, drawing numbers, connection rule and
// mounting suffix, the price summary except on the technical sheet.

#include "DocWorld.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace pariodoc;

namespace {
QString lastPage(const QString& text)
{
    const int i = text.lastIndexOf(u'\f', text.size() - 2);
    return i < 0 ? text : text.mid(i + 1);
}
} // namespace

TEST(ParioCoilPage, EveryDocumentKindEndsWithTheCoilPage)
{
    struct Case {
        int nochoix;
        int pagesWithout; // the document without a coil
        bool summary;
    };
    const Case cases[] = {{0, 3, true}, {1, 3, false}, {2, 1, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nochoix);
        DocWorld w;
        w.configure(QStringLiteral("450 BE R"));
        EXPECT_EQ(pdfPages(w.print(k.nochoix, false, false, false, false, QStringLiteral("plain.pdf"))), k.pagesWithout);
        w.addCoil();
        bool ok = false;
        const QString pdf = w.print(k.nochoix, false, false, false, false, QStringLiteral("coil.pdf"), &ok);
        ASSERT_TRUE(ok) << w.messages.join("\n").toStdString();
        const int pages = pdfPages(pdf);
        EXPECT_EQ(pages, k.pagesWithout + 1);
        const QString text = pdfText(pdf);
        const QString page = lastPage(text);
        // The header: the range title, the coil's two price lines, the page field of the
        // counted pages.
        EXPECT_NE(page.indexOf(w.dm->Text(QStringLiteral("txt0544"))), -1);
        EXPECT_NE(page.indexOf(QStringLiteral("Chilled-water coil / Duct section with drain tray")), -1) << page.toStdString();
        EXPECT_NE(squeeze(page).indexOf(QStringLiteral("%1/%1").arg(pages)), -1) << page.toStdString();
        EXPECT_NE(page.indexOf(QStringLiteral("120010")), -1);
        EXPECT_NE(page.indexOf(QStringLiteral("External water coil in the supply duct.")), -1);
        EXPECT_NE(page.indexOf(w.dm->Text(QStringLiteral("txt0292")) + QStringLiteral(" - BAext-")), -1);
        // The centre module is drawing 102 (application item 2): 22 + 8 kg, no length.
        EXPECT_NE(page.indexOf(QStringLiteral("30,0 kg")), -1) << page.toStdString();
        EXPECT_NE(page.indexOf(QStringLiteral("0 mm")), -1);
        EXPECT_NE(page.indexOf(QStringLiteral("320 mm (H)")), -1);
        // "450" models: both connections with their diameter.
        EXPECT_EQ(page.count(w.dm->Text(QStringLiteral("txt0347")) + QStringLiteral(" - ER Ø 250 mm")), 2);
        // Indoor mounting: no mounting line.
        EXPECT_EQ(page.indexOf(QStringLiteral(" - OUT")), -1);
        EXPECT_EQ(page.indexOf(w.dm->Text(QStringLiteral("txt0124")) + QStringLiteral(" :")) != -1, k.summary);
        if (k.summary) {
            EXPECT_NE(lineWith(page, w.dm->Text(QStringLiteral("txt0124"))).indexOf(QStringLiteral("1040,00 EUR")), -1);
        }
        EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    }
}

TEST(ParioCoilPage, MountingConnectionAndAirflowUnit)
{
    DocWorld w;
    w.configure(QStringLiteral("1000 GT R"));
    w.addCoil();
    const auto coil = w.adjustChoices;
    w.adjustChoices = [coil](pario::DocChoices& c) {
        coil(c);
        c.coilMounting = 1;
    };
    w.dm->S.DebitLS = true;
    const QString page = lastPage(pdfText(w.print(2)));
    // "1000 GT" models have no connection line; outdoor mounting prints its line.
    EXPECT_EQ(page.indexOf(w.dm->Text(QStringLiteral("txt0347"))), -1);
    EXPECT_NE(page.indexOf(w.dm->Text(QStringLiteral("txt0353")) + QStringLiteral(" - OUT")), -1) << page.toStdString();
    EXPECT_NE(page.indexOf(QStringLiteral("400 mm (H)")), -1);
    EXPECT_NE(page.indexOf(QStringLiteral("900 mm (B)")), -1);
    // 3600 m³/h in l/s.
    EXPECT_NE(lineWith(page, w.dm->Text(QStringLiteral("txt0110"))).indexOf(QStringLiteral("1000 l/s")), -1) << page.toStdString();
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
}

TEST(ParioCoilPage, ACoilAirflowThatIsNotANumberEndsTheDocument)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    w.addCoil();
    w.st().NVBA.NVAirDebit = QStringLiteral("x");
    bool ok = true;
    const QString pdf = w.print(0, false, false, false, false, QStringLiteral("bad.pdf"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(w.messages.size(), 1) << w.messages.join("\n").toStdString();
}
