-- Unit descriptions
-- Written by tools/catalogue-gen/gen_catalogue.py; edit the generator, not this file.

CREATE TABLE "description00" ("MODEL" VARCHAR(20) COLLATE NOCASE, "VENTRAHSGT" VARCHAR(1), "KEV" VARCHAR(1), "PARIODV" VARCHAR(1), "TESSELUNITDV" VARCHAR(1), "VENTRAKM" VARCHAR(1), "VENTRAZDV" VARCHAR(1), "VENTRADVVARD" VARCHAR(1), "VENTRAKMVARD" VARCHAR(1), "VENTRAHS" VARCHAR(1), "LUMERAKMVARD" VARCHAR(1), "LUMERADVMODA" VARCHAR(1), "LUMERADVVARD" VARCHAR(1), "KORDA" VARCHAR(1), "RMTKPV" VARCHAR(1), "ORN" VARCHAR(1), "VENTRAORN" VARCHAR(1), "KOIL" VARCHAR(1));
CREATE INDEX "description00_MODEL" ON "description00" (MODEL ASC);
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('Tarnex', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('ZEK', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('CBHRzZEK5', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('CBHRzZEK3', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('KWin', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('KWout', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('HR', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('HRz_GF', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('PompeCondensat', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('HR_BAext', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');

CREATE TABLE "description01" ("MODEL" VARCHAR(20) COLLATE NOCASE, "LANGUE" CLOB);
CREATE INDEX "description01_MODEL" ON "description01" (MODEL ASC);
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('Tarnex', 'Counterflow heat-recovery unit VENTRA HS GT with plate exchanger, EC fans and filters.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('ZEK', 'EC fans with integrated speed control.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CBHRzZEK5', 'Control box with constant-airflow control.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CBHRzZEK3', 'Control box with three speeds.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('KWin', 'Electric pre-heater against frost.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('KWout', 'Electric post-heater.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HR', 'Counterflow plate heat exchanger in aluminium.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HRz_GF', 'Filters: ePM1 55 % on the supply side, ePM10 50 % on the extract side.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('PompeCondensat', 'Condensate pump.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HR_BAext', 'External water coil in the supply duct.');

CREATE TABLE "description02" ("MODEL" VARCHAR(20) COLLATE NOCASE, "LANGUE" CLOB);
CREATE INDEX "description02_MODEL" ON "description02" (MODEL ASC);
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('Tarnex', 'Centrale de récupération à contre-courant VENTRA HS GT avec échangeur à plaques, ventilateurs EC et filtres.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('ZEK', 'Ventilateurs EC à régulation de vitesse intégrée.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CBHRzZEK5', 'Coffret de régulation à débit constant.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CBHRzZEK3', 'Coffret de régulation à trois vitesses.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('KWin', 'Préchauffage électrique antigel.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('KWout', 'Post-chauffage électrique.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HR', 'Échangeur à plaques à contre-courant en aluminium.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HRz_GF', 'Filtres : ePM1 55 % à la pulsion, ePM10 50 % à l''extraction.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('PompeCondensat', 'Pompe de relevage des condensats.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HR_BAext', 'Batterie à eau externe dans la gaine de pulsion.');

CREATE TABLE "description03" ("MODEL" VARCHAR(20) COLLATE NOCASE, "LANGUE" CLOB);
CREATE INDEX "description03_MODEL" ON "description03" (MODEL ASC);
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('Tarnex', 'Tegenstroom-warmteterugwinunit VENTRA HS GT met platenwisselaar, EC-ventilatoren en filters.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('ZEK', 'EC-ventilatoren met geïntegreerde toerentalregeling.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CBHRzZEK5', 'Regelkast met constant-debietregeling.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CBHRzZEK3', 'Regelkast met drie snelheden.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('KWin', 'Elektrische voorverwarming tegen bevriezing.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('KWout', 'Elektrische naverwarming.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HR', 'Tegenstroom-platenwisselaar in aluminium.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HRz_GF', 'Filters: ePM1 55 % aan de toevoer, ePM10 50 % aan de afvoer.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('PompeCondensat', 'Condensaatpomp.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HR_BAext', 'Externe waterbatterij in het toevoerkanaal.');

CREATE TABLE "description04" ("MODEL" VARCHAR(20) COLLATE NOCASE, "LANGUE" CLOB);
CREATE INDEX "description04_MODEL" ON "description04" (MODEL ASC);
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('Tarnex', 'Gegenstrom-Wärmerückgewinnungsgerät VENTRA HS GT mit Plattenwärmetauscher, EC-Ventilatoren und Filtern.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('ZEK', 'EC-Ventilatoren mit integrierter Drehzahlregelung.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CBHRzZEK5', 'Regelbox mit Konstantvolumenstromregelung.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CBHRzZEK3', 'Regelbox mit drei Stufen.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('KWin', 'Elektrisches Vorheizregister gegen Frost.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('KWout', 'Elektrisches Nachheizregister.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HR', 'Gegenstrom-Plattenwärmetauscher aus Aluminium.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HRz_GF', 'Filter: ePM1 55 % in der Zuluft, ePM10 50 % in der Abluft.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('PompeCondensat', 'Kondensatpumpe.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HR_BAext', 'Externes Wasserregister im Zuluftkanal.');
