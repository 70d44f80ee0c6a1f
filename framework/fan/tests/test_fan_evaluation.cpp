#include "CurveReadOff.h"
#include "FanEvaluation.h"
#include "FanFixtures.h"
#include "FanMessages.h"
#include "KvNumber.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kv;

namespace {

const fixtures::Catalogue& catalogue()
{
    static const fixtures::Catalogue cat = fixtures::load(QStringLiteral(KV_FAN_FIXTURES));
    return cat;
}

FanDuty duty(double m3h, double pdcInt, double pdcExt)
{
    return FanDuty{intToStr(static_cast<long long>(m3h)), floatToStrFixed(pdcInt, 15, 0),
                   floatToStrFixed(pdcExt, 15, 0)};
}

double v(const QString& s) { return strToFloat(s); }

struct DutyCase {
    const char* code;
    double m3h, pdcInt, pdcExt;
};

// Duties of every sample fan between a light and a heavy load.
const DutyCase Duties[] = {
    {"ZK045P", 450, 180, 100},  {"ZK045E", 400, 150, 150},  {"ZK060P", 600, 200, 150},
    {"ZK060E", 500, 150, 50},   {"ZK100P", 1000, 220, 200}, {"ZK100E", 900, 180, 100},
    {"ZK130P", 1300, 250, 150}, {"ZK130E", 1200, 200, 200}, {"ZK160P", 1600, 230, 100},
    {"ZK160E", 1500, 200, 250}, {"ZK200P", 2000, 250, 200}, {"ZK200E", 1800, 220, 120},
    {"ZK045P", 250, 100, 0},    {"ZK200E", 1200, 100, 0},
};

} // namespace

TEST(FanEvaluation, FixtureHoldsTwelveFans)
{
    EXPECT_EQ(catalogue().fans.size(), 12u);
    for (const FanEcmRow& f : catalogue().fans) {
        const FanCatalogue c = catalogue().catalogueOf(f.CODEID);
        EXPECT_TRUE(c.motor.has_value()) << f.CODEID.toStdString();
        EXPECT_TRUE(c.ad.has_value()) << f.CODEID.toStdString();
    }
}

TEST(FanEvaluation, OperatingPointLiesOnBothCurves)
{
    for (const DutyCase& c : Duties) {
        SCOPED_TRACE(c.code);
        const FanEvaluationResult r =
            FanEvaluation::RemplirDatas(catalogue().catalogueOf(QString::fromLatin1(c.code)), duty(c.m3h, c.pdcInt, c.pdcExt));
        ASSERT_TRUE(r.feasible) << r.failureKey.toStdString();
        const TZEK_fans& d = r.donnees;
        const double qC = v(d.m3h_C), pC = v(d.pa_C), qA = v(d.m3h_A), paTot = v(d.pa_tot);
        EXPECT_EQ(paTot, c.pdcInt + c.pdcExt);
        // On the fan curve.
        const double fanAtC = ReadOffCurve(d.splineM3HPAOut, NbrePoints, qC);
        EXPECT_NEAR(pC, fanAtC, 0.005 * fanAtC);
        // On the system curve p = pa_tot (Q / Q_A)^2.
        const double systAtC = paTot * (qC / qA) * (qC / qA);
        EXPECT_NEAR(pC, systAtC, 0.005 * systAtC);
        EXPECT_NEAR(paTot / pC, (qA / qC) * (qA / qC), 0.005 * (qA / qC) * (qA / qC));
    }
}

