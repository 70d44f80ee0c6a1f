-- Product database of VENTRA HS GT
-- Written by tools/catalogue-gen/gen_catalogue.py; edit the generator, not this file.

CREATE TABLE "HR" ("MODELE" VARCHAR(15) COLLATE NOCASE, "GS" VARCHAR(3), "DEBITMAX" VARCHAR(5), "DEBITMIN" VARCHAR(5), "LARGEUR" VARCHAR(5), "VENTILO" VARCHAR(6), "MAPPING" VARCHAR(6), "BAext" VARCHAR(12), "DEBITMAXByPass" VARCHAR(5));
CREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('450 GT L', '30', '550', '150', '400', '2045', 'ZE0450', 'BAE450', '495');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('450 GT R', '30', '550', '150', '400', '1045', 'ZE0450', 'BAE450', '495');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('600 GT L', '35', '750', '250', '450', '2060', 'ZE0600', 'BAE600', '675');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('600 GT R', '35', '750', '250', '450', '1060', 'ZE0600', 'BAE600', '675');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('1000 GT L', '45', '1200', '400', '500', '2010', 'ZE1000', 'BAE1000', '1080');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('1000 GT R', '45', '1200', '400', '500', '1010', 'ZE1000', 'BAE1000', '1080');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('1300 GT L', '62', '1550', '550', '500', '2013', 'ZE1300', 'BAE1300', '1395');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('1300 GT R', '62', '1550', '550', '500', '1013', 'ZE1300', 'BAE1300', '1395');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('1600 GT L', '62', '1900', '700', '600', '2016', 'ZE1600', 'BAE1600', '1710');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('1600 GT R', '62', '1900', '700', '600', '1016', 'ZE1600', 'BAE1600', '1710');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('2000 GT L', '80', '2100', '900', '600', '2020', 'ZE2000', 'BAE2000', '1890');
INSERT INTO "HR" ("MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass") VALUES ('2000 GT R', '80', '2100', '900', '600', '1020', 'ZE2000', 'BAE2000', '1890');

CREATE TABLE "dessins" ("TYPEHR" VARCHAR(12) COLLATE NOCASE, "NODESSIN" INTEGER, "ZONE" SMALLINT, "DESSIN" VARCHAR(32), "LARG" SMALLINT);
CREATE INDEX "dessins_NODESSIN" ON "dessins" (NODESSIN ASC);

CREATE TABLE "prix" ("TYPEHR" VARCHAR(12) COLLATE NOCASE, "NODESSIN" INTEGER, "CODEID" VARCHAR(12), "LIBELLE" VARCHAR(80), "PRIX" FLOAT, "DELAImin" VARCHAR(6), "MONTE" SMALLINT, "POIDS" FLOAT, "LONG" FLOAT);
CREATE INDEX "prix_NODESSIN" ON "prix" (NODESSIN ASC);

CREATE TABLE "options" ("ID" VARCHAR(6) COLLATE NOCASE, "CODE" VARCHAR(20), "LANGUE" VARCHAR(81), "PRIXDEV" VARCHAR(8), "NET" VARCHAR(8), "QTY" SMALLINT, "BASE" BOOLEAN, "URL" VARCHAR(100), "NUM" INTEGER, "MONTE" SMALLINT);

CREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(12) COLLATE NOCASE, "NbreKW" SMALLINT, "NbreAlim" SMALLINT, "AlimV1" VARCHAR(30), "AlimA1" VARCHAR(30), "AlimProt1" VARCHAR(30), "AlimV2" VARCHAR(30), "AlimA2" VARCHAR(30), "AlimProt2" VARCHAR(30));
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('450 GT L', 0, 1, '230 V', '1,1 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('450 GT L', 1, 2, '230 V', '1,1 A', 'C10', '230 V', '13,1 A', 'C16');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('450 GT R', 0, 1, '230 V', '1,1 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('450 GT R', 1, 2, '230 V', '1,1 A', 'C10', '230 V', '13,1 A', 'C16');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('600 GT L', 0, 1, '230 V', '1,5 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('600 GT L', 1, 2, '230 V', '1,5 A', 'C10', '400 V', '6,5 A', 'C16');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('600 GT R', 0, 1, '230 V', '1,5 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('600 GT R', 1, 2, '230 V', '1,5 A', 'C10', '400 V', '6,5 A', 'C16');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1000 GT L', 0, 1, '230 V', '2,4 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1000 GT L', 1, 2, '230 V', '2,4 A', 'C10', '400 V', '8,7 A', 'C16');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1000 GT R', 0, 1, '230 V', '2,4 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1000 GT R', 1, 2, '230 V', '2,4 A', 'C10', '400 V', '8,7 A', 'C16');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1300 GT L', 0, 1, '230 V', '3,2 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1300 GT L', 1, 2, '230 V', '3,2 A', 'C10', '400 V', '13,0 A', 'C16');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1300 GT R', 0, 1, '230 V', '3,2 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1300 GT R', 1, 2, '230 V', '3,2 A', 'C10', '400 V', '13,0 A', 'C16');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1600 GT L', 0, 1, '230 V', '4,3 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1600 GT L', 1, 2, '230 V', '4,3 A', 'C10', '400 V', '17,4 A', 'C20');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1600 GT R', 0, 1, '230 V', '4,3 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('1600 GT R', 1, 2, '230 V', '4,3 A', 'C10', '400 V', '17,4 A', 'C20');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('2000 GT L', 0, 1, '230 V', '5,4 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('2000 GT L', 1, 2, '230 V', '5,4 A', 'C10', '400 V', '21,7 A', 'C25');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('2000 GT R', 0, 1, '230 V', '5,4 A', 'C10', '', '', '');
INSERT INTO "AlimKW" ("TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2") VALUES ('2000 GT R', 1, 2, '230 V', '5,4 A', 'C10', '400 V', '21,7 A', 'C25');
