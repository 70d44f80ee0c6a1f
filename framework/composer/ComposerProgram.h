#pragma once
// The program profile of a composer program from its composer profile: titles, columns and
// database, the composer's settings sections under the settings title (PDF, sound test room,
// coil defaults), the composer attached to the data module, the composer's start part and the
// start forms (the check form only where the program has one, then the composer form).

#include "ComposerProfile.h"

#include <ProgramProfile.h>

namespace kv::composer {

struct ComposerProgramNames {
    QString programName;  // "ORN"
    QString folderTitle;  // application and data folder title when it differs ("VENTRA ORN Catalog")
    bool checkForm = true; // the program has the hidden check form
    // The language list's rows (the catalogue edition offers languages 1 to 4); empty: all.
    QString languageFilter;
};

ProgramProfile ComposerProgramProfile(const ComposerProfile& c, const ComposerProgramNames& n);

// The modular unit's eleven sizes (coil faces, airflow limits, hints, start-form places) and
// the rules on its model texts (FCA limits, option size codes, the two-fan sizes), with the
// model texts of a range word ("ORN", "VENTRA ORN"), and its quotation forms (document kinds
// quotation, technical sheet, order form and plan): what both editions share.
ComposerProfile ModularUnitProfile(const QString& modelPrefix);

} // namespace kv::composer