TEST(FanEvaluation, FanLawsBetweenCAndA)
{
    for (const DutyCase& c : Duties) {
        SCOPED_TRACE(c.code);
        const FanEvaluationResult r =
            FanEvaluation::RemplirDatas(catalogue().catalogueOf(QString::fromLatin1(c.code)), duty(c.m3h, c.pdcInt, c.pdcExt));
        ASSERT_TRUE(r.feasible);
        const TZEK_fans& d = r.donnees;
        const FanNumbers& n = r.numbers;
        const double qA = v(d.m3h_A), qC = v(d.m3h_C);
        const double rpmA = v(d.rpmA), rpmC = v(d.rpmC);
        // Speed: the truncated fan law on the speed read off at C.
        EXPECT_EQ(rpmA, std::trunc(qA / qC * n.speedC));
        EXPECT_EQ(rpmC, std::trunc(n.speedC));
        EXPECT_NEAR(rpmA, std::trunc(qA / qC * rpmC), 1.0);
        EXPECT_LT(rpmA, rpmC); // A lies below C on the same system curve
        // Power: cube of the speed ratio and the motor efficiencies.
        const double expected = v(d.watt_C) * std::pow(rpmA / rpmC, 3) * n.effC / n.effA;
        EXPECT_NEAR(v(d.watt_A), expected, 0.5 + 1e-6 * expected);
        EXPECT_NEAR(v(d.watt_A),
                    v(d.watt_C) * std::pow(rpmA / rpmC, 3) * v(d.NstatMot_C) / v(d.NstatMot_A),
                    0.005 * expected + 0.5);
        EXPECT_GT(v(d.watt_A), 0);
        EXPECT_LT(v(d.watt_A), v(d.watt_C));
    }
}

TEST(FanEvaluation, ElectricalFiguresAndEfficiencies)
{
    const FanEvaluationResult r =
        FanEvaluation::RemplirDatas(catalogue().catalogueOf(QStringLiteral("ZK100P")), duty(1000, 220, 200));
    ASSERT_TRUE(r.feasible);
    const TZEK_fans& d = r.donnees;
    ASSERT_GE(v(d.padispo), 0);
    EXPECT_EQ(r.display.suffix, QStringLiteral(" (A)"));
    const double P = v(d.watt_A);
    const double cosphi = v(d.cosphi);
    EXPECT_GT(cosphi, 40);
    EXPECT_LT(cosphi, 100);
    EXPECT_NEAR(v(d.amp), P / (230 * cosphi * 0.01), 0.006);
    // Static efficiency: p Q / P.
    EXPECT_NEAR(v(d.NstatFan), 420.0 * 1000 / 3600 / P * 100, 0.06);
    EXPECT_NEAR(v(d.NTotFan), (420.0 + v(d.padyn)) * 1000 / 3600 / P * 100, 0.06);
    EXPECT_GT(v(d.NTotFan), v(d.NstatFan));
    // Dynamic pressure at the 250 x 250 mm outlet: v = 4.44 m/s.
    const double vel = 1000.0 / (0.25 * 0.25 * 3600);
    EXPECT_EQ(v(d.padyn), std::round((vel / 4.04) * (vel / 4.04) * 9.81));
    // SFP in kW/(m3/s) = W * 3.6 / (m3/h).
    EXPECT_EQ(r.display.sfp, floatToStrFixed(P * 3.6 / 1000, 4, 2));
    EXPECT_EQ(r.display.voltage, QStringLiteral("230"));
    EXPECT_EQ(r.display.voltUnit, QStringLiteral("V"));
    EXPECT_EQ(r.display.rpm, d.rpmA);
    EXPECT_EQ(r.display.watt, d.watt_A);
    EXPECT_EQ(r.display.nstatMot, d.NstatMot_A);
    // The working record.
    const MyFan& f = r.fanDetail;
    EXPECT_EQ(f.id, QStringLiteral("1"));
    EXPECT_EQ(f.modelefan, d.nom);
    EXPECT_EQ(f.nbrefan, QStringLiteral("1"));
    EXPECT_EQ(f.debitfan, QStringLiteral("1000"));
    EXPECT_EQ(f.PstatIntFan, QStringLiteral("220"));
    EXPECT_EQ(f.PstatExtFan, QStringLiteral("200"));
    EXPECT_EQ(f.PstatDispoFan, d.padispo);
    EXPECT_EQ(f.RPMFan, d.rpmA);
    EXPECT_EQ(f.KWFan, d.watt_A);
    EXPECT_EQ(f.AMPFan, d.amp);
    EXPECT_EQ(f.VoltFan, QStringLiteral("230"));
    EXPECT_TRUE(f.dbLTot.isEmpty());
}

