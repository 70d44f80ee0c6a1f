// The catalogue layer's data-module part on the sample catalogue, with a profile of its own
// (the layer names no program).
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using kv::CatalogueData;
using kv::TDM1;
using kvtest::RunTree;

namespace {
const QString kFolder = QStringLiteral("LUMERA KM VARD Catalog");
const QString kDb = QStringLiteral("DatasLUMERAKMVARDcata");

kv::CatalogueProfile profile() {
    kv::CatalogueProfile c;
    c.programName = "TESTcata";
    c.applicationTitle = kFolder;
    c.registryTitle = "TEST Serie";
    c.productKey = "LUMERAKMVARD";
    c.databaseName = kDb;
    c.titleKey = "txt0928";
    c.singularityProgram = "LUMERADVVARD";
    c.models = {{"LMKMt04", "4", "04", 2000}, {"LMKMt05", "5", "05", 4000}};
    return c;
}

std::unique_ptr<TDM1> start(const RunTree& t, QStringList* messages = nullptr, kv::CatalogueProfile c = profile()) {
    kv::ProgramProfile p = kv::catalogueProgramProfile(c);
    auto dm = std::make_unique<TDM1>(p, kv::StartEnvironment{t.programDir, t.appData});
    if (messages) dm->onMessage = [messages](const QString& m) { *messages << m; };
    p.attachDataModule(*dm);
    dm->DataModuleCreate();
    return dm;
}

struct Tree : RunTree {
    Tree() : RunTree(true, kFolder, kDb) { buildSampleDatabases(); }
};
} // namespace

