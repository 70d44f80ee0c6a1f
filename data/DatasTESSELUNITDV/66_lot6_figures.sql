-- The computed figures of the certificate rows of DatasTESSELUNITDV: each Ecodesign information row's
-- (table CertifLOT6) at the point the row declares, and each energy-performance row's
-- (table CertifPEB) efficiencies at its four airflows, as the program evaluates the unit.
-- Written by tools/ecodesign-rows (kv_ecodesign_rows) from a built run tree; edit the
-- programs or their sample generators, build, and run it again, not this file.

UPDATE "CertifLOT6" SET "RENDTHERM"='85', "dBACAISSON"='67', "PUISSANCEelecABS"='490', "SFPINT"='789', "PDCintPulsion"='180', "PDCintExtraction"='171', "RENDstatVENTILO"='44,4', "VITESSEpulsion"='0,96', "VITESSEextraction"='0,96' WHERE "TYPEHR"='TESSEL UNIT DV 1000';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "dBACAISSON"='66', "PUISSANCEelecABS"='490', "SFPINT"='789', "PDCintPulsion"='180', "PDCintExtraction"='171', "RENDstatVENTILO"='44,4', "VITESSEpulsion"='0,96', "VITESSEextraction"='0,96' WHERE "TYPEHR"='TESSEL UNIT DV 1000 VDI';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "dBACAISSON"='66', "PUISSANCEelecABS"='490', "SFPINT"='789', "PDCintPulsion"='180', "PDCintExtraction"='171', "RENDstatVENTILO"='44,4', "VITESSEpulsion"='0,96', "VITESSEextraction"='0,96' WHERE "TYPEHR"='TESSEL UNIT DV VARD 1000';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "dBACAISSON"='66', "PUISSANCEelecABS"='490', "SFPINT"='789', "PDCintPulsion"='180', "PDCintExtraction"='171', "RENDstatVENTILO"='44,4', "VITESSEpulsion"='0,96', "VITESSEextraction"='0,96' WHERE "TYPEHR"='TESSEL UNIT DV VARD 1000 VDI';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "dBACAISSON"='67', "PUISSANCEelecABS"='490', "SFPINT"='789', "PDCintPulsion"='180', "PDCintExtraction"='171', "RENDstatVENTILO"='44,4', "VITESSEpulsion"='0,96', "VITESSEextraction"='0,96' WHERE "TYPEHR"='TESSEL UNIT DV IFP 1000';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "dBACAISSON"='68', "PUISSANCEelecABS"='490', "SFPINT"='789', "PDCintPulsion"='180', "PDCintExtraction"='171', "RENDstatVENTILO"='44,4', "VITESSEpulsion"='0,96', "VITESSEextraction"='0,96' WHERE "TYPEHR"='TESSEL UNIT DV IFP 1000 VDI';
UPDATE "CertifPEB" SET "REND1"='84,5', "REND2"='85,9', "REND3"='87,4', "REND4"='89,6' WHERE "TYPEHR"='TESSEL UNIT DV 1000';
UPDATE "CertifPEB" SET "REND1"='84,5', "REND2"='85,9', "REND3"='87,4', "REND4"='89,6' WHERE "TYPEHR"='TESSEL UNIT DV 1000 VDI';
UPDATE "CertifPEB" SET "REND1"='84,5', "REND2"='85,9', "REND3"='87,4', "REND4"='89,6' WHERE "TYPEHR"='TESSEL UNIT DV VARD 1000';
UPDATE "CertifPEB" SET "REND1"='84,5', "REND2"='85,9', "REND3"='87,4', "REND4"='89,6' WHERE "TYPEHR"='TESSEL UNIT DV VARD 1000 VDI';
UPDATE "CertifPEB" SET "REND1"='84,5', "REND2"='85,9', "REND3"='87,4', "REND4"='89,6' WHERE "TYPEHR"='TESSEL UNIT DV IFP 1000';
UPDATE "CertifPEB" SET "REND1"='84,5', "REND2"='85,9', "REND3"='87,4', "REND4"='89,6' WHERE "TYPEHR"='TESSEL UNIT DV IFP 1000 VDI';
