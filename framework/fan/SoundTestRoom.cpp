/*
 * Turns room dimensions, six absorption coefficients, a distance and a directivity into a room
 * constant and a level difference in dB. The overload taking materials writes their coefficients
 * as texts for the overload taking texts, which converts them and calls the numeric one, where the
 * formula stands. A text that does not convert ends the chain with NotNumber before anything is
 * computed.
 */
#include "SoundTestRoom.h"

#include "FanMessages.h"
#include "KvNumber.h"

#include <cmath>
#include <numbers>

namespace kv {

namespace {

TestRoomResult status(TestRoomStatus s)
{
    TestRoomResult r;
    r.status = s;
    if (s == TestRoomStatus::Invalid)
        r.failureKey = QString::fromLatin1(TxtTestRoomInvalid);
    return r;
}

} // namespace

TestRoomResult CalculTestRoom(const TestRoomInput& in)
{
    constexpr float ft2PerM2 = 10.764f;
    // The order pairs each area with alpha[i], so it must stay that of TestRoomSurfaces.
    const std::array<float, 6> area = {in.AB * in.AD, in.AB * in.AD, in.AB * in.AE,
                                       in.AD * in.AE, in.AB * in.AE, in.AD * in.AE};
    double sumA = 0.0, sumS = 0.0;
    for (int i = 0; i < 6; ++i) {
        const float s = area[i] * ft2PerM2;
        const float a = s * in.alpha[i];
        sumA += a;
        sumS += s;
    }
    // Squared distance in feet at 3.3 ft per metre; 98.01 is (3 x 3.3)^2, the same as a given
    // distance of 3 m.
    const double r2 = in.distanceGiven ? (in.L * 3.3) * (in.L * 3.3) : 98.01;
    // The negated comparisons also reject a NaN, which fails every comparison.
    if (!(sumS > 0.0) || !(sumA > 0.0) || !(r2 > 0.0) || in.Q < 0)
        return status(TestRoomStatus::Invalid);
    const double alphaMean = sumA / sumS;
    // With all coefficients at 1 the mean is exactly 1 and D would be a zero divisor. The 0.0001
    // keeps R finite: a 100 m cube has 60000 m2 of surface, so R comes to 600000000 m2.
    double D = 1.0 - alphaMean;
    if (D == 0.0)
        D = 0.0001;
    const double Rft = sumA / D;
    // Direct part plus reverberant part; Q 0 leaves only the second. A mean coefficient above 1
    // makes Rft negative, so the sum can be negative too and is checked below.
    const double term = in.Q / (4.0 * std::numbers::pi * r2) + 4.0 / Rft;
    if (!(term > 0.0) || !std::isfinite(term))
        return status(TestRoomStatus::Invalid);
    TestRoomResult r;
    r.status = TestRoomStatus::Ok;
    r.area = area;
    r.alphaMean = alphaMean;
    r.R = Rft / 10.764;
    // For Q 1 at 3 m in that fully absorbing cube the term is about 1 / 1231.6, which gives 30.9 -
    // 10.5 = 20.4 dB.
    r.z = 10.0 * std::log10(1.0 / term) - 10.5;
    r.RText = floatToStrFixed(r.R, 9, 0);
    r.zText = floatToStrFixed(r.z, 6, 2);
    return r;
}

TestRoomResult CalculTestRoom(const QString& AB, const QString& AD, const QString& AE,
                              const std::array<QString, 6>& alpha, const QString& distance,
                              const QString& direct)
{
    TestRoomInput in;
    double ab = 0, ad = 0, ae = 0;
    if (!tryStrToFloat(AB, ab) || !tryStrToFloat(AD, ad) || !tryStrToFloat(AE, ae))
        return status(TestRoomStatus::NotNumber);
    in.AB = static_cast<float>(ab);
    in.AD = static_cast<float>(ad);
    in.AE = static_cast<float>(ae);
    for (int i = 0; i < 6; ++i) {
        double a = 0;
        if (!tryStrToFloat(alpha[i], a))
            return status(TestRoomStatus::NotNumber);
        in.alpha[i] = static_cast<float>(a);
    }
    in.distanceGiven = !distance.isEmpty();
    if (in.distanceGiven && !tryStrToFloat(distance, in.L))
        return status(TestRoomStatus::NotNumber);
    if (!tryStrToInt(direct, in.Q))
        return status(TestRoomStatus::NotNumber);
    return CalculTestRoom(in);
}

TestRoomResult CalculTestRoom(const QString& AB, const QString& AD, const QString& AE,
                              const std::array<AbsorptionRow, 6>& materials, const QString& distance,
                              const RoomConfigRow& config)
{
    std::array<QString, 6> alpha;
    for (int i = 0; i < 6; ++i) {
        // A material without a coefficient ends as NotNumber; it does not count as 0.
        if (!materials[i].ALPHA)
            return status(TestRoomStatus::NotNumber);
        alpha[i] = floatToStr(*materials[i].ALPHA);
    }
    return CalculTestRoom(AB, AD, AE, alpha, distance, config.DIRECT);
}

double MaxMicrophoneDistance(int Q, double AB, double AD, double AE)
{
    switch (Q) {
    case 0:
    case 4:
        return AB;
    case 1:
        return std::sqrt((AB / 2) * (AB / 2) + (AE / 2) * (AE / 2));
    case 2:
        return std::sqrt(AB * AB + (AE / 2) * (AE / 2));
    case 8:
        return std::sqrt(AB * AB + (AD / 2) * (AD / 2));
    default:
        return 0.0;
    }
}

TestRoomPreset FreeFieldRoom()
{
    TestRoomPreset p;
    p.AB = p.AD = p.AE = QStringLiteral("100");
    p.materials.fill(QStringLiteral("12"));
    p.roomConfigNum = QStringLiteral("0");
    return p;
}

TestRoomPreset KvgRoom()
{
    TestRoomPreset p;
    p.AB = QStringLiteral("3,9");
    p.AD = QStringLiteral("4,4");
    p.AE = QStringLiteral("2,3");
    p.materials.fill(QStringLiteral("11"));
    p.materials[0] = QStringLiteral("8");
    p.roomConfigNum = QStringLiteral("4");
    return p;
}

} // namespace kv
