#include "FanRoomSound.h"
#include "FanSound.h"
#include "KvNumber.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kv;

namespace {

ADRow humpRow()
{
    ADRow a;
    a.TYPEAD = QStringLiteral("H");
    a.RPM = 1500;
    const double q[] = {500, 1000, 1500, 2000, 2500};
    const double eta[] = {40, 55, 60, 55, 40};
    for (int i = 0; i < 5; ++i) {
        a.M3[i] = q[i];
        a.NSTAT[i] = eta[i];
    }
    return a;
}

// A fit that joins the points by straight lines: shows that the sound takes the fit it
// is given.
SplineStatus linearFit(PlotArray& pts, int n, PlotArray& out, int m)
{
    for (int j = 0; j < m; ++j) {
        const double x = pts[0].x + (pts[n - 1].x - pts[0].x) * j / (m - 1);
        int k = 0;
        while (k + 2 < n && x > pts[k + 1].x)
            ++k;
        out[j] = {x, pts[k].y + (pts[k + 1].y - pts[k].y) * (x - pts[k].x) / (pts[k + 1].x - pts[k].x)};
    }
    return SplineStatus::Ok;
}

} // namespace

TEST(SelectionSound, TermTable)
{
    // Size term and weight: S(1699.2 m3/h, 249 Pa) = 30, w = 1; S = 10 gives 0.5; below
    // -10 the correction is cancelled.
    const FanSoundPower s30 = FanSoundPowerBands(1699.2f, 249, 1500, 7, 1.0);
    EXPECT_NEAR(s30.F, 30, 1e-4);
    EXPECT_DOUBLE_EQ(s30.w, 1.0);
    EXPECT_NEAR(FanSoundPowerBands(16.992f, 249, 1500, 7, 1.0).w, 0.5, 1e-6);
    EXPECT_DOUBLE_EQ(FanSoundPowerBands(0.016992f, 249, 1500, 7, 0.0).w, 0.0);
    // Off-peak correction at both ends of its slope.
    EXPECT_DOUBLE_EQ(FanSoundPowerBands(1000, 300, 1500, 7, 0.42).C, 18.0);
    EXPECT_NEAR(FanSoundPowerBands(1000, 300, 1500, 7, 0.92).C, 0.0, 1e-12);
    // A pressure of 0 counts 1 Pa: the pressure part is 20 log10(1/249) = -47.9 dB.
    const FanSoundPoint p0 = CandidateSoundPoint(QStringLiteral("0"), QStringLiteral("1699,2"), QStringLiteral("0"),
                                                 QStringLiteral("1500"), QString(), QString(), QString(),
                                                 QStringLiteral("7"));
    EXPECT_EQ(p0.P, 1.0f);
    EXPECT_NEAR(FanSoundPowerBands(p0.Q, p0.P, p0.N, p0.blades, 1.0).F - 30, -47.92, 0.005);
}

TEST(SelectionSound, OperatingPointSide)
{
    const auto pt = [](const char* padispo, const char* paB) {
        return CandidateSoundPoint(QString::fromLatin1(padispo), QStringLiteral("1000"), QStringLiteral("300"),
                                   QStringLiteral("1400"), QStringLiteral("1000"), QString::fromLatin1(paB),
                                   QStringLiteral("1500"), QStringLiteral("9"));
    };
    const FanSoundPoint a = pt("0", "280");
    EXPECT_EQ(a.P, 300.0f);
    EXPECT_EQ(a.N, 1400.0f);
    EXPECT_EQ(a.blades, 9);
    const FanSoundPoint b = pt("-5", "280");
    EXPECT_EQ(b.P, 280.0f);
    EXPECT_EQ(b.N, 1500.0f);
    // A negative pressure at B (a fitted curve under the axis) counts 1 Pa too.
    EXPECT_EQ(pt("-5", "-20").P, 1.0f);
}