TEST(FanEvaluation, ThreePhaseFan)
{
    const FanEvaluationResult r =
        FanEvaluation::RemplirDatas(catalogue().catalogueOf(QStringLiteral("ZK200P")), duty(2000, 250, 200));
    ASSERT_TRUE(r.feasible);
    EXPECT_EQ(r.display.voltage, QStringLiteral("3 x 400"));
    const double P = v(r.donnees.watt_A), cosphi = v(r.donnees.cosphi);
    EXPECT_NEAR(v(r.donnees.amp), P / (std::sqrt(3.0) * 400 * cosphi * 0.01), 0.006);
}

TEST(FanEvaluation, FanShortOfPressureWorksAtB)
{
    // 900 m3/h on the 450 supply fan: the fan curve gives ~200 Pa there, 450 Pa asked.
    const FanEvaluationResult r =
        FanEvaluation::RemplirDatas(catalogue().catalogueOf(QStringLiteral("ZK045P")), duty(700, 250, 200));
    ASSERT_TRUE(r.feasible) << r.failureKey.toStdString();
    const TZEK_fans& d = r.donnees;
    EXPECT_LT(v(d.padispo), 0);
    EXPECT_FALSE(r.numbers.atA);
    EXPECT_EQ(r.display.suffix, QStringLiteral(" (B)"));
    EXPECT_EQ(d.m3h_B, d.m3h_A);
    EXPECT_EQ(v(d.padispo), v(d.pa_B) - v(d.pa_tot));
    EXPECT_EQ(r.display.rpm, d.rpmB);
    EXPECT_EQ(r.display.watt, d.watt_B);
    EXPECT_EQ(r.display.nstatMot, d.NstatMot_B);
    // The specific fan power still uses the power at A.
    EXPECT_EQ(r.display.sfp, floatToStrFixed(v(d.watt_A) * 3.6 / 700, 4, 2));
    // B is on the fan curve at the duty airflow.
    EXPECT_NEAR(v(d.pa_B), ReadOffCurve(d.splineM3HPAOut, NbrePoints, 700), 0.5);
}

