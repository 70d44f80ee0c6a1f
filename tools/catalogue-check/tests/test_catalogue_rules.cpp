// The catalogue checker's rules on the data a customer reads: one article one product, a
// certificate for every unit, presets the options form offers, plausible pressure drops,
// texts in the document's language. Each rule: a holding fixture, then one fault per case.

#include "CheckTree.h"

#include <KmVardRules.h>
#include <LumeraDvModaProfile.h>
#include <LumeraDvModaRules.h>
#include <LumeraDvVardProfile.h>
#include <LumeraDvVardRules.h>
#include <KordaPlan.h>
#include <PriceWalk.h>

#include <QLineF>

#include <functional>
#include <map>

using namespace checktest;

namespace {

struct Case {
    const char* what;
    const char* sql;        // run on the program's database
    const char* sharedSql;  // run on the shared database
    const char* expected;   // a part of the one violation listed
};

// Runs each case on a fresh tree made by `make`: nothing listed before, a violation of `kind`
// holding the expected text after (a fault may meet two rules of the kind).
template <typename Make>
void eachCase(const std::vector<Case>& cases, const QString& key, Kind kind, Make make)
{
    {
        Tree t;
        make(t);
        const Report r = t.check();
        EXPECT_TRUE(r.of(key, kind).isEmpty()) << r.format().toStdString();
    }
    for (const Case& c : cases) {
        Tree t;
        make(t);
        if (*c.sql)
            exec(t.product(), QString::fromUtf8(c.sql));
        if (*c.sharedSql)
            exec(t.shared(), QString::fromUtf8(c.sharedSql));
        const QStringList v = t.check().of(key, kind);
        EXPECT_GE(v.size(), 1) << c.what;
        EXPECT_LE(v.size(), 2) << c.what << "\n" << v.join("\n").toStdString();
        EXPECT_EQ(v.filter(QString::fromUtf8(c.expected)).size(), 1) << c.what << "\n" << v.join("\n").toStdString();
    }
}

// A plate-exchanger program (VENTRA HS GT's key, so its sheet reads CertifLOT6 by article
// code): two models with their unit rows, certificates, Ecodesign rows and graphs.
void plateUnits(Tree& t)
{
    t.program.key = "VENTRAHSGT";
    t.program.productColumn = "VENTRAHSGT";
    exec(t.product(),
         "CREATE TABLE HR (MODELE TEXT, DEBITMIN TEXT, DEBITMAX TEXT, VENTILO TEXT, MAPPING TEXT);"
         "INSERT INTO HR VALUES ('450 GT R','150','550','F1','F1'),('1300 GT R','550','1550','F1','F1');"
         "CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, CODEID TEXT, LIBELLE TEXT);"
         "INSERT INTO prix VALUES ('450 GT R',10,'604501','VENTRA HS GT 450 R'),('1300 GT R',10,'613001','VENTRA HS GT 1300 R'),"
         "('ALL',70,'010007','Condensate pump'),('450 GT R',15,'020001','Pre-heater'),('1300 GT R',15,'020001','Pre-heater');"
         "CREATE TABLE CertifPEB (CODEID TEXT, TYPEHR TEXT, DEBIT1 TEXT, DEBIT2 TEXT, DEBIT3 TEXT, DEBIT4 TEXT,"
         " REND1 TEXT, REND2 TEXT, REND3 TEXT, REND4 TEXT);"
         "INSERT INTO CertifPEB VALUES ('604501','450 GT R','550','400','300','200','88','89','90','91'),"
         "('613001','1300 GT R','1550','1200','800','600','86','87','88','89');"
         "CREATE TABLE CertifLOT6 (CODEID TEXT, TYPEHR TEXT, TYPOLOGIE TEXT, FABRICANT TEXT, FOURNISSEUR TEXT,"
         " MOTORISATION TEXT, TYPESRC TEXT, RENDTHERM TEXT, DEBITnominal TEXT, PUISSANCEelecABS TEXT, SFPINT TEXT,"
         " TYPEctrl TEXT, DEBITmax TEXT, DEBITref TEXT, SPI TEXT, SECfr TEXT, SECmoy TEXT, SECch TEXT,"
         " CLASSEenergetique TEXT);"
         "INSERT INTO CertifLOT6 VALUES ('604501','450 GT R','txt0747','','Kalvor Group','txt9080','txt9082','88','',"
         "'120','','txt9083','550','0,107','0,28','-79,5','-39,8','-15,2','A+'),"
         "('613001','1300 GT R','txt0745','Kalvor Group','','txt9080','txt9082','86','0,30','310','950','','','','','',"
         "'','','');");
    for (const char* g : {"EcodesignArea1300 GT R 2018.png"})
        write(t.drawings() + g, "png");
    for (const char* p : {"604501.svg", "613001.svg"})
        write(t.drawings() + p, "<svg/>");
}

// The same plate units with their unit drawings (zones 0 and 1 of drawing 10), a second
// drawing number of the 1300 with its own first price line, and the plans of the fan.
void plateUnitPictures(Tree& t)
{
    plateUnits(t);
    exec(t.product(),
         "CREATE TABLE dessins (TYPEHR TEXT, NODESSIN INTEGER, ZONE INTEGER, DESSIN TEXT);"
         "INSERT INTO dessins VALUES ('450 GT R',10,0,'U450_0'),('450 GT R',10,1,'U450_1'),"
         "('1300 GT R',10,0,'U1300_0'),('1300 GT R',10,1,'U1300_1'),('1300 GT R',12,0,'U1300H_0'),"
         "('1300 GT R',12,3,'U1300H_3'),('1300 GT R',50,0,'COIL50');"
         "INSERT INTO prix VALUES ('1300 GT R',12,'613012','VENTRA HS GT 1300 R with heater'),"
         "('1300 GT R',12,'020002','Post-heater'),('1300 GT R',50,'050001','Coil section');");
    for (const char* p : {"U450_0", "U450_1", "U1300_0", "U1300_1", "U1300H_0", "U1300H_3", "COIL50", "613012", "F1"})
        write(t.drawings() + p + ".svg", "<svg/>");
}

} // namespace

TEST(CatalogueRules, AnArticleCodeDesignatesOneProduct)
{
    eachCase({
        {"a price code with two labels", "UPDATE prix SET LIBELLE='Pre-heater 1300' WHERE TYPEHR='1300 GT R' AND NODESSIN=15;", "",
         "020001 (prix: \"Pre-heater\", \"Pre-heater 1300\")"},
        {"a unit's code on another model's heater version",
         "INSERT INTO prix VALUES ('1300 GT R',12,'604501','VENTRA HS GT 1300 R with pre-heater');", "",
         "604501 (\"450 GT R\", \"1300 GT R\")"},
        {"a unit's code on an accessory of every model", "INSERT INTO prix VALUES ('ALL',80,'613001','VENTRA HS GT kit');", "",
         "613001 (\"1300 GT R\", \"every model\")"},
        {"a certificate of another unit", "UPDATE CertifLOT6 SET TYPEHR='450 GT R' WHERE CODEID='613001';", "",
         "613001 (\"1300 GT R\", \"450 GT R\")"},
        {"a five-digit code beside six-digit ones", "UPDATE prix SET CODEID='10007' WHERE NODESSIN=70;", "",
         "1 price rows have codes of another length than six characters: 10007"},
        {"an accessory's text that is not its price row's", "",
         "INSERT INTO listeoptions00 (NUM, ID, CODE, KEV) VALUES (3, '010007', 'PUMP', ''); "
         "ALTER TABLE listeoptions00 ADD COLUMN VENTRAHSGT TEXT; UPDATE listeoptions00 SET VENTRAHSGT='X' WHERE NUM=3; "
         "INSERT INTO listeoptions01 VALUES (3, 'Siphon', '');",
         "010007 (price row \"Condensate pump\", accessory \"Siphon\")"},
    }, "VENTRAHSGT", Kind::Article, plateUnits);
}

TEST(CatalogueRules, EveryPrintedUnitHasItsCertificatesOfItsKind)
{
    eachCase({
        {"a unit without Ecodesign row", "DELETE FROM CertifLOT6 WHERE CODEID='613001';", "",
         "1 of 2 units have no CertifLOT6 row (an empty Ecodesign sheet): 613001"},
        {"a residential typology for 1550 m³/h",
         "UPDATE CertifLOT6 SET TYPOLOGIE='txt0747', FOURNISSEUR='K', DEBITmax='1550', DEBITref='0,301', SPI='0,3', "
         "SECfr='-1', SECmoy='-1', SECch='-1', CLASSEenergetique='A' WHERE CODEID='613001';", "",
         "613001 (TYPOLOGIE txt0747 is residential for a unit of 1550 m³/h)"},
        {"a one-flow typology for a unit with two air flows", "UPDATE CertifLOT6 SET TYPOLOGIE='txt0746' WHERE CODEID='613001';",
         "", "613001 (TYPOLOGIE txt0746 is a one-flow unit's, this one has two air flows)"},
        {"a reference airflow in m³/h under the m³/s label", "UPDATE CertifLOT6 SET DEBITref='385' WHERE CODEID='604501';", "",
         "604501 (DEBITref 385 m³/s is not 70 % of DEBITmax 550 m³/h)"},
        {"a largest airflow a third of the unit's", "UPDATE CertifLOT6 SET DEBITmax='150', DEBITref='0,029' WHERE CODEID='604501';",
         "", "604501 (DEBITmax 150 m³/h for a unit of 550 m³/h)"},
        {"no supplier and no energy class", "UPDATE CertifLOT6 SET FOURNISSEUR='', CLASSEenergetique='' WHERE CODEID='604501';",
         "", "604501 (FOURNISSEUR empty; CLASSEenergetique empty)"},
        {"no model reference", "UPDATE CertifLOT6 SET CODEID='' WHERE CODEID='613001';", "", "613001"},
        {"the working-point page's graph missing", "UPDATE CertifLOT6 SET TYPOLOGIE='txt0745', FABRICANT='K', DEBITnominal='0,1',"
         " SFPINT='900' WHERE CODEID='604501';", "", "1 Ecodesign graphs missing: EcodesignArea450 GT R 2018.png"},
        {"an energy-performance airflow that is no whole number", "UPDATE CertifPEB SET DEBIT2='12,5' WHERE CODEID='604501';", "",
         "604501 (DEBIT2 \"12,5\")"},
    }, "VENTRAHSGT", Kind::Certificate, plateUnits);
}

// A model's unit and its heater versions are one casing: one certified range, the model's
// airflow range (the 300T R's plain unit measured at 360 m³/h of its 150 .. 1000 m³/h while
// its heater versions and its Ecodesign row gave 1000 m³/h).
TEST(CatalogueRules, OneCasingOneCertifiedRange)
{
    eachCase({
        {"the unit's airflows not of its range",
         "UPDATE CertifPEB SET DEBIT1='360', DEBIT2='300', DEBIT3='250', DEBIT4='200' WHERE CODEID='604501';", "",
         "604501 (DEBIT1 360 m³/h is not the model's largest airflow 550 m³/h"},
        {"a measured airflow below the range", "UPDATE CertifPEB SET DEBIT4='100' WHERE CODEID='604501';", "",
         "604501 (DEBIT4 100 m³/h below the model's range from 150 m³/h"},
        {"a heater version measured at other airflows",
         "INSERT INTO CertifPEB VALUES ('613012','1300 GT R','1400','1050','700','600','86','87','88','89');", "",
         "613012 (DEBIT1 1400 m³/h is not the model's largest airflow 1550 m³/h; not the certified range of 1300 GT R's "
         "casing (613001: DEBIT1 \"1400\" against \"1550\""},
        {"a heater version with other efficiencies",
         "INSERT INTO CertifPEB VALUES ('613012','1300 GT R','1550','1200','800','600','86','87','88','90');", "",
         "613012 (not the certified range of 1300 GT R's casing (613001: REND4 \"90\" against \"89\"))"},
        {"a fan power that is not its fan's over the range",
         "ALTER TABLE CertifPEB ADD COLUMN WmaxFANS TEXT; UPDATE CertifPEB SET WmaxFANS='2 x 90' WHERE CODEID='613001';",
         "CREATE TABLE Fan_ecm (CODEID TEXT, M3H_01 TEXT, M3H_02 TEXT, M3H_03 TEXT, WATT_01 TEXT, WATT_02 TEXT, WATT_03 TEXT);"
         "INSERT INTO Fan_ecm VALUES ('F1','0','1000','2000','20','200','150');",
         "613001 (WmaxFANS \"2 x 90\" is not its fan's largest power 200 W over the range)"},
        {"a fan power written by hand on a row naming its model by the range's name",
         "ALTER TABLE CertifPEB ADD COLUMN WmaxFANS TEXT;"
         "UPDATE CertifPEB SET WmaxFANS='152', TYPEHR='VENTRA HS GT 1300 GT R' WHERE CODEID='613001';",
         "CREATE TABLE Fan_ecm (CODEID TEXT, M3H_01 TEXT, M3H_02 TEXT, M3H_03 TEXT, WATT_01 TEXT, WATT_02 TEXT, WATT_03 TEXT);"
         "INSERT INTO Fan_ecm VALUES ('F1','0','1000','2000','20','200','150');",
         "613001 (WmaxFANS \"152\" is not its fan's largest power 200 W over the range)"},
        {"a residential Ecodesign row of another largest airflow",
         "UPDATE CertifLOT6 SET DEBITmax='360', DEBITref='0,070' WHERE CODEID='604501';", "",
         "604501 (CertifLOT6 DEBITmax 360 m³/h is not the model's largest airflow 550 m³/h)"},
    }, "VENTRAHSGT", Kind::Certificate, plateUnits);
}

