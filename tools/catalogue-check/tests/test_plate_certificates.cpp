// The plate-exchanger units' Ecodesign figures against the program's own evaluation of the
// unit at the row's declared point, on a run tree of the sample catalogue (the programs' data
// modules need a tree they start on): the sample's rows hold, and each figure a size formula
// or a wrong quantity gives is listed with the unit's own figure.

#include "CheckTree.h"

#include <KvTestTree.h>

#include <QFile>

using namespace checktest;

namespace {

// Runs `sql` on a database of the engine, whose text columns collate with "UNI".
void execEngineDb(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_create_collation(db, "UNI", SQLITE_UTF8, nullptr, [](void*, int n1, const void* a, int n2, const void* b) {
        return QString::fromUtf8(static_cast<const char*>(a), n1)
            .compare(QString::fromUtf8(static_cast<const char*>(b), n2), Qt::CaseInsensitive);
    });
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

struct FigureCase {
    const char* what;
    const char* sql;      // run on the program's database
    const char* expected; // a part of the one listing
};

const CheckedProgram& programOf(const QString& key)
{
    static const std::vector<CheckedProgram> all = suitePrograms();
    for (const CheckedProgram& p : all)
        if (p.key == key)
            return p;
    ADD_FAILURE() << key.toStdString();
    return all.front();
}

const QString kLot6Rule = QStringLiteral("CertifLOT6 figures are not their unit's at its declared point");
const QString kPebRule = QStringLiteral("CertifPEB efficiencies are not their exchanger's at their airflows");

// The listings of a figure rule for one program on a sample tree after `sql`.
QStringList figureListings(const QString& key, const QString& title, const QString& database, const QString& sql,
                           const QString& rule)
{
    kvtest::RunTree tree(true, title, database);
    tree.buildSampleDatabases();
    // PARIO DV's library fan form reads its fan data beside the program.
    QFile::copy(QStringLiteral(KV_DATA_DIR) + "/FanSelection/FanSelectionData.xml", tree.programDir + "FanSelectionData.xml");
    if (!sql.isEmpty())
        execEngineDb(tree.programDir + "Datas/" + database + ".EDBCat", sql);
    const Report r = checkCatalogue(Catalogue(tree.root, QStringLiteral(KV_SOURCE_DIR), {programOf(key)}));
    return r.of(key, Kind::Certificate).filter(rule);
}

void eachFigureCase(const QString& key, const QString& title, const QString& database, const std::vector<FigureCase>& cases,
                    const QString& rule = kLot6Rule)
{
    const QStringList sample = figureListings(key, title, database, QString(), rule);
    EXPECT_TRUE(sample.isEmpty()) << sample.join("\n").toStdString();
    for (const FigureCase& c : cases) {
        const QStringList v = figureListings(key, title, database, QString::fromUtf8(c.sql), rule);
        ASSERT_EQ(v.size(), 1) << c.what;
        EXPECT_TRUE(v.front().contains(QString::fromUtf8(c.expected))) << c.what << "\n" << v.front().toStdString();
        // One row is wrong, one is listed.
        EXPECT_TRUE(v.front().startsWith(QStringLiteral("1 "))) << c.what << "\n" << v.front().toStdString();
    }
}

} // namespace

// VENTRA HS GT 450 GT R at its nominal 0,12 m³/s and 200 Pa: 80 % recovery, 141 / 132 Pa
// internal drops, 173 W for both fans, 46,7 % static efficiency, SFPint 585, 0,71 m/s, and
// 64 dB(A) radiated by the casing.
TEST(PlateCertificates, ANonResidentialRowIsItsUnitsAtTheNominalPoint)
{
    eachFigureCase(QStringLiteral("VENTRAHSGT"), QStringLiteral("VENTRA HS GT Serie"), QStringLiteral("DatasVENTRAHSGT"), {
        {"a thermal efficiency of a size formula", "UPDATE CertifLOT6 SET RENDTHERM='88' WHERE CODEID='604501';",
         "450 GT R 604501 (RENDTHERM 88 %, the unit's 80 %"},
        {"an internal drop of a size formula", "UPDATE CertifLOT6 SET PDCintPulsion='159' WHERE CODEID='604501';",
         "450 GT R 604501 (PDCintPulsion 159 Pa, the unit's 141 Pa"},
        {"the extract drop without the casing", "UPDATE CertifLOT6 SET PDCintExtraction='107' WHERE CODEID='604501';",
         "450 GT R 604501 (PDCintExtraction 107 Pa, the unit's 132 Pa"},
        {"one fan's power for the unit's", "UPDATE CertifLOT6 SET PUISSANCEelecABS='87' WHERE CODEID='604501';",
         "450 GT R 604501 (PUISSANCEelecABS 87 W, the unit's 173 W"},
        {"the whole unit's power per airflow as its internal specific fan power",
         "UPDATE CertifLOT6 SET SFPINT='1442' WHERE CODEID='604501';",
         "450 GT R 604501 (SFPINT 1442 W/(m³/s), the unit's 585 W/(m³/s)"},
        {"a fan efficiency its power does not give", "UPDATE CertifLOT6 SET RENDstatVENTILO='54,3' WHERE CODEID='604501';",
         "450 GT R 604501 (RENDstatVENTILO 54,3 %, the unit's 46,7 %"},
        {"a face velocity of a size formula", "UPDATE CertifLOT6 SET VITESSEpulsion='1,65' WHERE CODEID='604501';",
         "450 GT R 604501 (VITESSEpulsion 1,65 m/s, the unit's 0,71 m/s"},
        {"a casing sound power of a size formula", "UPDATE CertifLOT6 SET dBACAISSON='50' WHERE CODEID='604501';",
         "450 GT R 604501 (dBACAISSON 50 dB(A), the unit's 64 dB(A)"},
        {"a figure left empty", "UPDATE CertifLOT6 SET SFPINT='' WHERE CODEID='604502';",
         "450 GT L 604502 (SFPINT \"\" is no figure"},
        {"a nominal airflow beyond the model's range", "UPDATE CertifLOT6 SET DEBITnominal='0,20' WHERE CODEID='604501';",
         "450 GT R 604501 (the unit does not reach 720 m³/h at 200 Pa: no exchanger rating"},
        {"a nominal pressure its fans cannot give", "UPDATE CertifLOT6 SET PRESSIONextNom='2000' WHERE CODEID='606001';",
         "600 GT R 606001 (the unit does not reach 612 m³/h at 2000 Pa: no fan power"},
    });
}

// PARIO DV 300T R (residential): 0,194 m³/s at 50 Pa, 1000 m³/h at 100 Pa; its specific energy
// consumption -78,0 / -42,6 / -17,4 kWh/(m².a) in the cold, average and warm climates, A+.
TEST(PlateCertificates, AResidentialRowIsItsUnitsAtTheReferenceAndLargestAirflows)
{
    eachFigureCase(QStringLiteral("PARIODV"), QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV"), {
        {"a specific power input of a size formula", "UPDATE CertifLOT6 SET SPI='0,30' WHERE CODEID='070000';",
         "300T R 070000 (SPI 0,30 W/(m³/h), the unit's 0,25 W/(m³/h)"},
        {"the power at the reference airflow for the largest's", "UPDATE CertifLOT6 SET PUISSANCEelecABS='174' WHERE CODEID='070000';",
         "300T R 070000 (PUISSANCEelecABS 174 W, the unit's 427 W"},
        {"no reference pressure", "UPDATE CertifLOT6 SET PRESSIONextRef='' WHERE CODEID='070000';",
         "300T R 070000 (no reference point (DEBITref \"0,194\", PRESSIONextRef \"\", DEBITmax \"1000\")"},
        // Its SEC from its 85 % and 0,25 W/(m³/h), local demand control (0,65), variable speed.
        {"a specific energy consumption of a formula", "UPDATE CertifLOT6 SET SECmoy='-39,5' WHERE CODEID='070000';",
         "300T R 070000 (SECmoy -39,5 kWh/(m².a), the unit's -42,6 kWh/(m².a)"},
        {"the cold climate's SEC without the defrosting", "UPDATE CertifLOT6 SET SECfr='-86,5' WHERE CODEID='070000';",
         "300T R 070000 (SECfr -86,5 kWh/(m².a), the unit's -78,0 kWh/(m².a)"},
        {"an energy class its SEC does not give", "UPDATE CertifLOT6 SET CLASSEenergetique='A' WHERE CODEID='070000';",
         "300T R 070000 (CLASSEenergetique \"A\", the unit's A+"},
        {"a control factor that is no number", "UPDATE CertifLOT6 SET FACTEURctrl='' WHERE CODEID='070000';",
         "300T R 070000 (FACTEURctrl \"\" is no control factor"},
    });
}