TEST(FanEvaluation, UnreachablePointFailsAndClearsResults)
{
    struct Case {
        const char* why;
        double m3h, pdcInt, pdcExt;
    };
    const Case cases[] = {
        {"airflow above the curve", 2000, 100, 50},
        {"airflow below the first point", 50, 100, 50},
        {"pressure above the curve", 450, 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const FanEvaluationResult r =
            FanEvaluation::RemplirDatas(catalogue().catalogueOf(QStringLiteral("ZK045P")), duty(c.m3h, c.pdcInt, c.pdcExt));
        EXPECT_FALSE(r.feasible);
        EXPECT_EQ(r.failureKey, QString::fromLatin1(TxtFanPointUnreachable));
        const TZEK_fans& d = r.donnees;
        for (const QString* s : {&d.m3h_A, &d.pa_A, &d.m3h_B, &d.pa_B, &d.m3h_C, &d.pa_C, &d.watt_A,
                                 &d.watt_B, &d.watt_C, &d.cosphi, &d.amp, &d.rpmA, &d.rpmB, &d.rpmC,
                                 &d.NstatMot_A, &d.NstatMot_B, &d.NstatFan, &d.NTotFan})
            EXPECT_EQ(*s, QStringLiteral("0"));
        // No figure of the fan is shown or stored; its identity and the duty stay.
        EXPECT_TRUE(r.display.rpm.isEmpty());
        EXPECT_TRUE(r.display.watt.isEmpty());
        EXPECT_TRUE(r.fanDetail.RPMFan.isEmpty());
        EXPECT_TRUE(r.fanDetail.KWFan.isEmpty());
        EXPECT_TRUE(r.fanDetail.PstatDispoFan.isEmpty());
        EXPECT_TRUE(r.fanDetail.AMPFan.isEmpty());
        EXPECT_EQ(r.fanDetail.modelefan, d.nom);
        EXPECT_EQ(r.fanDetail.debitfan, intToStr(static_cast<long long>(c.m3h)));
        EXPECT_FALSE(r.sound.ok);
        EXPECT_EQ(r.numbers.wattA, 0);
    }
}

TEST(FanEvaluation, FailureAfterSuccessKeepsNothingOfIt)
{
    const FanCatalogue c = catalogue().catalogueOf(QStringLiteral("ZK060P"));
    const FanEvaluationResult ok = FanEvaluation::RemplirDatas(c, duty(600, 200, 150));
    ASSERT_TRUE(ok.feasible);
    const FanEvaluationResult bad = FanEvaluation::RemplirDatas(c, duty(5000, 200, 150));
    EXPECT_FALSE(bad.feasible);
    EXPECT_TRUE(bad.fanDetail.RPMFan.isEmpty());
    const FanEvaluationResult again = FanEvaluation::RemplirDatas(c, duty(600, 200, 150));
    EXPECT_EQ(again.fanDetail, ok.fanDetail);
    EXPECT_EQ(again.display.sfp, ok.display.sfp);
}

TEST(FanEvaluation, CatalogueAndInputFaults)
{
    const FanCatalogue good = catalogue().catalogueOf(QStringLiteral("ZK100E"));
    auto run = [](const FanCatalogue& c, const FanDuty& dt) { return FanEvaluation::RemplirDatas(c, dt); };

    FanCatalogue noFanRow = good;
    noFanRow.fan = FanEcmRow{};
    EXPECT_EQ(run(noFanRow, duty(900, 180, 100)).failureKey, QString::fromLatin1(TxtFanCatalogueIncomplete));

    FanCatalogue noMotor = good;
    noMotor.motor.reset();
    EXPECT_EQ(run(noMotor, duty(900, 180, 100)).failureKey, QString::fromLatin1(TxtFanCatalogueIncomplete));

    FanCatalogue onePoint = good;
    onePoint.fan.PSTAT[1].clear();
    EXPECT_EQ(run(onePoint, duty(900, 180, 100)).failureKey, QString::fromLatin1(TxtFanCatalogueIncomplete));

    FanCatalogue sameAirflow = good;
    sameAirflow.fan.M3H[3] = sameAirflow.fan.M3H[2];
    EXPECT_EQ(run(sameAirflow, duty(900, 180, 100)).failureKey, QString::fromLatin1(TxtFanCatalogueIncomplete));

    FanCatalogue noSection = good;
    noSection.fan.SECT_H.clear();
    EXPECT_EQ(run(noSection, duty(900, 180, 100)).failureKey, QString::fromLatin1(TxtFanCatalogueIncomplete));

    FanCatalogue noCosPhi = good;
    noCosPhi.cosPhi = WabsCosPhiRow{};
    EXPECT_EQ(run(noCosPhi, duty(900, 180, 100)).failureKey, QString::fromLatin1(TxtFanCatalogueIncomplete));

    // A motor table that stops below the speed at A.
    FanCatalogue shortMotor = good;
    for (int i = 0; i < 4; ++i) {
        shortMotor.motor->RPM[i].clear();
        shortMotor.motor->N[i].clear();
    }
    for (int i = 4; i < 10; ++i) {
        shortMotor.motor->RPM[i - 4] = good.motor->RPM[i];
        shortMotor.motor->N[i - 4] = good.motor->N[i];
    }
    EXPECT_EQ(run(shortMotor, duty(400, 50, 0)).failureKey, QString::fromLatin1(TxtFanCatalogueIncomplete));

    EXPECT_EQ(run(good, FanDuty{QStringLiteral("9O0"), QStringLiteral("180"), QStringLiteral("100")}).failureKey,
              QString::fromLatin1(TxtFanInputNotNumber));
    EXPECT_EQ(run(good, FanDuty{QStringLiteral("900"), QStringLiteral("180"), QStringLiteral("1.5")}).failureKey,
              QString::fromLatin1(TxtFanInputNotNumber));
}

TEST(FanEvaluation, EmptyExternalPressureIsZeroAndTotalPressureAtLeastOne)
{
    const FanCatalogue c = catalogue().catalogueOf(QStringLiteral("ZK130P"));
    const FanEvaluationResult r = FanEvaluation::RemplirDatas(c, FanDuty{QStringLiteral("1300"), QStringLiteral("250"), QString()});
    ASSERT_TRUE(r.feasible);
    EXPECT_EQ(r.donnees.pa_A, QStringLiteral("0"));
    EXPECT_EQ(r.fanDetail.PstatExtFan, QStringLiteral("0"));
    EXPECT_EQ(r.donnees.pa_tot, QStringLiteral("250"));

    const FanEvaluationResult low = FanEvaluation::RemplirDatas(c, duty(1300, 100, -150));
    EXPECT_EQ(low.donnees.pa_tot, QStringLiteral("1"));
}

TEST(FanEvaluation, CurvesAreFittedAndNeverWritten)
{
    const FanCatalogue c = catalogue().catalogueOf(QStringLiteral("ZK160E"));
    const FanEvaluationResult r = FanEvaluation::RemplirDatas(c, duty(1500, 200, 250));
    ASSERT_TRUE(r.feasible);
    const TZEK_fans& d = r.donnees;
    EXPECT_EQ(d.nM3HPA, 10);
    EXPECT_EQ(d.nFanOut, NbrePoints);
    // The stored fan curve is exactly the spline output: no abscissa was moved.
    PlotArray in = d.splineM3HPAIn, out{};
    ASSERT_EQ(Spline(in, d.nM3HPA, out, NbrePoints), SplineStatus::Ok);
    for (int k = 0; k < NbrePoints; ++k) {
        EXPECT_EQ(d.splineM3HPAOut[k].x, out[k].x);
        EXPECT_EQ(d.splineM3HPAOut[k].y, out[k].y);
    }
    // The fitted curve passes through the catalogue points.
    for (int i = 0; i < d.nM3HPA; ++i)
        EXPECT_NEAR(ReadOffCurve(d.splineM3HPAOut, NbrePoints, in[i].x), in[i].y, 0.01 * in[0].y);
    // The system curve starts near the origin and rises through A.
    EXPECT_GT(d.nCourbeSyst, 2);
    EXPECT_NEAR(ReadOffCurve(d.courbesystOut, NbrePoints, 1500), 450, 2);
}

TEST(FanEvaluation, IntersectionDroites)
{
    EXPECT_FLOAT_EQ(FanEvaluation::IntersectionDroites(0, 0, 1, 1, 0, 2, 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(FanEvaluation::IntersectionDroites(0, 0, 2, 2, 0, 2, 2, 2), 2.0f);
    EXPECT_EQ(FanEvaluation::IntersectionDroites(0, 0, 1, 1, 0, 1, 1, 2), -99999.0f); // parallel
    EXPECT_EQ(FanEvaluation::IntersectionDroites(1, 0, 1, 5, 0, 1, 2, 1), -99999.0f); // vertical
}

TEST(FanEvaluation, ExternalPressureAboveTheAvailablePressure)
{
    const FanCatalogue c = catalogue().catalogueOf(QStringLiteral("ZK060P"));
    const FanEvaluationResult zero = FanEvaluation::RemplirDatas(c, duty(600, 200, 0));
    ASSERT_TRUE(zero.feasible);
    const double available = v(zero.donnees.padispo);
    ASSERT_GT(available, 100);

    const ExternalPressureCheck below = FanEvaluation::CheckExternalPressure(c, duty(600, 200, available - 10));
    EXPECT_TRUE(below.valid);
    EXPECT_FALSE(below.tooHigh);
    EXPECT_EQ(below.available, available);

    const ExternalPressureCheck equal = FanEvaluation::CheckExternalPressure(c, duty(600, 200, available));
    EXPECT_FALSE(equal.tooHigh);

    const ExternalPressureCheck above = FanEvaluation::CheckExternalPressure(c, duty(600, 200, available + 1));
    EXPECT_TRUE(above.tooHigh);
    EXPECT_EQ(above.pressure, available + 1);
    EXPECT_TRUE(above.atZero.feasible);

    const ExternalPressureCheck bad =
        FanEvaluation::CheckExternalPressure(c, FanDuty{QStringLiteral("600"), QStringLiteral("200"), QStringLiteral("abc")});
    EXPECT_FALSE(bad.valid);
    EXPECT_FALSE(bad.tooHigh);
}
