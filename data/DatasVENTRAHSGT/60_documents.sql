-- Document data of VENTRA HS GT: energy-performance certificate rows (one per unit
-- article code; the 2000 GT codes have none) and supply variants of table AlimKW.

CREATE TABLE IF NOT EXISTS "CertifPEB" ("CODEID" VARCHAR(12) COLLATE "UNI", "TYPEHR" VARCHAR(30), "TYPE_SYST_VENT" VARCHAR(30), "ALIM_MECA" BOOLEAN, "EVAC_MECA" BOOLEAN, "MES_DEBIT_IN" BOOLEAN, "MES_DEBIT_OUT" BOOLEAN, "BYPASS" BOOLEAN, "BYPASS100" BOOLEAN, "TYPE_COURANT" BOOLEAN, "WmaxFANS" VARCHAR(20), "DEBIT1" VARCHAR(10), "DEBIT2" VARCHAR(10), "DEBIT3" VARCHAR(10), "DEBIT4" VARCHAR(10), "REND1" VARCHAR(10), "REND2" VARCHAR(10), "REND3" VARCHAR(10), "REND4" VARCHAR(10), "Labo" VARCHAR(20));
CREATE INDEX IF NOT EXISTS "CertifPEB_CODEID" ON "CertifPEB" (CODEID ASC);
INSERT INTO "CertifPEB" VALUES ('604501', '450 GT R', 'D', 1, 1, 1, 1, 1, 0, 1, '110', '495', '400', '350', '300', '91,2', '92,0', '92,9', '93,6', 'LABOEXTERNE');
INSERT INTO "CertifPEB" VALUES ('604502', '450 GT L', 'D', 1, 1, 1, 1, 1, 0, 1, '110', '495', '400', '350', '300', '91,2', '92,0', '92,9', '93,6', 'LABOEXTERNE');
INSERT INTO "CertifPEB" VALUES ('606001', '600 GT R', 'D', 1, 1, 1, 1, 1, 0, 1, '150', '675', '600', '450', '300', '91,2', '92,0', '92,9', '93,6', 'LABOEXTERNE');
INSERT INTO "CertifPEB" VALUES ('606002', '600 GT L', 'D', 1, 1, 1, 1, 1, 0, 1, '150', '675', '600', '450', '300', '91,2', '92,0', '92,9', '93,6', 'LABOEXTERNE');
INSERT INTO "CertifPEB" VALUES ('610001', '1000 GT R', 'D', 1, 1, 1, 1, 1, 0, 1, '230', '1080', '1000', '700', '400', '91,2', '92,0', '92,9', '93,6', 'LABOEXTERNE');
INSERT INTO "CertifPEB" VALUES ('610002', '1000 GT L', 'D', 1, 1, 1, 1, 1, 0, 1, '230', '1080', '1000', '700', '400', '91,2', '92,0', '92,9', '93,6', 'LABOEXTERNE');
INSERT INTO "CertifPEB" VALUES ('613001', '1300 GT R', 'D', 1, 1, 1, 1, 1, 0, 1, '310', '1395', '1300', '900', '550', '91,2', '92,0', '92,9', '93,6', 'kvg');
INSERT INTO "CertifPEB" VALUES ('613002', '1300 GT L', 'D', 1, 1, 1, 1, 1, 0, 1, '310', '1395', '1300', '900', '550', '91,2', '92,0', '92,9', '93,6', 'kvg');
INSERT INTO "CertifPEB" VALUES ('616001', '1600 GT R', 'D', 1, 1, 1, 1, 1, 0, 1, '420', '1710', '1600', '1100', '700', '91,2', '92,0', '92,9', '93,6', 'kvg');
INSERT INTO "CertifPEB" VALUES ('616002', '1600 GT L', 'D', 1, 1, 1, 1, 1, 0, 1, '420', '1710', '1600', '1100', '700', '91,2', '92,0', '92,9', '93,6', 'kvg');

-- Supply variants: the 1300 GT with the electric pre-heater on one supply, the 1600 GT
-- without pre-heater on two supplies (fans and control on separate lines).
UPDATE "AlimKW" SET "NbreAlim" = 1, "AlimV1" = '400 V 3N~', "AlimA1" = '16 A', "AlimProt1" = 'C20', "AlimV2" = '', "AlimA2" = '', "AlimProt2" = '' WHERE "TYPEHR" IN ('1300 GT R', '1300 GT L') AND "NbreKW" = 1;
UPDATE "AlimKW" SET "NbreAlim" = 2, "AlimV2" = '230 V', "AlimA2" = '1,5 A', "AlimProt2" = 'C6' WHERE "TYPEHR" IN ('1600 GT R', '1600 GT L') AND "NbreKW" = 0;
