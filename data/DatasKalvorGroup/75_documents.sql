-- Document data of VENTRA HS GT in the shared database: the IRS rows of each model (the
-- article of the size's duct damper option, with its dimensions) and the long range
-- description of the quotation.

INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '450 GT R', 'IRS', '381004', '350', '250', '420', '200');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '450 GT L', 'IRS', '381004', '350', '250', '420', '200');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '600 GT R', 'IRS', '381006', '400', '300', '470', '250');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '600 GT L', 'IRS', '381006', '400', '300', '470', '250');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '1000 GT R', 'IRS', '381010', '500', '350', '570', '315');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '1000 GT L', 'IRS', '381010', '500', '350', '570', '315');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '1300 GT R', 'IRS', '381013', '600', '400', '670', '355');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '1300 GT L', 'IRS', '381013', '600', '400', '670', '355');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '1600 GT R', 'IRS', '381016', '650', '450', '720', '400');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '1600 GT L', 'IRS', '381016', '650', '450', '720', '400');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '2000 GT R', 'IRS', '381020', '700', '500', '770', '450');
INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES ('VENTRAHSGT', '2000 GT L', 'IRS', '381020', '700', '500', '770', '450');

UPDATE description01 SET LANGUE = 'Counterflow heat-recovery unit for comfort ventilation of offices, schools and shops.
Self-supporting frame of aluminium profiles with thermal break.
Double-skin panels, galvanised steel outside and inside, 50 mm mineral wool.
Casing air-tightness class L1, thermal transmittance class T2, thermal bridging class TB2.

Heat recovery
Counterflow plate exchanger of polystyrene foils, dry thermal efficiency up to 92 %.
Integrated 100 % by-pass with motorised damper for free cooling in summer.
Condensate tray of stainless steel under the exchanger, with drain connection.

Fans
Two EC fans with backward-curved impellers, direct drive, speed controlled 0-10 V.
Motors with integrated electronics, efficiency class IE4.
Fans mounted on anti-vibration supports, flexible connections on the spigots.

Filters
Supply filter ePM1 55 % and extract filter ePM10 50 %, cassette type.
Filters drawn out to the side without tools.
Pressure switches with display of the filter state on the control panel.

Control
Control box with constant-airflow or constant-pressure control of both fans.
Week timer with four periods a day, holiday programme.
Frost protection of the exchanger by the electric pre-heater or by fan unbalance.
Building management connection by Modbus RTU, BACnet MS/TP on request.
Remote control panel with touch display, cable 10 m.

Connections
Circular spigots with rubber seals on all four air connections.
Electrical connection on the terminal strip of the control box.
Unit delivered in one piece, tested in the factory.
Installation on the floor or on the optional stand.' WHERE MODEL = 'Tarnex';
