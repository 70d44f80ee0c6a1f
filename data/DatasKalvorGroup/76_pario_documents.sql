-- Document data of PARIO DV in the shared database: the descriptions its documents print
-- ("Quelto" runs past 30 wrapped lines, "QueltoECO" holds empty lines) and the rows it
-- shares with VENTRA HS GT.

INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('Quelto', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('Quelto UP ECO 300', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('Quelto UP 450', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('QueltoECO', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('CBHRkECO', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('CBHRk', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('HR_PPE', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('HRk_GF', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('CasingPPE', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('KWinExt', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('KWoutExt', '', '', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
UPDATE "description00" SET "PARIODV" = 'x' WHERE "MODEL" IN ('ZEK', 'HR', 'HR_BAext');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('Quelto', 'PARIO DV counterflow heat-recovery unit for residential and light commercial ventilation.
Feature 1: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 1).
Feature 2: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 2).
Feature 3: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 3).
Feature 4: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 4).
Feature 5: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 5).
Feature 6: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 6).
Feature 7: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 7).
Feature 8: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 8).
Feature 9: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 9).
Feature 10: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 10).
Feature 11: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 11).
Feature 12: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 12).
Feature 13: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 13).
Feature 14: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 14).
Feature 15: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 15).
Feature 16: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 16).
Feature 17: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 17).
Feature 18: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 18).
Feature 19: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 19).
Feature 20: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 20).
Feature 21: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 21).
Feature 22: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 22).
Feature 23: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 23).
Feature 24: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 24).
Feature 25: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 25).
Feature 26: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 26).
Feature 27: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 27).
Feature 28: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 28).
Feature 29: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 29).
Feature 30: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 30).
Feature 31: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 31).
Feature 32: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 32).
Feature 33: double-skin casing, EC fans, counterflow plate exchanger, filters and controls (line 33).');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('Quelto UP ECO 300', 'PARIO DV UP ECO ceiling unit with polymer counterflow exchanger.
Compact casing for suspended ceilings.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('Quelto UP 450', 'PARIO DV UP 450 unit with aluminium counterflow exchanger.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('QueltoECO', 'PARIO DV ECO unit with high-efficiency EC fans.

Integrated by-pass for free cooling.

Plug-and-play controls.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CBHRkECO', 'ECO control box with constant-airflow control and by-pass management.
Modbus connection.
Weekly timer.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CBHRk', 'Control box with three speeds and frost protection.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HR_PPE', 'Polymer counterflow plate exchanger.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HRk_GF', 'Filters: ePM1 55 % on the supply side, ePM10 50 % on the extract side.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CasingPPE', 'Metal casing of the PARIO DV UP ECO unit, powder-coated steel.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('KWinExt', 'Electric pre-heater in the outdoor-air duct against frost.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('KWoutExt', 'Electric post-heater in the supply duct.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('Quelto', 'Centrale double flux PARIO DV à contre-courant pour la ventilation résidentielle et tertiaire légère.
Caractéristique 1 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 1).
Caractéristique 2 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 2).
Caractéristique 3 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 3).
Caractéristique 4 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 4).
Caractéristique 5 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 5).
Caractéristique 6 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 6).
Caractéristique 7 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 7).
Caractéristique 8 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 8).
Caractéristique 9 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 9).
Caractéristique 10 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 10).
Caractéristique 11 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 11).
Caractéristique 12 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 12).
Caractéristique 13 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 13).
Caractéristique 14 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 14).
Caractéristique 15 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 15).
Caractéristique 16 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 16).
Caractéristique 17 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 17).
Caractéristique 18 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 18).
Caractéristique 19 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 19).
Caractéristique 20 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 20).
Caractéristique 21 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 21).
Caractéristique 22 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 22).
Caractéristique 23 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 23).
Caractéristique 24 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 24).
Caractéristique 25 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 25).
Caractéristique 26 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 26).
Caractéristique 27 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 27).
Caractéristique 28 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 28).
Caractéristique 29 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 29).
Caractéristique 30 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 30).
Caractéristique 31 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 31).
Caractéristique 32 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 32).
Caractéristique 33 : caisson double peau, ventilateurs EC, échangeur à plaques, filtres et régulation (ligne 33).');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('Quelto UP ECO 300', 'Centrale plafonnière PARIO DV UP ECO avec échangeur polymère à contre-courant.
Caisson compact pour faux plafonds.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('Quelto UP 450', 'Centrale PARIO DV UP 450 avec échangeur aluminium à contre-courant.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('QueltoECO', 'Centrale PARIO DV ECO avec ventilateurs EC à haut rendement.

By-pass intégré pour le free cooling.

Régulation prête à l''emploi.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CBHRkECO', 'Coffret ECO à débit constant avec gestion du by-pass.
Connexion Modbus.
Horloge hebdomadaire.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CBHRk', 'Coffret de régulation à trois vitesses avec protection antigel.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HR_PPE', 'Échangeur à plaques polymère à contre-courant.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HRk_GF', 'Filtres : ePM1 55 % à la pulsion, ePM10 50 % à l''extraction.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CasingPPE', 'Habillage métallique de la centrale PARIO DV UP ECO, acier thermolaqué.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('KWinExt', 'Préchauffage électrique antigel dans la gaine d''air neuf.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('KWoutExt', 'Post-chauffage électrique dans la gaine de pulsion.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('Quelto', 'PARIO DV tegenstroom-warmteterugwinunit voor residentiële en lichte tertiaire ventilatie.
Kenmerk 1: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 1).
Kenmerk 2: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 2).
Kenmerk 3: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 3).
Kenmerk 4: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 4).
Kenmerk 5: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 5).
Kenmerk 6: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 6).
Kenmerk 7: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 7).
Kenmerk 8: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 8).
Kenmerk 9: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 9).
Kenmerk 10: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 10).
Kenmerk 11: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 11).
Kenmerk 12: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 12).
Kenmerk 13: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 13).
Kenmerk 14: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 14).
Kenmerk 15: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 15).
Kenmerk 16: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 16).
Kenmerk 17: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 17).
Kenmerk 18: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 18).
Kenmerk 19: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 19).
Kenmerk 20: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 20).
Kenmerk 21: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 21).
Kenmerk 22: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 22).
Kenmerk 23: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 23).
Kenmerk 24: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 24).
Kenmerk 25: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 25).
Kenmerk 26: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 26).
Kenmerk 27: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 27).
Kenmerk 28: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 28).
Kenmerk 29: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 29).
Kenmerk 30: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 30).
Kenmerk 31: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 31).
Kenmerk 32: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 32).
Kenmerk 33: dubbelwandige kast, EC-ventilatoren, platenwisselaar, filters en regeling (regel 33).');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('Quelto UP ECO 300', 'PARIO DV UP ECO plafondunit met kunststof tegenstroomwisselaar.
Compacte kast voor verlaagde plafonds.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('Quelto UP 450', 'PARIO DV UP 450 unit met aluminium tegenstroomwisselaar.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('QueltoECO', 'PARIO DV ECO unit met hoogrendement EC-ventilatoren.

Geïntegreerde by-pass voor vrije koeling.

Plug-and-play regeling.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CBHRkECO', 'ECO-regelkast met constant debiet en by-passbeheer.
Modbus-aansluiting.
Weekklok.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CBHRk', 'Regelkast met drie snelheden en vorstbeveiliging.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HR_PPE', 'Kunststof tegenstroom-platenwisselaar.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HRk_GF', 'Filters: ePM1 55 % aan de toevoer, ePM10 50 % aan de afvoer.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CasingPPE', 'Metalen bekleding van de PARIO DV UP ECO unit, gemoffeld staal.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('KWinExt', 'Elektrische voorverwarming tegen bevriezing in het buitenluchtkanaal.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('KWoutExt', 'Elektrische naverwarming in het toevoerkanaal.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('Quelto', 'PARIO DV Gegenstrom-Wärmerückgewinnungsgerät für Wohn- und leichte Gewerbelüftung.
Merkmal 1: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 1).
Merkmal 2: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 2).
Merkmal 3: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 3).
Merkmal 4: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 4).
Merkmal 5: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 5).
Merkmal 6: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 6).
Merkmal 7: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 7).
Merkmal 8: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 8).
Merkmal 9: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 9).
Merkmal 10: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 10).
Merkmal 11: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 11).
Merkmal 12: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 12).
Merkmal 13: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 13).
Merkmal 14: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 14).
Merkmal 15: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 15).
Merkmal 16: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 16).
Merkmal 17: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 17).
Merkmal 18: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 18).
Merkmal 19: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 19).
Merkmal 20: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 20).
Merkmal 21: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 21).
Merkmal 22: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 22).
Merkmal 23: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 23).
Merkmal 24: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 24).
Merkmal 25: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 25).
Merkmal 26: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 26).
Merkmal 27: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 27).
Merkmal 28: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 28).
Merkmal 29: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 29).
Merkmal 30: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 30).
Merkmal 31: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 31).
Merkmal 32: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 32).
Merkmal 33: doppelwandiges Gehäuse, EC-Ventilatoren, Plattentauscher, Filter und Regelung (Zeile 33).');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('Quelto UP ECO 300', 'PARIO DV UP ECO Deckengerät mit Kunststoff-Gegenstromtauscher.
Kompaktes Gehäuse für Zwischendecken.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('Quelto UP 450', 'PARIO DV UP 450 Gerät mit Aluminium-Gegenstromtauscher.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('QueltoECO', 'PARIO DV ECO Gerät mit Hocheffizienz-EC-Ventilatoren.

Integrierter Bypass für freie Kühlung.

Anschlussfertige Regelung.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CBHRkECO', 'ECO-Regelbox mit Konstantvolumenstrom und Bypass-Steuerung.
Modbus-Anschluss.
Wochenschaltuhr.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CBHRk', 'Regelbox mit drei Stufen und Frostschutz.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HR_PPE', 'Kunststoff-Gegenstrom-Plattentauscher.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HRk_GF', 'Filter: ePM1 55 % in der Zuluft, ePM10 50 % in der Abluft.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CasingPPE', 'Metallverkleidung des PARIO DV UP ECO Geräts, pulverbeschichteter Stahl.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('KWinExt', 'Elektrisches Vorheizregister gegen Frost im Außenluftkanal.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('KWoutExt', 'Elektrisches Nachheizregister im Zuluftkanal.');

-- The IRS rows of every model come with the configuration rows (72_pario_config.sql).
