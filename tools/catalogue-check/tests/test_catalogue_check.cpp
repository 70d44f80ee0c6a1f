// The catalogue checker on small run trees of its own: each kind of violation listed for the
// program that meets it, and nothing listed when the catalogue holds together.

#include "CheckTree.h"

using namespace kv::check;

using namespace checktest;

TEST(CatalogueCheck, AHoldingCatalogueListsNothing)
{
    Tree t;
    const Report r = t.check();
    EXPECT_TRUE(r.empty()) << r.format().toStdString();
}

TEST(CatalogueCheck, TextsOfTheKeysTheSourcesNameInEveryOfferedLanguage)
{
    Tree t;
    write(t.src() + "/programs/KEV/More.cpp", "auto k = {\"txt0002\", \"txt0003\", \"txt0004\"};\n");
    exec(t.shared(), "UPDATE languages02 SET LANGUE='' WHERE NOTXT='txt0002';");
    const QStringList v = t.check().of("KEV", Kind::Text);
    ASSERT_EQ(v.size(), 3) << v.join("\n").toStdString();
    EXPECT_NE(v[0].indexOf("no text row: txt0004"), -1) << v[0].toStdString();
    EXPECT_NE(v[1].indexOf("without the KEV column: txt0003"), -1) << v[1].toStdString();
    // Spanish has no text table: not offered, so not listed; French lacks one text.
    EXPECT_NE(v[2].indexOf("Français (2): 1 of 2 keys empty or missing: txt0002"), -1) << v[2].toStdString();
}

TEST(CatalogueCheck, OptionTextsOfTheProgramsRowsInEveryOfferedLanguage)
{
    Tree t;
    exec(t.shared(), "DELETE FROM listeoptions02 WHERE NUM=1;");
    const QStringList v = t.check().of("KEV", Kind::Text);
    ASSERT_EQ(v.size(), 1);
    EXPECT_NE(v[0].indexOf("option texts empty or missing: 370005"), -1) << v[0].toStdString();
}

TEST(CatalogueCheck, PicturesTheDataAndTheSourcesNameAndLogosOfAnotherRange)
{
    Tree t;
    exec(t.product(), "CREATE TABLE dessins (TYPEHR TEXT, NODESSIN INTEGER, DESSIN TEXT);"
                      "INSERT INTO dessins VALUES ('A', 10, 'UNIT_0'), ('A', 11, 'UNIT_1');");
    write(t.drawings() + "UNIT_0.png", "png");
    write(t.src() + "/programs/KEV/Plan.cpp", "f(QStringLiteral(\"Drawings/StartKEV.wmf\"), \"docs/logoPrint.bmp\");\n");
    write(t.drawings() + "docs/logoPrint.svg", "<svg/>");
    write(t.drawings() + "logoPrint.svg", "<svg><text x=\"1\">KALVOR</text><text>KORDA fan units</text></svg>");
    const QStringList v = t.check().of("KEV", Kind::Picture);
    ASSERT_EQ(v.size(), 3) << v.join("\n").toStdString();
    EXPECT_TRUE(v.filter("dessins.DESSIN names 1 missing: UNIT_1.wmf").size() == 1) << v.join("\n").toStdString();
    EXPECT_TRUE(v.filter("names 1 missing: StartKEV.wmf").size() == 1) << v.join("\n").toStdString();
    EXPECT_TRUE(v.filter("the logo of KORDA").size() == 1) << v.join("\n").toStdString();
}

// A shared picture of the sources (data/Drawings/ outside the programs' own folders) lies only
// in the Drawings of the programs that show it: a launcher's tile in a program's folder is listed.
TEST(CatalogueCheck, SharedPicturesOnlyWhereTheirProgramShowsThem)
{
    Tree t;
    for (const char* f : {"menu/logoIntro.svg", "tiles/KEV.svg", "KEV/own.svg"})
        write(t.src() + "/data/Drawings/" + f, "<svg/>");
    write(t.src() + "/programs/KEV/Intro.cpp", "f(QStringLiteral(\"Drawings/menu/logoIntro.wmf\"));\n");
    write(t.drawings() + "menu/logoIntro.svg", "<svg/>");
    write(t.drawings() + "own.svg", "<svg/>"); // its own picture, which no name reaches here
    EXPECT_TRUE(t.check().of("KEV", Kind::Picture).isEmpty()) << t.check().format().toStdString();
    write(t.drawings() + "tiles/KEV.svg", "<svg/>");
    const QStringList v = t.check().of("KEV", Kind::Picture);
    ASSERT_EQ(v.size(), 1) << v.join("\n").toStdString();
    EXPECT_TRUE(v.front().contains("its Drawings hold shared pictures it never shows (1): tiles/KEV.svg")) << v.front().toStdString();
}

