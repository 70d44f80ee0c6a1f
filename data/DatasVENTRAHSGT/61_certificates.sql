-- Certificate rows of the unit articles that have none in the files before this one.
-- Written by tools/catalogue-gen/certificates.py DatasVENTRAHSGT "VENTRA HS GT"; edit the generator, not this file.

INSERT INTO "CertifPEB" ("CODEID", "TYPEHR", "TYPE_SYST_VENT", "ALIM_MECA", "EVAC_MECA", "MES_DEBIT_IN", "MES_DEBIT_OUT", "BYPASS", "BYPASS100", "TYPE_COURANT", "WmaxFANS", "DEBIT1", "DEBIT2", "DEBIT3", "DEBIT4", "REND1", "REND2", "REND3", "REND4", "Labo") VALUES ('620001', '2000 GT R', 'D', 1, 1, 1, 0, 1, 0, 1, '2 x 552', '2100', '1575', '1050', '900', '', '', '', '', 'LABOEXTERNE');
INSERT INTO "CertifPEB" ("CODEID", "TYPEHR", "TYPE_SYST_VENT", "ALIM_MECA", "EVAC_MECA", "MES_DEBIT_IN", "MES_DEBIT_OUT", "BYPASS", "BYPASS100", "TYPE_COURANT", "WmaxFANS", "DEBIT1", "DEBIT2", "DEBIT3", "DEBIT4", "REND1", "REND2", "REND3", "REND4", "Labo") VALUES ('620002', '2000 GT L', 'D', 1, 1, 1, 0, 1, 0, 1, '2 x 552', '2100', '1575', '1050', '900', '', '', '', '', 'LABOEXTERNE');
