-- Document data of VENTRA HS GT in the shared database: the IRS rows of each model (the
-- article of the size's duct damper option, with its dimensions). The long range description
-- of the quotation is tools/catalogue-gen/gen_catalogue.py's, in every language.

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

