-- Currencies and sound test rooms
-- Written by tools/catalogue-gen/gen_catalogue.py; edit the generator, not this file.

CREATE TABLE "devise" ("DEVISE" VARCHAR(5) COLLATE NOCASE, "TAUX" FLOAT, "COEFF" FLOAT, "DECIMALES" SMALLINT);
CREATE INDEX "devise_DEVISE" ON "devise" (DEVISE ASC);
INSERT INTO "devise" ("DEVISE", "TAUX", "COEFF", "DECIMALES") VALUES ('EUR', 1.0, 1.0, 2);
INSERT INTO "devise" ("DEVISE", "TAUX", "COEFF", "DECIMALES") VALUES ('USD', 1.08, 1.0, 2);
INSERT INTO "devise" ("DEVISE", "TAUX", "COEFF", "DECIMALES") VALUES ('GBP', 0.86, 1.05, 2);
INSERT INTO "devise" ("DEVISE", "TAUX", "COEFF", "DECIMALES") VALUES ('CHF', 0.95, 1.1, 0);

CREATE TABLE "RoomConfig" ("NUM" VARCHAR(1) COLLATE NOCASE, "ROOM" VARCHAR(25) COLLATE NOCASE, "DIRECT" VARCHAR(1) COLLATE NOCASE);
CREATE INDEX "RoomConfig_DIRECT" ON "RoomConfig" (DIRECT ASC);
INSERT INTO "RoomConfig" ("NUM", "ROOM", "DIRECT") VALUES ('0', 'FreeField', '1');
INSERT INTO "RoomConfig" ("NUM", "ROOM", "DIRECT") VALUES ('4', 'KvgTestRoom', '2');
INSERT INTO "RoomConfig" ("NUM", "ROOM", "DIRECT") VALUES ('1', 'RoomFloor', '2');
INSERT INTO "RoomConfig" ("NUM", "ROOM", "DIRECT") VALUES ('1', 'RoomWall', '4');
INSERT INTO "RoomConfig" ("NUM", "ROOM", "DIRECT") VALUES ('1', 'RoomCorner', '8');
