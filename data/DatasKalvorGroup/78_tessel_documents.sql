-- TESSEL UNIT DV document rows of the shared database: descriptions and measured sound levels.
-- Written by programs/TESSELUNITDV/catalogue/make_sample_sql.py; edit the generator, not this file.

INSERT INTO "description00" ("MODEL", "TESSELUNITDV") VALUES ('Brevant', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('Brevant', 'TESSEL UNIT DV 1000 counterflow heat-recovery unit for schools and offices.
Double-skin casing 50 mm, two EC fans, aluminium counterflow plate exchanger.
Delivered wired with its control box, filters and condensate tray.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('Brevant', 'Groupe TESSEL UNIT DV 1000 à récupération de chaleur à contre-courant.
Caisson double peau 50 mm, deux ventilateurs EC, échangeur à plaques aluminium.
Livré câblé avec son coffret de commande, ses filtres et son bac à condensats.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('Brevant', 'TESSEL UNIT DV 1000 tegenstroom-warmteterugwinunit voor scholen en kantoren.
Dubbelwandige omkasting 50 mm, twee EC-ventilatoren, aluminium tegenstroom-platenwisselaar.
Bekabeld geleverd met regelkast, filters en condensbak.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('Brevant', 'TESSEL UNIT DV 1000 Gegenstrom-Wärmerückgewinnungsgerät für Schulen und Büros.
Doppelwandiges Gehäuse 50 mm, zwei EC-Ventilatoren, Aluminium-Gegenstrom-Plattenwärmetauscher.
Verdrahtet geliefert mit Regelbox, Filtern und Kondensatwanne.');
INSERT INTO "description00" ("MODEL", "TESSELUNITDV") VALUES ('BruitHRy', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('BruitHRy', 'Sound pressure level measured in the laboratory at 3 m in free field,
unit ducted on all four connections.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('BruitHRy', 'Niveau de pression sonore mesuré en laboratoire à 3 m en champ libre,
groupe raccordé sur les quatre piquages.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('BruitHRy', 'Geluidsdrukniveau gemeten in het laboratorium op 3 m in het vrije veld,
unit op alle vier aansluitingen op kanalen aangesloten.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('BruitHRy', 'Schalldruckpegel im Labor in 3 m Abstand im Freifeld gemessen,
Gerät an allen vier Anschlüssen verkanalt.');
INSERT INTO "description00" ("MODEL", "TESSELUNITDV") VALUES ('CBHRyZEK5', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CBHRyZEK5', 'Control box with constant-airflow or CO2 control of both fans,
frost protection, filter alarm and by-pass control.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CBHRyZEK5', 'Coffret de commande à débit constant ou CO2 des deux ventilateurs,
protection antigel, alarme filtres et commande du by-pass.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CBHRyZEK5', 'Regelkast met constant-debiet- of CO2-regeling van beide ventilatoren,
vorstbeveiliging, filteralarm en bypassregeling.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CBHRyZEK5', 'Regelbox mit Konstantvolumenstrom- oder CO2-Regelung beider Ventilatoren,
Frostschutz, Filteralarm und Bypasssteuerung.');
INSERT INTO "description00" ("MODEL", "TESSELUNITDV") VALUES ('HRy_GF', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HRy_GF', 'Cassette filters on both air paths, removable from the side.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HRy_GF', 'Filtres cassettes sur les deux circuits d''air, démontables par le côté.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HRy_GF', 'Cassettefilters op beide luchtwegen, zijdelings uitneembaar.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HRy_GF', 'Kassettenfilter auf beiden Luftwegen, seitlich herausnehmbar.');
INSERT INTO "description00" ("MODEL", "TESSELUNITDV") VALUES ('HRyBA', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HRyBA', 'External coil section in galvanised steel, insulated 50 mm,
with drain tray and duct connections.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HRyBA', 'Section batterie externe en acier galvanisé, isolée 50 mm,
avec bac de condensats et piquages.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HRyBA', 'Externe batterijsectie in verzinkt staal, 50 mm geïsoleerd,
met condensbak en kanaalaansluitingen.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HRyBA', 'Externe Registersektion aus verzinktem Stahl, 50 mm gedämmt,
mit Kondensatwanne und Kanalanschlüssen.');
UPDATE "description00" SET "TESSELUNITDV" = 'x' WHERE "MODEL" IN ('ZEK', 'HR', 'KWin', 'KWout');

CREATE TABLE IF NOT EXISTS "BruitMesure" ("PGM" VARCHAR(15), "GROUPE" VARCHAR(20), "M3H_01" VARCHAR(6), "M3H_02" VARCHAR(6), "M3H_03" VARCHAR(6), "M3H_04" VARCHAR(6), "M3H_05" VARCHAR(6), "M3H_06" VARCHAR(6), "M3H_07" VARCHAR(6), "M3H_08" VARCHAR(6), "M3H_09" VARCHAR(6), "M3H_10" VARCHAR(6), "M3H_11" VARCHAR(6), "M3H_12" VARCHAR(6), "M3H_13" VARCHAR(6), "M3H_14" VARCHAR(6), "M3H_15" VARCHAR(6), "dBA_01" VARCHAR(6), "dBA_02" VARCHAR(6), "dBA_03" VARCHAR(6), "dBA_04" VARCHAR(6), "dBA_05" VARCHAR(6), "dBA_06" VARCHAR(6), "dBA_07" VARCHAR(6), "dBA_08" VARCHAR(6), "dBA_09" VARCHAR(6), "dBA_10" VARCHAR(6), "dBA_11" VARCHAR(6), "dBA_12" VARCHAR(6), "dBA_13" VARCHAR(6), "dBA_14" VARCHAR(6), "dBA_15" VARCHAR(6), "CODEID" VARCHAR(6), "Hz" VARCHAR(4));
INSERT INTO "BruitMesure" ("PGM", "GROUPE", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "M3H_11", "M3H_12", "M3H_13", "M3H_14", "M3H_15", "dBA_01", "dBA_02", "dBA_03", "dBA_04", "dBA_05", "dBA_06", "dBA_07", "dBA_08", "dBA_09", "dBA_10", "dBA_11", "dBA_12", "dBA_13", "dBA_14", "dBA_15", "CODEID", "Hz") VALUES ('PARIODV', '1000', '100', '900', '', '', '', '', '', '', '', '', '', '', '', '', '', '20,0', '60,0', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "BruitMesure" ("PGM", "GROUPE", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "M3H_11", "M3H_12", "M3H_13", "M3H_14", "M3H_15", "dBA_01", "dBA_02", "dBA_03", "dBA_04", "dBA_05", "dBA_06", "dBA_07", "dBA_08", "dBA_09", "dBA_10", "dBA_11", "dBA_12", "dBA_13", "dBA_14", "dBA_15", "CODEID", "Hz") VALUES ('TESSELUNITDV', '1000', '300', '500', '700', '900', '1100', '', '', '', '', '', '', '', '', '', '', '31,8', '36,2', '40,1', '43,6', '46,9', '', '', '', '', '', '', '', '', '', '', '', 'A');
INSERT INTO "BruitMesure" ("PGM", "GROUPE", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "M3H_11", "M3H_12", "M3H_13", "M3H_14", "M3H_15", "dBA_01", "dBA_02", "dBA_03", "dBA_04", "dBA_05", "dBA_06", "dBA_07", "dBA_08", "dBA_09", "dBA_10", "dBA_11", "dBA_12", "dBA_13", "dBA_14", "dBA_15", "CODEID", "Hz") VALUES ('TESSELUNITDV', '1000 VDI', '300', '450', '600', '750', '900', '1050', '1200', '', '1500', '', '', '', '', '', '', '32,4', '35,6', '38,5', '41,1', '43,5', '45,8', '48,0', '50,1', '52,0', '', '', '', '', '', '', '', 'A');
INSERT INTO "BruitMesure" ("PGM", "GROUPE", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "M3H_11", "M3H_12", "M3H_13", "M3H_14", "M3H_15", "dBA_01", "dBA_02", "dBA_03", "dBA_04", "dBA_05", "dBA_06", "dBA_07", "dBA_08", "dBA_09", "dBA_10", "dBA_11", "dBA_12", "dBA_13", "dBA_14", "dBA_15", "CODEID", "Hz") VALUES ('TESSELUNITDV', 'VARD 1000', '250', '450', '650', '850', '1050', '1250', '', '', '', '', '', '', '', '', '', '30,2', '35,0', '39,2', '42,8', '46,0', '48,9', '', '', '', '', '', '', '', '', '', '', 'A');
INSERT INTO "BruitMesure" ("PGM", "GROUPE", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "M3H_11", "M3H_12", "M3H_13", "M3H_14", "M3H_15", "dBA_01", "dBA_02", "dBA_03", "dBA_04", "dBA_05", "dBA_06", "dBA_07", "dBA_08", "dBA_09", "dBA_10", "dBA_11", "dBA_12", "dBA_13", "dBA_14", "dBA_15", "CODEID", "Hz") VALUES ('TESSELUNITDV', 'VARD 1000 VDI', '250', '400', '550', '700', '850', '1000', '1150', '1300', '', '', '', '', '', '', '', '30,8', '34,4', '37,6', '40,4', '42,9', '45,2', '47,3', '49,2', '', '', '', '', '', '', '', '', 'A');
INSERT INTO "BruitMesure" ("PGM", "GROUPE", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "M3H_11", "M3H_12", "M3H_13", "M3H_14", "M3H_15", "dBA_01", "dBA_02", "dBA_03", "dBA_04", "dBA_05", "dBA_06", "dBA_07", "dBA_08", "dBA_09", "dBA_10", "dBA_11", "dBA_12", "dBA_13", "dBA_14", "dBA_15", "CODEID", "Hz") VALUES ('TESSELUNITDV', 'IFP 1000', '300', '600', '900', '1200', '', '', '', '', '', '', '', '', '', '', '', '33,0', '39,4', '44,7', '49,1', '', '', '', '', '', '', '', '', '', '', '', '', 'A');
INSERT INTO "BruitMesure" ("PGM", "GROUPE", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "M3H_11", "M3H_12", "M3H_13", "M3H_14", "M3H_15", "dBA_01", "dBA_02", "dBA_03", "dBA_04", "dBA_05", "dBA_06", "dBA_07", "dBA_08", "dBA_09", "dBA_10", "dBA_11", "dBA_12", "dBA_13", "dBA_14", "dBA_15", "CODEID", "Hz") VALUES ('TESSELUNITDV', 'IFP 1000 VDI', '300', '600', '900', '1200', '', '', '', '', '', '', '', '', '', '', '', '33,6', '40,0', '45,3', '49,7', '', '', '', '', '', '', '', '', '', '', '', '', 'A');
