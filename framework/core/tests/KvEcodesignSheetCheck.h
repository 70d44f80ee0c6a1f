#pragma once
// Test support: the figures of a non-residential Ecodesign information sheet read back from
// its page text (pdftotext -layout) and held against the program's own figures of the unit at
// the row's nominal point: the thermal efficiency the working-point page of the same document
// prints, the internal drops and fan input powers of the program's Ecodesign routine on the
// unit configured at that point, and the static fan efficiency and SFPint the sheet's labels
// define from them.

#include <KvNumber.h>

#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace kvtest {

// The program's figures at the nominal point: airflow (m³/h) and external pressure (Pa) of
// both sides, internal drops (Pa) and fan input powers (W) of the supply and extract side.
struct NominalFigures {
    double airflow = 0, pressure = 0;
    double dropSupply = 0, dropExtract = 0;
    double powerSupply = 0, powerExtract = 0;
};

// The nominal point of a non-residential row (DEBITnominal m³/s, PRESSIONextNom Pa).
template <typename Row>
NominalFigures NominalPointOf(const Row& row)
{
    NominalFigures unit;
    unit.airflow = kv::strToFloat(row.value(QStringLiteral("DEBITnominal"))) * 3600.0;
    unit.pressure = kv::strToFloat(row.value(QStringLiteral("PRESSIONextNom")));
    return unit;
}

// Both fans and the stored external pressures at the point, as the fan forms leave them there.
template <typename Fan, typename External>
void SetFansAt(const NominalFigures& unit, Fan& supply, Fan& extract, External& pdcExt)
{
    const QString q = kv::floatToStrFixed(unit.airflow, 6, 0), p = kv::floatToStrFixed(unit.pressure, 6, 0);
    for (Fan* f : {&supply, &extract}) {
        f->debitfan = q;
        f->PstatExtFan = p;
    }
    pdcExt.PDCExtP = pdcExt.PDCExtE = p;
}

// The figures of the program's Ecodesign routine (CalculKWSFP_intLot6: [1] extract, [2]
// supply) at the point: false when one is missing.
template <typename Figures>
bool TakeRoutineFigures(NominalFigures& unit, const Figures& drops, const Figures& powers)
{
    if (!drops[1].ok || !drops[2].ok || !powers[1].ok || !powers[2].ok) return false;
    unit.dropSupply = drops[2].value;
    unit.dropExtract = drops[1].value;
    unit.powerSupply = powers[2].value;
    unit.powerExtract = powers[1].value;
    return true;
}

namespace sheetdetail {
inline double numberOf(const QString& text)
{
    double v = 0;
    EXPECT_TRUE(kv::tryStrToFloat(text, v)) << "\"" << text.toStdString() << "\" is no figure";
    return v;
}
// The last word of the first line holding `label`.
inline QString valueAfter(const QString& page, const QString& label)
{
    for (const QString& l : page.split(u'\n'))
        if (l.contains(label)) return l.simplified().section(u' ', -1);
    return QString();
}
} // namespace sheetdetail

// `text` gives the document language's text of a key ("txt0731").
inline void ExpectSheetOfTheUnitAtItsNominalPoint(const QString& sheet, const QString& point,
                                                  const std::function<QString(const char*)>& text,
                                                  const NominalFigures& unit)
{
    using namespace sheetdetail;
    // The thermal efficiency: the working-point page's, at the same airflows.
    const QString etaT = valueAfter(sheet, text("txt0731"));
    EXPECT_FALSE(etaT.isEmpty()) << sheet.toStdString();
    EXPECT_EQ(etaT, valueAfter(point, text("txt0779"))) << sheet.toStdString() << point.toStdString();
    // The internal drops: one label over two rows, the supply row and the extract row around it.
    const QStringList lines = sheet.split(u'\n');
    qsizetype at = -1;
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].contains(text("txt0738"))) at = i;
    ASSERT_GE(at, 0) << sheet.toStdString();
    QStringList drops;
    for (qsizetype i = std::max<qsizetype>(at - 1, 0); i <= at + 1 && i < lines.size(); ++i)
        if (lines[i].contains(text("txt0358")) || lines[i].contains(text("txt0359")))
            drops << lines[i].simplified().section(u' ', -1);
    ASSERT_EQ(drops.size(), 2) << sheet.toStdString();
    const double dpS = numberOf(drops[0]), dpE = numberOf(drops[1]);
    EXPECT_NEAR(dpS, unit.dropSupply, 0.5);
    EXPECT_NEAR(dpE, unit.dropExtract, 0.5);
    const double power = numberOf(valueAfter(sheet, text("txt0733")));
    EXPECT_NEAR(power, unit.powerSupply + unit.powerExtract, 0.5);
    ASSERT_GT(power, 0.0);
    // Static fan efficiency: both fans' air power (external + internal pressure) over their
    // input power; SFPint: each side's internal drop over its fan's efficiency.
    const double m3s = unit.airflow / 3600.0;
    const double eta = 100.0 * m3s * (2 * unit.pressure + dpS + dpE) / power;
    EXPECT_NEAR(numberOf(valueAfter(sheet, text("txt0739"))), eta, 0.01 * eta);
    const double etaS = m3s * (unit.pressure + unit.dropSupply) / unit.powerSupply;
    const double etaE = m3s * (unit.pressure + unit.dropExtract) / unit.powerExtract;
    const double sfp = unit.dropSupply / etaS + unit.dropExtract / etaE;
    EXPECT_NEAR(numberOf(valueAfter(sheet, text("txt0734"))), sfp, 0.01 * sfp);
    // Physics: fans of a few hundred watts run at a static efficiency well below 80 %, and the
    // internal specific fan power lies below the whole unit's power per airflow.
    EXPECT_GT(eta, 20.0);
    EXPECT_LT(eta, 80.0);
    EXPECT_LT(sfp, power / m3s);
}

} // namespace kvtest
