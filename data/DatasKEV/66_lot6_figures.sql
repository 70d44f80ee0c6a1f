-- The computed figures of the Ecodesign information rows (table CertifLOT6) of DatasKEV: each
-- row's casing sound power at its nominal point, as the program evaluates the unit (its
-- candidate at the duty and its detail form's sound through the default test room).
-- Written by tools/ecodesign-rows (kv_ecodesign_rows) from a built run tree; edit the
-- programs or their sample generators, build, and run it again, not this file.

UPDATE "CertifLOT6" SET "dBACAISSON"='65' WHERE "CODEID"='740001';
UPDATE "CertifLOT6" SET "dBACAISSON"='65' WHERE "CODEID"='740002';
UPDATE "CertifLOT6" SET "dBACAISSON"='63' WHERE "CODEID"='740003';
UPDATE "CertifLOT6" SET "dBACAISSON"='66' WHERE "CODEID"='750001';
UPDATE "CertifLOT6" SET "dBACAISSON"='66' WHERE "CODEID"='750002';
UPDATE "CertifLOT6" SET "dBACAISSON"='67' WHERE "CODEID"='750003';
UPDATE "CertifLOT6" SET "dBACAISSON"='68' WHERE "CODEID"='760001';
UPDATE "CertifLOT6" SET "dBACAISSON"='68' WHERE "CODEID"='760002';
UPDATE "CertifLOT6" SET "dBACAISSON"='69' WHERE "CODEID"='770001';
UPDATE "CertifLOT6" SET "dBACAISSON"='69' WHERE "CODEID"='770002';
UPDATE "CertifLOT6" SET "dBACAISSON"='69' WHERE "CODEID"='770003';