namespace {

// VENTRA KM (two air paths, rows by article code): size 12, one article, at 0,40 m³/s and
// 200 Pa: internal drops 115 and 107 Pa, 51,9 % static efficiency, so SFPint 222 / 0,519 = 428
// and a power of 0,40 x (222 + 400) / 0,519 = 479 W.
void rotaryUnits(Tree& t)
{
    t.program.key = "VENTRAKM";
    t.program.productColumn = "VENTRAKM";
    exec(t.product(),
         "DROP TABLE kev;"
         "CREATE TABLE HR (MODELE TEXT, DEBITMAX TEXT, ROTORtype TEXT, FANtype TEXT);"
         "INSERT INTO HR VALUES ('VTKM12','2300','PREMIUM','ZA');"
         "CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, CODEID TEXT, LIBELLE TEXT);"
         "INSERT INTO prix VALUES ('VTKM12',4100,'040000','VENTRA KM 12'),('VTKM12',4112,'041000','VENTRA KM 12');"
         "CREATE TABLE CertifLOT6 (CODEID TEXT, TYPOLOGIE TEXT, FABRICANT TEXT, MOTORISATION TEXT, TYPESRC TEXT,"
         " RENDTHERM TEXT, DEBITnominal TEXT, PUISSANCEelecABS TEXT, SFPINT TEXT, PRESSIONextNom TEXT,"
         " PDCintPulsion TEXT, PDCintExtraction TEXT, RENDstatVENTILO TEXT);"
         "INSERT INTO CertifLOT6 VALUES ('040000','txt0745','Kalvor Group','txt9080','txt9723','73,8','0,40','479','428',"
         "'200','115','107','51,9'),"
         "('041000','txt0745','Kalvor Group','txt9080','txt9723','73,8','0,40','479','428','200','115','107','51,9');");
    write(t.drawings() + "EcodesignAreaVTKM12PREMIUMZA 2018.png", "png");
}

// ORN (one air path, rows by model text): ORN U3 at 0,74 m³/s and 250 Pa over its filter's
// 64 Pa, 45,6 % static efficiency: SFPint 64 / 0,456 = 140, power 0,74 x 314 / 0,456 = 510 W.
void modularUnits(Tree& t)
{
    t.program.key = "ORN";
    t.program.productColumn = "ORN";
    exec(t.product(),
         "DROP TABLE kev; CREATE TABLE ventraorn (LIBELLE TEXT, TYPE TEXT, VENTILO TEXT);"
         "INSERT INTO ventraorn VALUES ('ORN U3','ZEK','F1');"
         "CREATE TABLE CertifLOT6 (CODEID TEXT, TYPEHR TEXT, TYPOLOGIE TEXT, FABRICANT TEXT, MOTORISATION TEXT,"
         " DEBITnominal TEXT, PUISSANCEelecABS TEXT, SFPINT TEXT, PRESSIONextNom TEXT, PDCintPulsion TEXT,"
         " RENDstatVENTILO TEXT);"
         "ALTER TABLE CertifLOT6 ADD COLUMN FOURNISSEUR TEXT; ALTER TABLE CertifLOT6 ADD COLUMN FACTEURctrl TEXT;"
         "ALTER TABLE CertifLOT6 ADD COLUMN DEBITmax TEXT; ALTER TABLE CertifLOT6 ADD COLUMN DEBITref TEXT;"
         "ALTER TABLE CertifLOT6 ADD COLUMN SPI TEXT; ALTER TABLE CertifLOT6 ADD COLUMN SECfr TEXT;"
         "ALTER TABLE CertifLOT6 ADD COLUMN SECmoy TEXT; ALTER TABLE CertifLOT6 ADD COLUMN SECch TEXT;"
         "ALTER TABLE CertifLOT6 ADD COLUMN CLASSEenergetique TEXT;"
         "INSERT INTO CertifLOT6 VALUES ('ORN U3','ORN U3','txt0746','Kalvor Group','txt9080','0,74','510','140','250',"
         "'64','45,6','','','','','','','','','');"
         // ORN U0 (residential, no heat recovery): 0,06 W/(m³/h), control factor 0,65, variable
         // speed: SEC -54,6 / -27,5 / -12,0 kWh/(m².a), class B.
         "INSERT INTO CertifLOT6 VALUES ('ORN U0','ORN U0','txt0748','','txt9080','','95','','','','','Kalvor Group',"
         "'0,65','900','0,175','0,06','-54,6','-27,5','-12,0','B');"
         "INSERT INTO ventraorn VALUES ('ORN U0','ZEK','F1');");
}

} // namespace

// The Ecodesign rows of the units the generators evaluate hold together as the sheet's labels
// define them: SFPint the internal drops over the static fan efficiency, the power airflow x
// (internal + external pressure) over it on each air path, a fan efficiency within 0 .. 100 %,
// one nominal airflow for every row of a model.
TEST(CatalogueRules, EcodesignFiguresHoldTogetherAsTheSheetDefinesThem)
{
    eachCase({
        {"the whole unit's power per airflow as its SFPint (a size formula)", "UPDATE CertifLOT6 SET SFPINT='1100' WHERE TYPEHR='ORN U3';", "",
         "ORN U3 (SFPINT 1100 W/(m³/s), the unit's 140 W/(m³/s))"},
        {"a power of a size formula: nominal x sfp + 8", "UPDATE CertifLOT6 SET PUISSANCEelecABS='318' WHERE TYPEHR='ORN U3';", "",
         "ORN U3 (PUISSANCEelecABS 318 W, the unit's 510 W)"},
        {"a fan efficiency above 100 %", "UPDATE CertifLOT6 SET RENDstatVENTILO='140' WHERE TYPEHR='ORN U3';", "",
         "ORN U3 (RENDstatVENTILO 140 % above 100 %)"},
        {"no internal drop", "UPDATE CertifLOT6 SET PDCintPulsion='' WHERE TYPEHR='ORN U3';", "",
         "ORN U3 (PDCintPulsion \"\" is no figure above zero)"},
        {"a specific energy consumption of a size formula", "UPDATE CertifLOT6 SET SECmoy='-39,5' WHERE TYPEHR='ORN U0';", "",
         "ORN U0 (SECmoy -39,5 kWh/(m².a), the unit's -27,5 kWh/(m².a))"},
        {"the class of another consumption", "UPDATE CertifLOT6 SET CLASSEenergetique='A+' WHERE TYPEHR='ORN U0';", "",
         "ORN U0 (CLASSEenergetique \"A+\", its SEC's B)"},
    }, "ORN", Kind::Certificate, modularUnits);
    eachCase({
        {"SFPint of the supply path alone", "UPDATE CertifLOT6 SET SFPINT='222' WHERE CODEID='040000';", "",
         "VTKM12 040000 (SFPINT 222 W/(m³/s), the unit's 428 W/(m³/s))"},
        {"the power of one path's fan", "UPDATE CertifLOT6 SET PUISSANCEelecABS='240' WHERE CODEID='041000';", "",
         "VTKM12 041000 (PUISSANCEelecABS 240 W, the unit's 479 W)"},
        {"the articles of one size at other nominal airflows",
         "UPDATE CertifLOT6 SET DEBITnominal='0,45', PUISSANCEelecABS='539' WHERE CODEID='041000';", "",
         "VTKM12 (nominal airflows differ: 040000 0,40 m³/s, 041000 0,45 m³/s)"},
    }, "VENTRAKM", Kind::Certificate, rotaryUnits);
}

// Every Ecodesign row of a wheel unit, residential ones included, holds the thermal efficiency
// of its wheel (1250 mm, PREMIUM matrix: 90,5 % at balanced 1440 m³/h) at its airflow: a
// non-residential row's nominal one, a residential row's reference one, within 5 %.
TEST(CatalogueRules, EveryEcodesignRowOfAWheelUnitHoldsItsWheelsEfficiency)
{
    const struct {
        const char* sql;
        const char* expected; // empty: held
    } cases[] = {
        {"", ""},
        {"UPDATE CertifLOT6 SET RENDTHERM='86,5' WHERE CODEID='041000';", ""},
        {"UPDATE CertifLOT6 SET RENDTHERM='98,5' WHERE CODEID='041000';",
         "VTKM12 041000 (RENDTHERM 98,5 % is not its wheel's at DEBITref 1440 m³/h: wheel 1250 mm PREMIUM: 90,5 %)"},
        {"UPDATE CertifLOT6 SET RENDTHERM='82,0' WHERE CODEID='040000';",
         "VTKM12 040000 (RENDTHERM 82,0 % is not its wheel's at DEBITnominal 1440 m³/h: wheel 1250 mm PREMIUM: 90,5 %)"},
        // a residential row given its nominal airflow's efficiency at a lower reference airflow
        {"UPDATE CertifLOT6 SET DEBITref='0,175' WHERE CODEID='041000';",
         "VTKM12 041000 (RENDTHERM 90,5 % is not its wheel's at DEBITref 630 m³/h: wheel 1250 mm PREMIUM: 95,6 %)"},
    };
    for (const auto& c : cases) {
        Tree t;
        rotaryUnits(t);
        t.program.exchanger = "rotary";
        exec(t.product(), "ALTER TABLE HR ADD COLUMN ROTOR_DIA TEXT; UPDATE HR SET ROTOR_DIA='1250';"
                          "ALTER TABLE CertifLOT6 ADD COLUMN DEBITref TEXT;"
                          "UPDATE CertifLOT6 SET RENDTHERM='90,5';"
                          "UPDATE CertifLOT6 SET TYPOLOGIE='txt0747', DEBITnominal='', DEBITref='0,40' WHERE CODEID='041000';"
                          + QString::fromUtf8(c.sql));
        const QStringList v = t.check().of("VENTRAKM", Kind::Certificate).filter("efficiencies are not their wheel's");
        if (!*c.expected)
            EXPECT_TRUE(v.isEmpty()) << c.sql << "\n" << v.join("\n").toStdString();
        else
            EXPECT_EQ(v.filter(QString::fromUtf8(c.expected)).size(), 1) << c.sql << "\n" << v.join("\n").toStdString();
    }
}

namespace {

// PARIO DV's supplies: two 230 V fans of 1,37 A largest current (their nominal current; their
// curve's largest is 1,20 A), a 2 kW pre-heater and a 1 kW post-heater on 230 V 1~ for the
// 300T R (8,7 A, and 13,0 A for both), a 9 kW pre-heater on 400 V 3N~ for the 1300 GT R fed
// with the fans on one line (13,0 + 2,7 A).
void suppliedUnits(Tree& t)
{
    t.program.key = "PARIODV";
    t.program.productColumn = "PARIODV";
    t.program.singularityPgm = "PARIODV";
    exec(t.shared(), "CREATE TABLE singularites (PGM TEXT, groupe TEXT, sing TEXT, kw REAL, txt2 TEXT, txt3 TEXT, dim_ext TEXT);"
                     "INSERT INTO singularites VALUES ('PARIODV','300T R','KWin',2.0,'230 V 1~',NULL,'500 x 300 x 300'),"
                     "('PARIODV','300T R','KWout',1.0,'230 V 1~',NULL,'500 x 300 x 300'),"
                     "('PARIODV','1300 GT R','KWin',9.0,'400 V 3N~',NULL,'950 x 550 x 300'),"
                     "('OTHER','300T R','KWin',20.0,'230 V 1~',NULL,NULL);"
                     "CREATE TABLE Fan_ecm (CODEID TEXT, TENSION TEXT, AMAX TEXT, AMP_01 TEXT, AMP_02 TEXT);"
                     "INSERT INTO Fan_ecm VALUES ('F1','230 V','1,37','0,40','1,20');");
    exec(t.product(), "CREATE TABLE HR (MODELE TEXT, MAPPING TEXT);"
                      "INSERT INTO HR VALUES ('300T R','F1'),('1300 GT R','F1');"
                      "CREATE TABLE AlimKW (TYPEHR TEXT, NbreKW INTEGER, NbreAlim INTEGER, AlimV1 TEXT, AlimA1 TEXT, AlimProt1 TEXT,"
                      " AlimV2 TEXT, AlimA2 TEXT, AlimProt2 TEXT);"
                      "INSERT INTO AlimKW VALUES ('300T R',0,1,'230 V','2,8 A','C10','','',''),"
                      "('300T R',1,2,'230 V','2,8 A','C10','230 V','8,7 A','C16'),"
                      "('300T R',2,2,'230 V','2,8 A','C10','230 V','13,1 A','C16'),"
                      "('1300 GT R',1,1,'400 V 3N~','15,8 A','C20','','','');");
}

// TESSEL UNIT DV: the unit's line (HR) feeds its two fans, the post-heater record's line the
// fans and the 1,5 kW post-heater (2,7 + 6,5 A).
void tesselSupplies(Tree& t)
{
    suppliedUnits(t);
    t.program.key = "TESSELUNITDV";
    t.program.productColumn = "TESSELUNITDV";
    exec(t.shared(), "INSERT INTO singularites VALUES ('PARIODV','1000','KWout',1.5,'230 V 1~','C16','9,3');");
    exec(t.product(), "DROP TABLE HR; DROP TABLE AlimKW;"
                      "CREATE TABLE HR (MODELE TEXT, MAPPING TEXT, AlimV TEXT, AlimA TEXT, AlimProt TEXT);"
                      "INSERT INTO HR VALUES ('1000','F1','230 V','2,8 A','C10');");
}

} // namespace

// A supply line prints the current of what it feeds, figured from the unit's data, a
// protection rated at or above it, and the voltage of what it feeds.
TEST(CatalogueRules, EverySupplyLineCarriesWhatItFeeds)
{
    eachCase({
        {"the pre-heater's line below its 2 kW heater", "UPDATE AlimKW SET AlimA2='6,5 A' WHERE NbreKW=1;", "",
         "300T R with 1 heater(s), line 2 (AlimA2) prints 6,5 A for the 8,7 A it carries"},
        {"both heaters' line at one heater's current", "UPDATE AlimKW SET AlimA2='8,7 A' WHERE NbreKW=2;", "",
         "300T R with 2 heater(s), line 2 (AlimA2) prints 8,7 A for the 13,0 A it carries"},
        {"a protection below the line's current", "UPDATE AlimKW SET AlimProt2='C10' WHERE NbreKW=2;", "",
         "300T R with 2 heater(s), line 2 (AlimA2)'s protection C10 is below the 13,0 A it carries"},
        {"a fans' line of a hand-written current", "UPDATE AlimKW SET AlimA1='9,3 A' WHERE NbreKW=2;", "",
         "300T R with 2 heater(s), line 1 (AlimA1) prints 9,3 A for the 2,7 A it carries"},
        {"a three-phase heater's current taken on one phase",
         "UPDATE AlimKW SET AlimA1='41,9 A', AlimProt1='C50' WHERE TYPEHR='1300 GT R';", "",
         "1300 GT R with 1 heater(s) (AlimA1) prints 41,9 A for the 15,7 A it carries"},
        {"a heater's current without the fans on their one line", "UPDATE AlimKW SET AlimA1='13,0 A' WHERE TYPEHR='1300 GT R';", "",
         "1300 GT R with 1 heater(s) (AlimA1) prints 13,0 A for the 15,7 A it carries"},
        {"no current printed", "UPDATE AlimKW SET AlimA1='' WHERE NbreKW=0;", "",
         "300T R with 0 heater(s) (AlimA1) prints no current (\"\") for the 2,7 A it carries"},
        {"a heater without its supply", "", "UPDATE singularites SET txt2='' WHERE groupe='300T R' AND sing='KWout';",
         "300T R: its KWout names no supply (\"\")"},
        {"a larger fan than the line was figured for", "", "UPDATE Fan_ecm SET AMAX='4,00';",
         "300T R with 0 heater(s) (AlimA1) prints 2,8 A for the 8,0 A it carries"},
        {"the fans' line at 230 V where the fans are 400 V fans", "", "UPDATE Fan_ecm SET TENSION='400 V';",
         "300T R with 0 heater(s) (AlimV1) prints \"230 V\" where its fans are on 400 V"},
        {"the fans' line beside the heaters at the heaters' voltage", "UPDATE AlimKW SET AlimV1='400 V' WHERE NbreKW=1;", "",
         "300T R with 1 heater(s), line 1 (AlimV1) prints \"400 V\" where its fans are on 230 V"},
        {"the heaters' line at another voltage than theirs", "UPDATE AlimKW SET AlimV2='400 V' WHERE NbreKW=2;", "",
         "300T R with 2 heater(s), line 2 (AlimV2) prints \"400 V\" where its heaters are on 230 V"},
        {"one line of the fans and a three-phase heater at the fans' voltage",
         "UPDATE AlimKW SET AlimV1='230 V' WHERE TYPEHR='1300 GT R';", "",
         "1300 GT R with 1 heater(s) (AlimV1) prints \"230 V\" where its heaters are on 400 V"},
        {"a fan without its supply", "", "UPDATE Fan_ecm SET TENSION='';", "300T R: its fan F1 names no supply"},
    }, "PARIODV", Kind::Supply, suppliedUnits);
    eachCase({
        {"the post-heater's line at the heater's current alone", "", "UPDATE singularites SET dim_ext='6,5' WHERE groupe='1000';",
         "1000 with its post-heater (KWout dim_ext) prints 6,5 for the 9,3 A it carries"},
        {"the post-heater's line protected below its current", "", "UPDATE singularites SET txt3='C6' WHERE groupe='1000';",
         "1000 with its post-heater (KWout dim_ext)'s protection C6 is below the 9,3 A it carries"},
        {"the unit's line at a hand-written current", "UPDATE HR SET AlimA='6,8 A';", "",
         "1000 (HR AlimA) prints 6,8 A for the 2,7 A it carries"},
        {"the unit's line at another voltage than its fans'", "UPDATE HR SET AlimV='400 V';", "",
         "1000 (HR AlimV) prints \"400 V\" where its fans are on 230 V"},
    }, "TESSELUNITDV", Kind::Supply, tesselSupplies);
}

