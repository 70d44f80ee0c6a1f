-- Unit descriptions
-- Written by tools/catalogue-gen/gen_catalogue.py; edit the generator, not this file.

CREATE TABLE "description00" ("MODEL" VARCHAR(20) COLLATE NOCASE, "VENTRAHSGT" VARCHAR(1), "KEV" VARCHAR(1), "PARIODV" VARCHAR(1), "TESSELUNITDV" VARCHAR(1), "VENTRAKM" VARCHAR(1), "VENTRAZDV" VARCHAR(1), "VENTRADVVARD" VARCHAR(1), "VENTRAKMVARD" VARCHAR(1), "VENTRAHS" VARCHAR(1), "LUMERAKMVARD" VARCHAR(1), "LUMERADVMODA" VARCHAR(1), "LUMERADVVARD" VARCHAR(1), "KORDA" VARCHAR(1), "RMTKPV" VARCHAR(1), "ORN" VARCHAR(1), "VENTRAORN" VARCHAR(1), "KOIL" VARCHAR(1));
CREATE INDEX "description00_MODEL" ON "description00" (MODEL ASC);
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('Tarnex', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('ZEK', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('CBHRzZEK5', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('CBHRzZEK3', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('KWin', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('KWout', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('HR', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('HRz_GF', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('PompeCondensat', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('HR_BAext', 'x', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');

CREATE TABLE "description01" ("MODEL" VARCHAR(20) COLLATE NOCASE, "LANGUE" CLOB);
CREATE INDEX "description01_MODEL" ON "description01" (MODEL ASC);
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('Tarnex', 'Counterflow heat-recovery unit for comfort ventilation of offices, schools and shops.
Self-supporting frame of aluminium profiles with thermal break.
Double-skin panels, galvanised steel outside and inside, 50 mm mineral wool.
Casing air-tightness class L1, thermal transmittance class T2, thermal bridging class TB2.

Heat recovery
Counterflow plate heat exchanger in aluminium, dry thermal efficiency up to 92 %.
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
Installation on the floor or on the optional stand.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('ZEK', 'EC fans with integrated speed control.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CBHRzZEK5', 'Control box with constant-airflow control.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('CBHRzZEK3', 'Control box with three speeds.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('KWin', 'Electric pre-heater against frost.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('KWout', 'Electric post-heater.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HR', 'Counterflow plate heat exchanger in aluminium.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HRz_GF', 'Filters: ePM1 55 % on the supply side, ePM10 50 % on the extract side.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('PompeCondensat', 'Condensate pump.');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('HR_BAext', 'External water coil in the supply duct.');

CREATE TABLE "description02" ("MODEL" VARCHAR(20) COLLATE NOCASE, "LANGUE" CLOB);
CREATE INDEX "description02_MODEL" ON "description02" (MODEL ASC);
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('Tarnex', 'Centrale de récupération de chaleur à contre-courant pour la ventilation de confort des bureaux, écoles et commerces.
Ossature autoportante en profilés d''aluminium à rupture de pont thermique.
Panneaux double peau, acier galvanisé à l''extérieur et à l''intérieur, laine minérale 50 mm.
Étanchéité du caisson classe L1, transmission thermique classe T2, ponts thermiques classe TB2.

Récupération de chaleur
Échangeur à plaques à contre-courant en aluminium, rendement thermique sec jusqu''à 92 %.
By-pass intégré 100 % avec registre motorisé pour le rafraîchissement nocturne en été.
Bac à condensats en acier inoxydable sous l''échangeur, avec raccord d''évacuation.

Ventilateurs
Deux ventilateurs EC à roue à réaction, entraînement direct, vitesse réglée 0-10 V.
Moteurs à électronique intégrée, classe de rendement IE4.
Ventilateurs sur supports antivibratoires, manchettes souples sur les piquages.

Filtres
Filtre de pulsion ePM1 55 % et filtre d''extraction ePM10 50 %, type cassette.
Filtres extraits latéralement sans outil.
Pressostats avec affichage de l''état des filtres sur le panneau de commande.

Régulation
Coffret de régulation à débit constant ou à pression constante des deux ventilateurs.
Horloge hebdomadaire à quatre périodes par jour, programme vacances.
Protection antigel de l''échangeur par la batterie de préchauffage électrique ou par déséquilibre des ventilateurs.
Raccordement à la GTB par Modbus RTU, BACnet MS/TP sur demande.
Commande à distance avec écran tactile, câble 10 m.

Raccordements
Piquages circulaires avec joints caoutchouc sur les quatre raccordements d''air.
Raccordement électrique sur le bornier du coffret de régulation.
Centrale livrée en une pièce, testée en usine.
Pose au sol ou sur le socle en option.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('ZEK', 'Ventilateurs EC à régulation de vitesse intégrée.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CBHRzZEK5', 'Coffret de régulation à débit constant.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('CBHRzZEK3', 'Coffret de régulation à trois vitesses.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('KWin', 'Préchauffage électrique antigel.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('KWout', 'Post-chauffage électrique.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HR', 'Échangeur à plaques à contre-courant en aluminium.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HRz_GF', 'Filtres : ePM1 55 % à la pulsion, ePM10 50 % à l''extraction.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('PompeCondensat', 'Pompe de relevage des condensats.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('HR_BAext', 'Batterie à eau externe dans la gaine de pulsion.');

CREATE TABLE "description03" ("MODEL" VARCHAR(20) COLLATE NOCASE, "LANGUE" CLOB);
CREATE INDEX "description03_MODEL" ON "description03" (MODEL ASC);
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('Tarnex', 'Tegenstroom-warmteterugwinunit voor comfortventilatie van kantoren, scholen en winkels.
Zelfdragend frame van aluminium profielen met thermische onderbreking.
Dubbelwandige panelen, binnen en buiten gegalvaniseerd staal, 50 mm minerale wol.
Luchtdichtheid van de behuizing klasse L1, warmtedoorgang klasse T2, koudebruggen klasse TB2.

Warmteterugwinning
Tegenstroom-platenwarmtewisselaar in aluminium, droog thermisch rendement tot 92 %.
Geïntegreerde 100 % bypass met gemotoriseerde klep voor vrije koeling in de zomer.
Condensbak van roestvast staal onder de wisselaar, met afvoeraansluiting.

Ventilatoren
Twee EC-ventilatoren met achterwaarts gekromde waaiers, directe aandrijving, toerental 0-10 V geregeld.
Motoren met geïntegreerde elektronica, rendementsklasse IE4.
Ventilatoren op trillingsdempers, flexibele aansluitingen op de aansluitstukken.

Filters
Toevoerfilter ePM1 55 % en afvoerfilter ePM10 50 %, cassettetype.
Filters zijwaarts uitneembaar zonder gereedschap.
Drukschakelaars met weergave van de filterstatus op het bedieningspaneel.

Regeling
Regelkast met constant-debiet- of constante-drukregeling van beide ventilatoren.
Weekklok met vier perioden per dag, vakantieprogramma.
Vorstbeveiliging van de wisselaar door de elektrische voorverwarmer of door onbalans van de ventilatoren.
Aansluiting op het gebouwbeheersysteem via Modbus RTU, BACnet MS/TP op aanvraag.
Bedieningspaneel op afstand met aanraakscherm, kabel 10 m.

Aansluitingen
Ronde aansluitstukken met rubberen afdichtingen op alle vier luchtaansluitingen.
Elektrische aansluiting op de klemmenstrook van de regelkast.
Unit in één stuk geleverd, in de fabriek getest.
Opstelling op de vloer of op het optionele onderstel.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('ZEK', 'EC-ventilatoren met geïntegreerde toerentalregeling.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CBHRzZEK5', 'Regelkast met constant-debietregeling.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('CBHRzZEK3', 'Regelkast met drie snelheden.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('KWin', 'Elektrische voorverwarming tegen bevriezing.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('KWout', 'Elektrische naverwarming.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HR', 'Tegenstroom-platenwisselaar in aluminium.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HRz_GF', 'Filters: ePM1 55 % aan de toevoer, ePM10 50 % aan de afvoer.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('PompeCondensat', 'Condensaatpomp.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('HR_BAext', 'Externe waterbatterij in het toevoerkanaal.');

CREATE TABLE "description04" ("MODEL" VARCHAR(20) COLLATE NOCASE, "LANGUE" CLOB);
CREATE INDEX "description04_MODEL" ON "description04" (MODEL ASC);
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('Tarnex', 'Gegenstrom-Wärmerückgewinnungsgerät für die Komfortlüftung von Büros, Schulen und Geschäften.
Selbsttragender Rahmen aus thermisch getrennten Aluminiumprofilen.
Doppelschalige Paneele, innen und außen verzinkter Stahl, 50 mm Mineralwolle.
Gehäusedichtheit Klasse L1, Wärmedurchgang Klasse T2, Wärmebrücken Klasse TB2.

Wärmerückgewinnung
Gegenstrom-Plattenwärmetauscher aus Aluminium, trockener Temperaturwirkungsgrad bis 92 %.
Integrierter 100-%-Bypass mit motorischer Klappe für die freie Kühlung im Sommer.
Kondensatwanne aus Edelstahl unter dem Wärmetauscher, mit Ablaufanschluss.

Ventilatoren
Zwei EC-Ventilatoren mit rückwärts gekrümmten Laufrädern, Direktantrieb, drehzahlgeregelt 0-10 V.
Motoren mit integrierter Elektronik, Effizienzklasse IE4.
Ventilatoren auf Schwingungsdämpfern, flexible Verbindungen an den Stutzen.

Filter
Zuluftfilter ePM1 55 % und Abluftfilter ePM10 50 %, Kassettenbauart.
Filter seitlich ohne Werkzeug ausziehbar.
Druckschalter mit Anzeige des Filterzustands am Bedienteil.

Regelung
Regelbox mit Konstantvolumenstrom- oder Konstantdruckregelung beider Ventilatoren.
Wochenschaltuhr mit vier Zeitfenstern am Tag, Ferienprogramm.
Frostschutz des Wärmetauschers durch das elektrische Vorheizregister oder durch Ventilatorunbalance.
Anschluss an die Gebäudeleittechnik über Modbus RTU, BACnet MS/TP auf Anfrage.
Fernbedienung mit Touch-Display, Kabel 10 m.

Anschlüsse
Runde Stutzen mit Gummidichtungen an allen vier Luftanschlüssen.
Elektrischer Anschluss an der Klemmleiste der Regelbox.
Gerät in einem Stück geliefert, im Werk geprüft.
Aufstellung auf dem Boden oder auf dem optionalen Untergestell.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('ZEK', 'EC-Ventilatoren mit integrierter Drehzahlregelung.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CBHRzZEK5', 'Regelbox mit Konstantvolumenstromregelung.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('CBHRzZEK3', 'Regelbox mit drei Stufen.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('KWin', 'Elektrisches Vorheizregister gegen Frost.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('KWout', 'Elektrisches Nachheizregister.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HR', 'Gegenstrom-Plattenwärmetauscher aus Aluminium.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HRz_GF', 'Filter: ePM1 55 % in der Zuluft, ePM10 50 % in der Abluft.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('PompeCondensat', 'Kondensatpumpe.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('HR_BAext', 'Externes Wasserregister im Zuluftkanal.');