TEST(SelectionSound, AcSpeedTerm)
{
    struct Case {
        const char* poles;
        float n;
        double padispo;
        float x;
    };
    const Case cases[] = {
        {"4", 1450, 10, 10 - 10 * 1450 / 1500.0f},
        {"2", 2800, 10, 10 - 10 * 2800 / 3000.0f},
        {"6", 900, 0.5, 1.0f},
        {"4", 1450, 0, 0},   // needs pressure to spare
        {"4", 1450, -3, 0},
        {"8", 700, 10, 0},   // no synchronous speed for other pole counts
        {"", 1450, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AcSpeedTerm(QString::fromLatin1(c.poles), c.n, c.padispo), c.x, 1e-5) << c.poles << " " << c.padispo;
}

TEST(SelectionSound, SpeedTermAddsBeforeTheClipping)
{
    // F = -24 dB and w = 0: the 8000 Hz band is 21 - 24 = -3 dB before X.
    const float q = static_cast<float>(1.6992 * std::pow(10.0, -2.4));
    const FanSoundPower without = FanSoundPowerBands(q, 249, 0, 0, 1.0, 0.0f);
    EXPECT_EQ(without.Lw[7], 0.0f);
    const FanSoundPower with = FanSoundPowerBands(q, 249, 0, 0, 1.0, 5.0f);
    EXPECT_NEAR(with.Lw[7], 2.0f, 1e-3);
    EXPECT_NEAR(with.Lw[0] - without.Lw[0], 5.0f, 1e-3);
    EXPECT_EQ(with.X, 5.0f);
}

TEST(SelectionSound, FitIsTheCallersChoice)
{
    FanSoundPoint pt{1250, 300, 1500, 7, 0};
    const FanSoundPower spline = CalculSonVentilo(pt, humpRow());
    const FanSoundPower linear = CalculSonVentilo(pt, humpRow(), &linearFit);
    ASSERT_TRUE(spline.ok);
    ASSERT_TRUE(linear.ok);
    EXPECT_NEAR(linear.etaOp, 57.5, 0.2);
    EXPECT_NE(spline.etaOp, linear.etaOp);
}

TEST(SelectionSound, RoomSpectraOfTheWorkedCase)
{
    // Sound power of 1000 m3/h, 300 Pa, 2000 rpm, 7 blades, ratio 0.8; room z = 20.4 dB.
    const FanSoundPower w = FanSoundPowerBands(1000, 300, 2000, 7, 0.8);
    const RoomSoundSpectra r = RoomSpectra(w, 20.4);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.LwA[0], w.Lw[0] - 26.2f, 1e-4);
    EXPECT_NEAR(r.LwA[5], w.Lw[5] + 1.2f, 1e-4);
    EXPECT_NEAR(r.LwPrime[0], w.Lw[0], 1e-4);
    EXPECT_NEAR(r.LwPrime[4], 1.056f * w.Lw[4] - 20.28f, 1e-4);
    // Lp at 63 Hz: Lw - 3 - z - 8; at 1000 Hz: Lw' - 3 - z + 1.5.
    EXPECT_NEAR(r.Lp[0], w.Lw[0] - 3 - 20.4f - 8, 1e-4);
    EXPECT_NEAR(r.Lp[4], 1.056f * w.Lw[4] - 20.28f - 3 - 20.4f + 1.5f, 1e-4);
    EXPECT_NEAR(r.LpA[4], r.Lp[4], 1e-6);
    double e = 0;
    for (int k = 0; k < 8; ++k)
        e += std::pow(10.0, r.Lp[k] / 10.0);
    EXPECT_NEAR(r.Lp[8], 10 * std::log10(e), 1e-3);
    const SoundGridTexts g = SoundGrids(w, r);
    EXPECT_EQ(g.lw[0], floatToStrFixed(w.Lw[0], 4, 1));
    EXPECT_EQ(g.lw[8], QStringLiteral("dBL"));
    EXPECT_EQ(g.lwA[8], QStringLiteral("dBA"));
    EXPECT_EQ(g.lp[4], floatToStrFixed(r.Lp[4], 4, 1));
    EXPECT_EQ(g.totalLp, floatToStrFixed(r.Lp[8], 3, 1));
    EXPECT_EQ(g.header[0], QStringLiteral("63"));
    EXPECT_EQ(g.header[8], QStringLiteral("Hz"));
    // Check grid: headings, row labels and the terms band by band.
    EXPECT_EQ(g.verif[0][1], QStringLiteral("63"));
    EXPECT_EQ(g.verif[0][8], QStringLiteral("8000"));
    EXPECT_EQ(g.verif[1][0], QStringLiteral("L1"));
    EXPECT_EQ(g.verif[6][0], QStringLiteral("L6"));
    EXPECT_TRUE(g.verif[7][0].isEmpty());
    EXPECT_EQ(g.verif[1][1], QStringLiteral("53,0"));
    EXPECT_EQ(g.verif[2][1], QStringLiteral("29,3"));
    EXPECT_EQ(g.verif[3][3], QStringLiteral("2,0")); // blade increment at 250 Hz
    EXPECT_EQ(g.verif[3][1], QStringLiteral("0,0"));
    EXPECT_EQ(g.verif[4][1], QStringLiteral("4,3"));
    EXPECT_EQ(g.verif[5][1], floatToStrFixed((w.w - 1) * w.C, 5, 1));
    EXPECT_EQ(g.verif[6][1], QStringLiteral("0,0"));
    EXPECT_EQ(g.verif[7][1], QStringLiteral("0,0")); // Lw' - Lw at 63 Hz
    EXPECT_EQ(g.verif[8][5], floatToStrFixed(r.LwPrime[4], 5, 1));
}

