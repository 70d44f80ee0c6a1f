#include "FanMessages.h"
#include "FanRecord.h"
#include "FanSound.h"
#include "KvNumber.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kv;

namespace {

const QString Pulsion = QStringLiteral("PULSION");
const QString Extraction = QStringLiteral("EXTRACTION");

std::array<QString, 8> texts(std::initializer_list<const char*> l)
{
    std::array<QString, 8> a;
    int i = 0;
    for (const char* s : l)
        a[i++] = QString::fromLatin1(s);
    return a;
}

// The worked case: 1000 m3/h, 300 Pa, 2000 rpm, 7 blades, efficiency ratio 0.8.
const std::array<QString, 8> WorkedSpectrum =
    texts({"86,6", "81,6", "78,6", "69,6", "69,6", "64,6", "59,6", "54,6"});

double energySum(std::initializer_list<double> levels)
{
    double s = 0;
    for (double l : levels)
        s += std::pow(10.0, l / 10.0);
    return 10 * std::log10(s);
}

// An AD row whose efficiency is the parabola 1 - 0.2 ((Q - 1500) / 500)^2, reference
// speed 2000: at 1000 m3/h the efficiency is 0.8 of its peak.
ADRow parabolaRow()
{
    ADRow a;
    a.TYPEAD = QStringLiteral("T");
    a.RPM = 2000;
    const double q[] = {500, 1000, 1500, 2000, 2500};
    for (int i = 0; i < 5; ++i) {
        a.M3[i] = q[i];
        a.NSTAT[i] = 1 - 0.2 * std::pow((q[i] - 1500) / 500, 2);
    }
    return a;
}

TZEK_fans operatingRecord()
{
    TZEK_fans d;
    d.m3h_A = QStringLiteral("1000");
    d.pa_tot = QStringLiteral("300");
    d.pa_B = QStringLiteral("350");
    d.padispo = QStringLiteral("50");
    d.rpmA = QStringLiteral("2000");
    d.rpmB = QStringLiteral("2100");
    d.blades = QStringLiteral("7");
    return d;
}

} // namespace

TEST(FanSound, WorkedCaseBands)
{
    const FanSoundPower s = FanSoundPowerBands(1000, 300, 2000, 7, 0.8);
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.F, 29.32, 0.005);
    EXPECT_NEAR(s.w, 0.983, 0.0005);
    EXPECT_NEAR(s.C, 4.32, 1e-9);
    EXPECT_NEAR(s.bladeFrequency, 233.33, 0.01);
    EXPECT_EQ(s.bladeBand, 2);
    EXPECT_EQ(s.SonVentilo, WorkedSpectrum);
}

TEST(FanSound, WorkedCaseSupplyTotals)
{
    SoundArrays a;
    SoundLevelCalculation_ZEK(a, WorkedSpectrum, Pulsion, 20.40);
    EXPECT_EQ(floatToStrFixed(a.LwAPulsion1[8], 4, 1), QStringLiteral("63,5"));
    EXPECT_EQ(floatToStrFixed(a.LwAPulsion2[8], 4, 1), QStringLiteral("75,2"));
    const SoundPanel panel = DisplaySoundLevelCalculationOnScreen(a, Pulsion);
    ASSERT_TRUE(panel.hasRows);
    EXPECT_EQ(panel.row1.total, QStringLiteral("63,5"));
    EXPECT_EQ(panel.row2.total, QStringLiteral("75,2"));
    EXPECT_EQ(panel.row2.cells, WorkedSpectrum);
    EXPECT_EQ(panel.row1.cells[0], QStringLiteral("75,2")); // (86,6 - 3) x 0,90
    EXPECT_EQ(panel.row1.rowKey, QStringLiteral("txt0508"));
    EXPECT_EQ(panel.row2.rowKey, QStringLiteral("txt0510"));
    EXPECT_EQ(panel.row1.unit, QStringLiteral("dBL"));
    EXPECT_EQ(panel.heading[0], QStringLiteral("63"));
    EXPECT_EQ(panel.heading[8], QStringLiteral("Hz"));
    EXPECT_TRUE(a.pulsionValid);
    EXPECT_FALSE(a.extractionValid);
    // The extract path is untouched.
    for (float x : a.LwExtraction2)
        EXPECT_EQ(x, 0.0f);
}

