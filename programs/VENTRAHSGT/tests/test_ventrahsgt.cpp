#include "../VentraHsGtProfile.h"

#include <KvTestTree.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

using kvtest::RunTree;

TEST(VentraHsGt, FirstStartWritesEveryDefaultOfTheProgram) {
    RunTree t;
    t.buildSampleDatabases();
    kv::TDM1 dm(kv::ventraHsGtProfile(), kv::StartEnvironment{t.programDir, t.appData});
    QStringList msgs;
    dm.onMessage = [&](const QString& m) { msgs << m; };
    dm.DataModuleCreate();
    ASSERT_TRUE(dm.createdOk()) << msgs.join("\n").toStdString();
    auto& s = dm.settings();
    struct V { const char* section; const char* name; const char* value; };
    for (V v : {V{"VENTRA HS GT Serie\\SoundTestRoom", "LAST", "1"}, V{"VENTRA HS GT Serie\\SoundTestRoom", "AD", "4,4"},
                V{"VENTRA HS GT Serie\\SoundTestRoom", "AEHD", "11"}, V{"VENTRA HS GT Serie\\SoundTestRoom", "R", "600000000"},
                V{"VENTRA HS GT Serie\\SoundTestRoom", "z", "20,40"}, V{"VENTRA HS GT Serie\\PDF", "jpgquality", "70"},
                V{"VENTRA HS GT Serie\\PDF", "jpgdpi", "200"}, V{"VENTRA HS GT Serie\\InitialValues", "HRExtraction", "50"},
                V{"VENTRA HS GT Serie\\InitialValues", "TempPulsion", "-10"},
                V{"VENTRA HS GT Serie\\DefaultValues", "TFluidInExternalEvaporating", "5"},
                V{"VENTRA HS GT Serie\\DefaultValues", "TAntifreeze", "1"}, V{"Commun\\User", "MarkupKalvorGroup", "1"},
                V{"Commun\\User", "BarCodeQC", "1"}})
        EXPECT_EQ(s.readString(v.section, v.name).toStdString(), v.value) << v.section << " " << v.name;
    EXPECT_EQ(s.user().valueNames("VENTRA HS GT Serie\\SoundTestRoom").size(), 16);
    EXPECT_EQ(s.user().valueNames("VENTRA HS GT Serie\\DefaultValues").size(), 12);
    EXPECT_EQ(s.user().valueNames("Commun\\LastOffre").size(), 19);
    // The sizes of the start form: five shown, 2000 never, 1300 hidden for one brand.
    auto p = kv::ventraHsGtProfile();
    ASSERT_EQ(p.sizeButtons.size(), 6u);
    EXPECT_FALSE(p.sizeButtons[5].visible);
    EXPECT_EQ(p.sizeButtons[3].hiddenForIcon, "DAZODEDIROV.ICO");
    for (const auto& b : p.sizeButtons) EXPECT_TRUE(dm.hrRow(b.model).has_value()) << b.model.toStdString();
}

TEST(VentraHsGt, MissingEngineFileIsReportedAndTheStartGoesOn) {
    RunTree t;
    t.buildSampleDatabases();
    QFile::remove(t.commonDir + "/EDBEngine.ini");
    kv::TDM1 dm(kv::ventraHsGtProfile(), kv::StartEnvironment{t.programDir, t.appData});
    QStringList msgs;
    dm.onMessage = [&](const QString& m) { msgs << m; };
    dm.DataModuleCreate();
    EXPECT_FALSE(dm.createdOk());
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_TRUE(msgs[0].startsWith("The program data cannot be opened")) << msgs[0].toStdString();
    EXPECT_TRUE(msgs[0].contains("EDBEngine.ini"));
    EXPECT_FALSE(dm.findText("txt0006")); // no texts, no crash
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
