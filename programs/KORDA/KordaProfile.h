#pragma once
#include <FanUnitOptions.h>
#include <FanUnitQuotation.h>
#include <FanUnitRecords.h>
#include <KvDb.h>
#include <ProgramProfile.h>

namespace kv {
namespace fanunit {
class FanDetailForm;
}
// The KORDA program: titles, database, settings sections, start form with the unit and the
// casing-configuration pictures.
ProgramProfile kordaProfile();
// The KORDA range: unit table, EC types, duty limits, size codes, price and pressure-drop
// columns by configuration.
fanunit::FanUnitProfile kordaFanUnitProfile();
// The KORDA values of the fan-unit sheets: the range key, the page-1 places, the plan page of
// the casing configuration.
fanunit::FanUnitSheetValues kordaSheetValues();
// The document calls of the quotation forms (the fan-unit sheets with KORDA's values).
fanunit::FanUnitDocumentCalls& KordaDocuments();
// The options form's default quantities of EC units: by the EC list's ticked type button
// and the sizes 4 and 6.
QVector<fanunit::FanUnitOptionPreset> kordaOptionPresets();
// The options table's rule of the casing configuration, before the common rule of every
// save: under "DUO" a row whose text holds "DUO" (that letter case) is chosen once and
// mounted on the unit; the same for "QUATTRO".
void KordaOptionsBeforePost(db::Table& t, const QString& configuration);
// The product text the CRM archives: the detail form's unit name, " / " and the casing
// configuration ("KORDA 6 ZEK3 / QUATTRO").
QString KordaCrmModele(fanunit::FanDetailForm& d);
// Sets the profile's hooks and the fan-unit forms' program data.
void installKordaProgram(ProgramProfile& profile);
} // namespace kv