namespace {

// KORDA's range: one ZEK3 unit of size 6 built in three configurations and its accessories.
void kordaUnits(Tree& t)
{
    t.program.key = "KORDA";
    t.program.productColumn = "KORDA";
    exec(t.shared(), Tree::fanTable("ALTER TABLE Fan_ecm ADD COLUMN AMP_01 TEXT;"
                                    "INSERT INTO Fan_ecm (CODEID, LIBELLE, BMG, AMP_01) VALUES ('F1','EC 1','A','2,5');") +
                         "ALTER TABLE listeoptions00 ADD COLUMN FAN TEXT; ALTER TABLE listeoptions00 ADD COLUMN MODELE TEXT;"
                         "ALTER TABLE listeoptions00 ADD COLUMN AMP REAL; ALTER TABLE listeoptions00 ADD COLUMN TAILLE TEXT;"
                         "ALTER TABLE listeoptions00 ADD COLUMN TYPE TEXT;"
                         "UPDATE listeoptions00 SET FAN='', MODELE='', AMP=99, TAILLE='', TYPE='';"
                         "INSERT INTO listeoptions00 (NUM, ID, CODE, KORDA, FAN, MODELE, AMP, TAILLE, TYPE) VALUES"
                         " (10, '370030', 'CTRL3S', 'X', 'ZEK', 'ZEK3', 99, '', ''),"
                         " (11, '370004', 'SUP', 'X', '', '', 99, '', '');");
    exec(t.product(), "DROP TABLE kev; CREATE TABLE korda (LIBELLE TEXT, TYPE TEXT, CODEID TEXT, VENTILO TEXT, EB TEXT,"
                      " PDC_A_M TEXT, PDC_A_D TEXT, PDC_A_Q TEXT);"
                      "INSERT INTO korda VALUES ('KORDA 6 ZEK3','ZEK3','910601','F1','E0601','0,1','0,1','0,1');");
}

} // namespace

namespace {

// A KEV unit of size 710 with its fan's full-speed curve (15 points), its motor's efficiency
// against speed, the power-factor row, and its Ecodesign row at 1,05 m³/s and 250 Pa: the
// figures the program's list shows for that unit at 3780 m³/h and 250 Pa (106 Pa, 809 W,
// 46,2 %; SFPint 106 / 0,462), 0,91 m/s through its casing's 1210 × 955 mm cross-section (its
// plan: 1410 long, 1210 high, 955 wide; its fan's own 280 × 330 mm outlet would give 11,36 m/s)
// and 69 dB(A) of sound power from its ducted casing (its detail form's sound at that point).
const QByteArray kKev710Plan =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2970 2100\">"
    "<rect x=\"550\" y=\"520\" width=\"1014\" height=\"870\"/><rect x=\"1744\" y=\"520\" width=\"687\" height=\"870\"/>"
    "<g class=\"dim\"><line x1=\"550\" y1=\"1510\" x2=\"1564\" y2=\"1510\"/><text x=\"1057\" y=\"1590\">1410 mm</text></g>"
    "<g class=\"dim\"><line x1=\"430\" y1=\"520\" x2=\"430\" y2=\"1390\"/><text x=\"400\" y=\"955\">1210 mm</text></g>"
    "<g class=\"dim\"><line x1=\"1744\" y1=\"1510\" x2=\"2430\" y2=\"1510\"/><text x=\"2087\" y=\"1590\">955 mm</text></g>"
    "</svg>";

void kevUnitAtItsNominalPoint(Tree& t)
{
    write(t.drawings() + "770001.svg", kKev710Plan);
    QString fanCols = "CODEID, LIBELLE, MOTEUR, TENSION, SECT_H, SECT_L, PLAGEMIN, PLAGEMAX, BMG, TYPEAD, BLADES";
    QString fanVals = "'KE7001','EC 710-1','M3G190','400 V','280','330','600','5200','A','AD-KE7001','7'";
    const QStringList m3h{"0", "371", "743", "1114", "1486", "1857", "2229", "2600", "2971", "3343", "3714", "4086", "4457", "4829", "5200"};
    const QStringList pst{"900", "895", "882", "859", "827", "785", "735", "675", "606", "528", "441", "344", "239", "124", "0"};
    const QStringList rpm{"2600", "2589", "2579", "2568", "2557", "2546", "2536", "2525", "2514", "2504", "2493", "2482", "2471", "2461", "2450"};
    const QStringList watt{"75", "296", "451", "570", "665", "743", "807", "857", "894", "915", "918", "896", "841", "736", "551"};
    QString create = "CREATE TABLE Fan_ecm (CODEID TEXT, LIBELLE TEXT, MOTEUR TEXT, TENSION TEXT, SECT_H TEXT, SECT_L TEXT,"
                     " PLAGEMIN TEXT, PLAGEMAX TEXT, BMG TEXT, TYPEAD TEXT, BLADES TEXT";
    for (const auto& [name, values] : {std::pair{"M3H", m3h}, {"PSTAT", pst}, {"RPM", rpm}, {"WATT", watt}})
        for (int i = 0; i < 15; ++i) {
            const QString col = QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i + 1, 2, 10, QLatin1Char('0'));
            create += ", " + col + " TEXT";
            fanCols += ", " + col;
            fanVals += ", '" + values[i] + "'";
        }
    exec(t.shared(), create + ");INSERT INTO Fan_ecm (" + fanCols + ") VALUES (" + fanVals + ");"
                     "CREATE TABLE NstatRPMZEK (MOTEUR TEXT, RPM1 TEXT, RPM2 TEXT, RPM3 TEXT, RPM4 TEXT, RPM5 TEXT, RPM6 TEXT,"
                     " RPM7 TEXT, RPM8 TEXT, RPM9 TEXT, RPM10 TEXT, N1 TEXT, N2 TEXT, N3 TEXT, N4 TEXT, N5 TEXT, N6 TEXT,"
                     " N7 TEXT, N8 TEXT, N9 TEXT, N10 TEXT);"
                     "INSERT INTO NstatRPMZEK VALUES ('M3G190','300','600','900','1200','1500','1800','2100','2400','2700',"
                     "'3000','67,9','73,6','77,7','80,6','82,7','84,2','85,3','86,1','86,6','87,0');"
                     "CREATE TABLE WabsCosPhi (WABS_01 TEXT, WABS_02 TEXT, WABS_03 TEXT, WABS_04 TEXT, WABS_05 TEXT,"
                     " WABS_06 TEXT, WABS_07 TEXT, WABS_08 TEXT, WABS_09 TEXT, WABS_10 TEXT, COSPHI_01 TEXT, COSPHI_02 TEXT,"
                     " COSPHI_03 TEXT, COSPHI_04 TEXT, COSPHI_05 TEXT, COSPHI_06 TEXT, COSPHI_07 TEXT, COSPHI_08 TEXT,"
                     " COSPHI_09 TEXT, COSPHI_10 TEXT);"
                     "INSERT INTO WabsCosPhi VALUES ('1','10','25','50','100','200','400','700','1200','2500',"
                     "'40','50','60','70','80','88','92','94','95','96');"
                     // The fan's sound type: its efficiency at five airflows at 2600 rpm.
                     "ALTER TABLE AD ADD COLUMN M3_4 REAL; ALTER TABLE AD ADD COLUMN M3_5 REAL;"
                     "ALTER TABLE AD ADD COLUMN NSTAT4 REAL; ALTER TABLE AD ADD COLUMN NSTAT5 REAL;"
                     "INSERT INTO AD (TYPEAD, RPM, M3_1, M3_2, M3_3, M3_4, M3_5, NSTAT1, NSTAT2, NSTAT3, NSTAT4, NSTAT5)"
                     " VALUES ('AD-KE7001', 2600, 0, 1600, 3200, 4800, 6400, 30, 52, 60, 55, 40);");
    exec(t.product(), "ALTER TABLE kev ADD COLUMN PDC_A TEXT; ALTER TABLE kev ADD COLUMN PDC_B TEXT;"
                      "INSERT INTO kev VALUES ('KEV 710 EC-1','ZEK','770001','KE7001','EE7001','0,0002','1,6');"
                      "CREATE TABLE CertifLOT6 (CODEID TEXT, TYPEHR TEXT, TYPOLOGIE TEXT, FABRICANT TEXT, MOTORISATION TEXT,"
                      " DEBITnominal TEXT, PUISSANCEelecABS TEXT, SFPINT TEXT, PRESSIONextNom TEXT, PDCintPulsion TEXT,"
                      " RENDstatVENTILO TEXT, VITESSEpulsion TEXT, dBACAISSON TEXT);"
                      "INSERT INTO CertifLOT6 VALUES ('770001','KEV 710','txt0746','Kalvor Group','txt9080','1,05','809',"
                      "'229','250','106','46,2','0,91','69');");
}

} // namespace

TEST(CatalogueRules, AFanUnitsEcodesignFiguresAreItsOwnAtTheNominalPoint)
{
    eachCase({
        {"an internal drop of a size formula", "UPDATE CertifLOT6 SET PDCintPulsion='194';", "",
         "KEV 710 770001 (PDCintPulsion 194 Pa, the unit's 106 Pa"},
        {"the whole unit's power per airflow as its internal specific fan power", "UPDATE CertifLOT6 SET SFPINT='759';", "",
         "KEV 710 770001 (SFPINT 759 W/(m³/s), the unit's 229 W/(m³/s)"},
        {"a fan efficiency its power does not give", "UPDATE CertifLOT6 SET RENDstatVENTILO='58,0';", "",
         "KEV 710 770001 (RENDstatVENTILO 58,0 %, the unit's 46,2 %"},
        {"another fan's power", "UPDATE CertifLOT6 SET PUISSANCEelecABS='742';", "",
         "KEV 710 770001 (PUISSANCEelecABS 742 W, the unit's 809 W"},
        {"a nominal point beyond the fan", "UPDATE CertifLOT6 SET DEBITnominal='1,40';", "",
         "KEV 710 770001 (the unit does not reach its nominal point 5040 m³/h at 250 Pa"},
        {"no nominal pressure", "UPDATE CertifLOT6 SET PRESSIONextNom='';", "",
         "KEV 710 770001 (no nominal point (DEBITnominal \"1,05\", PRESSIONextNom \"\")"},
        {"the unit's row under another size", "UPDATE CertifLOT6 SET TYPEHR='KEV 600';", "",
         "KEV 600 770001 (TYPEHR KEV 600 is not the size of KEV 710 EC-1"},
        {"the velocity through the fan's own outlet as the face velocity", "UPDATE CertifLOT6 SET VITESSEpulsion='11,36';", "",
         "KEV 710 770001 (VITESSEpulsion 11,36 m/s, the unit's 0,91 m/s"},
        {"a casing sound of a size formula", "UPDATE CertifLOT6 SET dBACAISSON='58';", "",
         "KEV 710 770001 (dBACAISSON 58 dB(A), the unit's 69 dB(A)"},
        {"a casing sound 2 dB above the unit's (within 5 %, beyond 1 dB)", "UPDATE CertifLOT6 SET dBACAISSON='71';", "",
         "KEV 710 770001 (dBACAISSON 71 dB(A), the unit's 69 dB(A)"},
        {"no casing sound printed", "UPDATE CertifLOT6 SET dBACAISSON='';", "",
         "KEV 710 770001 (dBACAISSON \"\" is no figure"},
        {"a fan without sound data", "", "DELETE FROM AD WHERE TYPEAD='AD-KE7001';",
         "KEV 710 770001 (no sound data to give the casing's sound power"},
        {"a fan without its section", "", "UPDATE Fan_ecm SET SECT_L='' WHERE CODEID='KE7001';",
         "KEV 710 770001 (the unit does not reach its nominal point"},
        {"a size's row without code, held against a second unit of another casing",
         "UPDATE CertifLOT6 SET CODEID=''; INSERT INTO kev VALUES ('KEV 710 EC-2','ZEK','770002','KE7001','EE7002','0,00025','1,6');",
         "", "KEV 710 770002 (PDCintPulsion 106 Pa, the unit's 132 Pa"},
    }, "KEV", Kind::Certificate, kevUnitAtItsNominalPoint);
}

