-- The computed figures of the Ecodesign information rows of DatasPARIODV (table CertifLOT6):
-- each row's figures at the point its row declares, as the program evaluates the unit.
-- Written by tools/ecodesign-rows (kv_ecodesign_rows) from a built run tree; edit the
-- programs or their sample generators, build, and run it again, not this file.

UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='427', "SPI"='0,25' WHERE "CODEID"='070000';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='427', "SPI"='0,25' WHERE "CODEID"='079012';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='427', "SPI"='0,25' WHERE "CODEID"='079014';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='427', "SPI"='0,25' WHERE "CODEID"='079016';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='427', "SPI"='0,25' WHERE "CODEID"='070001';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='427', "SPI"='0,25' WHERE "CODEID"='070112';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='427', "SPI"='0,25' WHERE "CODEID"='070114';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='427', "SPI"='0,25' WHERE "CODEID"='070116';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='299', "SFPINT"='635', "PDCintPulsion"='155', "PDCintExtraction"='140', "RENDstatVENTILO"='46,5', "VITESSEpulsion"='1,23', "VITESSEextraction"='1,23' WHERE "CODEID"='070002';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='299', "SFPINT"='635', "PDCintPulsion"='155', "PDCintExtraction"='140', "RENDstatVENTILO"='46,5', "VITESSEpulsion"='1,23', "VITESSEextraction"='1,23' WHERE "CODEID"='070212';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='299', "SFPINT"='635', "PDCintPulsion"='155', "PDCintExtraction"='140', "RENDstatVENTILO"='46,5', "VITESSEpulsion"='1,23', "VITESSEextraction"='1,23' WHERE "CODEID"='070214';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='299', "SFPINT"='635', "PDCintPulsion"='155', "PDCintExtraction"='140', "RENDstatVENTILO"='46,5', "VITESSEpulsion"='1,23', "VITESSEextraction"='1,23' WHERE "CODEID"='070216';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='299', "SFPINT"='635', "PDCintPulsion"='155', "PDCintExtraction"='140', "RENDstatVENTILO"='46,5', "VITESSEpulsion"='1,23', "VITESSEextraction"='1,23' WHERE "CODEID"='070003';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='299', "SFPINT"='635', "PDCintPulsion"='155', "PDCintExtraction"='140', "RENDstatVENTILO"='46,5', "VITESSEpulsion"='1,23', "VITESSEextraction"='1,23' WHERE "CODEID"='070312';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='299', "SFPINT"='635', "PDCintPulsion"='155', "PDCintExtraction"='140', "RENDstatVENTILO"='46,5', "VITESSEpulsion"='1,23', "VITESSEextraction"='1,23' WHERE "CODEID"='070314';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='299', "SFPINT"='635', "PDCintPulsion"='155', "PDCintExtraction"='140', "RENDstatVENTILO"='46,5', "VITESSEpulsion"='1,23', "VITESSEextraction"='1,23' WHERE "CODEID"='070316';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "PUISSANCEelecABS"='308', "SFPINT"='660', "PDCintPulsion"='156', "PDCintExtraction"='144', "RENDstatVENTILO"='45,5', "VITESSEpulsion"='1,00', "VITESSEextraction"='1,00' WHERE "CODEID"='070004';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "PUISSANCEelecABS"='308', "SFPINT"='660', "PDCintPulsion"='156', "PDCintExtraction"='144', "RENDstatVENTILO"='45,5', "VITESSEpulsion"='1,00', "VITESSEextraction"='1,00' WHERE "CODEID"='070005';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "PUISSANCEelecABS"='308', "SFPINT"='660', "PDCintPulsion"='156', "PDCintExtraction"='144', "RENDstatVENTILO"='45,5', "VITESSEpulsion"='1,00', "VITESSEextraction"='1,00' WHERE "CODEID"='070006';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "PUISSANCEelecABS"='308', "SFPINT"='660', "PDCintPulsion"='156', "PDCintExtraction"='144', "RENDstatVENTILO"='45,5', "VITESSEpulsion"='1,00', "VITESSEextraction"='1,00' WHERE "CODEID"='070007';
UPDATE "CertifLOT6" SET "RENDTHERM"='81', "PUISSANCEelecABS"='285', "SFPINT"='545', "PDCintPulsion"='130', "PDCintExtraction"='118', "RENDstatVENTILO"='45,5', "VITESSEpulsion"='1,00', "VITESSEextraction"='1,00' WHERE "CODEID"='070008';
UPDATE "CertifLOT6" SET "RENDTHERM"='81', "PUISSANCEelecABS"='285', "SFPINT"='545', "PDCintPulsion"='130', "PDCintExtraction"='118', "RENDstatVENTILO"='45,5', "VITESSEpulsion"='1,00', "VITESSEextraction"='1,00' WHERE "CODEID"='070009';
UPDATE "CertifLOT6" SET "RENDTHERM"='81', "PUISSANCEelecABS"='370', "SPI"='0,22' WHERE "CODEID"='070010';
UPDATE "CertifLOT6" SET "RENDTHERM"='81', "PUISSANCEelecABS"='370', "SPI"='0,22' WHERE "CODEID"='070011';
UPDATE "CertifLOT6" SET "RENDTHERM"='81', "PUISSANCEelecABS"='370', "SPI"='0,22' WHERE "CODEID"='070012';
UPDATE "CertifLOT6" SET "RENDTHERM"='81', "PUISSANCEelecABS"='370', "SPI"='0,22' WHERE "CODEID"='070013';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "PUISSANCEelecABS"='413', "SPI"='0,24' WHERE "CODEID"='070014';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "PUISSANCEelecABS"='413', "SPI"='0,24' WHERE "CODEID"='070015';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "PUISSANCEelecABS"='413', "SPI"='0,24' WHERE "CODEID"='070016';
UPDATE "CertifLOT6" SET "RENDTHERM"='80', "PUISSANCEelecABS"='413', "SPI"='0,24' WHERE "CODEID"='070017';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='302', "SFPINT"='629', "PDCintPulsion"='147', "PDCintExtraction"='139', "RENDstatVENTILO"='45,4', "VITESSEpulsion"='0,80', "VITESSEextraction"='0,80' WHERE "CODEID"='070018';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='302', "SFPINT"='629', "PDCintPulsion"='147', "PDCintExtraction"='139', "RENDstatVENTILO"='45,4', "VITESSEpulsion"='0,80', "VITESSEextraction"='0,80' WHERE "CODEID"='070019';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='302', "SFPINT"='629', "PDCintPulsion"='147', "PDCintExtraction"='139', "RENDstatVENTILO"='45,4', "VITESSEpulsion"='0,80', "VITESSEextraction"='0,80' WHERE "CODEID"='070020';
UPDATE "CertifLOT6" SET "RENDTHERM"='85', "PUISSANCEelecABS"='302', "SFPINT"='629', "PDCintPulsion"='147', "PDCintExtraction"='139', "RENDstatVENTILO"='45,4', "VITESSEpulsion"='0,80', "VITESSEextraction"='0,80' WHERE "CODEID"='070021';
UPDATE "CertifLOT6" SET "RENDTHERM"='86', "PUISSANCEelecABS"='269', "SFPINT"='463', "PDCintPulsion"='108', "PDCintExtraction"='102', "RENDstatVENTILO"='45,3', "VITESSEpulsion"='0,66', "VITESSEextraction"='0,66' WHERE "CODEID"='070022';
UPDATE "CertifLOT6" SET "RENDTHERM"='86', "PUISSANCEelecABS"='269', "SFPINT"='463', "PDCintPulsion"='108', "PDCintExtraction"='102', "RENDstatVENTILO"='45,3', "VITESSEpulsion"='0,66', "VITESSEextraction"='0,66' WHERE "CODEID"='070023';
UPDATE "CertifLOT6" SET "RENDTHERM"='86', "PUISSANCEelecABS"='269', "SFPINT"='463', "PDCintPulsion"='108', "PDCintExtraction"='102', "RENDstatVENTILO"='45,3', "VITESSEpulsion"='0,66', "VITESSEextraction"='0,66' WHERE "CODEID"='070024';
UPDATE "CertifLOT6" SET "RENDTHERM"='86', "PUISSANCEelecABS"='269', "SFPINT"='463', "PDCintPulsion"='108', "PDCintExtraction"='102', "RENDstatVENTILO"='45,3', "VITESSEpulsion"='0,66', "VITESSEextraction"='0,66' WHERE "CODEID"='070025';
UPDATE "CertifLOT6" SET "RENDTHERM"='88', "PUISSANCEelecABS"='253', "SFPINT"='379', "PDCintPulsion"='88', "PDCintExtraction"='83', "RENDstatVENTILO"='45,2', "VITESSEpulsion"='0,55', "VITESSEextraction"='0,55' WHERE "CODEID"='070026';
UPDATE "CertifLOT6" SET "RENDTHERM"='88', "PUISSANCEelecABS"='253', "SFPINT"='379', "PDCintPulsion"='88', "PDCintExtraction"='83', "RENDstatVENTILO"='45,2', "VITESSEpulsion"='0,55', "VITESSEextraction"='0,55' WHERE "CODEID"='070027';
UPDATE "CertifLOT6" SET "RENDTHERM"='88', "PUISSANCEelecABS"='253', "SFPINT"='379', "PDCintPulsion"='88', "PDCintExtraction"='83', "RENDstatVENTILO"='45,2', "VITESSEpulsion"='0,55', "VITESSEextraction"='0,55' WHERE "CODEID"='070028';
UPDATE "CertifLOT6" SET "RENDTHERM"='88', "PUISSANCEelecABS"='253', "SFPINT"='379', "PDCintPulsion"='88', "PDCintExtraction"='83', "RENDstatVENTILO"='45,2', "VITESSEpulsion"='0,55', "VITESSEextraction"='0,55' WHERE "CODEID"='070029';
