-- Option catalogue
-- Written by tools/catalogue-gen/gen_catalogue.py; edit the generator, not this file.

CREATE TABLE "listeoptions00" ("NUM" INTEGER PRIMARY KEY AUTOINCREMENT, "ID" VARCHAR(6) COLLATE NOCASE, "CODE" VARCHAR(20) COLLATE NOCASE, "PRIX" VARCHAR(8), "NET" BOOLEAN, "FAN" VARCHAR(3), "MODELE" VARCHAR(15), "MK2" VARCHAR(3), "AMP" FLOAT, "LIGNE" VARCHAR(1), "BAT" VARCHAR(1), "TAILLE" VARCHAR(2), "TYPE" VARCHAR(7), "MONTE" SMALLINT, "VENTRAHSGT" VARCHAR(1), "KEV" VARCHAR(1), "PARIODV" VARCHAR(1), "TESSELUNITDV" VARCHAR(1), "VENTRAKM" VARCHAR(1), "VENTRAZDV" VARCHAR(1), "VENTRADVVARD" VARCHAR(1), "VENTRAKMVARD" VARCHAR(1), "VENTRAHS" VARCHAR(1), "LUMERAKMVARD" VARCHAR(1), "LUMERADVMODA" VARCHAR(1), "LUMERADVVARD" VARCHAR(1), "KORDA" VARCHAR(1), "RMTKPV" VARCHAR(1), "ORN" VARCHAR(1), "VENTRAORN" VARCHAR(1), "KOIL" VARCHAR(1));
CREATE INDEX "listeoptions00_CODE" ON "listeoptions00" (CODE ASC);
CREATE INDEX "listeoptions00_ID" ON "listeoptions00" (ID ASC);
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (1, '510045', 'OPT-SIPH', '45', 0, '', '', '', 0.0, '', '', '', '', 0, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (2, '510098', 'OPT-CO2', '380', 0, '', '', '', 0.0, '', '', '', '', 1, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (3, '510099', 'OPT-RH', '240', 0, '', '', '', 0.0, '', '', '', '', 1, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (4, '510100', 'OPT-PIR', '160', 0, '', '', '', 0.0, '', '', '', '', 1, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (5, '510101', 'OPT-REM', '210', 0, '', '', '', 0.0, '', '', '', '', 0, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (6, '372146', 'OPT-CB', '0', 0, '', '', '', 0.0, '', '', '', '', 1, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (7, '372147', 'OPT-CBD', '95', 0, '', '', '', 0.0, '', '', '', '', 1, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (8, '370005', 'OPT-DOC', '0', 1, '', '', '', 0.0, '', '', '', '', 0, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (9, '510110', 'OPT-RF4', '120', 0, '', '', '', 0.0, '', '', '4', '', 0, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (10, '510111', 'OPT-RF6', '140', 0, '', '', '', 0.0, '', '', '6', '', 0, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (11, '510112', 'OPT-RF10', '170', 0, '', '', '', 0.0, '', '', '10', '', 0, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "listeoptions00" ("NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES (12, '510120', 'OPT-NET', '55', 1, '', '', '', 0.0, '', '', '', '', 0, 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');

CREATE TABLE "listeoptions01" ("NUM" INTEGER, "LANGUE" VARCHAR(60) COLLATE NOCASE, "URL" VARCHAR(100) COLLATE NOCASE);
CREATE INDEX "listeoptions01_NUM" ON "listeoptions01" (NUM ASC);
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (1, 'Siphon', 'https://www.example.com/siphon');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (2, 'CO2 sensor', '');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (3, 'Humidity sensor', '');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (4, 'Presence detector', '');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (5, 'Remote control', '');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (6, 'Control box', '');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (7, 'Control box (partner)', '');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (8, 'Documentation', '');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (9, 'Roof 450', '');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (10, 'Roof 600', '');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (11, 'Roof 1000', '');
INSERT INTO "listeoptions01" ("NUM", "LANGUE", "URL") VALUES (12, 'Service kit', '');

CREATE TABLE "listeoptions02" ("NUM" INTEGER, "LANGUE" VARCHAR(60) COLLATE NOCASE, "URL" VARCHAR(100) COLLATE NOCASE);
CREATE INDEX "listeoptions02_NUM" ON "listeoptions02" (NUM ASC);
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (1, 'Siphon', 'https://www.example.com/siphon');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (2, 'Sonde CO2', '');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (3, 'Sonde d''humidité', '');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (4, 'Détecteur de présence', '');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (5, 'Commande à distance', '');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (6, 'Coffret de commande', '');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (7, 'Coffret de commande (partenaire)', '');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (8, 'Documentation', '');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (9, 'Toiture 450', '');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (10, 'Toiture 600', '');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (11, 'Toiture 1000', '');
INSERT INTO "listeoptions02" ("NUM", "LANGUE", "URL") VALUES (12, 'Kit d''entretien', '');

CREATE TABLE "listeoptions03" ("NUM" INTEGER, "LANGUE" VARCHAR(60) COLLATE NOCASE, "URL" VARCHAR(100) COLLATE NOCASE);
CREATE INDEX "listeoptions03_NUM" ON "listeoptions03" (NUM ASC);
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (1, 'Sifon', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (2, 'CO2-sensor', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (3, 'Vochtsensor', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (4, 'Aanwezigheidsdetector', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (5, 'Afstandsbediening', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (6, 'Regelkast', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (7, 'Regelkast (partner)', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (8, 'Documentatie', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (9, 'Dak 450', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (10, 'Dak 600', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (11, 'Dak 1000', '');
INSERT INTO "listeoptions03" ("NUM", "LANGUE", "URL") VALUES (12, 'Onderhoudskit', '');

CREATE TABLE "listeoptions04" ("NUM" INTEGER, "LANGUE" VARCHAR(60) COLLATE NOCASE, "URL" VARCHAR(100) COLLATE NOCASE);
CREATE INDEX "listeoptions04_NUM" ON "listeoptions04" (NUM ASC);
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (1, 'Siphon', 'https://www.example.com/siphon');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (2, 'CO2-Fühler', '');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (3, 'Feuchtefühler', '');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (4, 'Präsenzmelder', '');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (5, 'Fernbedienung', '');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (6, 'Regelbox', '');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (7, 'Regelbox (Partner)', '');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (8, 'Dokumentation', '');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (9, 'Dach 450', '');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (10, 'Dach 600', '');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (11, 'Dach 1000', '');
INSERT INTO "listeoptions04" ("NUM", "LANGUE", "URL") VALUES (12, 'Wartungsset', '');

CREATE TABLE "listeoptions05" ("NUM" INTEGER, "LANGUE" VARCHAR(60) COLLATE NOCASE, "URL" VARCHAR(100) COLLATE NOCASE);
CREATE INDEX "listeoptions05_NUM" ON "listeoptions05" (NUM ASC);