TEST(FanSound, AWeightingAndEnergySum)
{
    const float expected[] = {-26.2f, -16.1f, -8.6f, -3.2f, 0.0f, 1.2f, 1.0f, -1.1f};
    for (int k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(AWeighting[k], expected[k]);
    SoundArrays a;
    const auto flat = texts({"80", "80", "80", "80", "80", "80", "80", "80"});
    SoundLevelCalculation_ZEK(a, flat, Extraction, 20.4);
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(a.LwAExtraction2[k], 80 + expected[k], 1e-4) << k;
    EXPECT_NEAR(a.LwExtraction2[8], 80 + 10 * std::log10(8.0), 1e-4);
    EXPECT_NEAR(a.LwAExtraction2[8],
                energySum({53.8, 63.9, 71.4, 76.8, 80, 81.2, 81, 78.9}), 1e-3);
    // A band of 0 dB counts as an energy of 1.
    SoundArray z{};
    EXPECT_NEAR(EnergyTotal(z), 10 * std::log10(8.0), 1e-5);
}

TEST(FanSound, ClippingOnlyWhereTheArraysClip)
{
    SoundArrays a;
    const auto low = texts({"10", "10", "10", "10", "10", "10", "10", "10"});
    SoundLevelCalculation_ZEK(a, low, Pulsion, 20.4);
    EXPECT_NEAR(a.LwPulsion1[0], (10 - 3) * 0.9, 1e-5); // not clipped
    EXPECT_EQ(a.LwAPulsion1[0], 0.0f);                   // 6.3 - 26.2 clipped
    EXPECT_EQ(a.LpCaissonPulsion[0], 0.0f);              // 10 - 3 - 20.4 - 8 clipped
    // Negative bands of an unclipped spectrum stay negative.
    const auto neg = texts({"-5", "1", "1", "1", "1", "1", "1", "1"});
    SoundLevelCalculation_ZEK(a, neg, Pulsion, 20.4);
    EXPECT_EQ(a.LwPulsion2[0], -5.0f);
}

TEST(FanSound, BladeFrequencyBandLimits)
{
    const std::pair<double, int> cases[] = {{0, 0},      {94.99, 0}, {95, 1},      {184.9, 1},
                                            {185, 2},    {375, 3},   {749.9, 3},   {750, 4},
                                            {1500, 5},   {3000, 6},  {5999.9, 6},  {6000, 7},
                                            {20000, 7}};
    for (const auto& [f, band] : cases)
        EXPECT_EQ(BladeFrequencyBand(f), band) << f;
}

TEST(FanSound, OffPeakCorrectionAndWeight)
{
    const std::pair<double, double> rho[] = {{0, 18}, {0.41, 18}, {0.42, 18}, {0.67, 9}, {0.92, 0}, {1, 0}};
    for (const auto& [r, c] : rho)
        EXPECT_NEAR(FanSoundPowerBands(1000, 300, 2000, 7, r).C, c, 1e-9) << r;
    // F = -10, 10 and 30 dB: pick Q for P = 249 Pa so that F = 10 log10(Q / 1.6992).
    const std::pair<double, double> weight[] = {{-10, 0}, {10, 0.5}, {30, 1}, {40, 1}, {-20, 0}};
    for (const auto& [F, w] : weight) {
        const float Q = static_cast<float>(1.6992 * std::pow(10.0, F / 10.0));
        const FanSoundPower s = FanSoundPowerBands(Q, 249, 2000, 7, 0.5);
        EXPECT_NEAR(s.F, F, 1e-5);
        EXPECT_NEAR(s.w, w, 1e-5) << F;
    }
}

TEST(FanSound, CalculSonVentiloFromTheEfficiencyCurve)
{
    const FanSoundPower s = CalculSonVentilo(operatingRecord(), parabolaRow());
    ASSERT_TRUE(s.ok);
    EXPECT_FLOAT_EQ(s.Q, 1000);
    EXPECT_FLOAT_EQ(s.P, 300);
    EXPECT_FLOAT_EQ(s.N, 2000);
    EXPECT_NEAR(s.rho, 0.8, 0.001);
    EXPECT_EQ(s.SonVentilo, WorkedSpectrum);
}

TEST(FanSound, OperatingValuesOfBAndSpeedScaling)
{
    TZEK_fans d = operatingRecord();
    d.padispo = QStringLiteral("-20");
    d.pa_B = QStringLiteral("0"); // a pressure of 0 counts 1 Pa
    const FanSoundPower s = CalculSonVentilo(d, parabolaRow());
    ASSERT_TRUE(s.ok);
    EXPECT_FLOAT_EQ(s.P, 1);
    EXPECT_FLOAT_EQ(s.N, 2100);
    EXPECT_NEAR(s.F, 10 * std::log10(1000 / 1.6992) + 20 * std::log10(1 / 249.0), 1e-4);
    // Curve scaled by 2100 / 2000: the efficiency at 1000 m3/h is that of 952 m3/h.
    const double q = 1000 / 1.05;
    EXPECT_NEAR(s.etaOp, 1 - 0.2 * std::pow((q - 1500) / 500, 2), 0.002);
}

TEST(FanSound, OperatingAirflowOutsideTheCurveGivesFullCorrection)
{
    TZEK_fans d = operatingRecord();
    d.m3h_A = QStringLiteral("3000");
    const FanSoundPower s = CalculSonVentilo(d, parabolaRow());
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.etaOp, 0.0f);
    EXPECT_EQ(s.C, 18.0);
}

TEST(FanSound, OperatingAirflowOnTheFirstCurvePointReadsItsEfficiency)
{
    TZEK_fans d = operatingRecord();
    d.m3h_A = QStringLiteral("500");
    const FanSoundPower s = CalculSonVentilo(d, parabolaRow());
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.etaOp, 0.2, 1e-6);
}