TEST(CatalogueCheck, PresetsAmongTheOptionRowsAndLookupsByIdAlone)
{
    Tree t;
    write(t.src() + "/programs/KEV/Presets.cpp", "p[0].id = QStringLiteral(\"370004\");\n"
                                                 "{QStringLiteral(\"370005\"), 1, B::No, {}},\n");
    Report r = t.check();
    QStringList v = r.of("KEV", Kind::Id);
    ASSERT_EQ(v.size(), 1) << v.join("\n").toStdString();
    EXPECT_NE(v[0].indexOf("option 370004, preset by programs/KEV/Presets.cpp, is not among its option rows"), -1);
    // A lookup by ID alone meets the other program's 370005 too.
    t.program.optionLabelsByIdAlone = true;
    v = t.check().of("KEV", Kind::Id);
    EXPECT_EQ(v.filter("370005 (2 rows)").size(), 1) << v.join("\n").toStdString();
}

TEST(CatalogueCheck, FanCurvesThatAreNotPhysicalAndSoundRowsThatDoNotCoverThem)
{
    Tree t;
    exec(t.shared(), Tree::fanTable(
        // Fine: 35 % at most, the sound row covers 1800 m3/h at 2800 rpm (1929 at 3000).
        "INSERT INTO Fan_ecm VALUES ('F1','EC 1','250','300','AD-1','A', '0','900','1800', '600','450','0', "
        "'3000','2900','2800', '30','380','300');"
        // Free delivery at 30 W through a small outlet; sound row beyond 2000 m3/h at 3000 rpm.
        "INSERT INTO Fan_ecm VALUES ('F2','EC 2','100','100','AD-1','A', '0','1200','2400', '600','450','0', "
        "'3000','2800','2600', '30','380','30');"
        "INSERT INTO Fan_ecm VALUES ('F3','EC 3','250','300','AD-9','A', '0','900','1800', '600','450','0', "
        "'3000','2900','2800', '0','380','300');"));
    exec(t.product(), "INSERT INTO kev VALUES ('KEV 1','ZEK','1','F1','E1'),('KEV 2','ZEK','2','F2','E2'),"
                      "('KEV 3','ZEK','3','F3','E3');");
    for (const char* p : {"1.svg", "2.svg", "3.svg", "E1.svg", "E2.svg", "E3.svg"})
        write(t.drawings() + p, "<svg/>");
    const QStringList v = t.check().of("KEV", Kind::Fan);
    ASSERT_EQ(v.size(), 2) << v.join("\n").toStdString();
    EXPECT_NE(v[0].indexOf("F2 (EC 2): total efficiency"), -1) << v[0].toStdString();
    EXPECT_NE(v[0].indexOf("does not cover 2400 m3/h at 2600 rpm"), -1) << v[0].toStdString();
    EXPECT_NE(v[1].indexOf("F3 (EC 3): power 0 W at point 1; sound row \"AD-9\" missing"), -1) << v[1].toStdString();
}

TEST(CatalogueCheck, AFanUnitListEmptyForTheDefaultAccessClass)
{
    Tree t;
    exec(t.shared(), Tree::fanTable("INSERT INTO Fan_ecm VALUES ('F1','EC 1','250','300','AD-1','B', '0','900','1800', "
                                    "'600','450','0', '3000','2900','2800', '30','380','300');"));
    exec(t.product(), "INSERT INTO kev VALUES ('KEV 1','ZEK5','1','F1','E1');");
    for (const char* p : {"1.svg", "E1.svg"})
        write(t.drawings() + p, "<svg/>");
    const QStringList v = t.check().of("KEV", Kind::Price);
    ASSERT_EQ(v.size(), 1);
    EXPECT_NE(v[0].indexOf("the ZEK5 list is empty for the default access class A"), -1) << v[0].toStdString();
}

TEST(CatalogueCheck, EveryChoiceOfTheRotaryFormWithItsPriceRows)
{
    // A large size (side items 0 to 7) with the ZA and another fan; price rows for every
    // drawing number of its range, then the left-hand unit with the ZA fan and nothing else,
    // and the top left side's second item with slip clamps, taken away.
    Tree t;
    kv::CatalogueModel m;
    m.code = "VTKM12";
    m.drawingBase = 4000;
    m.small = false;
    m.heater230 = true;
    t.program.rotaryModels = {m};
    t.program.firstFanType = "ZA";
    exec(t.product(), Tree::sizeTables("VTKM12", "PREMIUM", 4000, 45000) + "INSERT INTO prix VALUES ('ALL', 100000, 'K', 'Kit');");
    EXPECT_TRUE(t.check().of("KEV", Kind::Price).isEmpty()) << t.check().format().toStdString();
    exec(t.product(), "DELETE FROM prix WHERE NODESSIN IN (4118, 4272);");
    const QStringList v = t.check().of("KEV", Kind::Price);
    ASSERT_EQ(v.size(), 1) << v.join("\n").toStdString();
    EXPECT_EQ(v[0].toStdString(), "VTKM12 has no price row for: 4272 (top left side item 1: hand 0, duct 1, SMO 0), "
                                  "4118 (unit: hand 1, fan 0, pre-filter 0, post-heating 0)");
    // Without the other fan's rows, its choices are not offered: nothing more is listed.
    exec(t.product(), "DELETE FROM HR WHERE FANtype='KVG'; DELETE FROM prix WHERE NODESSIN BETWEEN 4100 AND 4105;");
    EXPECT_EQ(t.check().of("KEV", Kind::Price), v);
}

