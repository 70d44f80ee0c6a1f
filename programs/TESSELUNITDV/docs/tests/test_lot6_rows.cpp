// The Ecodesign pages of TESSEL UNIT DV with the real exchanger: the information sheet of a
// version prints the program's own figures at its row's nominal point, and the working-point
// page computes its internal drops from the component rows the configuration reads (PARIO DV's
// rows: the program has none of its own).

#include "TesselDocWorld.h"

#include <EcodesignProgram.h>
#include <KvEcodesignSheetCheck.h>
#include <KvNumber.h>
#include <TesselEcodesign.h>
#include <TesselProfile.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tesseldoc;

TEST(TesselLot6, TheSheetPrintsTheUnitsOwnFiguresAtItsNominalPoint)
{
    World w;
    w.dm->GS_CALCULATION = kv::tesselUnitDvProfile().gsCalculation;
    const kv::eco::CertifLOT6Row row =
        kv::eco::ReadCertifLOT6(*w.dm, QStringLiteral("TYPEHR"), QStringLiteral("TESSEL UNIT DV 1000"));
    ASSERT_EQ(row.value(QStringLiteral("TYPOLOGIE")), QStringLiteral("txt0745"));
    kvtest::NominalFigures unit = kvtest::NominalPointOf(row);
    const QString qt = kv::floatToStrFixed(unit.airflow, 6, 0);
    w.duty.texts = {qt, QStringLiteral("-10"), QStringLiteral("90"), qt, QStringLiteral("22"), QStringLiteral("50")};
    w.configure(0);
    kvtest::SetFansAt(unit, w.st().FanPulsion, w.st().FanExtraction, w.dm->S.MyPDCExt);
    // The data module's component query as it opens it, on the program's own key: the pages
    // read the rows of the recipe's key whatever the query was last set to.
    w.dm->QuerySing1->close();
    w.dm->QuerySing1->setParam(QStringLiteral("pgm"), w.dm->profile().programName);
    bool ok = false;
    QStringList pages = pdfText(w.print(0, false, false, true, true, QStringLiteral("lot6.pdf"), &ok)).split(u'\f');
    ASSERT_TRUE(ok);
    while (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    ASSERT_GE(pages.size(), 3);
    const QString& sheet = pages[pages.size() - 2];
    const QString& point = pages.back();
    auto text = [&](const char* k) { return w.dm->Text(QString::fromLatin1(k)); };

    // The working-point page's SFPint: the fans evaluated on the paths' Ecodesign drops, which
    // the component rows give (no row read, no drop: "-").
    const QString sfpAtPoint = lineWith(point, text("txt0783")).section(u' ', -1);
    double v = 0;
    EXPECT_TRUE(kv::tryStrToFloat(sfpAtPoint, v) && v > 0) << point.toStdString();

    std::array<kv::eco::Figure, 3> pdc{};
    const std::array<kv::eco::Figure, 3> kw = kv::eco::CalculKWSFP_intLot6(tessel::EcodesignConfigOf(*w.dm, w.st(), w.choices()), &pdc);
    ASSERT_TRUE(kvtest::TakeRoutineFigures(unit, pdc, kw));
    kvtest::ExpectSheetOfTheUnitAtItsNominalPoint(sheet, point, text, unit);

    // The casing's sound power: the sound pressure the quotation's measured-sound block prints
    // at the same airflow (at 3 m in free field) spread over the sphere of that radius.
    QString measured;
    for (const QString& page : pages)
        if (page.contains(text("txt0451")))
            for (const QString& l : page.split(u'\n'))
                if (l.contains(text("txt00713")) && l.contains(QStringLiteral("dBA"))) measured = l.simplified().section(u' ', -2, -2);
    ASSERT_FALSE(measured.isEmpty());
    const double lw = kv::strToFloat(measured) + 10.0 * std::log10(4.0 * std::numbers::pi * 9.0);
    const QString casing = lineWith(sheet, text("txt0742")).section(u' ', -1);
    EXPECT_NEAR(kv::strToFloat(casing), lw, 0.55) << casing.toStdString() << " " << measured.toStdString();
}
