-- LUMERA KM VARD rows of the shared database: fans and options
-- Written by tools/catalogue-gen/catalogue_program.py LUMERAKMVARDcata; edit the program's tables, not this file.

INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('LK0401', 'EC fan LK0401', 'M3G150', '230 V', 'A', '250', '950', '250', '950', '50', 'AD-LK0401', '0', '545', '800', '0', '106', '211', '317', '422', '528', '633', '739', '844', '950', '545', '538', '518', '484', '437', '377', '303', '215', '114', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '44', '70', '92', '108', '115', '112', '95', '64', '20', '0,10', '0,21', '0,34', '0,45', '0,52', '0,56', '0,54', '0,46', '0,31', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('LK0402', 'EC fan LK0402', 'M3G150', '230 V', 'A', '250', '1150', '250', '1150', '50', 'AD-LK0402', '0', '565', '950', '0', '128', '256', '383', '511', '639', '767', '894', '1022', '1150', '565', '558', '537', '502', '453', '391', '314', '223', '119', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '51', '84', '112', '132', '141', '137', '116', '76', '20', '0,10', '0,25', '0,41', '0,54', '0,64', '0,68', '0,66', '0,56', '0,37', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('LK0501', 'EC fan LK0501', 'M3G150', '230 V', 'A', '300', '1400', '300', '1400', '50', 'AD-LK0501', '0', '590', '1200', '0', '156', '311', '467', '622', '778', '933', '1089', '1244', '1400', '590', '583', '561', '524', '473', '408', '328', '233', '124', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '61', '103', '139', '164', '175', '170', '143', '93', '20', '0,10', '0,29', '0,50', '0,67', '0,79', '0,85', '0,82', '0,69', '0,45', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('LK0502', 'EC fan LK0502', 'M3G150', '230 V', 'A', '300', '1600', '300', '1600', '50', 'AD-LK0502', '0', '610', '1350', '0', '178', '356', '533', '711', '889', '1067', '1244', '1422', '1600', '610', '602', '580', '542', '490', '422', '339', '241', '128', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '69', '119', '161', '191', '204', '198', '166', '107', '20', '0,10', '0,33', '0,58', '0,78', '0,92', '0,99', '0,95', '0,80', '0,52', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('LK1201', 'EC fan LK1201', 'M3G150', '230 V', 'A', '600', '2600', '600', '2600', '50', 'AD-LK1201', '0', '710', '2200', '0', '289', '578', '867', '1156', '1444', '1733', '2022', '2311', '2600', '710', '701', '675', '631', '570', '491', '394', '280', '149', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '117', '212', '291', '348', '373', '360', '301', '189', '20', '0,10', '0,57', '1,02', '1,41', '1,68', '1,80', '1,74', '1,46', '0,91', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('LK1202', 'EC fan LK1202', 'M3G150', '230 V', 'A', '600', '2900', '600', '2900', '50', 'AD-LK1202', '0', '740', '2450', '0', '322', '644', '967', '1289', '1611', '1933', '2256', '2578', '2900', '740', '731', '703', '658', '594', '512', '411', '292', '155', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '134', '244', '336', '402', '431', '416', '348', '217', '20', '0,10', '0,65', '1,18', '1,62', '1,94', '2,08', '2,01', '1,68', '1,05', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('LK1601', 'EC fan LK1601', 'M3G150', '230 V', 'A', '900', '3720', '900', '3720', '50', 'AD-LK1601', '0', '822', '3200', '0', '413', '827', '1240', '1653', '2067', '2480', '2893', '3307', '3720', '822', '812', '781', '731', '660', '568', '457', '325', '173', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '184', '341', '473', '566', '608', '587', '490', '303', '20', '0,10', '0,89', '1,65', '2,28', '2,73', '2,94', '2,84', '2,36', '1,46', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('LK1602', 'EC fan LK1602', 'M3G150', '230 V', 'A', '900', '3720', '900', '3720', '50', 'AD-LK1602', '0', '822', '3300', '0', '413', '827', '1240', '1653', '2067', '2480', '2893', '3307', '3720', '822', '812', '781', '731', '660', '568', '457', '325', '173', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '184', '341', '473', '566', '608', '587', '490', '303', '20', '0,10', '0,89', '1,65', '2,28', '2,73', '2,94', '2,84', '2,36', '1,46', '0,10');
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-LK0401', 3000.0, 0.0, 325.0, 650.0, 975.0, 1300.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-LK0402', 3000.0, 0.0, 400.0, 800.0, 1200.0, 1600.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-LK0501', 3000.0, 0.0, 475.0, 950.0, 1425.0, 1900.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-LK0502', 3000.0, 0.0, 550.0, 1100.0, 1650.0, 2200.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-LK1201', 3000.0, 0.0, 875.0, 1750.0, 2625.0, 3500.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-LK1202', 3000.0, 0.0, 975.0, 1950.0, 2925.0, 3900.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-LK1601', 3000.0, 0.0, 1250.0, 2500.0, 3750.0, 5000.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-LK1602', 3000.0, 0.0, 1250.0, 2500.0, 3750.0, 5000.0, 30.0, 52.0, 60.0, 55.0, 40.0);

INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, LUMERAKMVARD, MONTE) VALUES ('372194', 'LK-DOC', '85', 0, '', '', '', NULL, '', '', '', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Documentation and commissioning set', 'https://www.kalvorgroup.example/en/lumera/lk-doc' FROM listeoptions00 WHERE ID = '372194' AND CODE = 'LK-DOC' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Dossier de documentation et de mise en service', 'https://www.kalvorgroup.example/fr/lumera/lk-doc' FROM listeoptions00 WHERE ID = '372194' AND CODE = 'LK-DOC' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Documentatie- en inbedrijfstellingsset', 'https://www.kalvorgroup.example/nl/lumera/lk-doc' FROM listeoptions00 WHERE ID = '372194' AND CODE = 'LK-DOC' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Dokumentations- und Inbetriebnahmeset', 'https://www.kalvorgroup.example/de/lumera/lk-doc' FROM listeoptions00 WHERE ID = '372194' AND CODE = 'LK-DOC' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, LUMERAKMVARD, MONTE) VALUES ('370005', 'LK-V3V', '410', 0, '', '', '', NULL, '', '', '', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Three-way valve kit for the coil', 'https://www.kalvorgroup.example/en/lumera/lk-v3v' FROM listeoptions00 WHERE ID = '370005' AND CODE = 'LK-V3V' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Kit vanne trois voies pour la batterie', 'https://www.kalvorgroup.example/fr/lumera/lk-v3v' FROM listeoptions00 WHERE ID = '370005' AND CODE = 'LK-V3V' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Driewegklepset voor de batterij', 'https://www.kalvorgroup.example/nl/lumera/lk-v3v' FROM listeoptions00 WHERE ID = '370005' AND CODE = 'LK-V3V' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Dreiwegeventilsatz für das Register', 'https://www.kalvorgroup.example/de/lumera/lk-v3v' FROM listeoptions00 WHERE ID = '370005' AND CODE = 'LK-V3V' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, LUMERAKMVARD, MONTE) VALUES ('372210', 'LK-RC', '260', 1, '', '', '', NULL, '', '', '', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Remote control panel', 'https://www.kalvorgroup.example/en/lumera/lk-rc' FROM listeoptions00 WHERE ID = '372210' AND CODE = 'LK-RC' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Commande à distance', 'https://www.kalvorgroup.example/fr/lumera/lk-rc' FROM listeoptions00 WHERE ID = '372210' AND CODE = 'LK-RC' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Afstandsbediening', 'https://www.kalvorgroup.example/nl/lumera/lk-rc' FROM listeoptions00 WHERE ID = '372210' AND CODE = 'LK-RC' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Fernbedienung', 'https://www.kalvorgroup.example/de/lumera/lk-rc' FROM listeoptions00 WHERE ID = '372210' AND CODE = 'LK-RC' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, LUMERAKMVARD, MONTE) VALUES ('372404', 'LK-FLT04', '118', 0, '', '', '', NULL, '', '', '4', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Spare filter set 04', '' FROM listeoptions00 WHERE ID = '372404' AND CODE = 'LK-FLT04' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Jeu de filtres de rechange 04', '' FROM listeoptions00 WHERE ID = '372404' AND CODE = 'LK-FLT04' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Reservefilterset 04', '' FROM listeoptions00 WHERE ID = '372404' AND CODE = 'LK-FLT04' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Ersatzfiltersatz 04', '' FROM listeoptions00 WHERE ID = '372404' AND CODE = 'LK-FLT04' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, LUMERAKMVARD, MONTE) VALUES ('372405', 'LK-FLT05', '126', 0, '', '', '', NULL, '', '', '5', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Spare filter set 05', '' FROM listeoptions00 WHERE ID = '372405' AND CODE = 'LK-FLT05' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Jeu de filtres de rechange 05', '' FROM listeoptions00 WHERE ID = '372405' AND CODE = 'LK-FLT05' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Reservefilterset 05', '' FROM listeoptions00 WHERE ID = '372405' AND CODE = 'LK-FLT05' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Ersatzfiltersatz 05', '' FROM listeoptions00 WHERE ID = '372405' AND CODE = 'LK-FLT05' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, LUMERAKMVARD, MONTE) VALUES ('372412', 'LK-FLT12', '164', 0, '', '', '', NULL, '', '', '12', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Spare filter set 12', '' FROM listeoptions00 WHERE ID = '372412' AND CODE = 'LK-FLT12' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Jeu de filtres de rechange 12', '' FROM listeoptions00 WHERE ID = '372412' AND CODE = 'LK-FLT12' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Reservefilterset 12', '' FROM listeoptions00 WHERE ID = '372412' AND CODE = 'LK-FLT12' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Ersatzfiltersatz 12', '' FROM listeoptions00 WHERE ID = '372412' AND CODE = 'LK-FLT12' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, LUMERAKMVARD, MONTE) VALUES ('372416', 'LK-FLT16', '188', 0, '', '', '', NULL, '', '', '16', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Spare filter set 16', '' FROM listeoptions00 WHERE ID = '372416' AND CODE = 'LK-FLT16' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Jeu de filtres de rechange 16', '' FROM listeoptions00 WHERE ID = '372416' AND CODE = 'LK-FLT16' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Reservefilterset 16', '' FROM listeoptions00 WHERE ID = '372416' AND CODE = 'LK-FLT16' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Ersatzfiltersatz 16', '' FROM listeoptions00 WHERE ID = '372416' AND CODE = 'LK-FLT16' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, LUMERAKMVARD, MONTE) VALUES ('372520', 'LK-ROOF', '690', 0, '', '', '', NULL, '', '', '', '', 'X', 1);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Weather hood, mounted', '' FROM listeoptions00 WHERE ID = '372520' AND CODE = 'LK-ROOF' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Auvent pare-pluie, monté', '' FROM listeoptions00 WHERE ID = '372520' AND CODE = 'LK-ROOF' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Regenkap, gemonteerd', '' FROM listeoptions00 WHERE ID = '372520' AND CODE = 'LK-ROOF' AND LUMERAKMVARD = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Wetterschutzhaube, montiert', '' FROM listeoptions00 WHERE ID = '372520' AND CODE = 'LK-ROOF' AND LUMERAKMVARD = 'X';

INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('LUMERAKMVARD', 'LMKMt04', 'IRS', '372204', '250', '200', '320', '160');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('LUMERAKMVARD', 'LMKMt05', 'IRS', '372205', '300', '200', '370', '200');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('LUMERAKMVARD', 'LMKMt12', 'IRS', '372212', '400', '300', '470', '250');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('LUMERAKMVARD', 'LMKMt12', 'IRS', '372213', '450', '300', '520', '250');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('LUMERAKMVARD', 'LMKMt16', 'IRS', '372216', '500', '350', '570', '315');

CREATE TABLE IF NOT EXISTS "Documentation" ("PGM" VARCHAR(20) COLLATE NOCASE, "MODELE" VARCHAR(20) COLLATE NOCASE, "LANGUEID" INTEGER, "FICHIERPDF" VARCHAR(100));
INSERT INTO "Documentation" ("PGM", "MODELE", "LANGUEID", "FICHIERPDF") VALUES ('LUMERAKMVARD', '', 0, 'LUMERA_KM_VARD.pdf');
INSERT INTO "Documentation" ("PGM", "MODELE", "LANGUEID", "FICHIERPDF") VALUES ('LUMERAKMVARD', 'LMKMt12', 2, 'LMKMt12_fr.pdf');
INSERT INTO "Documentation" ("PGM", "MODELE", "LANGUEID", "FICHIERPDF") VALUES ('LUMERAKMVARD', 'LMKMt04', 0, 'LMKMt04.pdf');

INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('LUMERAKMVARD', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('LUMERAKMVARD', 'Compact rotary-wheel air-handling unit for offices, schools and shops, airflow up to 3720 m³/h.
Feature 2: casing, wheel, fans and controls as built for the size.
Feature 3: casing, wheel, fans and controls as built for the size.
Feature 4: casing, wheel, fans and controls as built for the size.
Feature 5: casing, wheel, fans and controls as built for the size.
Feature 6: casing, wheel, fans and controls as built for the size.
Feature 7: casing, wheel, fans and controls as built for the size.
Feature 8: casing, wheel, fans and controls as built for the size.
Feature 9: casing, wheel, fans and controls as built for the size.
Feature 10: casing, wheel, fans and controls as built for the size.
Feature 11: casing, wheel, fans and controls as built for the size.
Feature 12: casing, wheel, fans and controls as built for the size.
Feature 13: casing, wheel, fans and controls as built for the size.
Feature 14: casing, wheel, fans and controls as built for the size.
Feature 15: casing, wheel, fans and controls as built for the size.
Feature 16: casing, wheel, fans and controls as built for the size.
Feature 17: casing, wheel, fans and controls as built for the size.
Feature 18: casing, wheel, fans and controls as built for the size.
Feature 19: casing, wheel, fans and controls as built for the size.
Feature 20: casing, wheel, fans and controls as built for the size.
Feature 21: casing, wheel, fans and controls as built for the size.
Feature 22: casing, wheel, fans and controls as built for the size.
Feature 23: casing, wheel, fans and controls as built for the size.
Feature 24: casing, wheel, fans and controls as built for the size.
Feature 25: casing, wheel, fans and controls as built for the size.
Feature 26: casing, wheel, fans and controls as built for the size.
Feature 27: casing, wheel, fans and controls as built for the size.
Feature 28: casing, wheel, fans and controls as built for the size.
Feature 29: casing, wheel, fans and controls as built for the size.
Feature 30: casing, wheel, fans and controls as built for the size.
Feature 31: casing, wheel, fans and controls as built for the size.
Feature 32: casing, wheel, fans and controls as built for the size.
Feature 33: casing, wheel, fans and controls as built for the size.
Feature 34: casing, wheel, fans and controls as built for the size.
Feature 35: casing, wheel, fans and controls as built for the size.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('LUMERAKMVARD', 'Compact rotary-wheel air-handling unit for offices, schools and shops, airflow up to 3720 m³/h.
Feature 2: casing, wheel, fans and controls as built for the size.
Feature 3: casing, wheel, fans and controls as built for the size.
Feature 4: casing, wheel, fans and controls as built for the size.
Feature 5: casing, wheel, fans and controls as built for the size.
Feature 6: casing, wheel, fans and controls as built for the size.
Feature 7: casing, wheel, fans and controls as built for the size.
Feature 8: casing, wheel, fans and controls as built for the size.
Feature 9: casing, wheel, fans and controls as built for the size.
Feature 10: casing, wheel, fans and controls as built for the size.
Feature 11: casing, wheel, fans and controls as built for the size.
Feature 12: casing, wheel, fans and controls as built for the size.
Feature 13: casing, wheel, fans and controls as built for the size.
Feature 14: casing, wheel, fans and controls as built for the size.
Feature 15: casing, wheel, fans and controls as built for the size.
Feature 16: casing, wheel, fans and controls as built for the size.
Feature 17: casing, wheel, fans and controls as built for the size.
Feature 18: casing, wheel, fans and controls as built for the size.
Feature 19: casing, wheel, fans and controls as built for the size.
Feature 20: casing, wheel, fans and controls as built for the size.
Feature 21: casing, wheel, fans and controls as built for the size.
Feature 22: casing, wheel, fans and controls as built for the size.
Feature 23: casing, wheel, fans and controls as built for the size.
Feature 24: casing, wheel, fans and controls as built for the size.
Feature 25: casing, wheel, fans and controls as built for the size.
Feature 26: casing, wheel, fans and controls as built for the size.
Feature 27: casing, wheel, fans and controls as built for the size.
Feature 28: casing, wheel, fans and controls as built for the size.
Feature 29: casing, wheel, fans and controls as built for the size.
Feature 30: casing, wheel, fans and controls as built for the size.
Feature 31: casing, wheel, fans and controls as built for the size.
Feature 32: casing, wheel, fans and controls as built for the size.
Feature 33: casing, wheel, fans and controls as built for the size.
Feature 34: casing, wheel, fans and controls as built for the size.
Feature 35: casing, wheel, fans and controls as built for the size.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('LUMERAKMVARD', 'Compact rotary-wheel air-handling unit for offices, schools and shops, airflow up to 3720 m³/h.
Feature 2: casing, wheel, fans and controls as built for the size.
Feature 3: casing, wheel, fans and controls as built for the size.
Feature 4: casing, wheel, fans and controls as built for the size.
Feature 5: casing, wheel, fans and controls as built for the size.
Feature 6: casing, wheel, fans and controls as built for the size.
Feature 7: casing, wheel, fans and controls as built for the size.
Feature 8: casing, wheel, fans and controls as built for the size.
Feature 9: casing, wheel, fans and controls as built for the size.
Feature 10: casing, wheel, fans and controls as built for the size.
Feature 11: casing, wheel, fans and controls as built for the size.
Feature 12: casing, wheel, fans and controls as built for the size.
Feature 13: casing, wheel, fans and controls as built for the size.
Feature 14: casing, wheel, fans and controls as built for the size.
Feature 15: casing, wheel, fans and controls as built for the size.
Feature 16: casing, wheel, fans and controls as built for the size.
Feature 17: casing, wheel, fans and controls as built for the size.
Feature 18: casing, wheel, fans and controls as built for the size.
Feature 19: casing, wheel, fans and controls as built for the size.
Feature 20: casing, wheel, fans and controls as built for the size.
Feature 21: casing, wheel, fans and controls as built for the size.
Feature 22: casing, wheel, fans and controls as built for the size.
Feature 23: casing, wheel, fans and controls as built for the size.
Feature 24: casing, wheel, fans and controls as built for the size.
Feature 25: casing, wheel, fans and controls as built for the size.
Feature 26: casing, wheel, fans and controls as built for the size.
Feature 27: casing, wheel, fans and controls as built for the size.
Feature 28: casing, wheel, fans and controls as built for the size.
Feature 29: casing, wheel, fans and controls as built for the size.
Feature 30: casing, wheel, fans and controls as built for the size.
Feature 31: casing, wheel, fans and controls as built for the size.
Feature 32: casing, wheel, fans and controls as built for the size.
Feature 33: casing, wheel, fans and controls as built for the size.
Feature 34: casing, wheel, fans and controls as built for the size.
Feature 35: casing, wheel, fans and controls as built for the size.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('LUMERAKMVARD', 'Compact rotary-wheel air-handling unit for offices, schools and shops, airflow up to 3720 m³/h.
Feature 2: casing, wheel, fans and controls as built for the size.
Feature 3: casing, wheel, fans and controls as built for the size.
Feature 4: casing, wheel, fans and controls as built for the size.
Feature 5: casing, wheel, fans and controls as built for the size.
Feature 6: casing, wheel, fans and controls as built for the size.
Feature 7: casing, wheel, fans and controls as built for the size.
Feature 8: casing, wheel, fans and controls as built for the size.
Feature 9: casing, wheel, fans and controls as built for the size.
Feature 10: casing, wheel, fans and controls as built for the size.
Feature 11: casing, wheel, fans and controls as built for the size.
Feature 12: casing, wheel, fans and controls as built for the size.
Feature 13: casing, wheel, fans and controls as built for the size.
Feature 14: casing, wheel, fans and controls as built for the size.
Feature 15: casing, wheel, fans and controls as built for the size.
Feature 16: casing, wheel, fans and controls as built for the size.
Feature 17: casing, wheel, fans and controls as built for the size.
Feature 18: casing, wheel, fans and controls as built for the size.
Feature 19: casing, wheel, fans and controls as built for the size.
Feature 20: casing, wheel, fans and controls as built for the size.
Feature 21: casing, wheel, fans and controls as built for the size.
Feature 22: casing, wheel, fans and controls as built for the size.
Feature 23: casing, wheel, fans and controls as built for the size.
Feature 24: casing, wheel, fans and controls as built for the size.
Feature 25: casing, wheel, fans and controls as built for the size.
Feature 26: casing, wheel, fans and controls as built for the size.
Feature 27: casing, wheel, fans and controls as built for the size.
Feature 28: casing, wheel, fans and controls as built for the size.
Feature 29: casing, wheel, fans and controls as built for the size.
Feature 30: casing, wheel, fans and controls as built for the size.
Feature 31: casing, wheel, fans and controls as built for the size.
Feature 32: casing, wheel, fans and controls as built for the size.
Feature 33: casing, wheel, fans and controls as built for the size.
Feature 34: casing, wheel, fans and controls as built for the size.
Feature 35: casing, wheel, fans and controls as built for the size.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('ZEK_composite', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('ZEK_composite', 'Two EC fans with composite impellers, speed controlled 0-10 V.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('ZEK_composite', 'Deux ventilateurs EC à roues composites, vitesse réglée 0-10 V.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('ZEK_composite', 'Twee EC-ventilatoren met composiet waaiers, toerental 0-10 V geregeld.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('ZEK_composite', 'Zwei EC-Ventilatoren mit Verbundlaufrädern, Drehzahl 0-10 V geregelt.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('ZEK_alu', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('ZEK_alu', 'Two EC fans with aluminium impellers.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('ZEK_alu', 'Deux ventilateurs EC à roues en aluminium.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('ZEK_alu', 'Twee EC-ventilatoren met aluminium waaiers.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('ZEK_alu', 'Zwei EC-Ventilatoren mit Aluminiumlaufrädern.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('CB_LUMERA', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CB_LUMERA', 'Control box with constant-airflow control and a touch panel.
Modbus and BACnet connection.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CB_LUMERA', 'Coffret de régulation à débit constant avec écran tactile.
Connexion Modbus et BACnet.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CB_LUMERA', 'Regelkast met constant-debietregeling en aanraakscherm.
Modbus- en BACnet-aansluiting.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CB_LUMERA', 'Regelbox mit Konstantvolumenstromregelung und Touch-Bedienteil.
Modbus- und BACnet-Anschluss.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('HR_ROT', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HR_ROT', 'Rotary heat exchanger of aluminium, sorption coated.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HR_ROT', 'Roue de récupération en aluminium, revêtement à sorption.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HR_ROT', 'Roterende warmtewisselaar in aluminium, sorptiecoating.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HR_ROT', 'Rotationswärmetauscher aus Aluminium, sorptionsbeschichtet.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('ANTIFREEZEKMStandard', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('ANTIFREEZEKMStandard', 'Frost protection by wheel-speed modulation.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('ANTIFREEZEKMStandard', 'Protection antigel par modulation de la vitesse de roue.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('ANTIFREEZEKMStandard', 'Vorstbeveiliging door modulatie van het wieltoerental.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('ANTIFREEZEKMStandard', 'Frostschutz durch Drehzahlmodulation des Rades.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('ANTIFREEZECFDisabled', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFDisabled', 'No frost protection: the unit is for mild climates only.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFDisabled', 'Sans protection antigel : l''unité convient aux climats doux uniquement.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFDisabled', 'Geen vorstbeveiliging: de unit is alleen voor een mild klimaat.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFDisabled', 'Kein Frostschutz: das Gerät ist nur für mildes Klima.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('COLDCLIMATE', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('COLDCLIMATE', 'Cold-climate version: insulated dampers and heated drain.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('COLDCLIMATE', 'Version climat froid : registres isolés et évacuation chauffée.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('COLDCLIMATE', 'Uitvoering koud klimaat: geïsoleerde kleppen en verwarmde afvoer.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('COLDCLIMATE', 'Kaltklimaausführung: isolierte Klappen und beheizter Ablauf.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('KWout_LUMERA', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('KWout_LUMERA', 'Electric post-heater with safety thermostat.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('KWout_LUMERA', 'Post-chauffage électrique avec thermostat de sécurité.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('KWout_LUMERA', 'Elektrische naverwarming met veiligheidsthermostaat.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('KWout_LUMERA', 'Elektrisches Nachheizregister mit Sicherheitsthermostat.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('KWin_LUMERA', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('KWin_LUMERA', 'Electric pre-heater.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('KWin_LUMERA', 'Préchauffage électrique.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('KWin_LUMERA', 'Elektrische voorverwarming.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('KWin_LUMERA', 'Elektrisches Vorheizregister.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('NV_LUMERA', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('NV_LUMERA', 'Hot-water post-heating coil, copper tubes and aluminium fins.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('NV_LUMERA', 'Batterie de post-chauffage à eau chaude, tubes cuivre et ailettes aluminium.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('NV_LUMERA', 'Warmwater-naverwarmingsbatterij, koperen buizen en aluminium lamellen.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('NV_LUMERA', 'Warmwasser-Nachheizregister, Kupferrohre und Aluminiumlamellen.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('GF_LUMERA', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('GF_LUMERA', 'Filters: ePM1 55 % supply.
ePM10 50 % extract.

Filter change without tools.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('GF_LUMERA', 'Filtres : ePM1 55 % pulsion.
ePM10 50 % extraction.

Changement sans outil.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('GF_LUMERA', 'Filters: ePM1 55 % toevoer.
ePM10 50 % afvoer.

Wisselen zonder gereedschap.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('GF_LUMERA', 'Filter: ePM1 55 % Zuluft.
ePM10 50 % Abluft.

Wechsel ohne Werkzeug.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('ANTIFREEZECFKWin', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFKWin', 'Frost protection by electric pre-heater.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFKWin', 'Protection antigel par préchauffage électrique.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFKWin', 'Vorstbeveiliging door elektrische voorverwarming.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFKWin', 'Frostschutz durch elektrisches Vorheizregister.');
INSERT INTO "description00" ("MODEL", "LUMERAKMVARD") VALUES ('HR_BAextZEK6', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HR_BAextZEK6', 'External coil section in the supply duct.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HR_BAextZEK6', 'Section de batterie externe dans la gaine de pulsion.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HR_BAextZEK6', 'Externe batterijsectie in het toevoerkanaal.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HR_BAextZEK6', 'Externe Registersektion im Zuluftkanal.');
UPDATE "description00" SET "LUMERAKMVARD" = 'x' WHERE MODEL = 'PompeCondensat';
