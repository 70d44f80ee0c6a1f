-- LUMERA KM VARD rows of the shared database: fans and options
-- Written by tools/catalogue-gen/catalogue_program.py LUMERAKMVARDcata; edit the program's tables, not this file.

INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10", "TMIN", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY", "CALIB_PROT", "AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY") VALUES ('LK0401', 'EC fan LK0401', 'M3G150', '230 V', 'A', '250', '950', '250', '950', '50', 'AD-LK0401', '0', '545', '800', '300', '300', '7', '0', '106', '211', '317', '422', '528', '633', '739', '844', '950', '545', '538', '518', '484', '437', '377', '303', '215', '114', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '44', '70', '92', '108', '115', '112', '95', '64', '20', '0,10', '0,21', '0,34', '0,45', '0,52', '0,56', '0,54', '0,46', '0,31', '0,10', '-25', '60', 'M3G150 EC motor', 'IP54', 'B', 'CE', '4', '0,10', '0,56', '20', '115', '0,36', '74', '40');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10", "TMIN", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY", "CALIB_PROT", "AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY") VALUES ('LK0402', 'EC fan LK0402', 'M3G150', '230 V', 'A', '250', '1150', '250', '1150', '50', 'AD-LK0402', '0', '565', '950', '330', '330', '7', '0', '128', '256', '383', '511', '639', '767', '894', '1022', '1150', '565', '558', '537', '502', '453', '391', '314', '223', '119', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '51', '84', '112', '132', '141', '137', '116', '76', '20', '0,10', '0,25', '0,41', '0,54', '0,64', '0,68', '0,66', '0,56', '0,37', '0,10', '-25', '60', 'M3G150 EC motor', 'IP54', 'B', 'CE', '4', '0,10', '0,68', '20', '141', '0,43', '89', '40');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10", "TMIN", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY", "CALIB_PROT", "AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY") VALUES ('LK0501', 'EC fan LK0501', 'M3G150', '230 V', 'A', '300', '1400', '300', '1400', '50', 'AD-LK0501', '0', '590', '1200', '360', '360', '7', '0', '156', '311', '467', '622', '778', '933', '1089', '1244', '1400', '590', '583', '561', '524', '473', '408', '328', '233', '124', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '61', '103', '139', '164', '175', '170', '143', '93', '20', '0,10', '0,29', '0,50', '0,67', '0,79', '0,85', '0,82', '0,69', '0,45', '0,10', '-25', '60', 'M3G150 EC motor', 'IP54', 'B', 'CE', '4', '0,10', '0,85', '20', '175', '0,53', '109', '40');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10", "TMIN", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY", "CALIB_PROT", "AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY") VALUES ('LK0502', 'EC fan LK0502', 'M3G150', '230 V', 'A', '300', '1600', '300', '1600', '50', 'AD-LK0502', '0', '610', '1350', '380', '380', '7', '0', '178', '356', '533', '711', '889', '1067', '1244', '1422', '1600', '610', '602', '580', '542', '490', '422', '339', '241', '128', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '69', '119', '161', '191', '204', '198', '166', '107', '20', '0,10', '0,33', '0,58', '0,78', '0,92', '0,99', '0,95', '0,80', '0,52', '0,10', '-25', '60', 'M3G150 EC motor', 'IP54', 'B', 'CE', '4', '0,10', '0,99', '20', '204', '0,61', '126', '40');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10", "TMIN", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY", "CALIB_PROT", "AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY") VALUES ('LK1201', 'EC fan LK1201', 'M3G150', '230 V', 'A', '600', '2600', '600', '2600', '50', 'AD-LK1201', '0', '710', '2200', '490', '490', '7', '0', '289', '578', '867', '1156', '1444', '1733', '2022', '2311', '2600', '710', '701', '675', '631', '570', '491', '394', '280', '149', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '117', '212', '291', '348', '373', '360', '301', '189', '20', '0,10', '0,57', '1,02', '1,41', '1,68', '1,80', '1,74', '1,46', '0,91', '0,10', '-25', '60', 'M3G150 EC motor', 'IP54', 'B', 'CE', '4', '0,10', '1,80', '20', '373', '1,08', '223', '40');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10", "TMIN", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY", "CALIB_PROT", "AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY") VALUES ('LK1202', 'EC fan LK1202', 'M3G150', '230 V', 'A', '600', '2900', '600', '2900', '50', 'AD-LK1202', '0', '740', '2450', '520', '520', '7', '0', '322', '644', '967', '1289', '1611', '1933', '2256', '2578', '2900', '740', '731', '703', '658', '594', '512', '411', '292', '155', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '134', '244', '336', '402', '431', '416', '348', '217', '20', '0,10', '0,65', '1,18', '1,62', '1,94', '2,08', '2,01', '1,68', '1,05', '0,10', '-25', '60', 'M3G150 EC motor', 'IP54', 'B', 'CE', '4', '0,10', '2,08', '20', '431', '1,24', '257', '40');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10", "TMIN", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY", "CALIB_PROT", "AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY") VALUES ('LK1601', 'EC fan LK1601', 'M3G150', '230 V', 'A', '900', '3720', '900', '3720', '50', 'AD-LK1601', '0', '822', '3200', '590', '590', '7', '0', '413', '827', '1240', '1653', '2067', '2480', '2893', '3307', '3720', '822', '812', '781', '731', '660', '568', '457', '325', '173', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '184', '341', '473', '566', '608', '587', '490', '303', '20', '0,10', '0,89', '1,65', '2,28', '2,73', '2,94', '2,84', '2,36', '1,46', '0,10', '-25', '60', 'M3G150 EC motor', 'IP54', 'B', 'CE', '4', '0,10', '2,94', '20', '608', '1,74', '359', '40');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10", "TMIN", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY", "CALIB_PROT", "AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY") VALUES ('LK1602', 'EC fan LK1602', 'M3G150', '230 V', 'A', '900', '3720', '900', '3720', '50', 'AD-LK1602', '0', '822', '3300', '590', '590', '7', '0', '413', '827', '1240', '1653', '2067', '2480', '2893', '3307', '3720', '822', '812', '781', '731', '660', '568', '457', '325', '173', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '184', '341', '473', '566', '608', '587', '490', '303', '20', '0,10', '0,89', '1,65', '2,28', '2,73', '2,94', '2,84', '2,36', '1,46', '0,10', '-25', '60', 'M3G150 EC motor', 'IP54', 'B', 'CE', '4', '0,10', '2,94', '20', '608', '1,74', '359', '40');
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
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('LUMERAKMVARD', 'LUMERA KM VARD: compact air-handling unit with a rotary heat exchanger, airflow up to 3720 m³/h.
For offices, schools, shops and meeting rooms.
Four duct connections on the top of the unit, for installation against a wall.
Casing of double-skin panels, 50 mm thick, in galvanised steel.
Outer skin pre-painted in RAL 9002, inner skin in galvanised steel.
Insulation of non-combustible mineral wool, fire class A1.
Mechanical strength class D1, casing air leakage class L1.
Thermal transmittance class T3, thermal bridging factor class TB2.
Hinged access doors with lockable handles on the service side.
Rotary heat exchanger of aluminium with a variable-speed drive.
Purge sector against carry-over from the extract to the supply air.
Temperature efficiency up to 91 % with balanced airflows.
Frost protection by modulating the speed of the wheel.
Two EC fans with backward-curved impellers, speed controlled.
Direct drive without belts, fans on anti-vibration mounts.
Supply filter ePM1 55 %, extract filter ePM10 50 %, in cassettes.
Filters changed without tools from the service side.
Pressure switches for the filter alarm on both air paths.
Electric or hot-water post-heater on request, built into the casing.
Cooling coil in an external duct section on request.
Built-in controls with constant-airflow or constant-pressure regulation.
Wall panel with display, weekly timer and alarm indication.
Connection to the building management system by Modbus or BACnet.
Motorised shut-off dampers on the outdoor and exhaust air on request.
Duct connections with slip clamps or flanges.
Base frame of galvanised steel profiles, 100 mm high.
Delivered in one block, wired and tested in the factory.
Lifting points on the base frame, lifting instructions supplied.
Single-phase 230 V supply for the unit without electric heater.
Sound levels measured according to EN ISO 3744.
Performance data according to EN 13053 and the Ecodesign regulation 1253/2014.
Documentation: installation manual, wiring diagram and commissioning report.
Commissioning on site by our service technicians on request.
Spare filter sets and maintenance kits available as options.
Maintenance: filters every six months, fans and exchanger once a year.
Two-year warranty on all parts from the date of delivery.
The options and accessories of the unit follow on the next pages.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('LUMERAKMVARD', 'LUMERA KM VARD : centrale de traitement d''air compacte à roue de récupération, débit jusqu''à 3720 m³/h.
Pour bureaux, écoles, commerces et salles de réunion.
Quatre piquages sur le dessus de l''unité, pour une installation contre un mur.
Caisson en panneaux double peau de 50 mm d''épaisseur, en acier galvanisé.
Peau extérieure prélaquée RAL 9002, peau intérieure en acier galvanisé.
Isolation en laine minérale incombustible, classe de réaction au feu A1.
Résistance mécanique classe D1, étanchéité du caisson classe L1.
Transmission thermique classe T3, facteur de pont thermique classe TB2.
Portes d''accès sur charnières avec poignées verrouillables côté service.
Roue de récupération en aluminium avec entraînement à vitesse variable.
Secteur de purge contre le transfert de l''air extrait vers l''air soufflé.
Rendement de température jusqu''à 91 % à débits équilibrés.
Protection antigel par modulation de la vitesse de la roue.
Deux ventilateurs EC à roues à réaction, à vitesse réglable.
Entraînement direct sans courroie, ventilateurs sur plots antivibratoires.
Filtre de pulsion ePM1 55 %, filtre d''extraction ePM10 50 %, en cassettes.
Remplacement des filtres sans outil depuis le côté service.
Pressostats d''alarme filtres sur les deux circuits d''air.
Post-chauffage électrique ou à eau chaude sur demande, intégré au caisson.
Batterie froide dans une section de gaine externe sur demande.
Régulation intégrée à débit constant ou à pression constante.
Commande murale avec afficheur, programmation hebdomadaire et signalisation des alarmes.
Raccordement à la gestion technique du bâtiment par Modbus ou BACnet.
Registres d''isolement motorisés sur l''air neuf et l''air rejeté sur demande.
Raccordements aux gaines par colliers ou par brides.
Socle en profilés d''acier galvanisé, de 100 mm de hauteur.
Livrée d''un seul bloc, câblée et testée en usine.
Points de levage sur le socle, instructions de levage fournies.
Alimentation monophasée 230 V pour l''unité sans batterie électrique.
Niveaux sonores mesurés selon la norme EN ISO 3744.
Performances selon la norme EN 13053 et le règlement écoconception 1253/2014.
Documentation : notice d''installation, schéma de câblage et rapport de mise en service.
Mise en service sur site par nos techniciens sur demande.
Jeux de filtres de rechange et kits d''entretien disponibles en option.
Entretien : filtres tous les six mois, ventilateurs et échangeur une fois par an.
Garantie de deux ans sur toutes les pièces à partir de la date de livraison.
Les options et accessoires de l''unité figurent aux pages suivantes.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('LUMERAKMVARD', 'LUMERA KM VARD: compacte luchtbehandelingskast met roterende warmtewisselaar, debiet tot 3720 m³/h.
Voor kantoren, scholen, winkels en vergaderzalen.
Vier kanaalaansluitingen op de bovenzijde van de unit, voor plaatsing tegen een wand.
Omkasting van dubbelwandige panelen van 50 mm dik, in verzinkt staal.
Buitenwand voorgelakt in RAL 9002, binnenwand in verzinkt staal.
Isolatie van onbrandbare minerale wol, brandklasse A1.
Mechanische sterkte klasse D1, luchtdichtheid van de omkasting klasse L1.
Warmtedoorgang klasse T3, koudebrugfactor klasse TB2.
Toegangsdeuren op scharnieren met afsluitbare grepen aan de bedieningszijde.
Roterende warmtewisselaar in aluminium met toerentalgeregelde aandrijving.
Spoelsector tegen overdracht van afvoerlucht naar toevoerlucht.
Temperatuurrendement tot 91 % bij gebalanceerde debieten.
Vorstbeveiliging door modulatie van het toerental van het wiel.
Twee EC-ventilatoren met achterovergebogen schoepen, toerentalgeregeld.
Directe aandrijving zonder riemen, ventilatoren op trillingsdempers.
Toevoerfilter ePM1 55 %, afvoerfilter ePM10 50 %, in cassettes.
Filters wisselen zonder gereedschap aan de bedieningszijde.
Drukschakelaars voor het filteralarm op beide luchtwegen.
Elektrische of warmwaternaverwarming op aanvraag, ingebouwd in de omkasting.
Koelbatterij in een externe kanaalsectie op aanvraag.
Ingebouwde regeling op constant debiet of constante druk.
Wandbediening met display, weekprogramma en alarmmelding.
Aansluiting op het gebouwbeheersysteem via Modbus of BACnet.
Gemotoriseerde afsluitkleppen op buitenlucht en afvoerlucht op aanvraag.
Kanaalaansluitingen met klemringen of flenzen.
Onderstel van verzinkte stalen profielen, 100 mm hoog.
Geleverd in één blok, in de fabriek bekabeld en getest.
Hijspunten op het onderstel, hijsinstructies meegeleverd.
Eenfasige voeding 230 V voor de unit zonder elektrische batterij.
Geluidsniveaus gemeten volgens EN ISO 3744.
Prestaties volgens EN 13053 en de ecodesignverordening 1253/2014.
Documentatie: installatiehandleiding, bedradingsschema en inbedrijfstellingsrapport.
Inbedrijfstelling ter plaatse door onze servicetechnici op aanvraag.
Reservefiltersets en onderhoudskits als optie verkrijgbaar.
Onderhoud: filters om de zes maanden, ventilatoren en wisselaar eenmaal per jaar.
Twee jaar garantie op alle onderdelen vanaf de leveringsdatum.
De opties en toebehoren van de unit staan op de volgende bladzijden.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('LUMERAKMVARD', 'LUMERA KM VARD: kompaktes Lüftungsgerät mit Rotationswärmetauscher, Volumenstrom bis 3720 m³/h.
Für Büros, Schulen, Geschäfte und Besprechungsräume.
Vier Kanalanschlüsse auf der Oberseite des Geräts, für die Aufstellung an einer Wand.
Gehäuse aus doppelwandigen Paneelen, 50 mm stark, aus verzinktem Stahl.
Außenschale vorlackiert in RAL 9002, Innenschale aus verzinktem Stahl.
Dämmung aus nicht brennbarer Mineralwolle, Brandklasse A1.
Mechanische Festigkeit Klasse D1, Gehäuseleckage Klasse L1.
Wärmedurchgang Klasse T3, Wärmebrückenfaktor Klasse TB2.
Zugangstüren mit Scharnieren und abschließbaren Griffen auf der Bedienseite.
Rotationswärmetauscher aus Aluminium mit drehzahlgeregeltem Antrieb.
Spülzone gegen die Übertragung von Abluft in die Zuluft.
Temperaturwirkungsgrad bis 91 % bei ausgeglichenen Volumenströmen.
Frostschutz durch Modulation der Raddrehzahl.
Zwei EC-Ventilatoren mit rückwärts gekrümmten Laufrädern, drehzahlgeregelt.
Direktantrieb ohne Riemen, Ventilatoren auf Schwingungsdämpfern.
Zuluftfilter ePM1 55 %, Abluftfilter ePM10 50 %, als Kassetten.
Filterwechsel ohne Werkzeug von der Bedienseite.
Druckwächter für den Filteralarm auf beiden Luftwegen.
Elektrisches oder Warmwasser-Nachheizregister auf Anfrage, im Gehäuse eingebaut.
Kühlregister in einer externen Kanalsektion auf Anfrage.
Eingebaute Regelung auf konstanten Volumenstrom oder konstanten Druck.
Wandbedienteil mit Anzeige, Wochenprogramm und Alarmmeldung.
Anbindung an die Gebäudeleittechnik über Modbus oder BACnet.
Motorische Absperrklappen für Außenluft und Fortluft auf Anfrage.
Kanalanschlüsse mit Klemmringen oder Flanschen.
Grundrahmen aus verzinkten Stahlprofilen, 100 mm hoch.
Lieferung in einem Block, werkseitig verdrahtet und geprüft.
Anschlagpunkte am Grundrahmen, Hebeanleitung beigefügt.
Einphasige Versorgung 230 V für das Gerät ohne Elektroheizregister.
Schallpegel gemessen nach EN ISO 3744.
Leistungsdaten nach EN 13053 und der Ökodesign-Verordnung 1253/2014.
Dokumentation: Montageanleitung, Schaltplan und Inbetriebnahmeprotokoll.
Inbetriebnahme vor Ort durch unsere Servicetechniker auf Anfrage.
Ersatzfiltersätze und Wartungssets als Option erhältlich.
Wartung: Filter alle sechs Monate, Ventilatoren und Wärmetauscher einmal im Jahr.
Zwei Jahre Garantie auf alle Teile ab dem Lieferdatum.
Die Optionen und das Zubehör des Geräts folgen auf den nächsten Seiten.');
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