// The casing sound is held within 1 dB of the unit's 68,5 .. 69 dB(A) (its whole decibels read
// 69, one more is beyond it), the face velocity within 5 % of its 0,909 m/s; without its plan
// the unit gives no section to hold it against.
TEST(CatalogueRules, AFanUnitsCasingSoundWithinOneDecibelAndItsVelocityWithinFivePerCent)
{
    const struct {
        const char* sql;
        bool held;
    } cases[] = {
        {"UPDATE CertifLOT6 SET dBACAISSON='68';", true},    {"UPDATE CertifLOT6 SET dBACAISSON='69';", true},
        {"UPDATE CertifLOT6 SET dBACAISSON='67';", false},   {"UPDATE CertifLOT6 SET dBACAISSON='70';", false},
        {"UPDATE CertifLOT6 SET VITESSEpulsion='0,87';", true}, {"UPDATE CertifLOT6 SET VITESSEpulsion='0,95';", true},
        {"UPDATE CertifLOT6 SET VITESSEpulsion='0,86';", false}, {"UPDATE CertifLOT6 SET VITESSEpulsion='0,96';", false},
    };
    for (const auto& c : cases) {
        Tree t;
        kevUnitAtItsNominalPoint(t);
        exec(t.product(), QString::fromUtf8(c.sql));
        const QStringList v = t.check().of("KEV", Kind::Certificate);
        EXPECT_EQ(v.isEmpty(), c.held) << c.sql << "\n" << v.join("\n").toStdString();
    }
    Tree t;
    kevUnitAtItsNominalPoint(t);
    QFile::remove(t.drawings() + "770001.svg");
    const QStringList v = t.check().of("KEV", Kind::Certificate);
    EXPECT_EQ(v.filter("KEV 710 770001 (no casing section (plan) to give the face velocity)").size(), 1) << v.join("\n").toStdString();
}

// A model whose rows give two airflow ranges (one by fan type) has its certified range by
// configuration: its rows are not held to one range, where the same row of a model of one
// range is.
TEST(CatalogueRules, AModelOfSeveralRangesIsNotHeldToOne)
{
    for (const bool twoRanges : {true, false}) {
        Tree t;
        plateUnits(t);
        exec(t.product(), QString(twoRanges ? "INSERT INTO HR VALUES ('450 GT R','150','650','F2','F2');" : "")
                              + "UPDATE CertifPEB SET DEBIT1='360' WHERE CODEID='604501';");
        const QStringList v = t.check().of("VENTRAHSGT", Kind::Certificate).filter("certified range");
        EXPECT_EQ(v.size(), twoRanges ? 0 : 1) << twoRanges << "\n" << v.join("\n").toStdString();
    }
}

namespace {

// The same fan in a KORDA casing of size 6 built in two configurations, a row for each: in
// MONO the drop of the fixture above (106 Pa, 809 W, 46,2 %), in DUO half of it (53 Pa, 726 W,
// 43,8 %, SFPint 121).
void kordaUnitByConfiguration(Tree& t)
{
    kevUnitAtItsNominalPoint(t);
    t.program.key = "KORDA";
    t.program.productColumn = "KORDA";
    exec(t.product(), "DROP TABLE kev; DROP TABLE CertifLOT6;"
                      "CREATE TABLE korda (LIBELLE TEXT, TYPE TEXT, CODEID TEXT, VENTILO TEXT, EB TEXT, PDC_A_M TEXT,"
                      " PDC_B_M TEXT, PDC_A_D TEXT, PDC_B_D TEXT, PDC_A_Q TEXT, PDC_B_Q TEXT, A TEXT, B TEXT);"
                      "INSERT INTO korda VALUES ('KORDA 6 ZEK3','ZEK3','910601','KE7001','EE7001','0,0002','1,6','0,0001',"
                      "'1,6','','','700','600');"
                      "CREATE TABLE CertifLOT6 (CODEID TEXT, TYPEHR TEXT, TYPOLOGIE TEXT, FABRICANT TEXT, MOTORISATION TEXT,"
                      " DEBITnominal TEXT, PUISSANCEelecABS TEXT, SFPINT TEXT, PRESSIONextNom TEXT, PDCintPulsion TEXT,"
                      " RENDstatVENTILO TEXT, CONFIGURATION TEXT, VITESSEpulsion TEXT, dBACAISSON TEXT);"
                      "INSERT INTO CertifLOT6 VALUES ('910601','KORDA 6','txt0746','Kalvor Group','txt9080','1,05','809',"
                      "'229','250','106','46,2','MONO','2,50','69'),"
                      "('910601','KORDA 6','txt0746','Kalvor Group','txt9080','1,05','726','121','250','53','43,8','DUO',"
                      "'2,50','67');");
}

} // namespace

TEST(CatalogueRules, AFanUnitsEcodesignFiguresAreThoseOfItsCasingConfiguration)
{
    eachCase({
        {"the two-fan casing's row with the one-fan casing's figures",
         "UPDATE CertifLOT6 SET PUISSANCEelecABS='809', SFPINT='229', PDCintPulsion='106', RENDstatVENTILO='46,2'"
         " WHERE CONFIGURATION='DUO';", "",
         "KORDA 6 910601 DUO (PDCintPulsion 106 Pa, the unit's 53 Pa"},
        {"the two-fan casing's row with the one-fan casing's sound", "UPDATE CertifLOT6 SET dBACAISSON='69' WHERE CONFIGURATION='DUO';",
         "", "KORDA 6 910601 DUO (dBACAISSON 69 dB(A), the unit's 67 dB(A)"},
        {"a configuration the range does not build", "UPDATE CertifLOT6 SET CONFIGURATION='TRIO' WHERE CONFIGURATION='DUO';", "",
         "KORDA 6 910601 TRIO (CONFIGURATION TRIO is none of the range's casing configurations)"},
        {"the velocity through the fan's outlet, not the casing's 700 × 600 mm section",
         "UPDATE CertifLOT6 SET VITESSEpulsion='11,36' WHERE CONFIGURATION='DUO';", "",
         "KORDA 6 910601 DUO (VITESSEpulsion 11,36 m/s, the unit's 2,50 m/s"},
    }, "KORDA", Kind::Certificate, kordaUnitByConfiguration);
}

// A fan unit's Ecodesign row is keyed by its size and names its unit by the article code: the
// unit of the size it is filed under, never one of another size.
TEST(CatalogueRules, AFanUnitsEcodesignRowNamesAUnitOfItsSize)
{
    eachCase({
        {"the unit's row under another size", "UPDATE CertifLOT6 SET TYPEHR='KEV 600';", "",
         "770001 (\"KEV 710 EC-1\", \"600\")"},
    }, "KEV", Kind::Article, kevUnitAtItsNominalPoint);
}

TEST(CatalogueRules, EveryPresetIsAmongTheAccessoriesOfItsUnit)
{
    eachCase({
        {"a preset of EC units reserved to AC units", "", "UPDATE listeoptions00 SET FAN='AC' WHERE ID='370030';",
         "370030 on KORDA 6 ZEK3 MONO, 370030 on KORDA 6 ZEK3 DUO, 370030 on KORDA 6 ZEK3 QUATTRO"},
        {"a preset of ZEK3 units for another EC type", "", "UPDATE listeoptions00 SET MODELE='ZEK5' WHERE ID='370030';",
         "3 presets are not among the accessories"},
        {"a preset of every configuration reserved to one", "", "UPDATE listeoptions00 SET TYPE='QUATTRO' WHERE ID='370030';",
         "2 presets are not among the accessories the options form offers: 370030 on KORDA 6 ZEK3 MONO, 370030 on KORDA 6 ZEK3 DUO"},
        {"a preset for a current below the unit's", "", "UPDATE listeoptions00 SET AMP=1 WHERE ID='370030';",
         "370030 on KORDA 6 ZEK3 MONO"},
    }, "KORDA", Kind::Preset, kordaUnits);
}

namespace {

// A composer range (ORN's key): one size, its fan of 3000 m³/h and 800 Pa, a filter and a
// carbon filter.
void composerSizes(Tree& t)
{
    t.program.key = "ORN";
    t.program.productColumn = "ORN";
    t.program.singularityPgm = "ORN";
    exec(t.product(), "CREATE TABLE ventraorn (LIBELLE TEXT, TYPE TEXT, VENTILO TEXT);"
                      "INSERT INTO ventraorn VALUES ('ORN U3','ZEK','F1');");
    exec(t.shared(), Tree::fanTable("ALTER TABLE Fan_ecm ADD COLUMN PLAGEMIN TEXT; ALTER TABLE Fan_ecm ADD COLUMN PLAGEMAX TEXT;"
                                    "INSERT INTO Fan_ecm (CODEID, LIBELLE, BMG, PLAGEMIN, PLAGEMAX, M3H_01, PSTAT_01, M3H_02,"
                                    " PSTAT_02, M3H_03, PSTAT_03) VALUES ('F1','EC 1','A','500','3000','0','800','3000','500',"
                                    "'4000','0');") +
                         "CREATE TABLE singularites (PGM TEXT, groupe TEXT, sing TEXT, a REAL, b REAL, c REAL, H INTEGER,"
                         " L INTEGER, qty INTEGER, dim_ext TEXT);"
                         "INSERT INTO singularites VALUES ('ORN','ORN U3','F7',60,2,1.3,592,592,1,''),"
                         "('ORN','ORN U3','FCA',100,2.5,1.2,145,145,16,'');");
}

} // namespace

TEST(CatalogueRules, EveryComponentDropInTheBandOfItsKindAndWithinItsFan)
{
    eachCase({
        {"a carbon filter of thousands of pascals", "", "UPDATE singularites SET a=90, b=0.1, c=1 WHERE sing='FCA';",
         "ORN U3 FCA (carbon filter): 473 to 2839 Pa over 500 to 3000 m³/h, at most 400 Pa for its kind"},
        {"a filter with no face", "", "UPDATE singularites SET H=0 WHERE sing='F7';", "ORN U3 F7 (filter)"},
        {"a fan that cannot reach the largest drop", "",
         "UPDATE Fan_ecm SET PSTAT_01='150', PSTAT_02='80';", "ORN U3 FCA needs 132 Pa at 3000 m³/h, its fan F1 gives 80 Pa"},
    }, "ORN", Kind::Pressure, composerSizes);
}

namespace {

void texts(Tree& t)
{
    exec(t.shared(), "INSERT INTO languages00 VALUES ('txt0710','x'),('txt0711','x');"
                     "INSERT INTO languages01 VALUES ('txt0710','Constant torque'),('txt0711','Constant airflow (CA kit)');"
                     "INSERT INTO languages02 VALUES ('txt0710','Couple constant'),('txt0711','Débit constant (Kit CA)');"
                     "UPDATE languages01 SET LANGUE='The first text' WHERE NOTXT='txt0001';"
                     "UPDATE languages02 SET LANGUE='Le premier texte' WHERE NOTXT='txt0001';"
                     "CREATE TABLE description00 (MODEL TEXT, KEV TEXT); CREATE TABLE description01 (MODEL TEXT, LANGUE TEXT);"
                     "CREATE TABLE description02 (MODEL TEXT, LANGUE TEXT);"
                     "INSERT INTO description00 VALUES ('KEV','x');"
                     "INSERT INTO description01 VALUES ('KEV','EC fan unit for offices.\nTwo speeds.');"
                     "INSERT INTO description02 VALUES ('KEV','Caisson de ventilation EC pour bureaux.\nDeux vitesses.');"
                     "CREATE TABLE singularites (PGM TEXT, groupe TEXT, sing TEXT, dim_ext TEXT, txt2 TEXT);"
                     "INSERT INTO singularites VALUES ('KEV','A','CTtl','490 x 640',''),('KEV','A','CTtr','',''),"
                     "('KEV','A','FILTREpul','','ePM1 55%');");
    t.program.singularityPgm = "KEV";
    // Price labels stored once for every language: names, codes, and words as text keys.
    exec(t.product(), "CREATE TABLE prix (CODEID TEXT, LIBELLE TEXT, DETAIL TEXT);"
                      "INSERT INTO prix VALUES ('250001','KEV 250 EC',''),('250002','txt0710 24 V','txt0711 (KEV 250)');");
    write(t.src() + "/programs/KEV/Fan.cpp", "auto k = {\"txt0710\", \"txt0711\"};\n");
}

} // namespace

TEST(CatalogueRules, TextsInTheLanguageTheyPrintAndSayingWhatTheirKeyMeans)
{
    eachCase({
        {"an English text in French", "", "UPDATE languages02 SET LANGUE='The first text' WHERE NOTXT='txt0001';",
         "Français (2): 1 texts are the English ones: txt0001"},
        {"a text of three words or more in English, a code apart", "",
         "UPDATE languages01 SET LANGUE='Filter kit EC1 complete' WHERE NOTXT='txt0001';"
         "UPDATE languages02 SET LANGUE='Filter kit EC1 complete' WHERE NOTXT='txt0001';",
         "Français (2): 1 texts are the English ones: txt0001"},
        {"the English description marked (FR)", "",
         "UPDATE description02 SET LANGUE='(FR) EC fan unit for offices.\n(FR) Two speeds.';",
         "Français (2): 1 of 1 descriptions are the English ones: KEV"},
        {"two keys' texts crossed", "",
         "UPDATE languages02 SET LANGUE='Couple constant' WHERE NOTXT='txt0711';"
         "UPDATE languages02 SET LANGUE='Débit constant (Kit CA)' WHERE NOTXT='txt0710';",
         "txt0710 \"Débit constant (Kit CA)\" (no \"couple\"), txt0711 \"Couple constant\" (no \"débit\")"},
        {"a printed column empty in every row", "", "UPDATE singularites SET dim_ext='';",
         "singularites.dim_ext (the outside dimensions of the dampers) is empty in all its 2 rows"},
        {"a price label in one language for all", "UPDATE prix SET LIBELLE='txt0710 4 rows Application batterie' WHERE CODEID='250002';",
         "", "prix.LIBELLE: 1 texts print the same words in every language: \"txt0710 4 rows Application batterie\""},
        {"a price detail in one language for all", "UPDATE prix SET DETAIL='Constant airflow kit (KEV 250)';", "",
         "prix.DETAIL: 1 texts print the same words in every language"},
        {"a component's text in one language for all", "", "UPDATE singularites SET txt2='Filter of class ePM1';",
         "singularites.txt2: 1 texts print the same words in every language"},
        {"a key inside a label without its text", "UPDATE prix SET LIBELLE='txt0999 24 V' WHERE CODEID='250002';", "",
         "1 keys have no text row: txt0999"},
    }, "KEV", Kind::Text, texts);
    // Names, codes and numbers are no words: the same text in every language is right.
    for (const auto& [text, words] : std::vector<std::pair<QString, int>>{
             {"VENTRA KM 24 EC", 0}, {"ePM1 55% (F7)", 0}, {"Kit V3V+SMO+SAT", 1}, {"Coupling kit DUO", 2},
             {"Hot-water coil 2 rows", 3}, {"Kalvor Group", 0}}) {
        EXPECT_EQ(wordCount(text), words) << text.toStdString();
    }
}

