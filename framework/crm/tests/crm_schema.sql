-- The CRM tables the archive and the quotation form use, in schema "dbo", with sample rows.
-- Loaded into the template database "crmtemplate"; every test works on a copy.
CREATE SCHEMA dbo;

CREATE TABLE dbo.TCrm01 (
  CustNo serial PRIMARY KEY,
  CustName varchar(50), CustLegalForm varchar(20), Street varchar(50), StreetNo varchar(10),
  Zip varchar(20), City varchar(40), Country varchar(25), CustTel varchar(25), CustFax varchar(25),
  CustType varchar(30), Payment varchar(40), Info varchar(1000), Web varchar(100),
  CustEmail varchar(100), VATNo varchar(20), DiscountTable varchar(50), OEMFan boolean,
  OEMUnit boolean, OstrelNo varchar(10), oldCustNo integer, FollowedBy varchar(10));
CREATE INDEX tcrm01_custname ON dbo.TCrm01 (CustName);

CREATE TABLE dbo.TCrm02 (
  CustNo integer, ContactNo serial PRIMARY KEY,
  ContactLastName varchar(40), ContactFirstName varchar(40), Gender varchar(15),
  Position varchar(50), ContactInfo varchar(1000), Language varchar(10), ContactTel varchar(25),
  ContactFax varchar(25), ContactGSM varchar(25), ContactEmail varchar(150), Newsletter boolean,
  oldCustNo integer, oldContactNo integer);
CREATE INDEX tcrm02_custno ON dbo.TCrm02 (CustNo);

CREATE TABLE dbo.TeFile01 (
  eFileNo serial PRIMARY KEY,
  DocumentType varchar(20), CustNo varchar(10), ContactNo varchar(10), Concern varchar(50),
  Reference varchar(50), City varchar(50), GrossPrice varchar(10), Qty varchar(10),
  Discount varchar(10), TotalNetCost double precision, PaymentTerms varchar(50),
  DeliveryTime varchar(50), Comments varchar(255), Validity varchar(20), eFileName varchar(80),
  Modele varchar(100), CreationDate timestamp);

CREATE TABLE dbo.HsKVGSoftSelection01 (
  CustNo integer, ContactNo integer, eFileName varchar(80), Modele varchar(100),
  DocumentType varchar(20), Concern varchar(50), Reference varchar(50), City varchar(50),
  GrossPrice varchar(10), Qty varchar(10), Discount varchar(10), PaymentTerms varchar(50),
  DeliveryTime varchar(50), Comments varchar(255), Validity varchar(20), CreationDate timestamp,
  TotalNetCost double precision, eFileNo integer, ProgramUser varchar(100),
  ProgramPath varchar(255), ProgramFile varchar(100));

-- The management database's user list (reached through the "dbMIS" connection).
CREATE TABLE dbo.TUser01 (ShortName varchar(50) PRIMARY KEY, DisplayName varchar(100));

INSERT INTO dbo.TCrm01 (CustName, CustLegalForm, Street, StreetNo, Zip, City, Country, CustTel,
    CustFax, CustType, Payment, Info, Web, CustEmail, VATNo, DiscountTable, OEMFan, OEMUnit,
    OstrelNo, oldCustNo, FollowedBy) VALUES
  ('Zephyr Klimatechnik', 'GmbH', 'Lindenstraße', '12', '52062', 'Aachen', 'Deutschland',
   '+49 241 555 01', '+49 241 555 02', 'Installateur', '30 Tage netto', '', 'https://zephyr.example',
   'info@zephyr.example', 'DE123456789', 'zephyr.xlsx', false, true, '', 0, 'PV'),
  ('Aérotech', 'SA', 'Rue de la Station', '4', '4000', 'Liège', 'Belgique', '+32 4 555 10 10',
   '+32 4 555 10 11', 'Bureau d''études', '60 jours fin de mois', '', 'https://aerotech.example',
   'contact@aerotech.example', 'BE0123456789', '', true, false, '', 0, 'JD'),
  ('Brise & Co', 'BV', 'Kerkstraat', '7a', '3500', 'Hasselt', 'België', '+32 11 555 20 20',
   '', 'Installateur', 'Contant', '', '', '', '', 'brise.xlsx', false, false, '', 0, '');

INSERT INTO dbo.TCrm02 (CustNo, ContactLastName, ContactFirstName, Gender, Position, ContactInfo,
    Language, ContactTel, ContactFax, ContactGSM, ContactEmail, Newsletter, oldCustNo, oldContactNo)
VALUES
  (1, 'Wagner', 'Lena', 'Frau', 'Einkauf', '', 'DE', '+49 241 555 03', '', '+49 170 555 04',
   'l.wagner@zephyr.example', true, 0, 0),
  (1, 'Becker', 'Jonas', 'Herr', 'Projektleiter', '', 'DE', '+49 241 555 05', '', '',
   'j.becker@zephyr.example', false, 0, 0),
  (2, 'Dubois', 'Claire', 'Madame', 'Ingénieur', '', 'FR', '+32 4 555 10 12', '+32 4 555 10 11',
   '+32 475 55 10 13', 'c.dubois@aerotech.example', true, 0, 0);

INSERT INTO dbo.TUser01 (ShortName, DisplayName) VALUES
  ('jdoe', 'John Doe'),
  ('o''brien', 'Seán O''Brien'),
  ('pvermeulen', 'Pieter Vermeulen');
