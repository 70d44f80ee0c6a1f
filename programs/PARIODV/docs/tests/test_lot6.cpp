// The Ecodesign pages of PARIO DV: the information sheet of the unit's CertifLOT6 row with
// PARIO's typologies, the working-point page for "txt0745" with figures from the configuration
// (its exchanger call, recipe and fans run unseen) and its graph, and a configuration that
// printing leaves as it was.

#include "DocWorld.h"

#include <ParioEcodesign.h>

#include <QDir>
#include <QFile>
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
    // Printing changes neither the exchanger state nor the fans nor the components.
    EXPECT_EQ(w.dm->S.GSOut, before);
    EXPECT_EQ(w.st().FanPulsion, pulsion);
    EXPECT_EQ(w.st().sing.SingFILTREpul, filter);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
}

TEST(ParioLot6, TypologiesOfTheSheets)
{
    struct Case { const char* model; int pages; };
    // txt0746: the non-residential sheet without a working-point page; txt0747: residential.
    const Case cases[] = {{"450 BE R", 2}, {"300T R", 2}};
    for (const Case& c : cases) {
        DocWorld w;
        w.configure(QString::fromLatin1(c.model));
        const QString pdf = w.print(2, false, false, true, false);
        EXPECT_EQ(pdfPages(pdf), c.pages) << c.model;
    }
    // A unit code without a row: the sheet's frame only, no working-point page.
    DocWorld w;
    w.configure(QStringLiteral("450 GT R"));
    w.st().detailGrid.lines[0].code = QStringLiteral("999999");
    EXPECT_EQ(pdfPages(w.print(2, false, false, true, true)), 2);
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
    w.configure(QStringLiteral("1000 GT R")); // no "EcodesignArea1000 GT R 2018.png"
    const QString pdf = w.print(2, false, false, true, true);
    EXPECT_EQ(pdfPages(pdf), 3);
    EXPECT_EQ(pdfText(pdf).indexOf(w.dm->Text(QStringLiteral("txt0786"))), -1);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
}