namespace {

// A VENTRA ZDV size whose catalogue holds every price row and layer its form's choices name:
// the walk's own needs (a heater's row under its marker), so that each case takes one away.
void zdvSize(Tree& t)
{
    t.program.key = "VENTRAZDV";
    t.program.productColumn = "VENTRAZDV";
    exec(t.product(), "CREATE TABLE HR (MODELE TEXT, FANtype TEXT); INSERT INTO HR VALUES ('RIRA05','ZA');"
                      "CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, CODEID TEXT, LIBELLE TEXT);");
    QDir().mkpath(t.drawings());
    const Catalogue c(t.run(), t.src(), {t.program});
    std::vector<WalkNeed> needs;
    const WalkSink sink = [&](const WalkNeed& n) { needs.push_back(n); };
    Report ignored;
    walkForms(c, c.programs().front(), ignored, &sink);
    ASSERT_GT(needs.size(), 100u);
    QSet<QString> rows;
    QString sql;
    for (const WalkNeed& n : needs) {
        if (!n.picture.isEmpty()) {
            if (!rows.contains(n.picture))
                write(t.drawings() + n.picture + ".svg", "<svg/>");
            rows.insert(n.picture);
            continue;
        }
        const QString label = n.marker.isEmpty() ? QStringLiteral("Part") : n.marker;
        const QString key = QStringLiteral("%1 %2").arg(n.number).arg(label);
        if (rows.contains(key))
            continue;
        rows.insert(key);
        sql += QStringLiteral("INSERT INTO prix VALUES ('%1', %2, '%3', '%4');").arg(n.model).arg(n.number).arg(rows.size()).arg(label);
        // The plan a document prints for the unit whose first article this row is.
        write(t.drawings() + QString::number(rows.size()) + ".svg", "<svg/>");
    }
    exec(t.product(), "BEGIN;" + sql + "COMMIT;");
}

} // namespace

TEST(CatalogueRules, EveryChoiceOfAFormHasItsPricesAndItsPictures)
{
    eachCase({
        {"the electric post-heaters' prices deleted", "DELETE FROM prix WHERE LIBELLE='KW_OUT';", "",
         "RIRA05: the price of a heater it offers is missing"},
        {"the electric pre-heaters' prices deleted", "DELETE FROM prix WHERE LIBELLE='KW_IN';", "", "has no \"KW_IN\" row"},
        {"a connection with its servo-motor not priced", "DELETE FROM prix WHERE NODESSIN=(SELECT MAX(NODESSIN) FROM prix);", "",
         "RIRA05 has no price row for: "},
        {"the fire bypass not priced", "DELETE FROM prix WHERE NODESSIN IN (SELECT NODESSIN FROM prix WHERE NODESSIN % 1000 = 400);",
         "", "(fire bypass, hand 0)"},
    }, "VENTRAZDV", Kind::Price, zdvSize);
    // A side view's layer deleted: the quotation would print the view without its connection.
    Tree t;
    zdvSize(t);
    EXPECT_TRUE(t.check().of("VENTRAZDV", Kind::Picture).isEmpty());
    QStringList layers = QDir(t.drawings()).entryList({"D05T_*.svg"});
    ASSERT_FALSE(layers.isEmpty());
    ASSERT_TRUE(QFile::remove(t.drawings() + layers.front()));
    const QStringList v = t.check().of("VENTRAZDV", Kind::Picture);
    ASSERT_EQ(v.size(), 1) << v.join("\n").toStdString();
    EXPECT_TRUE(v.front().contains("RIRA05 shows pictures its Drawings lack: " + layers.front().chopped(4) + " (side view D"))
        << v.front().toStdString();
}

TEST(CatalogueRules, EveryUnitAFormPricesHasThePlanItsDocumentsPrint)
{
    Tree t;
    zdvSize(t);
    ASSERT_TRUE(t.check().of("VENTRAZDV", Kind::Picture).isEmpty());
    // The first unit the walk prices (hand 0, no heaters) lists its article "1" first.
    ASSERT_TRUE(QFile::remove(t.drawings() + "1.svg"));
    const QStringList v = t.check().of("VENTRAZDV", Kind::Picture);
    ASSERT_EQ(v.size(), 1) << v.join("\n").toStdString();
    EXPECT_TRUE(v.front().startsWith("RIRA05 shows pictures its Drawings lack: 1 (plan of 1, unit: hand 0, fan 0, antifreeze 0"))
        << v.front().toStdString();
}

// The pictures a plate unit's forms and documents compose from its rows: the plan of the first
// price line of each unit drawing, the fan's plan, PARIO DV's side views.
TEST(CatalogueRules, EveryPictureAPlateUnitComposesIsInItsDrawings)
{
    struct FileCase {
        const char* what;
        const char* removed; // the picture taken out of the Drawings folder
        const char* sql;     // then run on the program's database
        const char* expected;
    };
    const std::vector<FileCase> cases{
        {"a unit's plan", "613001.svg", "", "the plan of each unit's first price line names 1 missing: 613001.wmf"},
        {"the plan of a second unit drawing", "613012.svg", "",
         "the plan of each unit's first price line names 1 missing: 613012.wmf"},
        {"the fan's plan", "F1.svg", "", "the fan form's plan (HR VENTILO) names 1 missing: F1.wmf"},
        {"a price line put first in a unit drawing", "",
         "UPDATE prix SET rowid=0 WHERE CODEID='020002';",
         "the plan of each unit's first price line names 1 missing: 020002.wmf"},
        {"a model with another fan", "", "UPDATE HR SET VENTILO='F2' WHERE MODELE='450 GT R';",
         "the fan form's plan (HR VENTILO) names 1 missing: F2.wmf"},
    };
    {
        Tree t;
        plateUnitPictures(t);
        const Report r = t.check();
        EXPECT_TRUE(r.of("VENTRAHSGT", Kind::Picture).isEmpty()) << r.format().toStdString();
    }
    for (const FileCase& c : cases) {
        Tree t;
        plateUnitPictures(t);
        if (*c.removed) {
            ASSERT_TRUE(QFile::remove(t.drawings() + c.removed)) << c.what;
        }
        if (*c.sql)
            exec(t.product(), QString::fromUtf8(c.sql));
        const QStringList v = t.check().of("VENTRAHSGT", Kind::Picture);
        ASSERT_EQ(v.size(), 1) << c.what << "\n" << v.join("\n").toStdString();
        EXPECT_TRUE(v.front().contains(QString::fromUtf8(c.expected))) << c.what << "\n" << v.front().toStdString();
    }
    // PARIO DV shows the start form's picture of the model and the side view its connection
    // zones name: "_d" at the duct ends, "_g" beside.
    Tree t;
    t.program.key = "PARIODV";
    t.program.productColumn = "PARIODV";
    exec(t.product(), "CREATE TABLE HR (MODELE TEXT, VENTILO TEXT);"
                      "CREATE TABLE dessins (TYPEHR TEXT, NODESSIN INTEGER, ZONE INTEGER, DESSIN TEXT);"
                      "CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, CODEID TEXT, LIBELLE TEXT);"
                      "INSERT INTO HR VALUES ('600 GT R','');");
    for (const char* p : {"600_0.svg", "600 GT R_d.svg", "600 GT R_g.svg"})
        write(t.drawings() + p, "<svg/>");
    ASSERT_TRUE(t.check().of("PARIODV", Kind::Picture).isEmpty()) << t.check().format().toStdString();
    for (const auto& [removed, expected] :
         {std::pair{"600 GT R_g.svg", "the side views of the connection zones names 1 missing: 600 GT R_g.wmf"},
          std::pair{"600_0.svg", "the start form's unit picture of each model names 1 missing: 600_0.wmf"}}) {
        ASSERT_TRUE(QFile::remove(t.drawings() + removed));
        const QStringList v = t.check().of("PARIODV", Kind::Picture);
        ASSERT_EQ(v.size(), 1) << v.join("\n").toStdString();
        EXPECT_TRUE(v.front().contains(QString::fromUtf8(expected))) << v.front().toStdString();
        write(t.drawings() + removed, "<svg/>");
    }
}

// Each range's walk goes through the fan types its sizes hold (a LUMERA size's fans are "A"
// and "B", a VENTRA one's "ZA" and "KVG"): a size without any price row has every unit listed.
TEST(CatalogueRules, EachRangesWalkTakesTheFanTypesItsSizesHold)
{
    struct Case {
        const char* key;
        const char* model;
        const char* fans;
    };
    for (const Case& k : {Case{"LUMERAKMVARD", "LMKMt04", "('LMKMt04','A'),('LMKMt04','B')"},
                          Case{"LUMERADVMODA", "LMDVf05", "('LMDVf05','A'),('LMDVf05','B')"},
                          Case{"VENTRADVVARD", "ZURUv05", "('ZURUv05','ZA'),('ZURUv05','KVG')"}}) {
        SCOPED_TRACE(k.key);
        Tree t;
        t.program.key = k.key;
        t.program.productColumn = k.key;
        exec(t.product(), QStringLiteral("CREATE TABLE HR (MODELE TEXT, FANtype TEXT); INSERT INTO HR VALUES %1;"
                                         "CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, CODEID TEXT, LIBELLE TEXT);")
                              .arg(QLatin1String(k.fans)));
        QDir().mkpath(t.drawings());
        const Catalogue c(t.run(), t.src(), {t.program});
        int units = 0;
        const WalkSink sink = [&](const WalkNeed& n) { units += n.picture.isEmpty() && n.marker.isEmpty() ? 1 : 0; };
        Report r;
        walkForms(c, c.programs().front(), r, &sink);
        EXPECT_GT(units, 8);
        const QStringList v = r.of(k.key, Kind::Price);
        ASSERT_FALSE(v.isEmpty());
        EXPECT_TRUE(v.front().startsWith(QStringLiteral("%1 has no price row for: ").arg(QLatin1String(k.model)))) << v.front().toStdString();
        EXPECT_TRUE(v.front().contains("unit: ")) << v.front().toStdString();
    }
}

namespace {

// The currencies a user chooses among: the euro and a currency priced without decimals.
const char* kCurrencies = "CREATE TABLE devise (DEVISE TEXT, TAUX REAL, COEFF REAL, DECIMALES INTEGER);"
                          "INSERT INTO devise VALUES ('EUR',1,1,2),('CHF',0.95,1.1,0);";

// A program of the key's with the currencies and rows of the shared database and its own.
void pricedProgram(Tree& t, const char* key, const QString& sharedSql, const QString& productSql = {})
{
    t.program.key = key;
    t.program.productColumn = key;
    exec(t.shared(), QString::fromUtf8(kCurrencies) + sharedSql);
    if (!productSql.isEmpty())
        exec(t.product(), productSql);
}

// A VENTRA HS GT model with every price row its grids read (unit, electric pre-heater, the
// coil by application, both valve kits, the pump) and one priced accessory.
void pricedPlateUnit(Tree& t)
{
    pricedProgram(t, "VENTRAHSGT",
                  "ALTER TABLE listeoptions00 ADD COLUMN PRIX TEXT; ALTER TABLE listeoptions00 ADD COLUMN VENTRAHSGT TEXT;"
                  "UPDATE listeoptions00 SET PRIX='12', VENTRAHSGT='';"
                  "INSERT INTO listeoptions00 (NUM, ID, CODE, PRIX, VENTRAHSGT) VALUES (3,'510098','GT-FSUP','86','X'),"
                  " (4,'510045','GT-DOC','0','X');"
                  "INSERT INTO listeoptions01 VALUES (3,'Supply filter',''),(4,'Documentation','');");
    QString sql = "CREATE TABLE HR (MODELE TEXT); INSERT INTO HR VALUES ('450 GT R');"
                  "CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, CODEID TEXT, LIBELLE TEXT, PRIX REAL);"
                  "INSERT INTO prix VALUES ('450 GT R',10,'604501','VENTRA HS GT 450 R',3450),"
                  "('450 GT R',10,'510020','Fan control',180),('450 GT R',15,'020001','Pre-heater',410),"
                  "('ALL',70,'010007','Condensate pump',240),('ALL',100001,'010008','Valve kit',320);";
    for (int n : {50, 51, 52, 53, 110, 111, 113, 114})
        sql += QStringLiteral("INSERT INTO prix VALUES ('450 GT R',%1,'0%2','Coil part',150);").arg(n).arg(n * 10);
    exec(t.product(), sql);
}

// ORN's module catalogue: a fan section naming its fan and its belt guard, a hot-water coil
// module and its coil, the roof, base and special lines.
void composerModules(Tree& t)
{
    pricedProgram(t, "ORN", "CREATE TABLE batterie (KOIL_TYPE TEXT); INSERT INTO batterie VALUES ('YA U0-2');",
                  "DROP TABLE kev; CREATE TABLE dessins (ORN TEXT, TYPE INTEGER, DESSIN TEXT, CID1 TEXT, CID2 TEXT, CID3 TEXT);"
                  "INSERT INTO dessins VALUES ('ORN U0',8,'450002','110011','110021',''),('ORN U0',3,'450020','120012','','');"
                  "CREATE TABLE Prix (CODEID TEXT, SING TEXT, LIBELLE TEXT, PRIX TEXT);"
                  "INSERT INTO Prix VALUES ('110011','ZEK','KB ZEK','2790'),('110021','','KBS','180,5'),"
                  "('120012','YA U0-2+','YA','640'),('845810','','Roof','95'),('845811','','Base','140'),"
                  "('KOILU0','','Base part','180'),('845812','','Special','0');");
}

// KOIL's coil list: every row with a coil type.
void coilList(Tree& t)
{
    pricedProgram(t, "KOIL",
                  "CREATE TABLE batterie (BA_TYPE TEXT, KOIL_TYPE TEXT, CODEID TEXT, PV REAL);"
                  "INSERT INTO batterie VALUES ('BAE450-2','','904500',NULL),('','YC 7-2','K07200',520),"
                  "('','YA U0-2','KO0000',717);");
}

// A catalogue's price rows, walked by its configuration form elsewhere: a unit, its damper, a
// side without part (free) and a section's outline (dimensions, no price line).
void catalogueRows(Tree& t)
{
    pricedProgram(t, "VENTRAKM", "",
                  "CREATE TABLE HR (MODELE TEXT, ROTORtype TEXT, FANtype TEXT); INSERT INTO HR VALUES ('VTKM05','PREMIUM','ZA');"
                  "CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, CODEID TEXT, LIBELLE TEXT, PRIX REAL, LARG REAL);"
                  "INSERT INTO prix VALUES ('VTKM05',1000,'051000','VENTRA KM 05',5200,NULL),"
                  "('VTKM05',1100,'372231','IRS2',310,NULL),('VTKM05',1160,'051160','Side (Left): None',0,NULL),"
                  "('VTKM05',1509,'','',0,690);");
}

} // namespace

