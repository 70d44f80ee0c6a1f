-- VENTRA ZDV rows of the shared database: fans and options
-- Written by tools/catalogue-gen/catalogue_program.py VENTRAZDVcata; edit the program's tables, not this file.

INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD04Z', 'EC fan ZD04Z', 'M3G150', '230 V', 'A', '150', '900', '150', '900', '50', 'AD-ZD04Z', '0', '540', '760', '290', '290', '7', '0', '100', '200', '300', '400', '500', '600', '700', '800', '900', '540', '533', '513', '480', '433', '373', '300', '213', '113', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '42', '67', '88', '103', '109', '106', '90', '61', '20', '0,10', '0,20', '0,32', '0,42', '0,50', '0,53', '0,51', '0,44', '0,29', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD04K', 'EC fan ZD04K', 'M3G150', '230 V', 'A', '150', '950', '150', '950', '50', 'AD-ZD04K', '0', '545', '810', '300', '300', '7', '0', '106', '211', '317', '422', '528', '633', '739', '844', '950', '545', '538', '518', '484', '437', '377', '303', '215', '114', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '44', '70', '92', '108', '115', '112', '95', '64', '20', '0,10', '0,21', '0,34', '0,45', '0,52', '0,56', '0,54', '0,46', '0,31', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD05Z', 'EC fan ZD05Z', 'M3G150', '230 V', 'A', '200', '1150', '200', '1150', '50', 'AD-ZD05Z', '0', '565', '980', '330', '330', '7', '0', '128', '256', '383', '511', '639', '767', '894', '1022', '1150', '565', '558', '537', '502', '453', '391', '314', '223', '119', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '51', '84', '112', '132', '141', '137', '116', '76', '20', '0,10', '0,25', '0,41', '0,54', '0,64', '0,68', '0,66', '0,56', '0,37', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD05K', 'EC fan ZD05K', 'M3G150', '230 V', 'A', '200', '1200', '200', '1200', '50', 'AD-ZD05K', '0', '570', '1020', '330', '330', '7', '0', '133', '267', '400', '533', '667', '800', '933', '1067', '1200', '570', '563', '542', '507', '457', '394', '317', '225', '120', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '53', '88', '117', '138', '148', '143', '121', '79', '20', '0,10', '0,26', '0,43', '0,57', '0,67', '0,71', '0,69', '0,59', '0,38', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD06Z', 'EC fan ZD06Z', 'M3G150', '230 V', 'A', '250', '1450', '250', '1450', '50', 'AD-ZD06Z', '0', '595', '1230', '370', '370', '7', '0', '161', '322', '483', '644', '806', '967', '1128', '1289', '1450', '595', '588', '566', '529', '477', '411', '331', '235', '125', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '63', '107', '144', '170', '182', '176', '149', '96', '20', '0,10', '0,30', '0,52', '0,70', '0,82', '0,88', '0,85', '0,72', '0,47', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD06K', 'EC fan ZD06K', 'M3G150', '230 V', 'A', '250', '1550', '250', '1550', '50', 'AD-ZD06K', '0', '605', '1320', '380', '380', '7', '0', '172', '344', '517', '689', '861', '1033', '1206', '1378', '1550', '605', '598', '575', '538', '485', '418', '336', '239', '127', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '67', '115', '155', '184', '197', '190', '161', '103', '20', '0,10', '0,32', '0,56', '0,75', '0,89', '0,95', '0,92', '0,78', '0,50', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD08Z', 'EC fan ZD08Z', 'M3G150', '230 V', 'A', '300', '1800', '300', '1800', '50', 'AD-ZD08Z', '0', '630', '1530', '410', '410', '7', '0', '200', '400', '600', '800', '1000', '1200', '1400', '1600', '1800', '630', '622', '599', '560', '506', '436', '350', '249', '132', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '78', '136', '185', '219', '235', '227', '191', '122', '20', '0,10', '0,38', '0,66', '0,89', '1,06', '1,14', '1,10', '0,92', '0,59', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD08K', 'EC fan ZD08K', 'M3G150', '230 V', 'A', '300', '1900', '300', '1900', '50', 'AD-ZD08K', '0', '640', '1620', '420', '420', '7', '0', '211', '422', '633', '844', '1056', '1267', '1478', '1689', '1900', '640', '632', '608', '569', '514', '442', '356', '253', '134', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '82', '145', '197', '234', '251', '242', '204', '130', '20', '0,10', '0,40', '0,70', '0,95', '1,13', '1,21', '1,17', '0,98', '0,63', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD10Z', 'EC fan ZD10Z', 'M3G150', '230 V', 'A', '350', '2000', '350', '2000', '50', 'AD-ZD10Z', '0', '650', '1700', '430', '430', '7', '0', '222', '444', '667', '889', '1111', '1333', '1556', '1778', '2000', '650', '642', '618', '578', '522', '449', '361', '257', '136', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '87', '154', '210', '249', '267', '258', '217', '137', '20', '0,10', '0,42', '0,74', '1,01', '1,20', '1,29', '1,25', '1,05', '0,66', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD10K', 'EC fan ZD10K', 'M3G150', '230 V', 'A', '350', '2100', '350', '2100', '50', 'AD-ZD10K', '0', '660', '1780', '440', '440', '7', '0', '233', '467', '700', '933', '1167', '1400', '1633', '1867', '2100', '660', '652', '627', '587', '530', '456', '367', '261', '139', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '92', '163', '222', '265', '284', '274', '230', '146', '20', '0,10', '0,44', '0,79', '1,07', '1,28', '1,37', '1,32', '1,11', '0,70', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD12Z', 'EC fan ZD12Z', 'M3G150', '230 V', 'A', '400', '2500', '400', '2500', '50', 'AD-ZD12Z', '0', '700', '2120', '480', '480', '7', '0', '278', '556', '833', '1111', '1389', '1667', '1944', '2222', '2500', '700', '691', '665', '622', '562', '484', '389', '277', '147', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '112', '202', '277', '330', '354', '342', '287', '180', '20', '0,10', '0,54', '0,97', '1,34', '1,60', '1,71', '1,65', '1,38', '0,87', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD12K', 'EC fan ZD12K', 'M3G150', '230 V', 'A', '400', '2700', '400', '2700', '50', 'AD-ZD12K', '0', '720', '2300', '500', '500', '7', '0', '300', '600', '900', '1200', '1500', '1800', '2100', '2400', '2700', '720', '711', '684', '640', '578', '498', '400', '284', '151', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '123', '222', '306', '365', '392', '379', '317', '198', '20', '0,10', '0,59', '1,07', '1,48', '1,76', '1,89', '1,83', '1,53', '0,96', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD13Z', 'EC fan ZD13Z', 'M3G150', '230 V', 'A', '450', '2900', '450', '2900', '50', 'AD-ZD13Z', '0', '740', '2460', '520', '520', '7', '0', '322', '644', '967', '1289', '1611', '1933', '2256', '2578', '2900', '740', '731', '703', '658', '594', '512', '411', '292', '155', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '134', '244', '336', '402', '431', '416', '348', '217', '20', '0,10', '0,65', '1,18', '1,62', '1,94', '2,08', '2,01', '1,68', '1,05', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD13K', 'EC fan ZD13K', 'M3G150', '230 V', 'A', '450', '3100', '450', '3100', '50', 'AD-ZD13K', '0', '760', '2640', '540', '540', '7', '0', '344', '689', '1033', '1378', '1722', '2067', '2411', '2756', '3100', '760', '751', '722', '676', '610', '525', '422', '300', '160', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '146', '266', '368', '439', '472', '456', '381', '237', '20', '0,10', '0,70', '1,29', '1,78', '2,12', '2,28', '2,20', '1,84', '1,14', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD14Z', 'EC fan ZD14Z', 'M3G150', '230 V', 'A', '500', '3300', '500', '3300', '50', 'AD-ZD14Z', '0', '780', '2800', '550', '550', '7', '0', '367', '733', '1100', '1467', '1833', '2200', '2567', '2933', '3300', '780', '770', '741', '693', '626', '539', '433', '308', '164', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '158', '290', '400', '479', '514', '496', '414', '258', '20', '0,10', '0,76', '1,40', '1,93', '2,31', '2,48', '2,40', '2,00', '1,24', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD14K', 'EC fan ZD14K', 'M3G150', '230 V', 'A', '500', '3400', '500', '3400', '50', 'AD-ZD14K', '0', '790', '2890', '560', '560', '7', '0', '378', '756', '1133', '1511', '1889', '2267', '2644', '3022', '3400', '790', '780', '751', '702', '634', '546', '439', '312', '166', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '164', '302', '417', '499', '536', '517', '432', '268', '20', '0,10', '0,79', '1,46', '2,01', '2,41', '2,59', '2,50', '2,09', '1,30', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD16Z', 'EC fan ZD16Z', 'M3G150', '230 V', 'A', '550', '3500', '550', '3500', '50', 'AD-ZD16Z', '0', '800', '2980', '570', '570', '7', '0', '389', '778', '1167', '1556', '1944', '2333', '2722', '3111', '3500', '800', '790', '760', '711', '642', '553', '444', '316', '168', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '170', '314', '434', '519', '558', '539', '450', '279', '20', '0,10', '0,82', '1,52', '2,10', '2,51', '2,70', '2,60', '2,17', '1,35', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD16K', 'EC fan ZD16K', 'M3G150', '230 V', 'A', '550', '3700', '550', '3700', '50', 'AD-ZD16K', '0', '820', '3140', '590', '590', '7', '0', '411', '822', '1233', '1644', '2056', '2467', '2878', '3289', '3700', '820', '810', '780', '729', '658', '567', '456', '324', '172', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '183', '339', '469', '562', '604', '583', '486', '301', '20', '0,10', '0,88', '1,64', '2,27', '2,71', '2,92', '2,81', '2,35', '1,45', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD18Z', 'EC fan ZD18Z', 'M3G150', '230 V', 'A', '700', '4600', '700', '4600', '50', 'AD-ZD18Z', '0', '910', '3910', '650', '650', '7', '0', '511', '1022', '1533', '2044', '2556', '3067', '3578', '4089', '4600', '910', '899', '865', '809', '730', '629', '506', '360', '191', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '247', '462', '641', '769', '827', '798', '665', '409', '20', '0,10', '1,19', '2,23', '3,10', '3,72', '4,00', '3,86', '3,21', '1,98', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD18E', 'EC fan ZD18E', 'M3G150', '230 V', 'A', '700', '4800', '700', '4800', '50', 'AD-ZD18E', '0', '930', '4080', '670', '670', '7', '0', '533', '1067', '1600', '2133', '2667', '3200', '3733', '4267', '4800', '930', '919', '884', '827', '746', '643', '517', '367', '195', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '262', '491', '683', '819', '881', '850', '708', '436', '20', '0,10', '1,27', '2,37', '3,30', '3,96', '4,26', '4,11', '3,42', '2,10', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD20Z', 'EC fan ZD20Z', 'M3G150', '230 V', 'A', '800', '5200', '800', '5200', '50', 'AD-ZD20Z', '0', '970', '4420', '690', '690', '7', '0', '578', '1156', '1733', '2311', '2889', '3467', '4044', '4622', '5200', '970', '958', '922', '862', '778', '671', '539', '383', '204', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '295', '553', '770', '924', '993', '959', '798', '490', '20', '0,10', '1,42', '2,67', '3,72', '4,46', '4,80', '4,63', '3,85', '2,37', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD20E', 'EC fan ZD20E', 'M3G150', '230 V', 'A', '800', '5400', '800', '5400', '50', 'AD-ZD20E', '0', '990', '4590', '710', '710', '7', '0', '600', '1200', '1800', '2400', '3000', '3600', '4200', '4800', '5400', '990', '978', '941', '880', '794', '684', '550', '391', '208', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '311', '585', '815', '978', '1052', '1015', '845', '519', '20', '0,10', '1,50', '2,83', '3,94', '4,72', '5,08', '4,90', '4,08', '2,51', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD24Z', 'EC fan ZD24Z', 'M3G150', '230 V', 'A', '1000', '6900', '1000', '6900', '50', 'AD-ZD24Z', '0', '1140', '5860', '800', '800', '7', '0', '767', '1533', '2300', '3067', '3833', '4600', '5367', '6133', '6900', '1140', '1126', '1084', '1013', '915', '788', '633', '450', '239', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '451', '854', '1192', '1432', '1541', '1486', '1236', '756', '20', '0,10', '2,18', '4,13', '5,76', '6,92', '7,44', '7,18', '5,97', '3,65', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD24E', 'EC fan ZD24E', 'M3G150', '230 V', 'A', '1000', '7100', '1000', '7100', '50', 'AD-ZD24E', '0', '1160', '6040', '810', '810', '7', '0', '789', '1578', '2367', '3156', '3944', '4733', '5522', '6311', '7100', '1160', '1146', '1103', '1031', '931', '802', '644', '458', '243', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '471', '894', '1247', '1499', '1613', '1556', '1293', '791', '20', '0,10', '2,28', '4,32', '6,03', '7,24', '7,79', '7,51', '6,25', '3,82', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD26Z', 'EC fan ZD26Z', 'M3G150', '230 V', 'A', '1100', '7600', '1100', '7600', '50', 'AD-ZD26Z', '0', '1210', '6460', '840', '840', '7', '0', '844', '1689', '2533', '3378', '4222', '5067', '5911', '6756', '7600', '1210', '1195', '1150', '1076', '971', '837', '672', '478', '254', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '525', '996', '1391', '1671', '1799', '1735', '1442', '881', '20', '0,10', '2,53', '4,81', '6,72', '8,07', '8,69', '8,38', '6,97', '4,26', '0,10');
INSERT INTO "Fan_ecm" ("CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX", "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES", "M3H_01", "M3H_02", "M3H_03", "M3H_04", "M3H_05", "M3H_06", "M3H_07", "M3H_08", "M3H_09", "M3H_10", "PSTAT_01", "PSTAT_02", "PSTAT_03", "PSTAT_04", "PSTAT_05", "PSTAT_06", "PSTAT_07", "PSTAT_08", "PSTAT_09", "PSTAT_10", "RPM_01", "RPM_02", "RPM_03", "RPM_04", "RPM_05", "RPM_06", "RPM_07", "RPM_08", "RPM_09", "RPM_10", "WATT_01", "WATT_02", "WATT_03", "WATT_04", "WATT_05", "WATT_06", "WATT_07", "WATT_08", "WATT_09", "WATT_10", "AMP_01", "AMP_02", "AMP_03", "AMP_04", "AMP_05", "AMP_06", "AMP_07", "AMP_08", "AMP_09", "AMP_10") VALUES ('ZD26E', 'EC fan ZD26E', 'M3G150', '230 V', 'A', '1100', '7800', '1100', '7800', '50', 'AD-ZD26E', '0', '1230', '6630', '850', '850', '7', '0', '867', '1733', '2600', '3467', '4333', '5200', '6067', '6933', '7800', '1230', '1215', '1169', '1093', '987', '850', '683', '486', '258', '0', '3000', '2956', '2911', '2867', '2822', '2778', '2733', '2689', '2644', '2600', '20', '547', '1039', '1451', '1743', '1876', '1810', '1504', '919', '20', '0,10', '2,64', '5,02', '7,01', '8,42', '9,06', '8,74', '7,27', '4,44', '0,10');
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD04Z', 3000.0, 0.0, 300.0, 600.0, 900.0, 1200.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD04K', 3000.0, 0.0, 325.0, 650.0, 975.0, 1300.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD05Z', 3000.0, 0.0, 400.0, 800.0, 1200.0, 1600.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD05K', 3000.0, 0.0, 400.0, 800.0, 1200.0, 1600.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD06Z', 3000.0, 0.0, 500.0, 1000.0, 1500.0, 2000.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD06K', 3000.0, 0.0, 525.0, 1050.0, 1575.0, 2100.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD08Z', 3000.0, 0.0, 600.0, 1200.0, 1800.0, 2400.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD08K', 3000.0, 0.0, 650.0, 1300.0, 1950.0, 2600.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD10Z', 3000.0, 0.0, 675.0, 1350.0, 2025.0, 2700.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD10K', 3000.0, 0.0, 700.0, 1400.0, 2100.0, 2800.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD12Z', 3000.0, 0.0, 850.0, 1700.0, 2550.0, 3400.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD12K', 3000.0, 0.0, 900.0, 1800.0, 2700.0, 3600.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD13Z', 3000.0, 0.0, 975.0, 1950.0, 2925.0, 3900.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD13K', 3000.0, 0.0, 1050.0, 2100.0, 3150.0, 4200.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD14Z', 3000.0, 0.0, 1100.0, 2200.0, 3300.0, 4400.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD14K', 3000.0, 0.0, 1150.0, 2300.0, 3450.0, 4600.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD16Z', 3000.0, 0.0, 1175.0, 2350.0, 3525.0, 4700.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD16K', 3000.0, 0.0, 1250.0, 2500.0, 3750.0, 5000.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD18Z', 3000.0, 0.0, 1550.0, 3100.0, 4650.0, 6200.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD18E', 3000.0, 0.0, 1600.0, 3200.0, 4800.0, 6400.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD20Z', 3000.0, 0.0, 1725.0, 3450.0, 5175.0, 6900.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD20E', 3000.0, 0.0, 1800.0, 3600.0, 5400.0, 7200.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD24Z', 3000.0, 0.0, 2300.0, 4600.0, 6900.0, 9200.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD24E', 3000.0, 0.0, 2375.0, 4750.0, 7125.0, 9500.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD26Z', 3000.0, 0.0, 2525.0, 5050.0, 7575.0, 10100.0, 30.0, 52.0, 60.0, 55.0, 40.0);
INSERT INTO "AD" ("TYPEAD", "RPM", "M3_1", "M3_2", "M3_3", "M3_4", "M3_5", "NSTAT1", "NSTAT2", "NSTAT3", "NSTAT4", "NSTAT5") VALUES ('AD-ZD26E', 3000.0, 0.0, 2600.0, 5200.0, 7800.0, 10400.0, 30.0, 52.0, 60.0, 55.0, 40.0);

INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, VENTRAZDV, MONTE) VALUES ('372194', 'ZDV-DOC', '100', 0, '', '', '', NULL, '', '', '', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Documentation and commissioning set', 'https://www.kalvorgroup.example/en/ventrazdv/zdv-doc' FROM listeoptions00 WHERE ID = '372194' AND CODE = 'ZDV-DOC' AND VENTRAZDV = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Dossier de documentation et de mise en service', 'https://www.kalvorgroup.example/fr/ventrazdv/zdv-doc' FROM listeoptions00 WHERE ID = '372194' AND CODE = 'ZDV-DOC' AND VENTRAZDV = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Documentatie- en inbedrijfstellingsset', 'https://www.kalvorgroup.example/nl/ventrazdv/zdv-doc' FROM listeoptions00 WHERE ID = '372194' AND CODE = 'ZDV-DOC' AND VENTRAZDV = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Dokumentations- und Inbetriebnahmeset', 'https://www.kalvorgroup.example/de/ventrazdv/zdv-doc' FROM listeoptions00 WHERE ID = '372194' AND CODE = 'ZDV-DOC' AND VENTRAZDV = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, VENTRAZDV, MONTE) VALUES ('370005', 'ZDV-V3V', '150,5', 0, '', '', '', NULL, '', '', '', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Three-way valve kit for the coil', 'https://www.kalvorgroup.example/en/ventrazdv/zdv-v3v' FROM listeoptions00 WHERE ID = '370005' AND CODE = 'ZDV-V3V' AND VENTRAZDV = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Kit vanne trois voies pour la batterie', 'https://www.kalvorgroup.example/fr/ventrazdv/zdv-v3v' FROM listeoptions00 WHERE ID = '370005' AND CODE = 'ZDV-V3V' AND VENTRAZDV = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Driewegklepset voor de batterij', 'https://www.kalvorgroup.example/nl/ventrazdv/zdv-v3v' FROM listeoptions00 WHERE ID = '370005' AND CODE = 'ZDV-V3V' AND VENTRAZDV = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Dreiwegeventilsatz für das Register', 'https://www.kalvorgroup.example/de/ventrazdv/zdv-v3v' FROM listeoptions00 WHERE ID = '370005' AND CODE = 'ZDV-V3V' AND VENTRAZDV = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, VENTRAZDV, MONTE) VALUES ('372211', 'ZDV-RC', '0', 1, '', '', '', NULL, '', '', '', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Remote control panel', '' FROM listeoptions00 WHERE ID = '372211' AND CODE = 'ZDV-RC' AND VENTRAZDV = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Commande à distance', '' FROM listeoptions00 WHERE ID = '372211' AND CODE = 'ZDV-RC' AND VENTRAZDV = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Afstandsbediening', '' FROM listeoptions00 WHERE ID = '372211' AND CODE = 'ZDV-RC' AND VENTRAZDV = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Fernbedienung', '' FROM listeoptions00 WHERE ID = '372211' AND CODE = 'ZDV-RC' AND VENTRAZDV = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, VENTRAZDV, MONTE) VALUES ('372404', 'ZDV-FLT04', '88', 0, '', '', '', NULL, '', '', '4', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Spare filter set 04', '' FROM listeoptions00 WHERE ID = '372404' AND CODE = 'ZDV-FLT04' AND VENTRAZDV = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Jeu de filtres de rechange 04', '' FROM listeoptions00 WHERE ID = '372404' AND CODE = 'ZDV-FLT04' AND VENTRAZDV = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Reservefilterset 04', '' FROM listeoptions00 WHERE ID = '372404' AND CODE = 'ZDV-FLT04' AND VENTRAZDV = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Ersatzfiltersatz 04', '' FROM listeoptions00 WHERE ID = '372404' AND CODE = 'ZDV-FLT04' AND VENTRAZDV = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, VENTRAZDV, MONTE) VALUES ('372405', 'ZDV-FLT05', '92', 0, '', '', '', NULL, '', '', '5', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Spare filter set 05', '' FROM listeoptions00 WHERE ID = '372405' AND CODE = 'ZDV-FLT05' AND VENTRAZDV = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Jeu de filtres de rechange 05', '' FROM listeoptions00 WHERE ID = '372405' AND CODE = 'ZDV-FLT05' AND VENTRAZDV = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Reservefilterset 05', '' FROM listeoptions00 WHERE ID = '372405' AND CODE = 'ZDV-FLT05' AND VENTRAZDV = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Ersatzfiltersatz 05', '' FROM listeoptions00 WHERE ID = '372405' AND CODE = 'ZDV-FLT05' AND VENTRAZDV = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, VENTRAZDV, MONTE) VALUES ('372313', 'ZDV-IRS13', '180', 0, '', '', '', NULL, '', '', '13', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'IRS sound attenuator 13', '' FROM listeoptions00 WHERE ID = '372313' AND CODE = 'ZDV-IRS13' AND VENTRAZDV = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Silencieux IRS 13', '' FROM listeoptions00 WHERE ID = '372313' AND CODE = 'ZDV-IRS13' AND VENTRAZDV = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'IRS-geluiddemper 13', '' FROM listeoptions00 WHERE ID = '372313' AND CODE = 'ZDV-IRS13' AND VENTRAZDV = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'IRS-Schalldämpfer 13', '' FROM listeoptions00 WHERE ID = '372313' AND CODE = 'ZDV-IRS13' AND VENTRAZDV = 'X';
INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, VENTRAZDV, MONTE) VALUES ('372426', 'ZDV-FLT26', '205', 0, '', '', '', NULL, '', '', '26', '', 'X', 0);
INSERT INTO listeoptions01 (NUM, LANGUE, URL) SELECT NUM, 'Spare filter set 26', '' FROM listeoptions00 WHERE ID = '372426' AND CODE = 'ZDV-FLT26' AND VENTRAZDV = 'X';
INSERT INTO listeoptions02 (NUM, LANGUE, URL) SELECT NUM, 'Jeu de filtres de rechange 26', '' FROM listeoptions00 WHERE ID = '372426' AND CODE = 'ZDV-FLT26' AND VENTRAZDV = 'X';
INSERT INTO listeoptions03 (NUM, LANGUE, URL) SELECT NUM, 'Reservefilterset 26', '' FROM listeoptions00 WHERE ID = '372426' AND CODE = 'ZDV-FLT26' AND VENTRAZDV = 'X';
INSERT INTO listeoptions04 (NUM, LANGUE, URL) SELECT NUM, 'Ersatzfiltersatz 26', '' FROM listeoptions00 WHERE ID = '372426' AND CODE = 'ZDV-FLT26' AND VENTRAZDV = 'X';

INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA13', 'IRS', '372313', '300', '250', '200', '150');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA04', 'IRS', '372313', '250', '200', '350', '150');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA05', 'IRS', '372313', '275', '220', '375', '170');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA06', 'IRS', '372313', '300', '240', '400', '190');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA08', 'IRS', '372313', '325', '260', '425', '210');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA10', 'IRS', '372313', '350', '280', '450', '230');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA12', 'IRS', '372313', '375', '300', '475', '250');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA14', 'IRS', '372313', '425', '340', '525', '290');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA16', 'IRS', '372313', '450', '360', '550', '310');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA18', 'IRS', '372313', '475', '380', '575', '330');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA20', 'IRS', '372313', '500', '400', '600', '350');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA24', 'IRS', '372313', '525', '420', '625', '370');
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED") VALUES ('VENTRAZDV', 'RIRA26', 'IRS', '372313', '550', '440', '650', '390');

CREATE TABLE IF NOT EXISTS "Documentation" ("PGM" VARCHAR(20) COLLATE NOCASE, "MODELE" VARCHAR(20) COLLATE NOCASE, "LANGUEID" INTEGER, "FICHIERPDF" VARCHAR(100));
INSERT INTO "Documentation" ("PGM", "MODELE", "LANGUEID", "FICHIERPDF") VALUES ('VENTRAZDV', '', 0, 'VENTRA_ZDV.pdf');
INSERT INTO "Documentation" ("PGM", "MODELE", "LANGUEID", "FICHIERPDF") VALUES ('VENTRAZDV', 'RIRA12', 2, 'RIRA12_fr.pdf');
INSERT INTO "Documentation" ("PGM", "MODELE", "LANGUEID", "FICHIERPDF") VALUES ('VENTRAZDV', 'RIRA05', 0, 'RIRA05.pdf');

