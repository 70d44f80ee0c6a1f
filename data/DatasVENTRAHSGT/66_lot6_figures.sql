-- The computed figures of the certificate rows of DatasVENTRAHSGT: each Ecodesign information row's
-- (table CertifLOT6) at the point the row declares, and each energy-performance row's
-- (table CertifPEB) efficiencies at its four airflows, as the program evaluates the unit.
-- Written by tools/ecodesign-rows (kv_ecodesign_rows) from a built run tree; edit the
-- programs or their sample generators, build, and run it again, not this file.

UPDATE "CertifLOT6" SET "RENDTHERM"='80', "dBACAISSON"='64', "PUISSANCEelecABS"='173', "SFPINT"='585', "PDCintPulsion"='141', "PDCintExtraction"='132', "RENDstatVENTILO"='46,7', "VITESSEpulsion"='0,71', "VITESSEextraction"='0,71' WHERE "CODEID"='604501';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "dBACAISSON"='64', "PUISSANCEelecABS"='173', "SFPINT"='585', "PDCintPulsion"='141', "PDCintExtraction"='132', "RENDstatVENTILO"='46,7', "VITESSEpulsion"='0,71', "VITESSEextraction"='0,71' WHERE "CODEID"='604502';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "dBACAISSON"='66', "PUISSANCEelecABS"='262', "SFPINT"='718', "PDCintPulsion"='182', "PDCintExtraction"='168', "RENDstatVENTILO"='48,6', "VITESSEpulsion"='1,00', "VITESSEextraction"='1,00' WHERE "CODEID"='606001';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "dBACAISSON"='66', "PUISSANCEelecABS"='262', "SFPINT"='718', "PDCintPulsion"='182', "PDCintExtraction"='168', "RENDstatVENTILO"='48,6', "VITESSEpulsion"='1,00', "VITESSEextraction"='1,00' WHERE "CODEID"='606002';
UPDATE "CertifLOT6" SET "RENDTHERM"='79', "dBACAISSON"='69', "PUISSANCEelecABS"='464', "SFPINT"='869', "PDCintPulsion"='227', "PDCintExtraction"='214', "RENDstatVENTILO"='50,7', "VITESSEpulsion"='0,97', "VITESSEextraction"='0,97' WHERE "CODEID"='610001';
UPDATE "CertifLOT6" SET "RENDTHERM"='79', "dBACAISSON"='69', "PUISSANCEelecABS"='464', "SFPINT"='869', "PDCintPulsion"='227', "PDCintExtraction"='214', "RENDstatVENTILO"='50,7', "VITESSEpulsion"='0,97', "VITESSEextraction"='0,97' WHERE "CODEID"='610002';
UPDATE "CertifLOT6" SET "RENDTHERM"='83', "dBACAISSON"='70', "PUISSANCEelecABS"='618', "SFPINT"='929', "PDCintPulsion"='244', "PDCintExtraction"='228', "RENDstatVENTILO"='50,8', "VITESSEpulsion"='1,06', "VITESSEextraction"='1,06' WHERE "CODEID"='613001';
UPDATE "CertifLOT6" SET "RENDTHERM"='83', "dBACAISSON"='70', "PUISSANCEelecABS"='618', "SFPINT"='929', "PDCintPulsion"='244', "PDCintExtraction"='228', "RENDstatVENTILO"='50,8', "VITESSEpulsion"='1,06', "VITESSEextraction"='1,06' WHERE "CODEID"='613002';
UPDATE "CertifLOT6" SET "RENDTHERM"='83', "dBACAISSON"='71', "PUISSANCEelecABS"='743', "SFPINT"='899', "PDCintPulsion"='232', "PDCintExtraction"='223', "RENDstatVENTILO"='50,7', "VITESSEpulsion"='0,76', "VITESSEextraction"='0,76' WHERE "CODEID"='616001';
UPDATE "CertifLOT6" SET "RENDTHERM"='83', "dBACAISSON"='71', "PUISSANCEelecABS"='743', "SFPINT"='899', "PDCintPulsion"='232', "PDCintExtraction"='223', "RENDstatVENTILO"='50,7', "VITESSEpulsion"='0,76', "VITESSEextraction"='0,76' WHERE "CODEID"='616002';
UPDATE "CertifLOT6" SET "RENDTHERM"='83', "dBACAISSON"='73', "PUISSANCEelecABS"='1057', "SFPINT"='1086', "PDCintPulsion"='278', "PDCintExtraction"='264', "RENDstatVENTILO"='49,9', "VITESSEpulsion"='0,97', "VITESSEextraction"='0,97' WHERE "CODEID"='620001';
UPDATE "CertifLOT6" SET "RENDTHERM"='83', "dBACAISSON"='73', "PUISSANCEelecABS"='1057', "SFPINT"='1086', "PDCintPulsion"='278', "PDCintExtraction"='264', "RENDstatVENTILO"='49,9', "VITESSEpulsion"='0,97', "VITESSEextraction"='0,97' WHERE "CODEID"='620002';
UPDATE "CertifPEB" SET "REND1"='78,9', "REND2"='80,3', "REND3"='82,3', "REND4"='85,3' WHERE "CODEID"='604501';
UPDATE "CertifPEB" SET "REND1"='78,9', "REND2"='80,3', "REND3"='82,3', "REND4"='85,3' WHERE "CODEID"='604502';
UPDATE "CertifPEB" SET "REND1"='78,7', "REND2"='80,0', "REND3"='82,0', "REND4"='84,0' WHERE "CODEID"='606001';
UPDATE "CertifPEB" SET "REND1"='78,7', "REND2"='80,0', "REND3"='82,0', "REND4"='84,0' WHERE "CODEID"='606002';
UPDATE "CertifPEB" SET "REND1"='78,0', "REND2"='79,4', "REND3"='81,4', "REND4"='83,4' WHERE "CODEID"='610001';
UPDATE "CertifPEB" SET "REND1"='78,0', "REND2"='79,4', "REND3"='81,4', "REND4"='83,4' WHERE "CODEID"='610002';
UPDATE "CertifPEB" SET "REND1"='82,6', "REND2"='84,0', "REND3"='86,1', "REND4"='87,9' WHERE "CODEID"='613001';
UPDATE "CertifPEB" SET "REND1"='82,6', "REND2"='84,0', "REND3"='86,1', "REND4"='87,9' WHERE "CODEID"='613002';
UPDATE "CertifPEB" SET "REND1"='82,5', "REND2"='83,9', "REND3"='86,0', "REND4"='87,6' WHERE "CODEID"='616001';
UPDATE "CertifPEB" SET "REND1"='82,5', "REND2"='83,9', "REND3"='86,0', "REND4"='87,6' WHERE "CODEID"='616002';
UPDATE "CertifPEB" SET "REND1"='83,0', "REND2"='84,5', "REND3"='86,6', "REND4"='87,4' WHERE "CODEID"='620001';
UPDATE "CertifPEB" SET "REND1"='83,0', "REND2"='84,5', "REND3"='86,6', "REND4"='87,4' WHERE "CODEID"='620002';