// Each article a form prices is in the catalogue with a code and a price, a unit costs
// something, and no price rounds to nothing in a currency the user can choose.
TEST(CatalogueRules, EveryArticleAFormPricesHasItsPriceInEveryCurrency)
{
    eachCase({
        {"the electric pre-heater's price rows deleted", "DELETE FROM prix WHERE NODESSIN=15;", "",
         "1 choices price articles the catalogue lacks: 450 GT R electric pre-heater (drawing 15)"},
        {"a valve kit of one application not priced", "DELETE FROM prix WHERE NODESSIN=114;", "",
         "450 GT R valve kit 1 with application 1 (drawing 114)"},
        {"the pump of every model not priced", "DELETE FROM prix WHERE NODESSIN=70;", "", "450 GT R condensate pump (drawing 70)"},
        {"a unit that costs nothing", "UPDATE prix SET PRIX=0 WHERE CODEID='604501';", "",
         "1 units and parts of a unit cost nothing: 604501 (450 GT R unit, drawing 10 \"VENTRA HS GT 450 R\")"},
        {"a price line without its price", "UPDATE prix SET PRIX=NULL WHERE CODEID='510020';", "", "510020 \"\""},
        {"a price line without its article code", "UPDATE prix SET CODEID='' WHERE NODESSIN=51;", "",
         "1 price lines have no article code: 450 GT R coil application 1, drawing 51"},
        {"a price that rounds to nothing without decimals", "UPDATE prix SET PRIX=0.3 WHERE CODEID='010007';", "",
         "1 prices round to nothing in a currency of the currency table: 010007 in CHF"},
        {"an accessory priced with a word", "", "UPDATE listeoptions00 SET PRIX='86 EUR' WHERE NUM=3;",
         "accessories: 1 articles have no price (not a number, or less than nothing): 510098 \"86 EUR\""},
    }, "VENTRAHSGT", Kind::Price, pricedPlateUnit);
    eachCase({
        {"a module's article without its price row", "DELETE FROM Prix WHERE CODEID='110021';", "",
         "ORN U0 module 450002 (group 8) article 110021"},
        {"a module without any article", "UPDATE dessins SET CID1='', CID2='' WHERE DESSIN='450002';", "",
         "ORN U0 module 450002 (group 8): no article"},
        {"a coil module whose coil is not in the coil list", "", "UPDATE batterie SET KOIL_TYPE='YA U0-4';",
         "ORN U0 module 450020 (group 3) article 120012: the coil form has no coil YA U0-2 to start on"},
        {"a coil module's code without the duty ending", "UPDATE Prix SET SING='YA U0-2' WHERE CODEID='120012';", "",
         "the coil form has no coil YA U0- to start on"},
        {"a fan section that costs nothing", "UPDATE Prix SET PRIX='0' WHERE CODEID='110011';", "", "1 units and parts of a unit cost nothing: 110011"},
        {"a coil module naming the fan section's belt guard", "UPDATE dessins SET CID2='110021' WHERE DESSIN='450020';", "",
         "one article 110021 for the modules 450002, 450020"},
        {"the base part of the unit's size missing", "DELETE FROM Prix WHERE CODEID='KOILU0';", "", "ORN U0 base part article KOILU0"},
        {"the roof that costs nothing", "UPDATE Prix SET PRIX='0' WHERE CODEID='845810';", "", "1 units and parts of a unit cost nothing: 845810 (ORN U0 roof)"},
        {"a price that is a word", "UPDATE Prix SET PRIX='on request' WHERE CODEID='110011';", "", "110011 \"on request\""},
    }, "ORN", Kind::Price, composerModules);
    eachCase({
        {"a coil of the list priced at nothing", "", "UPDATE batterie SET PV=0 WHERE CODEID='KO0000';",
         "1 units and parts of a unit cost nothing: KO0000 (coil YA U0-2)"},
        {"two coils of the list under one article", "", "UPDATE batterie SET CODEID='K07200' WHERE KOIL_TYPE='YA U0-2';",
         "one article K07200 for the coils YC 7-2, YA U0-2"},
    }, "KOIL", Kind::Price, coilList);
    eachCase({
        {"a catalogue unit that costs nothing", "UPDATE prix SET PRIX=0 WHERE CODEID='051000';", "",
         "1 units and parts of a unit cost nothing: 051000 (VTKM05, drawing 1000 \"VENTRA KM 05\")"},
        {"a damper priced less than nothing", "UPDATE prix SET PRIX=-310 WHERE CODEID='372231';", "", "372231 \"-310\""},
        {"a price line of a label without its article", "UPDATE prix SET CODEID='' WHERE NODESSIN=1160;", "",
         "1 price lines have no article code: VTKM05, drawing 1160"},
    }, "VENTRAKM", Kind::Price, catalogueRows);
    // A currency that cannot price anything is the shared table's fault, listed once.
    Tree t;
    pricedPlateUnit(t);
    exec(t.shared(), "INSERT INTO devise VALUES ('USD',0,1,2);");
    const QStringList v = t.check().of("shared", Kind::Price);
    ASSERT_EQ(v.size(), 1) << v.join("\n").toStdString();
    EXPECT_TRUE(v.front().contains("the currency \"USD\" cannot price anything")) << v.front().toStdString();
}

namespace {

// KORDA's unit of size 6 with its accessories' texts: the control for sizes 4 and 6 on a row
// of size 6, the mounts and the repair switch.
void kordaOptions(Tree& t)
{
    kordaUnits(t);
    exec(t.shared(), "UPDATE listeoptions00 SET TAILLE='6' WHERE NUM=10;"
                     "INSERT INTO listeoptions01 VALUES (10,'EC control ZEK3, sizes 4 and 6',''),(11,'Anti-vibration mounts','');");
}

// A catalogue range's options by size (VENTRA KM VARD's key): a filter set of size 5, a
// remote control of every size.
void catalogueOptions(Tree& t)
{
    t.program.key = "VENTRAKMVARD";
    t.program.productColumn = "VENTRAKMVARD";
    exec(t.shared(), "ALTER TABLE listeoptions00 ADD COLUMN VENTRAKMVARD TEXT; ALTER TABLE listeoptions00 ADD COLUMN TAILLE TEXT;"
                     "UPDATE listeoptions00 SET TAILLE='';"
                     "INSERT INTO listeoptions00 (NUM, ID, CODE, VENTRAKMVARD, TAILLE) VALUES (20,'372305','FLT05','X','5'),"
                     " (21,'372210','RC','X',''),(22,'372313','FLT13','X','13');"
                     "INSERT INTO listeoptions01 VALUES (20,'Spare filter set, size 5',''),(21,'Remote control panel',''),"
                     " (22,'Spare filter set, size 13','');"
                     "INSERT INTO listeoptions02 VALUES (20,'Jeu de filtres, taille 5',''),(21,'Commande à distance',''),"
                     " (22,'Jeu de filtres, taille 13','');");
}

} // namespace

// The options a unit is offered: no two of one description, none whose text names sizes that
// are not the unit's, and none whose line on the fan-unit sheets (quantity, ID, code and
// text, cut to 55 characters) loses its end.
TEST(CatalogueRules, EachOptionOfAUnitOnceAndOnTheSizesItsTextNames)
{
    eachCase({
        {"a control for sizes 4 and 9 offered on a size 6", "", "UPDATE listeoptions01 SET LANGUE='EC control ZEK3, sizes 4 and 9' WHERE NUM=10;",
         "370030 \"EC control ZEK3, sizes 4 and 9\" on KORDA 6 ZEK3 MONO"},
        {"a control for sizes 4 and 6 offered on every size", "", "UPDATE listeoptions00 SET TAILLE='' WHERE NUM=10;"
         "UPDATE listeoptions01 SET LANGUE='EC control ZEK3, size 4' WHERE NUM=10;",
         "370030 \"EC control ZEK3, size 4\" on KORDA 6 ZEK3"},
        {"two accessories with one description", "", "UPDATE listeoptions01 SET LANGUE='Anti-vibration mounts' WHERE NUM=2;",
         "370005, 370004 (anti-vibration mounts on KORDA 6 ZEK3 MONO)"},
        {"a text the sheets cut", "", "UPDATE listeoptions01 SET LANGUE='EC speed control ZEK3 for the sizes 4 and 6' WHERE NUM=10;",
         "370030 \"1 x 370030 - CTRL3S EC speed control ZEK3 for the sizes 4 and 6\""},
    }, "KORDA", Kind::Option, kordaOptions);
    eachCase({
        {"a filter set naming size 13 on size 5", "", "UPDATE listeoptions01 SET LANGUE='Spare filter set, size 13' WHERE NUM=20;",
         "372305 \"Spare filter set, size 13\" on size 5"},
        {"a size's filter set offered on every size", "", "UPDATE listeoptions00 SET TAILLE='' WHERE NUM=22;",
         "372313 \"Spare filter set, size 13\" on every size"},
        {"one description on a size and on every size", "", "UPDATE listeoptions01 SET LANGUE='Remote control panel' WHERE NUM=20;",
         "372305, 372210 (remote control panel on size 5)"},
    }, "VENTRAKMVARD", Kind::Option, catalogueOptions);
}

// The base articles of a size (the rows after the unit's own that no choice names) are the
// same in every combination of its drawings.
TEST(CatalogueRules, EveryArticleOfAPriceRowShowsADesignation)
{
    struct Row {
        const char* program;
        const char* code;
        const char* label;
        bool bare; // listed: the line shows the article without a designation
    };
    const std::vector<Row> rows{
        {"VENTRAKMVARD", "891330", "txt9329", false},
        {"VENTRAKMVARD", "891330", "", true},
        {"VENTRAKMVARD", "891330", "   ", true},
        // The heater rows take the chosen heater's text.
        {"VENTRAKMVARD", "871301", "IBA", false},
        {"VENTRAKMVARD", "861302", "KW_OUT", false},
        // A section's outline is no price line.
        {"VENTRAZDV", "", "", false},
        {"VENTRAZDV", "851300", "KW_IN", false},
        // VENTRA HS gives a plain hot-water row no text of its own; its kinds have theirs.
        {"VENTRAHS", "870602", "IBA", true},
        {"VENTRAHS", "870602", "IBA_2H", false},
        {"VENTRAHS", "850600", "KW_IN", false},
        {"VENTRAHS", "900620", "Set of feet IBA", false},
        // LUMERA DV MODA has no hot-water coil: an "IBA" row keeps no text.
        {"LUMERADVMODA", "870602", "IBA", true},
        {"LUMERADVMODA", "850600", "IBA KW_IN", false},
    };
    for (const Row& row : rows) {
        Tree t;
        t.program.key = row.program;
        exec(t.product(), QStringLiteral("CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, CODEID TEXT, LIBELLE TEXT);"
                                         "INSERT INTO prix VALUES ('M13', 7110, '130000', 'Unit 13'), ('M13', 7110, '%1', '%2');")
                              .arg(QString::fromLatin1(row.code), QString::fromLatin1(row.label)));
        const QStringList v = t.check().of(row.program, Kind::Article).filter("without a designation");
        const std::string what = std::string(row.program) + " \"" + row.label + "\"";
        if (!row.bare) {
            EXPECT_TRUE(v.isEmpty()) << what << "\n" << v.join("\n").toStdString();
            continue;
        }
        ASSERT_EQ(v.size(), 1) << what;
        EXPECT_TRUE(v[0].contains(QStringLiteral("1 price lines show an article without a designation: %1 \"%2\" (M13, 7110)")
                                      .arg(QString::fromLatin1(row.code), QString::fromLatin1(row.label))))
            << v[0].toStdString();
    }
}

TEST(CatalogueRules, BaseArticlesOfASizeInEveryCombinationOfItsDrawings)
{
    // The walk's fixture has articles of other lengths than six (another rule of the kind).
    auto baseArticles = [](Tree& t) { return t.check().of("VENTRAZDV", Kind::Article).filter("base articles"); };
    {
        Tree t;
        zdvSize(t);
        EXPECT_TRUE(baseArticles(t).isEmpty()) << baseArticles(t).join("\n").toStdString();
    }
    const std::vector<Case> cases{
        {"a set of feet on the first unit only",
         "INSERT INTO prix SELECT TYPEHR, NODESSIN, '891300', 'Set of feet' FROM prix WHERE CODEID='1';", "",
         "RIRA05: base articles missing from some combinations of its drawings: 891300 \"Set of feet\" in 1 of"},
        {"the electric post-heater's rows without the marker its choice names",
         "UPDATE prix SET LIBELLE='Electric heater' WHERE LIBELLE='KW_OUT';", "", "\"Electric heater\" in "},
        {"a set of feet on every unit: a base article of the size", "INSERT INTO prix SELECT TYPEHR, NODESSIN, '891300', 'Set of feet' "
         "FROM prix p WHERE LIBELLE='Part' AND rowid = (SELECT MIN(rowid) FROM prix q WHERE q.NODESSIN = p.NODESSIN);", "", ""},
    };
    for (const Case& c : cases) {
        Tree t;
        zdvSize(t);
        exec(t.product(), QString::fromUtf8(c.sql));
        const QStringList v = baseArticles(t);
        if (!*c.expected) {
            // Every unit and every connection carries it: nothing is missing anywhere.
            EXPECT_TRUE(v.isEmpty()) << c.what << "\n" << v.join("\n").toStdString();
            continue;
        }
        ASSERT_EQ(v.size(), 1) << c.what << "\n" << v.join("\n").toStdString();
        EXPECT_TRUE(v.front().contains(QString::fromUtf8(c.expected))) << c.what << "\n" << v.front().toStdString();
    }
}