INSERT INTO "description00" ("MODEL", "VENTRAZDV") VALUES ('VENTRADV', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('VENTRADV', 'Counterflow heat-recovery unit VENTRA ZDV with side connections, EC fans and filters.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('VENTRADV', 'Centrale de récupération à contre-courant VENTRA ZDV à raccordements latéraux, ventilateurs EC et filtres.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('VENTRADV', 'Tegenstroom-warmteterugwinunit VENTRA ZDV met zijaansluitingen, EC-ventilatoren en filters.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('VENTRADV', 'Gegenstrom-Wärmerückgewinnungsgerät VENTRA ZDV mit seitlichen Anschlüssen, EC-Ventilatoren und Filtern.');
INSERT INTO "description00" ("MODEL", "VENTRAZDV") VALUES ('VENTRADV_GF', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('VENTRADV_GF', 'Filters: ePM1 55 % on the supply side, ePM10 50 % on the extract side.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('VENTRADV_GF', 'Filtres : ePM1 55 % à la pulsion, ePM10 50 % à l''extraction.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('VENTRADV_GF', 'Filters: ePM1 55 % aan de toevoer, ePM10 50 % aan de afvoer.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('VENTRADV_GF', 'Filter: ePM1 55 % in der Zuluft, ePM10 50 % in der Abluft.');
INSERT INTO "description00" ("MODEL", "VENTRAZDV") VALUES ('CBHRvECO', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CBHRvECO', 'Control box with constant-airflow control and weekly programme.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CBHRvECO', 'Coffret de régulation à débit constant avec programme hebdomadaire.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CBHRvECO', 'Regelkast met constant-debietregeling en weekprogramma.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CBHRvECO', 'Regelbox mit Konstantvolumenstromregelung und Wochenprogramm.');
INSERT INTO "description00" ("MODEL", "VENTRAZDV") VALUES ('ANTIFREEZECFAirflow', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFAirflow', 'Frost protection by modulation of the supply airflow.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFAirflow', 'Protection antigel par modulation du débit de pulsion.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFAirflow', 'Vorstbeveiliging door modulatie van het toevoerdebiet.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFAirflow', 'Frostschutz durch Modulation des Zuluftvolumenstroms.');
INSERT INTO "description00" ("MODEL", "VENTRAZDV") VALUES ('ANTIFREEZECFBypass', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFBypass', 'Frost protection by modulation through the bypass.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFBypass', 'Protection antigel par modulation via le by-pass.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFBypass', 'Vorstbeveiliging door modulatie via de bypass.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('ANTIFREEZECFBypass', 'Frostschutz durch Modulation über den Bypass.');
INSERT INTO "description00" ("MODEL", "VENTRAZDV") VALUES ('CTm', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CTm', 'Motorised dampers on the connections.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CTm', 'Clapets motorisés sur les raccordements.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CTm', 'Gemotoriseerde kleppen op de aansluitingen.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CTm', 'Motorisierte Klappen an den Anschlüssen.');
INSERT INTO "description00" ("MODEL", "VENTRAZDV") VALUES ('FIREBYPASS1', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('FIREBYPASS1', 'Line 1 of the fire-bypass description.
Line 2 of the fire-bypass description.
Line 3 of the fire-bypass description.
Line 4 of the fire-bypass description.
Line 5 of the fire-bypass description.
Line 6 of the fire-bypass description.
Line 7 of the fire-bypass description.
Line 8 of the fire-bypass description.
Line 9 of the fire-bypass description.
Line 10 of the fire-bypass description.
Line 11 of the fire-bypass description.
Line 12 of the fire-bypass description.
Line 13 of the fire-bypass description.
Line 14 of the fire-bypass description.
Line 15 of the fire-bypass description.
Line 16 of the fire-bypass description.
Line 17 of the fire-bypass description.
Line 18 of the fire-bypass description.
Line 19 of the fire-bypass description.
Line 20 of the fire-bypass description.
Line 21 of the fire-bypass description.
Line 22 of the fire-bypass description.
Line 23 of the fire-bypass description.
Line 24 of the fire-bypass description.
Line 25 of the fire-bypass description.
Line 26 of the fire-bypass description.
Line 27 of the fire-bypass description.
Line 28 of the fire-bypass description.
Line 29 of the fire-bypass description.
Line 30 of the fire-bypass description.
Line 31 of the fire-bypass description.
Line 32 of the fire-bypass description.
Line 33 of the fire-bypass description.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('FIREBYPASS1', 'Ligne 1 de la description du by-pass incendie.
Ligne 2 de la description du by-pass incendie.
Ligne 3 de la description du by-pass incendie.
Ligne 4 de la description du by-pass incendie.
Ligne 5 de la description du by-pass incendie.
Ligne 6 de la description du by-pass incendie.
Ligne 7 de la description du by-pass incendie.
Ligne 8 de la description du by-pass incendie.
Ligne 9 de la description du by-pass incendie.
Ligne 10 de la description du by-pass incendie.
Ligne 11 de la description du by-pass incendie.
Ligne 12 de la description du by-pass incendie.
Ligne 13 de la description du by-pass incendie.
Ligne 14 de la description du by-pass incendie.
Ligne 15 de la description du by-pass incendie.
Ligne 16 de la description du by-pass incendie.
Ligne 17 de la description du by-pass incendie.
Ligne 18 de la description du by-pass incendie.
Ligne 19 de la description du by-pass incendie.
Ligne 20 de la description du by-pass incendie.
Ligne 21 de la description du by-pass incendie.
Ligne 22 de la description du by-pass incendie.
Ligne 23 de la description du by-pass incendie.
Ligne 24 de la description du by-pass incendie.
Ligne 25 de la description du by-pass incendie.
Ligne 26 de la description du by-pass incendie.
Ligne 27 de la description du by-pass incendie.
Ligne 28 de la description du by-pass incendie.
Ligne 29 de la description du by-pass incendie.
Ligne 30 de la description du by-pass incendie.
Ligne 31 de la description du by-pass incendie.
Ligne 32 de la description du by-pass incendie.
Ligne 33 de la description du by-pass incendie.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('FIREBYPASS1', 'Regel 1 van de beschrijving van de brandbypass.
Regel 2 van de beschrijving van de brandbypass.
Regel 3 van de beschrijving van de brandbypass.
Regel 4 van de beschrijving van de brandbypass.
Regel 5 van de beschrijving van de brandbypass.
Regel 6 van de beschrijving van de brandbypass.
Regel 7 van de beschrijving van de brandbypass.
Regel 8 van de beschrijving van de brandbypass.
Regel 9 van de beschrijving van de brandbypass.
Regel 10 van de beschrijving van de brandbypass.
Regel 11 van de beschrijving van de brandbypass.
Regel 12 van de beschrijving van de brandbypass.
Regel 13 van de beschrijving van de brandbypass.
Regel 14 van de beschrijving van de brandbypass.
Regel 15 van de beschrijving van de brandbypass.
Regel 16 van de beschrijving van de brandbypass.
Regel 17 van de beschrijving van de brandbypass.
Regel 18 van de beschrijving van de brandbypass.
Regel 19 van de beschrijving van de brandbypass.
Regel 20 van de beschrijving van de brandbypass.
Regel 21 van de beschrijving van de brandbypass.
Regel 22 van de beschrijving van de brandbypass.
Regel 23 van de beschrijving van de brandbypass.
Regel 24 van de beschrijving van de brandbypass.
Regel 25 van de beschrijving van de brandbypass.
Regel 26 van de beschrijving van de brandbypass.
Regel 27 van de beschrijving van de brandbypass.
Regel 28 van de beschrijving van de brandbypass.
Regel 29 van de beschrijving van de brandbypass.
Regel 30 van de beschrijving van de brandbypass.
Regel 31 van de beschrijving van de brandbypass.
Regel 32 van de beschrijving van de brandbypass.
Regel 33 van de beschrijving van de brandbypass.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('FIREBYPASS1', 'Zeile 1 der Beschreibung des Brandbypasses.
Zeile 2 der Beschreibung des Brandbypasses.
Zeile 3 der Beschreibung des Brandbypasses.
Zeile 4 der Beschreibung des Brandbypasses.
Zeile 5 der Beschreibung des Brandbypasses.
Zeile 6 der Beschreibung des Brandbypasses.
Zeile 7 der Beschreibung des Brandbypasses.
Zeile 8 der Beschreibung des Brandbypasses.
Zeile 9 der Beschreibung des Brandbypasses.
Zeile 10 der Beschreibung des Brandbypasses.
Zeile 11 der Beschreibung des Brandbypasses.
Zeile 12 der Beschreibung des Brandbypasses.
Zeile 13 der Beschreibung des Brandbypasses.
Zeile 14 der Beschreibung des Brandbypasses.
Zeile 15 der Beschreibung des Brandbypasses.
Zeile 16 der Beschreibung des Brandbypasses.
Zeile 17 der Beschreibung des Brandbypasses.
Zeile 18 der Beschreibung des Brandbypasses.
Zeile 19 der Beschreibung des Brandbypasses.
Zeile 20 der Beschreibung des Brandbypasses.
Zeile 21 der Beschreibung des Brandbypasses.
Zeile 22 der Beschreibung des Brandbypasses.
Zeile 23 der Beschreibung des Brandbypasses.
Zeile 24 der Beschreibung des Brandbypasses.
Zeile 25 der Beschreibung des Brandbypasses.
Zeile 26 der Beschreibung des Brandbypasses.
Zeile 27 der Beschreibung des Brandbypasses.
Zeile 28 der Beschreibung des Brandbypasses.
Zeile 29 der Beschreibung des Brandbypasses.
Zeile 30 der Beschreibung des Brandbypasses.
Zeile 31 der Beschreibung des Brandbypasses.
Zeile 32 der Beschreibung des Brandbypasses.
Zeile 33 der Beschreibung des Brandbypasses.');
INSERT INTO "description00" ("MODEL", "VENTRAZDV") VALUES ('FIREBYPASS2', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('FIREBYPASS2', 'The section opens on a fire alarm.

It closes again when the alarm ends.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('FIREBYPASS2', 'La section s''ouvre sur alarme incendie.

Elle se referme à la fin de l''alarme.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('FIREBYPASS2', 'De sectie opent bij brandalarm.

Ze sluit weer na het alarm.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('FIREBYPASS2', 'Die Sektion öffnet bei Brandalarm.

Sie schließt nach dem Alarm wieder.');
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'HR';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'ZEK_composite';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'ZEK_alu';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'KWin';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'KWout';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'HR_NVr';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'VENTRA_preGF';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'ANTIFREEZECFKWin';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'ANTIFREEZECFDisabled';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'COLDCLIMATE';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'KitAssembly';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'T2_TB2';
UPDATE "description00" SET "VENTRAZDV" = 'x' WHERE MODEL = 'HR_BAextZEK6';

-- Circular connections of the VENTRA ZDV sizes.
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "dia") VALUES ('VENTRAZDV', 'RIRA05', 'ERtl', 'E0500', 315);
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "dia") VALUES ('VENTRAZDV', 'RIRA06', 'ERtl', 'E0600', 400);
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "dia") VALUES ('VENTRAZDV', 'RIRA08', 'ERtl', 'E0800', 400);
INSERT INTO "singularites" ("PGM", "groupe", "sing", "IDSING", "dia") VALUES ('VENTRAZDV', 'RIRA10', 'ERtl', 'E1000', 400);