TEST(CatalogueCheck, EveryChoiceOfVentraHsWithItsPriceRowsAsEachSizeOffersThem)
{
    // VTHS06 (drawing base 3000) offers its second fan with the left hand only: the right-hand
    // unit with that fan needs no row, the left-hand one does.
    Tree t;
    t.program.key = "VENTRAHS";
    exec(t.product(), Tree::sizeTables("VTHS06", "", 3000, 3999) +
                          "INSERT INTO prix VALUES ('ALL', 100000, 'C', 'Cold'),('ALL', 100001, 'E', 'EBA'),"
                          "('ALL', 100003, 'C', 'Cold');");
    EXPECT_TRUE(t.check().of("VENTRAHS", Kind::Price).isEmpty()) << t.check().format().toStdString();
    exec(t.product(), "DELETE FROM prix WHERE NODESSIN IN (3401, 3476, 3310);");
    const QStringList v = t.check().of("VENTRAHS", Kind::Price);
    ASSERT_EQ(v.size(), 1) << v.join("\n").toStdString();
    EXPECT_EQ(v[0].toStdString(), "VTHS06 has no price row for: 3476 (unit: hand 1, fan 1, pre-filter 1, antifreeze 0, "
                                  "post-heating 0), 3310 (condensate pump)");
}

TEST(CatalogueCheck, ColumnsThatAQueryReadsAndTablesThatNeitherDatabaseHolds)
{
    Tree t;
    exec(t.product(), "CREATE TABLE AlimKW (TYPEHR TEXT, NbreKW INTEGER, NbreAlim INTEGER);");
    write(t.src() + "/programs/KEV/Docs.cpp",
          "q(\"SELECT NbreAlim, AlimV1 FROM AlimKW WHERE TYPEHR=:m AND VoltageKW=:v ORDER BY NbreKW\");\n"
          "q(\"SELECT * FROM Elsewhere WHERE X=:x\");\n"
          "q(\"SELECT * FROM DATABASES WHERE NAME=:name\");\n" // the engine's configuration
          "q(\"SELECT * FROM CertifPEB WHERE CODEID=:c\");\n");
    // A table the program is known not to read is no fault; one it is said not to read but
    // holds is a stale declaration.
    t.program.tablesNotRead["CertifPEB"] = "it prints no certificate";
    t.program.tablesNotRead["AlimKW"] = "it prints no supply block";
    const QStringList v = t.check().of("KEV", Kind::Column);
    ASSERT_EQ(v.size(), 3) << v.join("\n").toStdString();
    EXPECT_EQ(v[0], "AlimKW lacks AlimV1 (programs/KEV/Docs.cpp), VoltageKW (programs/KEV/Docs.cpp)");
    EXPECT_EQ(v[1], "AlimKW is in its database, though the check takes it as unread (it prints no supply block)");
    EXPECT_EQ(v[2], "Elsewhere, read by programs/KEV/Docs.cpp, is a table of neither its database nor the shared one");
}

// Six-digit texts of the statements that name a sentinel, a brand's fixed CSV line or the CSV
// group articles are no IDs; every other six-digit text of the same file is one.
TEST(CatalogueCheck, OnlyTheStatementsOfKnownNonIdsAreLeftOut)
{
    Tree t;
    write(t.src() + "/programs/KEV/Csv.cpp",
          "static const QStringList csvGroupArticles{QStringLiteral(\"010002\"),\n    QStringLiteral(\"010003\")};\n"
          "r.ecart = QStringLiteral(\"999999\");\n"
          "const QString kit = QStringLiteral(\"123456\"); // not among the rows\n");
    const QStringList v = t.check().of("KEV", Kind::Id);
    ASSERT_EQ(v.size(), 1) << v.join("\n").toStdString();
    EXPECT_EQ(v[0], "article 123456, named by programs/KEV/Csv.cpp, is in none of its catalogue rows");
}
