#include "KvTestTree.h"

#include <CatalogueText.h>
#include <Src_DM1.h>
#include <KvNumber.h>
#include <KvSys.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using kv::TDM1;
using kvtest::RunTree;
using kv::NumberRule;

namespace {
std::unique_ptr<TDM1> start(const RunTree& t, QStringList* messages = nullptr) {
    auto dm = std::make_unique<TDM1>(kvtest::testProfile(), kv::StartEnvironment{t.programDir, t.appData});
    if (messages) dm->onMessage = [messages](const QString& m) { *messages << m; };
    dm->DataModuleCreate();
    return dm;
}
QString storedPath(TDM1& dm, const QString& name) {
    return dm.KalvorGroupEngine.databasePath(name).value_or("<none>");
}
} // namespace

TEST(DataModule, FirstStartRegistersBothDatabasesAndWritesEveryDefault) {
    RunTree t;
    t.buildSampleDatabases();
    QStringList msgs;
    auto dm = start(t, &msgs);
    ASSERT_TRUE(dm->createdOk()) << msgs.join("\n").toStdString();
    EXPECT_TRUE(msgs.isEmpty()) << msgs.join("\n").toStdString();
    EXPECT_TRUE(dm->developmentLayout());
    EXPECT_EQ(dm->commonDataFolder(), t.root + "/Common Files");
    EXPECT_EQ(dm->productDataFolder(), t.programDir + "Datas");
    EXPECT_EQ(storedPath(*dm, "DatasKalvorGroup"), t.commonDir);
    EXPECT_EQ(storedPath(*dm, "DatasVENTRAHSGT"), t.programDir + "Datas");
    EXPECT_TRUE(QFile::exists(t.commonDir + "/EDBConfig.EDBCfg"));
    auto& s = dm->settings();
    EXPECT_EQ(s.readString("Commun\\User", "Languageid"), "1");
    EXPECT_EQ(s.readString("Commun\\User", "DebitL/S"), "0");
    EXPECT_EQ(s.readString("Commun\\User", "AccesBMG"), "A");
    EXPECT_EQ(s.readString("Commun\\LastOffre", "ShowPrixBrut"), "1");
    EXPECT_TRUE(s.valueExists("Commun\\LastOffre", "Validite"));
    EXPECT_EQ(s.readString("Commun\\Dealer", "Showdealer"), "no");
    EXPECT_TRUE(s.valueExists("Commun\\Dealer", "Dealer8"));
    EXPECT_TRUE(s.valueExists("Commun\\Path", "LogoPathAbout"));
    EXPECT_EQ(s.readString("VENTRA HS GT Serie\\SoundTestRoom", "AB"), "3,9");
    EXPECT_EQ(s.readString("VENTRA HS GT Serie\\InitialValues", "Patm"), "1013");
    EXPECT_EQ(dm->S.Devise, "EUR");
    EXPECT_EQ(dm->S.Decimales, 2);
    EXPECT_EQ(dm->TblTraductions->value("LANGUEID").toInt(), 1);
    // A second start changes nothing.
    const QByteArray before = t.userSettings();
    dm.reset();
    auto again = start(t, &msgs);
    EXPECT_TRUE(again->createdOk());
    EXPECT_EQ(t.userSettings(), before);
    EXPECT_EQ(again->KalvorGroupEngine.databaseNames().size(), 2);
}

TEST(DataModule, MovedProgramRepointsBothDatabases) {
    RunTree t;
    t.buildSampleDatabases();
    start(t).reset();
    const QString moved = t.tmp.path() + "/Elsewhere/KalvorDev";
    QDir().mkpath(t.tmp.path() + "/Elsewhere");
    ASSERT_TRUE(QDir().rename(t.root, moved));
    auto dm = std::make_unique<TDM1>(kvtest::testProfile(), kv::StartEnvironment{moved + "/VENTRA HS GT Serie/", t.appData});
    QStringList msgs;
    dm->onMessage = [&](const QString& m) { msgs << m; };
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->createdOk()) << msgs.join("\n").toStdString();
    EXPECT_EQ(storedPath(*dm, "DatasKalvorGroup"), moved + "/Common Files");
    EXPECT_EQ(storedPath(*dm, "DatasVENTRAHSGT"), moved + "/VENTRA HS GT Serie/Datas");
    EXPECT_EQ(dm->Text("txt0006"), "Currency");
}

