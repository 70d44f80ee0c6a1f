#include "FanMessages.h"
#include "SoundTestRoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kv;

namespace {

std::array<QString, 6> all(const char* alpha)
{
    std::array<QString, 6> a;
    a.fill(QString::fromLatin1(alpha));
    return a;
}

} // namespace

TEST(TestRoom, FreeFieldGivesTheSettingsDefaults)
{
    const TestRoomPreset ff = FreeFieldRoom();
    const TestRoomResult r = CalculTestRoom(ff.AB, ff.AD, ff.AE, all("1"), QStringLiteral("3"), QStringLiteral("1"));
    ASSERT_EQ(r.status, TestRoomStatus::Ok);
    EXPECT_EQ(r.RText, QStringLiteral("600000000"));
    EXPECT_EQ(r.zText, QStringLiteral("20,40"));
    EXPECT_DOUBLE_EQ(r.alphaMean, 1.0);
}

TEST(TestRoom, SmallRoomWithLowAbsorption)
{
    const TestRoomPreset kvg = KvgRoom();
    const std::pair<const char*, const char*> cases[] = {{"1", "2,78"}, {"2", "2,71"}, {"4", "2,56"}, {"8", "2,29"}};
    for (const auto& [q, z] : cases) {
        const TestRoomResult r = CalculTestRoom(kvg.AB, kvg.AD, kvg.AE, all("0,1"), QStringLiteral("3"), QString::fromLatin1(q));
        ASSERT_EQ(r.status, TestRoomStatus::Ok);
        EXPECT_NEAR(r.R, 8.06, 0.005);
        EXPECT_EQ(r.RText, QStringLiteral("8"));
        EXPECT_EQ(r.zText, QString::fromLatin1(z)) << q;
    }
}

TEST(TestRoom, PhysicsOfTheLevelDifference)
{
    // Sabine room constant R = S a / (1 - a) and Lp = Lw + 10 log(Q / 4 pi r2 + 4 / R) + 10.5
    // in feet units.
    TestRoomInput in;
    in.AB = 6;
    in.AD = 5;
    in.AE = 3;
    in.alpha = {0.3f, 0.5f, 0.2f, 0.2f, 0.4f, 0.2f};
    in.distanceGiven = true;
    in.L = 2;
    in.Q = 2;
    const TestRoomResult r = CalculTestRoom(in);
    ASSERT_EQ(r.status, TestRoomStatus::Ok);
    const double s[] = {30, 30, 18, 15, 18, 15};
    double S = 0, A = 0;
    for (int i = 0; i < 6; ++i) {
        S += s[i] * 10.764;
        A += s[i] * 10.764 * in.alpha[i];
    }
    const double Rft = A / (1 - A / S);
    EXPECT_NEAR(r.R, Rft / 10.764, 1e-3);
    const double r2 = 6.6 * 6.6;
    EXPECT_NEAR(r.z, -10 * std::log10(2 / (4 * std::numbers::pi * r2) + 4 / Rft) - 10.5, 1e-4);
    // Twice the distance in a free field (direct sound only): 6 dB more attenuation.
    TestRoomInput far = in;
    far.alpha.fill(1.0f);
    TestRoomInput nearer = far;
    far.L = 4;
    EXPECT_NEAR(CalculTestRoom(far).z - CalculTestRoom(nearer).z, 20 * std::log10(2.0), 0.01);
}

TEST(TestRoom, EmptyDistanceIsThreeMetres)
{
    const TestRoomResult a = CalculTestRoom(QStringLiteral("3,9"), QStringLiteral("4,4"), QStringLiteral("2,3"),
                                            all("0,1"), QString(), QStringLiteral("4"));
    const TestRoomResult b = CalculTestRoom(QStringLiteral("3,9"), QStringLiteral("4,4"), QStringLiteral("2,3"),
                                            all("0,1"), QStringLiteral("3"), QStringLiteral("4"));
    ASSERT_EQ(a.status, TestRoomStatus::Ok);
    EXPECT_NEAR(a.z, b.z, 1e-12);
}

TEST(TestRoom, NoDirectivityLeavesTheReverberantTerm)
{
    const TestRoomResult r = CalculTestRoom(QStringLiteral("3,9"), QStringLiteral("4,4"), QStringLiteral("2,3"),
                                            all("0,1"), QStringLiteral("3"), QStringLiteral("0"));
    ASSERT_EQ(r.status, TestRoomStatus::Ok);
    EXPECT_NEAR(r.z, 10 * std::log10(r.R * 10.764 / 4) - 10.5, 1e-6);
}