TEST(CatalogueData, ProfileGivesTheFrameworkItsTitlesAndFolders) {
    Tree t;
    QStringList msgs;
    auto dm = start(t, &msgs);
    ASSERT_TRUE(dm->createdOk()) << msgs.join("\n").toStdString();
    EXPECT_EQ(dm->profile().title, "TEST Serie");
    EXPECT_EQ(dm->profile().applicationTitle(), kFolder);
    EXPECT_EQ(dm->productDataFolder(), t.programDir + "Datas");
    EXPECT_EQ(dm->profile().rangeKey, "txt0928");
    EXPECT_EQ(dm->profile().titleSuffix, " Catalog");
    EXPECT_EQ(&CatalogueData::of(*dm), dm->Catalogue.get());
    // Only the four reference languages are listed.
    dm->TblTraductions->first();
    QList<int> ids;
    while (!dm->TblTraductions->eof()) {
        ids << dm->TblTraductions->value("LANGUEID").toInt();
        dm->TblTraductions->next();
    }
    EXPECT_EQ(ids, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(dm->QuerySing1->params().value("pgm").toString(), "LUMERADVVARD");
}

TEST(CatalogueData, RegistryFirstStartSecondStartAndEmptyValue) {
    Tree t;
    auto dm = start(t);
    auto& s = dm->settings();
    struct V { const char* section; const char* name; const char* value; };
    for (V v : {V{"TEST Serie\\SoundTestRoom", "R", "600000000"}, V{"TEST Serie\\SoundTestRoom", "z", "20,40"},
                V{"TEST Serie\\PDF", "jpgquality", "70"}, V{"TEST Serie\\PDF", "jpgdpi", "200"},
                V{"TEST Serie\\InitialValues", "DebitExtraction", "1000"}, V{"TEST Serie\\InitialValues", "HRExtraction", "50"},
                V{"TEST Serie\\InitialValues", "Patm", "1013"}, V{"TEST Serie\\DefaultValues", "TFluidInHeating", "80"},
                V{"TEST Serie\\DefaultValues", "TFluidOutCooling", "12"},
                V{"TEST Serie\\DefaultValues", "TFluidInExternalEvaporating", "5"},
                V{"TEST Serie\\DefaultValues", "TAntifreeze", "1"},
                V{"TEST Serie\\DefaultValues", "ExternalStaticPressure", "200"},
                V{"Commun\\User", "BarCodeQC", "1"}, V{"Commun\\LastOffre", "ShowPrixAvecDetail", "1"}})
        EXPECT_EQ(s.readString(v.section, v.name), v.value) << v.section << "\\" << v.name;
    // Read under any letter case.
    EXPECT_EQ(s.readString("Commun\\User", "devise"), "EUR");
    const QByteArray first = t.userSettings();
    dm.reset();
    auto again = start(t);
    EXPECT_EQ(t.userSettings(), first);
    // A value present but empty is written again with its default; a set value is kept.
    again->settings().writeString("TEST Serie\\DefaultValues", "ExternalStaticPressure", "");
    again->settings().writeString("TEST Serie\\InitialValues", "DebitPulsion", "1500");
    again.reset();
    auto third = start(t);
    EXPECT_EQ(third->settings().readString("TEST Serie\\DefaultValues", "ExternalStaticPressure"), "200");
    EXPECT_EQ(third->settings().readString("TEST Serie\\InitialValues", "DebitPulsion"), "1500");
}

TEST(CatalogueData, OutputFilesInUseIncludeTheDatasheetCompanion) {
    Tree t;
    auto dm = start(t);
    const QString pdf = t.tmp.path() + "/offer.pdf";
    EXPECT_TRUE(dm->PDF_CSV_AreNotInUse(pdf, true)); // nothing on disk
    EXPECT_TRUE(dm->PDF_CSV_AreNotInUse(pdf, false));
    for (const char* f : {"/offer.pdf", "/offer_IdBase.csv", "/offer_IdOption.csv", "/offer_Datasheet.pdf"}) {
        QFile x(t.tmp.path() + f);
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(dm->PDF_CSV_AreNotInUse(pdf, true));
    auto hold = [&](const QString& file, const std::function<void()>& check) {
        QProcess holder;
        holder.start("/bin/sh", {"-c", "exec 3<\"$0\"; exec sleep 30", file});
        ASSERT_TRUE(holder.waitForStarted());
        check();
        holder.kill();
        holder.waitForFinished();
    };
    auto eventuallyInUse = [&](bool csv) {
        bool inUse = false;
        for (int i = 0; i < 50 && !inUse; ++i) {
            inUse = !dm->PDF_CSV_AreNotInUse(pdf, csv);
            if (!inUse) QThread::msleep(20);
        }
        return inUse;
    };
    // CSV off: a held CSV list does not count, a held datasheet copy does.
    hold(t.tmp.path() + "/offer_IdBase.csv", [&] {
        EXPECT_TRUE(eventuallyInUse(true));
        EXPECT_TRUE(dm->PDF_CSV_AreNotInUse(pdf, false));
    });
    hold(t.tmp.path() + "/offer_Datasheet.pdf", [&] {
        EXPECT_TRUE(eventuallyInUse(false));
        EXPECT_FALSE(dm->PDF_CSV_AreNotInUse(pdf, true));
    });
    // Without the profile flag the datasheet copy is not tested.
    auto c = profile();
    c.datasheetCompanion = false;
    Tree t2;
    auto plain = start(t2, nullptr, c);
    hold(t.tmp.path() + "/offer_Datasheet.pdf", [&] {
        QThread::msleep(100);
        EXPECT_TRUE(plain->PDF_CSV_AreNotInUse(pdf, true));
    });
}

TEST(CatalogueData, HRFilterTakesTheSelectionValuesWhenTheTableOpens) {
    Tree t;
    auto dm = start(t);
    auto& cat = CatalogueData::of(*dm);
    cat.setHRSelection("A", "PULSION");
    dm->TblHR1->open();
    ASSERT_FALSE(dm->TblHR1->isEmpty());
    int rows = 0;
    for (dm->TblHR1->first(); !dm->TblHR1->eof(); dm->TblHR1->next(), ++rows) {
        EXPECT_EQ(dm->TblHR1->asString("FLUX"), "PULSION");
        EXPECT_EQ(dm->TblHR1->asString("FANtype"), "A");
    }
    EXPECT_EQ(rows, 4);
    dm->TblHR1->close();
    // A value with a quote is a value, not SQL.
    cat.setHRSelection("A') or ('1'='1", "PULSION");
    dm->TblHR1->open();
    EXPECT_TRUE(dm->TblHR1->isEmpty());
    dm->TblHR1->close();
    cat.setHRSelection("B", "EXTRACTION");
    dm->TblHR1->open();
    EXPECT_EQ(dm->TblHR1->asString("FANtype"), "B");
    EXPECT_EQ(dm->TblHR1->asString("FLUX"), "EXTRACTION");
}

TEST(CatalogueData, SizeFiguresAndFanAvailabilityJoinBothDatabases) {
    Tree t;
    auto dm = start(t);
    auto& cat = CatalogueData::of(*dm);
    EXPECT_FLOAT_EQ(cat.GetDebitModel("Min", "LMKMt05"), 300.f);
    EXPECT_FLOAT_EQ(cat.GetDebitModel("Max", "LMKMt05"), 1600.f); // both fan types
    EXPECT_FLOAT_EQ(cat.GetDebitModel("Lim", "LMKMt05"), 1350.f);
    EXPECT_FLOAT_EQ(cat.GetDebitModel("Max", "lmkmt05"), 1600.f); // names in any case
    EXPECT_FLOAT_EQ(cat.GetDebitModel("Max", "LMKMt99"), 0.f);
    EXPECT_FLOAT_EQ(cat.GetDebitModel("Max", "x' or '1'='1"), 0.f);
    EXPECT_FLOAT_EQ(cat.maxGraphMax(), 3720.f);
    // First fan type of LMKMt05 reaches 1400 m³/h: available up to and including it.
    EXPECT_TRUE(cat.firstFanTypeAvailable("LMKMt05", 1400));
    EXPECT_FALSE(cat.firstFanTypeAvailable("LMKMt05", 1401));
    EXPECT_FALSE(cat.firstFanTypeAvailable("LMKMt04", 1000)); // its first fan stops at 950
    EXPECT_TRUE(cat.firstFanTypeAvailable("LMKMt04", 950));
    EXPECT_FALSE(cat.firstFanTypeAvailable("LMKMt99", 0));
}

TEST(CatalogueData, InitSingulKeepsTheLargestHeaterPower) {
    kv::MySING s;
    s.sing = "KWout";
    s.kw = 3;
    s.PDC = 40;
    s.kwMAX = 4.5f;
    kv::InitSingul(s);
    EXPECT_TRUE(s.sing.isEmpty());
    EXPECT_EQ(s.kw, 0.f);
    EXPECT_EQ(s.PDC, 0.f);
    EXPECT_EQ(s.kwMAX, 4.5f);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