namespace {

// A plan of a rotary-wheel range with its exchanger symbol, and a plan of the fan.
const char* kWheelPlan = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 300\"><rect x=\"50\" y=\"50\" width=\"300\" "
                         "height=\"200\"/><g class=\"exchanger\"><circle cx=\"200\" cy=\"150\" r=\"60\"/></g></svg>";

struct DrawingCase {
    const char* what;
    const char* file;
    const char* svg;
    const char* expected; // empty: nothing listed
};

void eachDrawing(const std::vector<DrawingCase>& cases, const QString& key, Kind kind,
                 const std::function<void(Tree&)>& make)
{
    for (const DrawingCase& c : cases) {
        Tree t;
        make(t);
        write(t.drawings() + c.file, c.svg);
        const QStringList v = t.check().of(key, kind);
        if (!*c.expected) {
            EXPECT_TRUE(v.isEmpty()) << c.what << "\n" << v.join("\n").toStdString();
            continue;
        }
        ASSERT_EQ(v.size(), 1) << c.what << "\n" << v.join("\n").toStdString();
        EXPECT_TRUE(v.front().contains(QString::fromUtf8(c.expected))) << c.what << "\n" << v.front().toStdString();
    }
}

void rotaryRange(Tree& t)
{
    t.program.key = "VENTRAKMVARD";
    t.program.productColumn = "VENTRAKMVARD";
    t.program.exchanger = "rotary";
    write(t.drawings() + "130000.svg", kWheelPlan);
}

// LUMERA KM VARD's unit pictures of its first size (drawing base 2000): Right and Left with no
// post-heater, hot water and electric, the heater after the supply fan.
QByteArray unitPicture(const char* heater)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"539\" height=\"330\" viewBox=\"0 0 539 330\">"
                      "<rect x=\"40\" y=\"40\" width=\"460\" height=\"250\"/>") + heater + "</svg>";
}
const char* kHeaterTopRight = "<g class=\"heater post\"><rect x=\"420\" y=\"60\" width=\"40\" height=\"90\"/></g>";
const char* kHeaterBottomRight = "<g class=\"heater post\"><rect x=\"420\" y=\"180\" width=\"40\" height=\"90\"/></g>";

void lumeraPictures(Tree& t)
{
    t.program.key = "LUMERAKMVARD";
    t.program.productColumn = "LUMERAKMVARD";
    exec(t.product(), "CREATE TABLE dessins (NODESSIN INTEGER, ZONE SMALLINT, DESSIN TEXT);"
                      "INSERT INTO dessins VALUES (2001,0,'R1'),(2007,0,'R7'),(2006,0,'R6'),(2051,0,'L1'),(2057,0,'L7'),(2056,0,'L6');");
    for (const char* n : {"R1", "L1"})
        write(t.drawings() + n + ".svg", unitPicture(""));
    for (const char* n : {"R7", "R6"})
        write(t.drawings() + n + ".svg", unitPicture(kHeaterTopRight));
    for (const char* n : {"L7", "L6"})
        write(t.drawings() + n + ".svg", unitPicture(kHeaterBottomRight));
}

// VENTRA KM VARD's unit pictures of its first size, Right and Left with no post-heater and
// with a hot-water one: a side view, its supply deck below.
QString kmVardPicture(int hand, int post)
{
    ventrakmvard::KmVardChoices ch;
    ch.hand = hand;
    ch.postHeating = post;
    return QStringLiteral("U%1").arg(ventrakmvard::unitNumber(ch, ventrakmvard::sizeTable().front().base));
}
QByteArray kmVardUnit(const char* heater)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"326\" height=\"280\" viewBox=\"0 0 326 280\">"
                      "<rect x=\"3\" y=\"3\" width=\"320\" height=\"274\"/>") + heater + "</svg>";
}
const char* kKmVardRightBelow = "<g class=\"heater post\"><rect x=\"218\" y=\"154\" width=\"15\" height=\"74\"/></g>";
const char* kKmVardRightAbove = "<g class=\"heater post\"><rect x=\"218\" y=\"40\" width=\"15\" height=\"74\"/></g>";
const char* kKmVardLeftBelow = "<g class=\"heater post\"><rect x=\"93\" y=\"154\" width=\"15\" height=\"74\"/></g>";

void kmVardPictures(Tree& t)
{
    t.program.key = "VENTRAKMVARD";
    t.program.productColumn = "VENTRAKMVARD";
    QString rows;
    for (int hand = 0; hand <= 1; ++hand)
        for (int post = 0; post <= 1; ++post) {
            const QString name = kmVardPicture(hand, post);
            rows += QStringLiteral("%1(%2,0,'%3')").arg(rows.isEmpty() ? "" : ",", name.mid(1), name);
            write(t.drawings() + name + ".svg", kmVardUnit(post == 0 ? "" : hand == 0 ? kKmVardRightBelow : kKmVardLeftBelow));
        }
    exec(t.product(), ("CREATE TABLE dessins (NODESSIN INTEGER, ZONE SMALLINT, DESSIN TEXT); INSERT INTO dessins VALUES " + rows + ";")
                          .toUtf8()
                          .constData());
}

// A plate unit's picture of its first model (LUMERA DV MODA, LUMERA DV VARD): its name is
// its drawing number.
struct PlatePicture {
    int mounting, hand, pre, post;
    const char* heaters;
};
QString platePictureName(const QString& key, const PlatePicture& p)
{
    kv::CatalogueUnitChoices ch;
    ch.mounting = p.mounting;
    ch.hand = p.hand;
    ch.frost = p.pre;
    ch.postHeating = p.post;
    const bool moda = key == QLatin1String("LUMERADVMODA");
    const int base = (moda ? lumeradvmoda::lumeraDvModaCatalogue() : lumeradvvard::lumeraDvVardCatalogue()).models.front().drawingBase;
    return QStringLiteral("P%1").arg(moda ? lumeradvmoda::unitNumber(base, ch) : lumeradvvard::drawingNumber(base, ch));
}
std::function<void(Tree&)> platePictures(const QString& key, const std::vector<PlatePicture>& pictures)
{
    return [key, pictures](Tree& t) {
        t.program.key = key;
        t.program.productColumn = key;
        QString rows;
        for (const PlatePicture& p : pictures) {
            const QString name = platePictureName(key, p);
            rows += QStringLiteral("%1(%2,0,'%3')").arg(rows.isEmpty() ? "" : ",", name.mid(1), name);
            write(t.drawings() + name + ".svg", unitPicture(p.heaters));
        }
        exec(t.product(),
             ("CREATE TABLE dessins (NODESSIN INTEGER, ZONE SMALLINT, DESSIN TEXT); INSERT INTO dessins VALUES " + rows + ";").toUtf8().constData());
    };
}
const char* kPreTopLeft = "<g class=\"heater pre\"><rect x=\"90\" y=\"60\" width=\"28\" height=\"90\"/></g>";
const char* kPostBottomLeft = "<g class=\"heater post\"><rect x=\"90\" y=\"180\" width=\"28\" height=\"90\"/></g>";

} // namespace

// A plan draws its range's exchanger; a unit picture's heater lies on the stream its choice
// names (the post-heater beside the supply outlet the form captions, for both hands).
TEST(CatalogueRules, PlansDrawTheirRangesExchangerAndHeatersLieOnTheirStream)
{
    eachDrawing({
        {"the wheel of a rotary range", "130001.svg", kWheelPlan, ""},
        {"a plate exchanger's diamond in a rotary range", "130001.svg",
         "<svg viewBox=\"0 0 400 300\"><g class=\"exchanger\"><path d=\"M140 150 L200 90 L260 150 L200 210 Z\"/></g></svg>",
         "1 plans draw a plate exchanger where the range has a wheel: 130001"},
        {"a diamond drawn as a polygon", "130001.svg",
         "<svg viewBox=\"0 0 400 300\"><g class=\"exchanger\"><polygon points=\"140,150 200,90 260,150 200,210\"/></g></svg>",
         "plate exchanger where the range has a wheel: 130001"},
        {"a symbol of no kind", "130001.svg", "<svg viewBox=\"0 0 400 300\"><g class=\"exchanger\"><line x1=\"0\" y1=\"0\" x2=\"9\" y2=\"9\"/></g></svg>",
         "1 plans draw an exchanger symbol of no kind: 130001.svg"},
    }, "VENTRAKMVARD", Kind::Drawing, rotaryRange);
    eachDrawing({
        {"every heater beside its supply outlet", "L7.svg", unitPicture(kHeaterBottomRight).constData(), ""},
        {"the Left hot-water heater beside the exhaust outlet", "L7.svg", unitPicture(kHeaterTopRight).constData(),
         "L7 (LMKMt04 hand 1, post-heating 1): the post-heater lies top right, the supply stream's side is bottom right"},
        {"the Right electric heater at the extract inlet", "R6.svg",
         unitPicture("<g class=\"heater post\"><rect x=\"60\" y=\"60\" width=\"40\" height=\"90\"/></g>").constData(),
         "R6 (LMKMt04 hand 0, post-heating 2): the post-heater lies top left, the supply stream's side is top right"},
        {"a post-heater's picture without its heater", "R7.svg", unitPicture("").constData(), "R7 (LMKMt04 hand 0, post-heating 1) draws no post-heater"},
        {"a heater in the picture of a unit without one", "L1.svg", unitPicture(kHeaterBottomRight).constData(),
         "L1 (LMKMt04 hand 1, post-heating 0) draws a post-heater it does not have"},
    }, "LUMERAKMVARD", Kind::Drawing, lumeraPictures);
    // VENTRA KM VARD's side view: the post-heater in the supply deck below, on the supply
    // outlet's side (right on the Right unit, whose outlet the form captions top right).
    const std::string right = kmVardPicture(0, 1).toStdString(), left = kmVardPicture(1, 1).toStdString();
    const std::string model = ventrakmvard::sizeTable().front().model.toStdString();
    const std::string rightAbove = right + " (" + model + " hand 0, post-heating 1): the post-heater lies top right, the supply stream's side is bottom right";
    const std::string leftRight = left + " (" + model + " hand 1, post-heating 1): the post-heater lies bottom right, the supply stream's side is bottom left";
    const std::string rightFile = right + ".svg", leftFile = left + ".svg";
    eachDrawing({
        {"every heater in the supply deck on the outlet's side", rightFile.c_str(), kmVardUnit(kKmVardRightBelow).constData(), ""},
        {"the Right heater beside the supply outlet's caption, above the deck", rightFile.c_str(),
         kmVardUnit(kKmVardRightAbove).constData(), rightAbove.c_str()},
        {"the Left heater on the Right unit's side", leftFile.c_str(), kmVardUnit(kKmVardRightBelow).constData(), leftRight.c_str()},
    }, "VENTRAKMVARD", Kind::Drawing, kmVardPictures);
    // LUMERA DV MODA captions its streams left and right of the picture: the Right unit's
    // outdoor air top right and supply bottom left, the Left unit's top left and bottom right,
    // the vertical mounting swapping the hands.
    {
        const QString key = QStringLiteral("LUMERADVMODA");
        const PlatePicture rightPost{0, 0, 0, 1, kPostBottomLeft}, leftPre{0, 1, 1, 0, kPreTopLeft},
            verticalRightPost{1, 0, 0, 1, kHeaterBottomRight};
        const auto make = platePictures(key, {rightPost, leftPre, verticalRightPost});
        const std::string model = lumeradvmoda::lumeraDvModaCatalogue().models.front().code.toStdString();
        const std::string rightFile = platePictureName(key, rightPost).toStdString() + ".svg";
        const std::string leftFile = platePictureName(key, leftPre).toStdString() + ".svg";
        const std::string verticalFile = platePictureName(key, verticalRightPost).toStdString() + ".svg";
        const std::string rightWrong = " (" + model + " mounting 0, hand 0, pre-heater 0, post-heating 1): the post-heater lies bottom right, "
                                       "the supply stream's side is bottom left";
        const std::string leftWrong = " (" + model + " mounting 0, hand 1, pre-heater 1, post-heating 0): the pre-heater lies top right, "
                                      "the outdoor-air stream's side is top left";
        const std::string verticalWrong = " (" + model + " mounting 1, hand 0, pre-heater 0, post-heating 1): the post-heater lies bottom "
                                          "left, the supply stream's side is bottom right";
        eachDrawing({
            {"every heater on its stream's corner", rightFile.c_str(), unitPicture(kPostBottomLeft).constData(), ""},
            {"the Right post-heater beside the exhaust outlet", rightFile.c_str(), unitPicture(kHeaterBottomRight).constData(), rightWrong.c_str()},
            {"the Left pre-heater beside the extract inlet", leftFile.c_str(),
             unitPicture("<g class=\"heater pre\"><rect x=\"420\" y=\"60\" width=\"28\" height=\"90\"/></g>").constData(), leftWrong.c_str()},
            {"the vertical Right unit drawn as the horizontal one", verticalFile.c_str(), unitPicture(kPostBottomLeft).constData(),
             verticalWrong.c_str()},
        }, key, Kind::Drawing, make);
    }
    // LUMERA DV VARD captions its four connections above the picture: a heater lies on its
    // stream's side, the Right unit's supply on the right.
    {
        const QString key = QStringLiteral("LUMERADVVARD");
        const PlatePicture rightPost{0, 0, 0, 1, kHeaterBottomRight};
        const std::string model = lumeradvvard::lumeraDvVardCatalogue().models.front().code.toStdString();
        const std::string file = platePictureName(key, rightPost).toStdString() + ".svg";
        const std::string wrong = " (" + model + " mounting 0, hand 0, pre-heater 0, post-heating 1): the post-heater lies on the left, "
                                  "the supply stream's side is the right";
        eachDrawing({
            {"the post-heater on the supply side, low", file.c_str(), unitPicture(kHeaterBottomRight).constData(), ""},
            {"the post-heater on the supply side, high", file.c_str(), unitPicture(kHeaterTopRight).constData(), ""},
            {"the post-heater on the exhaust side", file.c_str(), unitPicture(kPostBottomLeft).constData(), wrong.c_str()},
        }, key, Kind::Drawing, platePictures(key, {rightPost}));
    }
}

namespace {

// A plan that writes its figures: the front view's length 1600 and height 800 and the top
// view's length and width 700, at one scale (0.25 px a millimetre).
QByteArray planOf(double frontLength, const char* topFigure = "1600", double topWidth = 175)
{
    auto dim = [](double x1, double y1, double x2, double y2, const QString& figure) {
        return QStringLiteral("<g class=\"dim\"><line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/><text x=\"%1\" y=\"%2\">%5</text></g>")
            .arg(x1).arg(y1).arg(x2).arg(y2).arg(figure);
    };
    QString s = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1100 780\">");
    s += dim(100, 80, 100 + frontLength, 80, QStringLiteral("1600"));
    s += dim(60, 100, 60, 300, QStringLiteral("800"));
    s += dim(100, 420, 500, 420, QString::fromLatin1(topFigure));
    s += dim(60, 450, 60, 450 + topWidth, QStringLiteral("700"));
    return (s + QStringLiteral("</svg>")).toUtf8();
}

} // namespace