TEST(TestRoom, AbsorptionRowsAndConfigurationRow)
{
    std::array<AbsorptionRow, 6> m;
    for (auto& row : m)
        row = AbsorptionRow{QStringLiteral("11"), 0.1, QStringLiteral("plaster")};
    const TestRoomResult r = CalculTestRoom(QStringLiteral("3,9"), QStringLiteral("4,4"), QStringLiteral("2,3"), m,
                                            QStringLiteral("3"), RoomConfigRow{QStringLiteral("4"), QStringLiteral("Room4"), QStringLiteral("1")});
    ASSERT_EQ(r.status, TestRoomStatus::Ok);
    EXPECT_EQ(r.zText, QStringLiteral("2,78"));
    m[2].ALPHA.reset();
    EXPECT_EQ(CalculTestRoom(QStringLiteral("3,9"), QStringLiteral("4,4"), QStringLiteral("2,3"), m,
                             QStringLiteral("3"), RoomConfigRow{QStringLiteral("4"), QString(), QStringLiteral("1")}).status,
              TestRoomStatus::NotNumber);
}

TEST(TestRoom, MicrophoneDistanceLimit)
{
    EXPECT_DOUBLE_EQ(MaxMicrophoneDistance(4, 3.9, 4.4, 2.3), 3.9);
    EXPECT_GT(5.0, MaxMicrophoneDistance(4, 3.9, 4.4, 2.3)); // 5 m refused
    EXPECT_DOUBLE_EQ(MaxMicrophoneDistance(0, 3.9, 4.4, 2.3), 3.9);
    EXPECT_NEAR(MaxMicrophoneDistance(1, 3.9, 4.4, 2.3), std::sqrt(1.95 * 1.95 + 1.15 * 1.15), 1e-12);
    EXPECT_NEAR(MaxMicrophoneDistance(2, 3.9, 4.4, 2.3), std::sqrt(3.9 * 3.9 + 1.15 * 1.15), 1e-12);
    EXPECT_NEAR(MaxMicrophoneDistance(8, 3.9, 4.4, 2.3), std::sqrt(3.9 * 3.9 + 2.2 * 2.2), 1e-12);
    EXPECT_EQ(MaxMicrophoneDistance(3, 3.9, 4.4, 2.3), 0.0);
}

TEST(TestRoom, FaultsGiveNoFigure)
{
    const auto ok = all("0,1");
    EXPECT_EQ(CalculTestRoom(QStringLiteral("3.9"), QStringLiteral("4,4"), QStringLiteral("2,3"), ok, QStringLiteral("3"), QStringLiteral("1")).status,
              TestRoomStatus::NotNumber);
    EXPECT_EQ(CalculTestRoom(QStringLiteral("3,9"), QStringLiteral("4,4"), QStringLiteral("2,3"), ok, QStringLiteral("3m"), QStringLiteral("1")).status,
              TestRoomStatus::NotNumber);
    EXPECT_EQ(CalculTestRoom(QStringLiteral("3,9"), QStringLiteral("4,4"), QStringLiteral("2,3"), ok, QStringLiteral("3"), QString()).status,
              TestRoomStatus::NotNumber);
    const struct {
        const char *ab, *ad, *alpha, *L, *q;
    } invalid[] = {{"0", "0", "0,1", "3", "1"}, {"3,9", "4,4", "0", "3", "1"}, {"3,9", "4,4", "0,1", "0", "1"},
                   {"3,9", "4,4", "0,1", "3", "-1"}};
    for (const auto& c : invalid) {
        const TestRoomResult r = CalculTestRoom(QString::fromLatin1(c.ab), QString::fromLatin1(c.ad), QString::fromLatin1(c.ad),
                                                all(c.alpha), QString::fromLatin1(c.L), QString::fromLatin1(c.q));
        EXPECT_EQ(r.status, TestRoomStatus::Invalid);
        EXPECT_EQ(r.failureKey, QString::fromLatin1(TxtTestRoomInvalid));
        EXPECT_TRUE(r.zText.isEmpty());
    }
}

TEST(TestRoom, Presets)
{
    const TestRoomPreset kvg = KvgRoom();
    EXPECT_EQ(kvg.materials[0], QStringLiteral("8"));
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(kvg.materials[i], QStringLiteral("11"));
    EXPECT_EQ(kvg.roomConfigNum, QStringLiteral("4"));
    const TestRoomPreset ff = FreeFieldRoom();
    EXPECT_EQ(ff.AB, QStringLiteral("100"));
    EXPECT_EQ(ff.materials[5], QStringLiteral("12"));
    EXPECT_EQ(ff.roomConfigNum, QStringLiteral("0"));
    EXPECT_STREQ(TestRoomSurfaces[3], "CBFG");
}
