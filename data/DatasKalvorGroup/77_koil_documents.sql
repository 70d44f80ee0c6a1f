-- Document data of KOIL in the shared database: the coil description of the quotation and
-- technical sheet (row KOIL, more than thirty printed lines in English, one of them empty).

INSERT INTO "description00" ("MODEL", "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD", "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA", "RMTKPV", "ORN", "VENTRAORN", "KOIL") VALUES ('KOIL', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 'x');
INSERT INTO "description01" ("MODEL", "LANGUE") VALUES ('KOIL', 'Finned-tube coil KOIL for air heating, air cooling, condensing and direct expansion.
Copper tubes expanded mechanically into continuous aluminium fins.
Collars of the fins keep the fin spacing constant over the whole coil.
Headers of copper or steel with threaded or brazed connections.
Casing of galvanised steel sheet, 1,5 mm, with flanges on both sides.
Drain pan of stainless steel under cooling coils, with a drain connection.
Every coil is tested for tightness at 30 bar with dry air under water.
Vents and drains on the headers of water coils.
Circuits arranged for counterflow between air and fluid.
Fin profile with turbulators for a high heat transfer at low air pressure drop.

Capacities calculated row by row with the fluid properties of the chosen fluid.
Air properties at the altitude of the installation.
Condensation calculated over the wet part of the fins.
Fouling factor and safety factor as stated on the sheet.
Coil dimensions: finned length and finned height.
Connections: see the drawing page for their positions.
Weight: coil without fluid.
Internal volume: tubes and headers.
Primary surface: outer surface of the tubes.
Secondary surface: surface of the fins.
Maximum working pressure of water coils: 16 bar.
Maximum working temperature of water coils: 120 °C.
Maximum working pressure of refrigerant coils: 45 bar.
Refrigerant coils are delivered filled with dry nitrogen.
Coils with more than four rows are supplied on request.
Fin materials: aluminium, pre-coated aluminium, copper.
Tube materials: copper, copper-nickel, stainless steel.
Frame materials: galvanised steel, aluminium, stainless steel.
Mounting in a duct or in an air-handling unit, horizontal air flow.
Delivery on a pallet, protected by a film.
Documentation and declaration of conformity supplied with each coil.
Installation and maintenance instructions on request.
Line 33 of the description, past the thirtieth line: not printed.
Line 34 of the description: not printed.');
INSERT INTO "description02" ("MODEL", "LANGUE") VALUES ('KOIL', 'Batterie à ailettes KOIL pour le chauffage, le refroidissement, la condensation et la détente directe.
Tubes en cuivre dudgeonnés dans des ailettes continues en aluminium.
Collecteurs en cuivre ou en acier, raccords filetés ou brasés.
Cadre en tôle d''acier galvanisé avec brides des deux côtés.
Chaque batterie est testée en étanchéité à 30 bar.');
INSERT INTO "description03" ("MODEL", "LANGUE") VALUES ('KOIL', 'Lamellenbatterij KOIL voor verwarmen, koelen, condenseren en directe expansie.
Koperen buizen mechanisch geëxpandeerd in doorlopende aluminium lamellen.
Verdelers in koper of staal met schroef- of soldeeraansluitingen.
Elke batterij wordt getest op dichtheid bij 30 bar.');
INSERT INTO "description04" ("MODEL", "LANGUE") VALUES ('KOIL', 'Lamellenregister KOIL zum Heizen, Kühlen, Verflüssigen und für Direktverdampfung.
Kupferrohre mechanisch in durchgehende Aluminiumlamellen aufgeweitet.
Sammler aus Kupfer oder Stahl mit Gewinde- oder Lötanschlüssen.
Jedes Register wird bei 30 bar auf Dichtheit geprüft.');
