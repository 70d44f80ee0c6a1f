// The program's start: the settings written before the database, the registration of the
// shared database alone, the price settings without the net coefficient.
#include "KoilFixture.h"

#include <KvDb.h>

#include <QFile>
#include <gtest/gtest.h>

using namespace koiltest;

TEST(KoilStart, FirstStartWritesEveryDefaultInSectionOrderBeforeTheDatabaseOpens)
{
    // No database at all: the start fails at the database, the settings are written already.
    KoilRun run({}, false);
    EXPECT_FALSE(run.dm->createdOk());
    const QString ini = QString::fromUtf8(run.t.userSettings());
    const QStringList order{"Commun\\Path", "Commun\\User", "Commun\\LastOffre", "Commun\\Dealer", "KOIL Serie\\PDF",
                            "KOIL Serie\\DefaultValues", "KOIL Serie\\Special", "KOIL Serie\\Prices Settings"};
    int at = -1;
    for (const QString& section : order) {
        const int i = ini.indexOf(section + "]", 0, Qt::CaseInsensitive);
        ASSERT_GE(i, 0) << section.toStdString();
        EXPECT_GT(i, at) << section.toStdString();
        at = i;
    }
    EXPECT_EQ(ini.indexOf("SoundTestRoom"), -1);
    EXPECT_EQ(ini.indexOf("InitialValues"), -1);
    auto& s = run.dm->settings();
    struct V { const char *section, *name, *value; };
    for (const V& v : {V{"KOIL Serie\\PDF", "jpgquality", "70"}, V{"KOIL Serie\\PDF", "jpgdpi", "200"},
                       V{"KOIL Serie\\DefaultValues", "SeaLevel", "0"},
                       V{"KOIL Serie\\DefaultValues", "TAirInCondensing", "-10"},
                       V{"KOIL Serie\\DefaultValues", "HRAirInHeating", "95"},
                       V{"KOIL Serie\\DefaultValues", "TFluidInCondensing", "40"},
                       V{"KOIL Serie\\DefaultValues", "TFluidOutHeating", "60"},
                       V{"KOIL Serie\\DefaultValues", "TFluidOutEvaporating", ""},
                       V{"KOIL Serie\\Special", "KOILSpecial", "no"},
                       V{"KOIL Serie\\Prices Settings", "ShowPrixAvecDetail", "1"},
                       V{"KOIL Serie\\Prices Settings", "ShowPrixBrut", "1"},
                       V{"KOIL Serie\\Prices Settings", "ShowPrixNetCoeff", "0,75"}}) {
        EXPECT_TRUE(s.valueExists(v.section, v.name)) << v.name;
        EXPECT_EQ(s.readString(v.section, v.name, "<missing>"), v.value) << v.name;
    }
}

TEST(KoilStart, AnEmptyNetCoefficientIsWrittenAgainAndAStoredOneKept)
{
    KoilRun run([](kvtest::RunTree&) {
        writeUserSetting("KOIL Serie\\Prices Settings", "ShowPrixNetCoeff", "");
        writeUserSetting("KOIL Serie\\Special", "KOILSpecial", "YES");
    });
    EXPECT_EQ(run.dm->settings().readString("KOIL Serie\\Prices Settings", "ShowPrixNetCoeff"), "0,75");
    EXPECT_EQ(run.dm->settings().readString("KOIL Serie\\Special", "KOILSpecial"), "YES");
}

TEST(KoilStart, OnlyTheSharedDatabaseIsRegisteredAndACaseOnlyDifferenceIsRepointed)
{
    KoilRun run;
    ASSERT_TRUE(run.dm->createdOk()) << run.dmMessages.join("\n").toStdString();
    EXPECT_EQ(run.dm->KalvorGroupEngine.databaseNames(), QStringList{"DatasKalvorGroup"});
    EXPECT_EQ(run.dm->KalvorGroupEngine.databasePath("DatasKalvorGroup").value_or(""), run.t.commonDir);
    EXPECT_EQ(run.dm->TblHR1, nullptr);
    EXPECT_TRUE(run.dm->TblBATTERIE1 != nullptr);
    // A stored folder that differs in letter case only is another folder here: the start
    // executes the ALTER statement and the catalogue names the real folder again.
    const QString lower = run.t.commonDir.left(run.t.commonDir.size() - 12) + "common files";
    {
        kv::db::Query q(run.dm->KalvorGroupSession, "Configuration");
        q.setSql("ALTER DATABASE \"DatasKalvorGroup\" PATH :path");
        q.setParam("path", lower);
        q.execSql();
    }
    EXPECT_EQ(run.dm->KalvorGroupEngine.databasePath("DatasKalvorGroup").value_or(""), lower);
    run.dm.reset();
    run.dm = std::make_unique<kv::TDM1>(kv::koilProfile(), kv::StartEnvironment{run.programDir, run.t.appData});
    run.dm->DataModuleCreate();
    ASSERT_TRUE(run.dm->createdOk());
    EXPECT_EQ(run.dm->KalvorGroupEngine.databasePath("DatasKalvorGroup").value_or(""), run.t.commonDir);
    EXPECT_EQ(run.dm->KalvorGroupEngine.databaseNames().size(), 1);
}

TEST(KoilStart, PriceSettingsAreReadWithoutTheNetCoefficient)
{
    KoilRun run([](kvtest::RunTree&) {
        writeUserSetting("Commun\\User", "coeffNet", "not a number");
        writeUserSetting("Commun\\User", "coeff", "1,5");
        writeUserSetting("Commun\\User", "taux", "1,1");
        writeUserSetting("Commun\\User", "decimales", "3");
    });
    ASSERT_TRUE(run.dm->createdOk());
    EXPECT_TRUE(run.dmMessages.isEmpty()) << run.dmMessages.join("\n").toStdString();
    EXPECT_DOUBLE_EQ(run.dm->state().CoeffNet, 1.0);
    EXPECT_NEAR(run.dm->state().Coeff, 1.5, 1e-6);
    EXPECT_NEAR(run.dm->state().Taux, 1.1, 1e-6);
    EXPECT_EQ(run.dm->state().Decimales, 3);
}