// Each dimension of a plan measures its figure at the drawing's scale within 2 %, and two views
// never give one extent two figures.
TEST(CatalogueRules, PlanDimensionsMeasureTheirFiguresAtTheDrawingsScale)
{
    const QByteArray holding = planOf(400);
    eachDrawing({
        {"every line at the scale", "100001.svg", holding.constData(), ""},
        {"a length within 2 %", "100001.svg", planOf(406).constData(), ""},
        {"a width drawn 3 % long", "100001.svg", planOf(400, "1600", 180.25).constData(), "100001.svg: 700 (700) is drawn 721 long"},
        {"the front's length drawn as long as the height", "100001.svg", planOf(200).constData(), "1600 (1600) is drawn 800 long"},
        {"the top view's length reading another figure", "100001.svg", planOf(400, "1500").constData(),
         "1600 (1600) and 1500 (1500) measure the same extent in two views"},
        {"figures with a diameter sign and a unit", "100001.svg",
         "<svg viewBox=\"0 0 100 100\"><g class=\"dim\"><line x1=\"0\" y1=\"0\" x2=\"50\" y2=\"0\"/><text>\u00d8 250</text></g>"
         "<g class=\"dim\"><line x1=\"0\" y1=\"30\" x2=\"0\" y2=\"50\"/><text>100</text></g>"
         "<g class=\"dim\"><line x1=\"0\" y1=\"9\" x2=\"40\" y2=\"9\"/><text>150 mm</text></g></svg>",
         "150 mm (150) is drawn 200 long"},
    }, "KEV", Kind::Plan, [](Tree&) {});
}

namespace {

// KORDA's one-fan casing plan for the window's labels: a line under each label (the fixed
// texts' too), each as long as KORDA 6's figure at 0.25 px a millimetre (the fixed ones 10 px).
struct KordaPlan {
    std::map<QString, double> values{{"A", 700}, {"B", 600}, {"D1", 315}, {"D2_MONO", 315}, {"C_MONO", 300}, {"D_MONO", 175}};
    std::map<int, QLineF> moved; // a label's line (by its index) placed elsewhere
    QString without;             // a column drawn with no line
    QByteArray svg() const
    {
        QString s = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1018 687\">");
        auto line = [&](const QLineF& l) {
            s += QStringLiteral("<g class=\"dim\"><line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/></g>")
                     .arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
        };
        int i = 0;
        const auto labels = kv::KordaPlanLabels("MONO");
        for (const kv::KordaPlanLabel& l : *labels) {
            const int index = i++;
            if (l.at.x() >= 1018 || l.column == without)
                continue;
            // Under the label, to its right; B's to its left, clear of C's.
            const double len = values.at(l.column) * 0.25;
            const QLineF own = l.column == "B" ? QLineF(l.at.x() + 40 - len, l.at.y() + 14, l.at.x() + 40, l.at.y() + 14)
                                               : QLineF(l.at.x(), l.at.y() + 14, l.at.x() + len, l.at.y() + 14);
            const auto m = moved.find(index);
            line(m != moved.end() ? m->second : own);
        }
        for (const kv::KordaPlanFixedLabel& f : kv::KordaPlanFixedLabels())
            line(QLineF(f.at.x(), f.at.y() + 14, f.at.x() + 10, f.at.y() + 14));
        return (s + QStringLiteral("</svg>")).toUtf8();
    }
};

void kordaPlanRange(Tree& t)
{
    t.program.key = "KORDA";
    exec(t.product(), "DROP TABLE kev; CREATE TABLE korda (LIBELLE TEXT, TYPE TEXT, VENTILO TEXT, CODEID TEXT, A TEXT, B TEXT,"
                      " D1 TEXT, D2_MONO TEXT, C_MONO TEXT, D_MONO TEXT);"
                      "INSERT INTO korda VALUES ('KORDA 6 ZEK3','ZEK3','','910601','700','600','315','315','300','175'),"
                      "('KORDA 11 ZEK3','ZEK3','','911101','1100','943','495','495','471','275');");
}

} // namespace

// KORDA's casing drawing is shared by the sizes: with every unit's figures on the lines beside
// the window's labels, each at that unit's scale; a figure measured twice drawn as long, two
// views' one extent one figure, and a line beside every label.
TEST(CatalogueRules, KordasPlanMeasuresEveryUnitsFiguresBesideTheWindowsLabels)
{
    const auto drawing = [](const std::function<void(KordaPlan&)>& change) {
        KordaPlan p;
        if (change)
            change(p);
        return p.svg();
    };
    struct Case {
        const char* what;
        QByteArray svg;
        const char* sql;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"every figure at its unit's scale", drawing({}), "", ""},
        {"a unit whose height is not the range's shape", drawing({}), "UPDATE korda SET B='800' WHERE CODEID='911101';",
         "KordaMono.svg (MONO), 1 of 2 units: KORDA 11 ZEK3: B (800) is drawn 943 long"},
        {"the side view's height read as A", drawing([](KordaPlan& p) { p.moved[7] = QLineF(852, 112, 852, 262); }), "",
         "KORDA 6 ZEK3: A (700) is drawn 600 long; A is drawn 175 and 150 long in two places"},
        {"D1 across the whole casing", drawing([](KordaPlan& p) { p.moved[9] = QLineF(332, 638, 507, 638); }), "",
         "D1 (315) is drawn 700 long"},
        {"A's span read as B in another view",
         drawing([](KordaPlan& p) { p.moved[2] = QLineF(332, 148, 507, 148); }),
         "", "A (700) and B (600) measure the same extent in two views"},
        {"a label beside no line", drawing([](KordaPlan& p) { p.without = "C_MONO"; }), "",
         "KordaMono.svg (MONO): no dimension line beside C_MONO at (523, 134)"},
    };
    for (const Case& c : cases) {
        Tree t;
        kordaPlanRange(t);
        write(t.drawings() + "KordaMono.svg", c.svg);
        if (*c.sql)
            exec(t.product(), QString::fromUtf8(c.sql));
        // The plan rule alone: the fixture holds the range's plan table, not its fans.
        Report r;
        checkPlans(Catalogue(t.run(), t.src(), {t.program}), r);
        const QStringList v = r.of("KORDA", Kind::Plan);
        if (!*c.expected) {
            EXPECT_TRUE(v.isEmpty()) << c.what << "\n" << v.join("\n").toStdString();
            continue;
        }
        ASSERT_EQ(v.size(), 1) << c.what << "\n" << v.join("\n").toStdString();
        EXPECT_TRUE(v.front().contains(QString::fromUtf8(c.expected))) << c.what << "\n" << v.front().toStdString();
    }
}

namespace {

// The texts of the forms' opposite words: Left and Right, the four air streams' inlets and
// outlets, supply and extract, heating and cooling, in English and French.
void oppositeTexts(Tree& t)
{
    texts(t);
    exec(t.shared(), "INSERT INTO languages00 VALUES ('txt0800','x'),('txt0801','x'),('txt0510','x'),('txt0511','x'),"
                     "('txt0358','x'),('txt0359','x'),('txt0149','x'),('txt0150','x'),('txt0533','x'),('txt0534','x');"
                     "INSERT INTO languages01 VALUES ('txt0800','Right'),('txt0801','Left'),('txt0510','Supply air outlet'),"
                     "('txt0511','Exhaust air outlet'),('txt0358','Supply'),('txt0359','Extract'),('txt0149','Heating'),"
                     "('txt0150','Cooling'),('txt0533','Post-heating'),('txt0534','Pre-heating');"
                     "INSERT INTO languages02 VALUES ('txt0800','Droite'),('txt0801','Gauche'),('txt0510','Sortie d''air neuf'),"
                     "('txt0511','Sortie d''air vicié'),('txt0358','Pulsion'),('txt0359','Extraction'),('txt0149','Chaud'),"
                     "('txt0150','Froid'),('txt0533','Post-chauffage'),('txt0534','Pré-chauffage');");
    write(t.src() + "/programs/KEV/Streams.cpp",
          "auto k = {\"txt0800\", \"txt0801\", \"txt0510\", \"txt0511\", \"txt0358\", \"txt0359\", \"txt0149\", \"txt0150\","
          " \"txt0533\", \"txt0534\"};\n");
}

} // namespace

// A French, Dutch or German text that is English words, and the opposite words' keys crossed.
TEST(CatalogueRules, TranslatedTextsInTheirLanguageAndOppositeWordsUncrossed)
{
    eachCase({
        {"English words in a French text", "", "UPDATE languages02 SET LANGUE='EC fans with a built-in speed controller.' WHERE NOTXT='txt0001';",
         "Français (2): 1 texts are English words: txt0001 \"EC fans with a built-in speed controller.\" (fans, with, speed, controller)"},
        {"an English word in a short French text", "", "UPDATE languages02 SET LANGUE='Pulsion supply' WHERE NOTXT='txt0001';",
         "txt0001 \"Pulsion supply\" (supply)"},
        {"a French description in English words", "",
         "UPDATE description02 SET LANGUE='Caisson de ventilation EC with two speeds for the offices.';",
         "Français (2): 1 of 1 descriptions are English words: KEV"},
        {"Left and Right crossed in every language", "",
         "UPDATE languages01 SET LANGUE='Left' WHERE NOTXT='txt0800'; UPDATE languages01 SET LANGUE='Right' WHERE NOTXT='txt0801';"
         "UPDATE languages02 SET LANGUE='Gauche' WHERE NOTXT='txt0800'; UPDATE languages02 SET LANGUE='Droite' WHERE NOTXT='txt0801';",
         "English (1): 2 texts do not say what their key means: txt0800 \"Left\" (no \"Right\"), txt0801 \"Right\" (no \"Left\")"},
        {"the supply and exhaust outlets crossed in French", "",
         "UPDATE languages02 SET LANGUE='Sortie d''air vicié' WHERE NOTXT='txt0510';"
         "UPDATE languages02 SET LANGUE='Sortie d''air neuf' WHERE NOTXT='txt0511';",
         "txt0510 \"Sortie d'air vicié\" (no \"Sortie\" and \"neuf\"), txt0511 \"Sortie d'air neuf\" (no \"Sortie\" and \"vicié\")"},
        {"supply and extract crossed in English", "",
         "UPDATE languages01 SET LANGUE='Extract' WHERE NOTXT='txt0358'; UPDATE languages01 SET LANGUE='Supply' WHERE NOTXT='txt0359';",
         "txt0358 \"Extract\" (no \"Supply\"), txt0359 \"Supply\" (no \"Extract\")"},
        {"heating and cooling crossed in French", "",
         "UPDATE languages02 SET LANGUE='Froid' WHERE NOTXT='txt0149'; UPDATE languages02 SET LANGUE='Chaud' WHERE NOTXT='txt0150';",
         "txt0149 \"Froid\" (no \"Chaud\"), txt0150 \"Chaud\" (no \"Froid\")"},
        {"pre- and post-heating crossed in English", "",
         "UPDATE languages01 SET LANGUE='Pre-heating' WHERE NOTXT='txt0533'; UPDATE languages01 SET LANGUE='Post-heating' WHERE NOTXT='txt0534';",
         "txt0533 \"Pre-heating\" (no \"Post\"), txt0534 \"Post-heating\" (no \"Pre\")"},
    }, "KEV", Kind::Text, oppositeTexts);
}

namespace {

// Catalogue units of the three exchangers their data give: a wheel of its own diameter and
// matrix, a rotary unit's wheel as wide as its casing less the frame, a plate stack of its
// width; each certificate row at its unit's airflow range with its exchanger's efficiencies.
void catalogueUnits(Tree& t)
{
    t.program.key = "VENTRAKMVARD";
    t.program.productColumn = "VENTRAKMVARD";
    exec(t.product(),
         "CREATE TABLE HR (MODELE TEXT, DEBITMIN TEXT, DEBITMAX TEXT, LARGEUR TEXT, GStype TEXT, ROTOR_DIA TEXT,"
         " ROTORtype TEXT);"
         "INSERT INTO HR VALUES ('W05','150','1100','','','600','PREMIUM'),('P05','150','1000','560','PLATE','',''),"
         "('P05','150','950','560','PLATE','',''),('L04','250','1150','750','RW','','');"
         "CREATE TABLE CertifPEB (CODEID TEXT, TYPEHR TEXT, DEBIT1 TEXT, DEBIT2 TEXT, DEBIT3 TEXT, DEBIT4 TEXT,"
         " REND1 TEXT, REND2 TEXT, REND3 TEXT, REND4 TEXT);"
         "INSERT INTO CertifPEB VALUES ('050000','W05','1100','825','550','275','74,1','79,3','85,2','92,0'),"
         "('050001','P05','1000','750','500','250','79,4','80,8','82,8','86,3'),"
         "('101011','L04','1150','862','575','288','69,8','75,5','82,3','90,3');");
}

} // namespace

// A catalogue unit's energy-performance rows are its own exchanger's at the row's airflows
// (the rows gave one formula's efficiencies, 82,3 / 84,6 / 86,9 / 88,2 %, to every unit, rising
// with the airflow on a row that lists it from the smallest), within the unit's range.
TEST(CatalogueRules, ACatalogueUnitsCertificateIsItsExchangersAtItsAirflows)
{
    eachCase({
        {"the formula's efficiencies on airflows from the smallest, rising with the airflow",
         "UPDATE CertifPEB SET DEBIT1='275', DEBIT2='550', DEBIT3='825', DEBIT4='1100', REND1='82,3', REND2='84,6', "
         "REND3='86,9', REND4='88,2' WHERE CODEID='050000';", "",
         "REND4 88.2 % at 1100 m³/h above REND1 82.3 % at 275 m³/h"},
        {"a plate unit's efficiencies 8 points above its stack's",
         "UPDATE CertifPEB SET REND1='87,4', REND2='88,8', REND3='90,8', REND4='94,3' WHERE CODEID='050001';", "",
         "P05 050001 (REND1 .. REND4 87,4 / 88,8 / 90,8 / 94,3 % are not its exchanger's at 1000 / 750 / 500 / 250 m³/h "
         "(plate stack 560 mm: 79,4 / 80,8 / 82,8 / 86,3 %)"},
        {"a rotary unit without a diameter given a wheel as wide as its casing",
         "UPDATE CertifPEB SET REND1='63,5', REND2='69,8', REND3='77,4', REND4='87,3' WHERE CODEID='101011';", "",
         "(wheel 650 mm STANDARD: 69,8 / 75,5 / 82,3 / 90,3 %)"},
        {"a wheel of the other matrix", "UPDATE HR SET ROTORtype='STANDARD' WHERE MODELE='W05';", "",
         "W05 050000 (REND1 .. REND4 74,1 / 79,3 / 85,2 / 92,0 % are not its exchanger's"},
        {"a measured airflow above the unit's range",
         "UPDATE CertifPEB SET DEBIT2='1400', REND2='66,0' WHERE CODEID='050000';", "",
         "W05 050000 (DEBIT2 1400 m³/h outside the unit's range 150 .. 1100 m³/h"},
        {"an efficiency a little above the next larger airflow's",
         "UPDATE CertifPEB SET REND1='79,0', REND2='78,5' WHERE CODEID='050000';", "",
         "W05 050000 (REND1 79 % at 1100 m³/h above REND2 78.5 % at 825 m³/h"},
    }, "VENTRAKMVARD", Kind::Certificate, catalogueUnits);
}
