#include <testroom/Src_Test_Room.h>

#include <KvStartedDm.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kv;

namespace {

using Started = kvtest::StartedDm;

} // namespace

TEST(TestRoomForm, ClosingStoresTheRoomInTheProgramsSectionAndClosesItsTables)
{
    Started s;
    int closeWork = 0;
    const QString section = s.dm->profile().title + QStringLiteral("\\SoundTestRoom");
    {
        TFrm_Test_Room f(*s.dm, [&] {
            ++closeWork;
            // The program's own work runs after the tables are closed.
            EXPECT_FALSE(s.dm->TblABSORPTION1->active());
            EXPECT_FALSE(s.dm->TblROOMCONFIG1->active());
        });
        QTimer::singleShot(0, &f, [&] {
            EXPECT_EQ(s.dm->testRoomForm, static_cast<TestRoomView*>(&f));
            EXPECT_TRUE(s.dm->TblABSORPTION1->active());
            f.RadioButton1->click(); // free field
            EXPECT_FALSE(f.Label28->text().isEmpty());
            EXPECT_TRUE(f.BitBtnWithColor2Click());
        });
        f.exec();
        EXPECT_EQ(closeWork, 1);
        EXPECT_EQ(s.dm->testRoomForm, nullptr);
        EXPECT_EQ(s.dm->settings().readString(section, QStringLiteral("LAST"), QString()), QStringLiteral("1"));
        EXPECT_EQ(s.dm->settings().readString(section, QStringLiteral("Z"), QString()), f.Label28->text());
    }
    EXPECT_EQ(closeWork, 1); // once, not again when the form is released
}

TEST(TestRoomForm, WithoutProgramWorkOnlyTheTablesClose)
{
    Started s;
    TFrm_Test_Room f(*s.dm);
    QTimer::singleShot(0, &f, [&] { f.close(); });
    f.exec();
    EXPECT_FALSE(s.dm->TblABSORPTION1->active());
    EXPECT_FALSE(s.dm->TblROOMCONFIG1->active());
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