TEST(SelectionSound, ZeroBandsTotalNineDecibels)
{
    FanSoundPower zero;
    zero.ok = true;
    const RoomSoundSpectra r = RoomSpectra(zero, 20.4);
    const SoundGridTexts g = SoundGrids(zero, r);
    EXPECT_EQ(g.totalLw, QStringLiteral("9,0"));
    // A-weighted: 2000 and 4000 Hz are raised by 1,2 and 1,0 dB.
    EXPECT_EQ(g.totalLwA, QStringLiteral("9,3"));
    EXPECT_EQ(g.totalLp, QStringLiteral("9,0"));
    EXPECT_EQ(g.lp[3], QStringLiteral("0,0"));
}

TEST(SelectionSound, NoSoundPowerShowsDashesEverywhere)
{
    ADRow noSpeed = humpRow();
    noSpeed.RPM = 0;
    ADRow onePoint;
    onePoint.RPM = 1500;
    onePoint.M3[0] = 1000;
    onePoint.NSTAT[0] = 50;
    ADRow noEfficiency = humpRow();
    for (auto& e : noEfficiency.NSTAT)
        if (e)
            e = 0.0;
    const std::optional<ADRow> rows[] = {std::nullopt, noSpeed, onePoint, noEfficiency};
    for (const auto& ad : rows) {
        const FanSoundPower w = CalculSonVentilo(FanSoundPoint{1000, 300, 1500, 7, 0}, ad);
        EXPECT_FALSE(w.ok);
        const SoundGridTexts g = SoundGrids(w, RoomSpectra(w, 20.4));
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(g.lw[k], QStringLiteral("-"));
            EXPECT_EQ(g.lpA[k], QStringLiteral("-"));
            EXPECT_EQ(g.verif[1][k + 1], QStringLiteral("-"));
        }
        EXPECT_EQ(g.lw[8], QStringLiteral("dBL"));
        EXPECT_EQ(g.totalLw, QStringLiteral("-"));
        EXPECT_EQ(g.totalLpA, QStringLiteral("-"));
        EXPECT_EQ(g.header[1], QStringLiteral("125"));
    }
}

// The ducted casing's A-weighted sound power, band by band Lpa + 3 + z + D: where no band of
// the room's sound pressure is clipped it is the room-side power a Lw - b, A-weighted (the
// casing slopes, offsets and A-weighting of the detail form's sound calculation); a band whose
// sound pressure is clipped at 0 keeps 3 + z + D. The room term cancels but for clipping.
TEST(RoomSound, DuctedCasingSoundPowerIsTheRoomSidePowerAWeighted)
{
    const double a[8] = {1, 0.98, 0.9014, 0.9629, 1.056, 0.968, 0.968, 0.968};
    const double b[8] = {0, 2.74, 1.94, 10.5, 20.28, 21.95, 21.95, 21.95};
    const double A[8] = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};
    const double D[8] = {8, 7, 1.5, -3, -1.5, -4.9, -2.5, -3.5};
    const struct {
        std::array<float, 8> lw;
        double z;
    } cases[] = {
        {{90, 88, 85, 83, 80, 78, 75, 70}, 20.4},
        {{90, 88, 85, 83, 80, 78, 75, 70}, 10.0},
        {{70, 72, 74, 76, 74, 72, 70, 66}, 20.4},
        {{20, 88, 85, 83, 80, 78, 75, 70}, 20.4}, // the 63-Hz sound pressure clipped
    };
    for (const auto& c : cases) {
        FanSoundPower p;
        p.ok = true;
        p.Lw = c.lw;
        const SoundArray casing = DuctedCasingSoundPowerA(RoomSpectra(p, c.z), c.z);
        double sum = 0;
        for (int k = 0; k < 8; ++k) {
            const double lp = a[k] * c.lw[size_t(k)] - b[k] - 3 - c.z - D[k];
            const double lpa = std::max(0.0, std::max(0.0, lp) + A[k]);
            const double expected = lpa + 3 + c.z + D[k];
            EXPECT_NEAR(casing[size_t(k)], expected, 0.01) << k << " z " << c.z;
            if (lp + A[k] > 0) {
                EXPECT_NEAR(casing[size_t(k)], a[k] * c.lw[size_t(k)] - b[k] + A[k], 0.01) << k;
            }
            sum += std::pow(10.0, expected / 10.0);
        }
        EXPECT_NEAR(casing[8], 10 * std::log10(sum), 0.01);
    }
    EXPECT_EQ(DuctedCasingSoundPowerA(RoomSpectra(FanSoundPower{}, 20.4), 20.4)[8], 0.0f);
}