TEST(DataModule, BrandIconsChooseTheFoldersAndTheAddress) {
    struct Case { const char* icon; const char* group; };
    for (Case c : {Case{"bramsel.ico", "Bramsel Group"}, Case{"BRAMSEL.ICO", "Bramsel Group"},
                   Case{"KALVOR.ICO", "Kalvor Group"}, Case{"", "Kalvor Group"}, Case{"truve.ico", "Kalvor Group"}}) {
        RunTree t(false);
        t.writeMachineSettings(QByteArray("[Kalvor Group\\Commun]\nIconName=") + c.icon
                               + "\nAdresse1=Machine street\nTel=111\nEmail=machine@example.com\nWeb=www.example.com\n");
        // A user who typed an address already.
        QDir().mkpath(t.configHome + "/Kalvor Group");
        QFile f(t.userSettingsFile());
        f.open(QIODevice::WriteOnly);
        f.write("[Commun\\User]\nadresse1=My street\nemail=me@example.com\n");
        f.close();
        TDM1 dm(kvtest::testProfile(), kv::StartEnvironment{t.programDir, t.appData});
        dm.MAJRegistry();
        EXPECT_FALSE(dm.developmentLayout());
        EXPECT_EQ(dm.commonDataFolder(), t.appData + "/" + c.group + "/Common Files") << c.icon;
        EXPECT_EQ(dm.productDataFolder(), t.appData + "/" + c.group + "/VENTRA HS GT Serie/Datas") << c.icon;
        const bool truve = QString(c.icon).toUpper() == "TRUVE.ICO";
        EXPECT_EQ(dm.settings().readString("Commun\\User", "Adresse1"), truve ? "Machine street" : "My street") << c.icon;
        EXPECT_EQ(dm.settings().readString("Commun\\User", "Email"), "me@example.com");
        EXPECT_EQ(dm.settings().readString("Commun\\User", "Tel"), "111"); // empty user value: machine copy
    }
}

TEST(DataModule, KalvorFolder) {
    EXPECT_EQ(TDM1::KalvorFolder("/opt/KalvorDev/VENTRA HS GT Serie/"), "/opt/KalvorDev/");
    EXPECT_EQ(TDM1::KalvorFolder("/opt/KalvorDev/"), "/opt/");
    EXPECT_EQ(TDM1::KalvorFolder("/KalvorDev/"), "/KalvorDev/"); // one level below the root: itself
    EXPECT_EQ(TDM1::KalvorFolder("/"), "/");
    EXPECT_EQ(TDM1::KalvorFolder("nofolder/"), "nofolder/");
}

TEST(DataModule, ProgramOneLevelBelowTheRootKeepsCommonFilesInside) {
    TDM1 dm(kvtest::testProfile(), kv::StartEnvironment{"/KalvorDev/", "/tmp/none"});
    EXPECT_EQ(dm.commonDataFolder(), "/KalvorDev/Common Files");
}

TEST(DataModule, ValueNamesIgnoreCase) {
    RunTree t;
    t.buildSampleDatabases();
    QDir().mkpath(t.configHome + "/Kalvor Group");
    QFile f(t.userSettingsFile());
    f.open(QIODevice::WriteOnly);
    f.write("[commun\\user]\ndevise=USD\ntaux=1,08\nCoeff=1\n");
    f.close();
    auto dm = start(t);
    EXPECT_EQ(dm->S.Devise, "USD");
    EXPECT_DOUBLE_EQ(dm->S.Taux, 1.08);
    EXPECT_EQ(dm->settings().user().valueNames("Commun\\User").filter("devise", Qt::CaseInsensitive).size(), 1);
    EXPECT_EQ(dm->settings().readString("Commun\\User", "CoeffNet"), "1"); // missing: created
}