TEST(FanSound, ShortRowUsesItsLeadingPoints)
{
    ADRow a = parabolaRow();
    a.NSTAT[2].reset(); // third point without efficiency: points 1 and 2 only
    const FanSoundPower s = CalculSonVentilo(operatingRecord(), a);
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.etaMax, 0.8, 1e-6);
    EXPECT_NEAR(s.etaOp, 0.8, 1e-6);
}

TEST(FanSound, NoUsableSoundDataIsAFailureWithoutLevels)
{
    ADRow noRpm = parabolaRow();
    noRpm.RPM = 0;
    ADRow noEff = parabolaRow();
    for (auto& n : noEff.NSTAT)
        if (n)
            *n = 0;
    ADRow onePoint = parabolaRow();
    onePoint.M3[1].reset();
    for (const std::optional<ADRow>& ad : {std::optional<ADRow>{}, std::optional<ADRow>{noRpm},
                                           std::optional<ADRow>{noEff}, std::optional<ADRow>{onePoint}}) {
        testing::internal::CaptureStdout();
        const FanSoundPower s = CalculSonVentilo(operatingRecord(), ad);
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(s.failureKey, QString::fromLatin1(TxtFanNoSoundData));
        for (const QString& t : s.SonVentilo)
            EXPECT_TRUE(t.isEmpty());
    }
}

TEST(FanSound, FailedFanClearsItsPathNotTheOther)
{
    SoundArrays a;
    SoundLevelCalculation_ZEK(a, WorkedSpectrum, Pulsion, 20.4);
    SoundLevelCalculation_ZEK(a, WorkedSpectrum, Extraction, 20.4);
    const SoundArray supply = a.LwAPulsion2;
    FanSoundPower failed;
    failed.ok = false;
    ApplyFanSound(a, failed, Extraction, 20.4);
    EXPECT_FALSE(a.extractionValid);
    EXPECT_TRUE(a.pulsionValid);
    EXPECT_EQ(a.LwAPulsion2, supply);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(a.LwExtraction1[k], 0.0f);
        EXPECT_EQ(a.LpACaissonExtraction[k], 0.0f);
    }
    const SoundPanel panel = DisplaySoundLevelCalculationOnScreen(a, Extraction);
    for (const QString& c : panel.row1.cells)
        EXPECT_EQ(c, QStringLiteral("-"));
    EXPECT_EQ(panel.row1.total, QStringLiteral("-"));
    EXPECT_EQ(panel.row2.total, QStringLiteral("-"));
    EXPECT_EQ(panel.row1.rowKey, QStringLiteral("txt0509"));
    // The casing now holds the supply fan alone.
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(a.LpACaisson[k], 10 * std::log10(std::pow(10.0, a.LpACaissonPulsion[k] / 10) + 1), 1e-4);
}

TEST(FanSound, CasingCombinesBothFans)
{
    SoundArrays a;
    SoundLevelCalculation_ZEK(a, WorkedSpectrum, Pulsion, 20.4);
    const auto quieter = texts({"80", "75", "72", "63", "63", "58", "53", "48"});
    SoundLevelCalculation_ZEK(a, quieter, Extraction, 20.4);
    for (int k = 0; k < 8; ++k) {
        const double sum = 10 * std::log10(std::pow(10.0, a.LpACaissonPulsion[k] / 10)
                                           + std::pow(10.0, a.LpACaissonExtraction[k] / 10));
        EXPECT_NEAR(a.LpACaisson[k], sum, 1e-4);
        const float lpa = std::max(0.0f, ReductionFactor[k] * a.LpACaisson[k] - ReductionOffset[k]);
        EXPECT_NEAR(a.LpARayonne[k], lpa, 1e-4);
        const float lp = std::max(0.0f, lpa - AWeighting[k]);
        EXPECT_NEAR(a.LpRayonne[k], lp, 1e-4);
        const float lw = std::max(0.0f, lp + 3.0f + 20.4f + InUnitCorrection[k]);
        EXPECT_NEAR(a.LwRayonne[k], lw, 1e-4);
        EXPECT_NEAR(a.LwARayonne[k], std::max(0.0f, lw + AWeighting[k]), 1e-4);
    }
    // In-unit sound pressure of the supply fan: Lw - 3 - z - c, clipped.
    EXPECT_NEAR(a.LpCaissonPulsion[0], 86.6f - 3 - 20.4f - 8, 1e-4);
    // Any other path recomputes only the casing.
    const SoundArray before = a.LwPulsion1;
    SoundLevelCalculation_ZEK(a, quieter, QStringLiteral("pulsion"), 10.0);
    EXPECT_EQ(a.LwPulsion1, before);
    EXPECT_FALSE(DisplaySoundLevelCalculationOnScreen(a, QStringLiteral("X")).hasRows);
}

TEST(FanSound, TextThatDoesNotConvertCountsZero)
{
    SoundArrays a;
    SoundLevelCalculation_ZEK(a, texts({"", "x", "70", "70", "70", "70", "70", "70"}), Pulsion, 20.4);
    EXPECT_EQ(a.LwPulsion2[0], 0.0f);
    EXPECT_EQ(a.LwPulsion2[1], 0.0f);
    EXPECT_EQ(a.LwPulsion2[2], 70.0f);
}