// VENTRA HS GT 450 GT R's energy-performance row: 78,9 % at its largest airflow of 550 m³/h,
// rising to 85,3 % at 150 m³/h.
TEST(PlateCertificates, AnEnergyPerformanceRowsEfficienciesAreItsExchangersAtItsAirflows)
{
    eachFigureCase(QStringLiteral("VENTRAHSGT"), QStringLiteral("VENTRA HS GT Serie"), QStringLiteral("DatasVENTRAHSGT"), {
        {"an efficiency of our own at the largest airflow", "UPDATE CertifPEB SET REND1='91,2' WHERE CODEID='604501';",
         "450 GT R 604501 (REND1 91,2 %, the unit's 78,9 %"},
        {"the efficiencies in the wrong order", "UPDATE CertifPEB SET REND1='85,3', REND4='78,9' WHERE CODEID='604501';",
         "450 GT R 604501 (REND1 85,3 %, the unit's 78,9 %; REND4 78,9 %, the unit's 85,3 %"},
        {"an airflow beyond the model's range", "UPDATE CertifPEB SET DEBIT1='5000' WHERE CODEID='604502';",
         "450 GT L 604502 (no exchanger rating at 5000 m³/h"},
    }, kPebRule);
}

// TESSEL UNIT DV 1000 (its rows keyed by the version's name): the casing's sound power at
// 0,29 m³/s from the version's measured sound, 67 dB(A).
TEST(PlateCertificates, ACasingSoundPowerIsTheVersionsMeasuredOne)
{
    eachFigureCase(QStringLiteral("TESSELUNITDV"), QStringLiteral("TESSEL UNIT DV Serie"), QStringLiteral("DatasTESSELUNITDV"), {
        {"a casing sound power of a size formula", "UPDATE CertifLOT6 SET dBACAISSON='52' WHERE TYPEHR='TESSEL UNIT DV 1000';",
         "1000 TESSEL UNIT DV 1000 (dBACAISSON 52 dB(A), the unit's 67 dB(A)"},
        {"the sound pressure at 3 m for the power", "UPDATE CertifLOT6 SET dBACAISSON='46' WHERE TYPEHR='TESSEL UNIT DV 1000';",
         "1000 TESSEL UNIT DV 1000 (dBACAISSON 46 dB(A), the unit's 67 dB(A)"},
    });
}

// PARIO DV 300T R at its nominal point, plain and with a heater: one casing, 61 dB(A) radiated
// by it (both fan forms' sound through the unit's casing), held within 1 dB.
TEST(PlateCertificates, APlateUnitsCasingSoundIsItsFanFormsRadiatedTotal)
{
    eachFigureCase(QStringLiteral("PARIODV"), QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV"), {
        {"the plain unit's sound of a size formula", "UPDATE CertifLOT6 SET dBACAISSON='51' WHERE CODEID='070000';",
         "300T R 070000 (dBACAISSON 51 dB(A), the unit's 61 dB(A)"},
        {"a heater version 2 dB below its casing's", "UPDATE CertifLOT6 SET dBACAISSON='59' WHERE CODEID='079012';",
         "300T R 079012 (dBACAISSON 59 dB(A), the unit's 61 dB(A)"},
    });
}