TEST(DataModule, DamagedSettingsFileIsKeptAndTheStartGoesOn) {
    RunTree t;
    t.buildSampleDatabases();
    QDir().mkpath(t.configHome + "/Kalvor Group");
    const QByteArray junk("[Commun\\User]\nDevise=USD\n\x01\x02 no value here\n");
    QFile f(t.userSettingsFile());
    f.open(QIODevice::WriteOnly);
    f.write(junk);
    f.close();
    QStringList msgs;
    auto dm = start(t, &msgs);
    EXPECT_TRUE(dm->createdOk());
    ASSERT_EQ(msgs.size(), 1) << msgs.join("\n").toStdString();
    EXPECT_TRUE(msgs[0].contains(t.userSettingsFile()));
    EXPECT_TRUE(msgs[0].contains("damaged"));
    QFile copy(t.userSettingsFile() + ".damaged");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), junk);
    EXPECT_EQ(dm->S.Devise, "EUR");
}

TEST(DataModule, SettingThatIsNotANumberGivesOneMessageAndItsDefault) {
    RunTree t;
    t.buildSampleDatabases();
    QDir().mkpath(t.configHome + "/Kalvor Group");
    QFile f(t.userSettingsFile());
    f.open(QIODevice::WriteOnly);
    f.write("[Commun\\User]\ndecimales=2,5\ntaux=abc\nLanguageid=2\n");
    f.close();
    QStringList msgs;
    auto dm = start(t, &msgs);
    EXPECT_TRUE(dm->createdOk());
    ASSERT_EQ(msgs.size(), 2) << msgs.join("\n").toStdString();
    EXPECT_TRUE(msgs[0].contains("taux") && msgs[0].contains("abc")) << msgs[0].toStdString();
    EXPECT_TRUE(msgs[0].startsWith("Le paramètre")) << msgs[0].toStdString(); // the user's language
    EXPECT_TRUE(msgs[1].contains("decimales") && msgs[1].contains("2,5"));
    EXPECT_EQ(dm->S.Decimales, 2);
    EXPECT_DOUBLE_EQ(dm->S.Taux, 1.0);
    EXPECT_EQ(dm->S.LangueID, 2);
}

TEST(DataModule, TextRules) {
    RunTree t;
    t.buildSampleDatabases();
    t.addTranslatedLanguage();
    auto dm = start(t);
    ASSERT_TRUE(dm->createdOk());
    // A text left empty in language 3.
    dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "UPDATE languages03 SET LANGUE='' WHERE NOTXT='txt0052'");
    EXPECT_EQ(dm->Text("txt0006"), "Currency");
    dm->setLangueID(2);
    EXPECT_EQ(dm->Text("txt0006"), "Devise");
    dm->setLangueID(3);
    const QString lang1 = [&] { dm->setLangueID(1); return dm->Text("txt0052"); }();
    dm->setLangueID(3);
    EXPECT_FALSE(lang1.isEmpty());
    EXPECT_EQ(dm->Text("txt0052"), lang1); // empty in language 3: language 1
    EXPECT_EQ(dm->Text("txt0006"), "Valuta");
    // A key of another program, or a key that does not exist: no text.
    dm->Text("txt0006");
    EXPECT_FALSE(dm->findText("txt9099"));
    EXPECT_FALSE(dm->findText("txt0000"));
    QString caption = "keep";
    dm->Caption(caption, "txt9099");
    EXPECT_EQ(caption, "keep");
    EXPECT_EQ(dm->Text("txt9099"), "txt9099");
    // A language without its tables: language 1; language 5 with few texts: language 1 where empty.
    dm->setLangueID(6);
    EXPECT_EQ(dm->Text("txt0006"), "Currency");
    dm->setLangueID(5);
    EXPECT_EQ(dm->Text("txt0006"), "Currency");
    EXPECT_TRUE(dm->Text("txt9003").startsWith("No se puede"));
    EXPECT_EQ(TDM1::C00(7), "07");
    EXPECT_EQ(TDM1::C00(12), "12");
    EXPECT_EQ(TDM1::C00(-1), "-1");
    EXPECT_EQ(TDM1::C00(0), "00");
}

// The test room inside a sentence of the documents ("measured in free field"): lower case in
// the languages that write their nouns so, German nouns keep their capital.
TEST(DataModule, TestRoomInASentenceKeepsGermanNounsCapitalised) {
    RunTree t;
    t.buildSampleDatabases();
    auto dm = start(t);
    ASSERT_TRUE(dm->createdOk());
    const QString section = dm->profile().title + "\\SoundTestRoom";
    dm->settings().writeString(section, "LAST", "1");
    dm->settings().writeString(section, "L", "3");
    const std::pair<int, const char*> cases[] = {
        {1, "free field (d=3m)"}, {2, "champ libre (d=3m)"}, {3, "vrij veld (d=3m)"}, {4, "Freifeld (d=3m)"}};
    for (const auto& [language, expected] : cases) {
        dm->setLangueID(language);
        EXPECT_EQ(dm->TextSoundTestRoomInSentence(), QString::fromUtf8(expected)) << language;
    }
}

// The messages of the number checks and the platform's conversion messages in the user's
// language: a typed text quoted as typed, the range in the number format.
TEST(DataModule, NumberMessagesInTheUsersLanguage) {
    RunTree t;
    t.buildSampleDatabases();
    auto dm = start(t);
    ASSERT_TRUE(dm->createdOk());
    const NumberRule quantity{1, 9999, 0, true};
    const NumberRule markUp{0.5, 10, 4, false};
    struct Case { int language; QString text; QString want; };
    const Case cases[] = {
        {1, dm->numberRefusal(quantity, "%2 0"), "\"%2 0\" is not accepted here: please type a whole number from 1 to 9999, or leave the field empty."},
        {1, dm->numberRefusal(markUp, ""), "This field cannot stay empty: please type a number from 0,5 to 10."},
        {1, dm->translatePlatformMessages("'-3' is not a valid integer value"), "'-3' is not a valid integer value"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.want);
    dm->setLangueID(2);
    EXPECT_EQ(dm->numberRefusal(markUp, "115"), QString::fromUtf8("« 115 » n'est pas accepté ici : veuillez taper un nombre de 0,5 à 10."));
    EXPECT_EQ(dm->translatePlatformMessages("Error: '-3' is not a valid integer value; \"x\" is not a valid floating point value"),
              QString::fromUtf8("Error: « -3 » n'est pas un nombre entier valide; « x » n'est pas un nombre décimal valide"));
    dm->setLangueID(3);
    EXPECT_TRUE(dm->numberRefusal(quantity, QString(300, u'9')).contains(QString(39, u'9') + QChar(0x2026)));
    dm->setLangueID(4);
    EXPECT_EQ(dm->translatePlatformMessages("'ja' is not a valid boolean value"), QString::fromUtf8("„ja“ ist kein gültiger Ja/Nein-Wert"));
    EXPECT_TRUE(dm->storedValueRefusal(markUp, "Aufschlag", "115").startsWith("Aufschlag: "));
}

// A catalogue text holds its words as text keys among its names and codes: each key a word
// of its own reads in the user's language, the rest as it stands.
TEST(DataModule, CatalogueTextsInTheUsersLanguage) {
    RunTree t;
    t.buildSampleDatabases();
    auto dm = start(t);
    ASSERT_TRUE(dm->createdOk());
    struct Case {
        const char* stored;
        int language;
        QString shown;
    };
    const std::vector<Case> cases{
        {"txt0944, 2 txt9311", 1, "Hot-water coil, 2 rows"},
        {"txt0944, 2 txt9311", 2, QString::fromUtf8("Batterie eau chaude, 2 rangs")},
        {"txt0944, 2 txt9311", 3, "Warmwaterbatterij, 2 rijen"},
        {"txt0944, 2 txt9311", 4, "Warmwasserregister, 2 Reihen"},
        {"VENTRA HS GT 450 R txt9349", 2, QString::fromUtf8("VENTRA HS GT 450 R centrale de récupération de chaleur")},
        {"(txt9346, txt0801, MS)", 4, "(Seite der Registersektion, Links, MS)"},
        {"GD txt0340", 3, "GD Geluiddemper"},
        {"VENTRA KM 24", 2, "VENTRA KM 24"},          // no key: as it stands
        {"txt9099 kit", 2, "txt9099 kit"},             // a key of no text stays
        {"atxt0944 txt09441", 2, "atxt0944 txt09441"}, // not a word of its own
    };
    for (const Case& c : cases) {
        dm->setLangueID(c.language);
        EXPECT_EQ(dm->CatalogueText(QString::fromUtf8(c.stored)), c.shown) << c.stored << " " << c.language;
    }
    // The heater markers the price rules read are not printed; the label and the added text
    // keep their space, also before an empty text.
    struct Line {
        const char* label;
        const char* added;
        const char* shown;
    };
    for (const Line& l : std::vector<Line>{{"KW_OUT", "Post-heating(Electric)", "Post-heating(Electric)"},
                                           {"IBA KW_IN", "Antifreeze(400 V)", "Antifreeze(400 V)"},
                                           {"IBA_2H 06", "Post-heating(2 rows)", "06 Post-heating(2 rows)"},
                                           {"VENTRA HS 06 L", "", "VENTRA HS 06 L "},
                                           {"KW_OUTLET box", "x", "KW_OUTLET box x"},
                                           {"", "Text", " Text"}})
        EXPECT_EQ(kv::MarkedLine(QString::fromUtf8(l.label), QString::fromUtf8(l.added)), QString::fromUtf8(l.shown))
            << l.label;
}

// The coil library's water in the user's language; any other fluid, and water without a
// text, as the library names it.
TEST(DataModule, TheLibrarysWaterInTheUsersLanguage) {
    RunTree t;
    t.buildSampleDatabases();
    auto dm = start(t);
    ASSERT_TRUE(dm->createdOk());
    const struct {
        int language;
        const char* library;
        const char* shown;
    } cases[] = {{1, "Water", "Water"}, {2, "Water", "Eau"}, {3, "Water", "Water"}, {4, "Water", "Wasser"},
                 {2, "Ethylen glycol (10-60%)", "Ethylen glycol (10-60%)"}, {4, "R134a", "R134a"}};
    for (const auto& c : cases) {
        dm->setLangueID(c.language);
        const QString shown =
            kv::FluidNameShown(QString::fromUtf8(c.library), [&](const QString& k) { return dm->findText(k); });
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.language << " " << c.library;
    }
    EXPECT_EQ(kv::FluidNameShown(QStringLiteral("Water"), [](const QString&) { return std::optional<QString>(); }),
              QStringLiteral("Water"));
}

TEST(DataModule, FamiliesFiltersAndBeforePost) {
    RunTree t;
    t.buildSampleDatabases();
    auto dm = start(t);
    ASSERT_TRUE(dm->createdOk());
    auto& opt = *dm->TblListeOPTIONS1;
    opt.open();
    EXPECT_EQ(opt.recordCount(), 22);
    ASSERT_TRUE(opt.locate("ID", "510045"));
    EXPECT_EQ(opt.asString("LANGUE"), "Technical documentation set");
    EXPECT_EQ(opt.asString("URL"), "https://www.kalvorgroup.example/en/hsgt/gt-doc");
    dm->setLangueID(3);
    EXPECT_EQ(opt.asString("LANGUE"), "Technische documentatie");
    EXPECT_EQ(opt.asString("URL"), "https://www.kalvorgroup.example/nl/hsgt/gt-doc");
    dm->setLangueID(2);
    auto& pay = *dm->TblPAYEMENT1;
    pay.open();
    ASSERT_TRUE(pay.findKey({"2"}));
    EXPECT_EQ(pay.asString("LANGUE"), "30 jours net");
    auto& desc = *dm->TblDescription1;
    desc.open();
    ASSERT_TRUE(desc.findKey({"HR"}));
    EXPECT_TRUE(desc.asString("LANGUE").startsWith("Échangeur"));
    // The language list holds the languages with their texts (the reference ones; the
    // others are the documentation languages of the quotation forms), on the user's at start.
    EXPECT_EQ(dm->TblTraductions->recordCount(), 4);
    EXPECT_EQ(dm->KalvorGroupSession.select(TDM1::SharedDatabase, "SELECT COUNT(*) FROM Traductions").rows.at(0).at(0).toInt(), 8);
    // A language with its text tables is offered from its next opening on.
    t.addTranslatedLanguage();
    dm->TblTraductions->close();
    dm->TblTraductions->open();
    EXPECT_EQ(dm->TblTraductions->recordCount(), 5);
    // Before-post rule of the working options.
    auto& o = *dm->TblOPTIONS1;
    o.open();
    struct Row { QVariant qty; QString net; bool base; bool stored; };
    for (Row r : {Row{QVariant(), "", true, false}, Row{1, "Net", true, false}, Row{1, "", true, true}, Row{1, "", false, false}}) {
        o.append();
        o.setValue("ID", "510045");
        o.setValue("QTY", r.qty);
        o.setValue("NET", r.net);
        o.setValue("BASE", r.base);
        o.post();
        EXPECT_EQ(o.value("BASE").toBool(), r.stored);
    }
}

TEST(DataModule, Services) {
    RunTree t;
    t.buildSampleDatabases();
    auto dm = start(t);
    kv::Version::setProgramVersion("2.3.0.17");
    EXPECT_EQ(dm->ApplicationVersion("Long"), "2.3.0.17");
    EXPECT_EQ(dm->ApplicationVersion("long"), "2.3");
    EXPECT_EQ(dm->ApplicationVersion(""), "2.3");
    kv::Version::setProgramVersion("");
    if (QCoreApplication::applicationVersion().isEmpty()) {
        EXPECT_THROW(dm->ApplicationVersion("Long"), kv::SysError);
    }

    struct D { QDate d; QTime tm; const char* code; const char* out; };
    for (D c : {D{{2023, 5, 24}, {23, 59}, "010002", "C_010002"}, D{{2023, 5, 25}, {0, 0}, "010002", "G010002"},
                D{{2023, 5, 25}, {0, 0}, "020010", "020010"}, D{{2024, 1, 1}, {12, 0}, "020055", "G020055"}}) {
        QDateTime when(c.d, c.tm);
        kv::Clock::setOverride([when] { return when; });
        EXPECT_EQ(dm->IdM3forCSV(c.code), c.out);
    }
    kv::Clock::setOverride({});

    dm->settings().writeString("VENTRA HS GT Serie\\SoundTestRoom", "LAST", "2");
    dm->settings().writeString("VENTRA HS GT Serie\\SoundTestRoom", "L", "3");
    EXPECT_EQ(dm->TextSoundTestRoom(), dm->Text("txt0053") + " (d=3m)");
    dm->settings().writeString("VENTRA HS GT Serie\\SoundTestRoom", "LAST", "9");
    EXPECT_EQ(dm->TextSoundTestRoom(), " (d=3m)");

    const QString pdf = t.tmp.path() + "/offer.pdf";
    EXPECT_TRUE(dm->PDF_CSV_AreNotInUse(pdf, true)); // none exists yet
    for (const char* f : {"/offer.pdf", "/offer_IdBase.csv", "/offer_IdOption.csv"}) {
        QFile x(t.tmp.path() + f);
        x.open(QIODevice::WriteOnly);
    }
    EXPECT_TRUE(dm->PDF_CSV_AreNotInUse(pdf, true));
    QProcess holder;
    holder.start("/bin/sh", {"-c", "exec 3<\"$0\"; exec sleep 30", t.tmp.path() + "/offer_IdOption.csv"});
    ASSERT_TRUE(holder.waitForStarted());
    bool inUse = false;
    for (int i = 0; i < 50 && !inUse; ++i) { inUse = !dm->PDF_CSV_AreNotInUse(pdf, true); if (!inUse) QThread::msleep(20); }
    EXPECT_TRUE(inUse);
    EXPECT_TRUE(dm->PDF_CSV_AreNotInUse(pdf, false));
    holder.kill();
    holder.waitForFinished();

    QDateTime m = dm->GetApplicationDateTime("Modified", pdf);
    EXPECT_LT(qAbs(m.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_NEAR(TDM1::toDateTimeValue(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5, 1e-9);
}

TEST(DataModule, CalculGSCallsTheLibraryOnlyWithinTheSizeRange) {
    RunTree t;
    t.buildSampleDatabases();
    auto dm = start(t);
    int calls = 0;
    dm->GS_CALCULATION = [&](double* in, double* out) {
        ++calls;
        out[0] = 0;
        for (int i = 0; i < 9; ++i) out[i + 1] = in[i];
        out[17] = 80;
    };
    dm->S.ModeleHR = "450 GT L"; // 150..550 m³/h, key 30, width 400
    dm->CalculGS("500", "-10", "90", "500", "22", "50");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dm->S.GSOutNotCalculated);
    EXPECT_EQ(dm->S.GSIn[0], 1013);
    EXPECT_EQ(dm->S.GSIn[7], 30);
    EXPECT_EQ(dm->S.GSIn[8], 400);
    dm->S.ModeleHR = "1600 GT L";
    dm->CalculGS("500", "-10", "90", "500", "22,5", "50");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dm->S.GSOutNotCalculated);
    EXPECT_EQ(dm->S.GSIn[5], 22.5);
    EXPECT_THROW(dm->CalculGS("", "-10", "90", "500", "22", "50"), kv::ConvertError);
    dm->settings().writeString("VENTRA HS GT Serie\\InitialValues", "Patm", "");
    dm->S.ModeleHR = "450 GT L";
    dm->CalculGS("500", "-10", "90", "500", "22", "50");
    EXPECT_EQ(dm->S.GSIn[0], 1013);
    dm->settings().writeString("VENTRA HS GT Serie\\InitialValues", "Patm", "950");
    dm->CalculGS("500", "-10", "90", "500", "22", "50");
    EXPECT_EQ(dm->S.GSIn[0], 950);
    // A stored Patm that is not a number: one message, then 1013 at every call.
    QStringList msgs;
    dm->onMessage = [&](const QString& m) { msgs << m; };
    dm->settings().writeString("VENTRA HS GT Serie\\InitialValues", "Patm", "1013.25");
    dm->CalculGS("500", "-10", "90", "500", "22", "50");
    dm->CalculGS("500", "-10", "90", "500", "22", "50");
    EXPECT_EQ(dm->S.GSIn[0], 1013);
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_TRUE(msgs[0].contains("Patm") && msgs[0].contains("1013.25"));
}


namespace {
struct FakeRoom : kv::TestRoomView {
    QString picture;
    bool navigator = false;
    int calculs = 0;
    void setRoomPicture(const QString& file) override { picture = file; }
    void setNavigatorVisible(bool v) override { navigator = v; }
    void Calcul() override { ++calculs; }
};
} // namespace

TEST(DataModule, RoomTableChangeUpdatesTheTestRoomForm) {
    RunTree t;
    t.buildSampleDatabases();
    QStringList msgs;
    auto dm = start(t, &msgs);
    FakeRoom room;
    dm->testRoomForm = &room;
    auto& rc = *dm->TblROOMCONFIG1;
    rc.setFilter("NUM<>'0'");
    rc.setFiltered(true);
    rc.open();
    ASSERT_EQ(rc.recordCount(), 4);
    // No picture file yet: the file error, and the form is not updated.
    dm->DSROOMCONFIG1DataChange();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(room.calculs, 0);
    QDir().mkpath(t.programDir + "Drawings");
    for (const char* name : {"FreeField", "KvgTestRoom", "RoomFloor", "RoomWall", "RoomCorner"}) {
        QFile f(t.programDir + "Drawings/" + QString(name) + ".svg");
        f.open(QIODevice::WriteOnly);
        f.write("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    }
    dm->DSROOMCONFIG1DataChange();
    EXPECT_EQ(room.picture, t.programDir + "Drawings/" + rc.asString("ROOM") + ".svg");
    EXPECT_TRUE(room.navigator);
    EXPECT_EQ(room.calculs, 1);
    rc.setFilter("NUM='0'");
    dm->DSROOMCONFIG1DataChange();
    EXPECT_FALSE(room.navigator);
    EXPECT_EQ(room.picture, t.programDir + "Drawings/FreeField.svg");
}

TEST(DataModule, QueriesOnTheSampleCatalogue) {
    RunTree t;
    t.buildSampleDatabases();
    auto dm = start(t);
    auto& q = *dm->QuerySing1;
    q.setParam("modele", "450 GT L");
    q.setParam("obstacle", "KWin");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.value("kw").toDouble(), 3.0);
    q.setParam("obstacle", "ER");
    q.setParam("modele", "1600 GT L");
    q.open();
    EXPECT_EQ(q.recordCount(), 0); // no ER for the two largest sizes
    // A query joining the product and the shared database.
    kv::db::Rows j = dm->KalvorGroupSession.select(
        "DatasVENTRAHSGT",
        "SELECT t1.MODELE, t2.GRAPHMAX FROM DatasVENTRAHSGT.HR t1 LEFT JOIN DataskalvorGroup.Fan_ecm t2 "
        "on (t2.codeid=t1.mapping) WHERE (t1.modele=:m)",
        {{"m", "1000 gt r"}});
    ASSERT_EQ(j.rows.size(), 1u);
    EXPECT_EQ(j.value(0, "GRAPHMAX").toString(), "1900");
    auto exists = [&](const QString& name) {
        return !dm->KalvorGroupSession.select("DatasKalvorGroup", "SELECT * FROM Information.Tables WHERE Name=:n", {{"n", name}})
                    .rows.empty();
    };
    EXPECT_TRUE(exists("languages04"));
    EXPECT_FALSE(exists("languages05")); // the documentation languages have no texts
    // The working options are emptied by the engine's statement.
    dm->TblOPTIONS1->open();
    dm->TblOPTIONS1->append();
    dm->TblOPTIONS1->setValue("ID", "x");
    dm->TblOPTIONS1->post();
    dm->QryEmptyOptions1->execSql();
    dm->TblOPTIONS1->refresh();
    EXPECT_TRUE(dm->TblOPTIONS1->isEmpty());
    // Every HR row is a size the exchanger accepts: key, width, and the capacity at 5,5 m/s.
    const std::map<int, int> height{{30, 163}, {35, 193}, {45, 249}, {62, 347}, {80, 447}};
    for (const char* m : {"450 GT L", "600 GT R", "1000 GT L", "1300 GT L", "1600 GT R", "2000 GT L"}) {
        auto hr = dm->hrRow(m);
        ASSERT_TRUE(hr) << m;
        ASSERT_TRUE(height.count(int(hr->GS))) << m;
        EXPECT_GE(hr->LARGEUR, 100);
        EXPECT_LE(hr->DEBITMAX * 1.1, hr->LARGEUR / 1000 * height.at(int(hr->GS)) / 1000 * 3600 * 5.5) << m;
        EXPECT_LT(hr->DEBITMIN, hr->DEBITMAX);
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
