#include "LumeraProfile.h"

#include "LumeraRules.h"
#include "Src_Main.h"

#include <CatalogueStartForm.h>

namespace lumera {

kv::CatalogueProfile lumeraKmVardCatalogue() {
    kv::CatalogueProfile c;
    c.programName = QStringLiteral("LUMERAKMVARDcata");
    c.applicationTitle = QStringLiteral("LUMERA KM VARD Catalog");
    c.registryTitle = QStringLiteral("LUMERA KM VARD Serie");
    c.productKey = QStringLiteral("LUMERAKMVARD");
    c.databaseName = QStringLiteral("DatasLUMERAKMVARDcata");
    c.titleKey = QStringLiteral("txt0928");
    // The IRS rows of this range's models are filed under its own key.
    c.singularityProgram = QStringLiteral("LUMERAKMVARD");
    // Under the partner brand the base CSV list carries its mounting kit.
    c.csvKitLine = {QStringLiteral("ZOLVAK.ICO"), QStringLiteral("883730"), QStringLiteral("Kit perso ZOLVAK (HS)"),
                    QStringLiteral("1")};
    c.firstLanguage = 1;
    c.lastLanguage = 4;
    c.airflowLimit = 3720;
    c.airflowLimitLS = 1033;
    c.datasheetCompanion = true;
    // The coil section of each size is numbered from its own base, 1000 above the unit's, so
    // that its drawings and price lines never meet the unit's; its pictures are drawn on the
    // documents at 2,55 pixels per page unit.
    c.models = {
        {QStringLiteral("LMKMt04"), QStringLiteral("4"), QStringLiteral("04"), 2000, 3000},
        {QStringLiteral("LMKMt05"), QStringLiteral("5"), QStringLiteral("05"), 4000, 5000},
        {QStringLiteral("LMKMt12"), QStringLiteral("12"), QStringLiteral("12"), 6000, 7000},
        {QStringLiteral("LMKMt16"), QStringLiteral("16"), QStringLiteral("16"), 8000, 9000},
    };
    for (kv::CatalogueModel& m : c.models) m.coilScale = 2.55;
    return c;
}

kv::ProgramProfile lumeraKmVardProfile() {
    kv::ProgramProfile p = kv::catalogueProgramProfile(lumeraKmVardCatalogue());
    kv::installCatalogueStartForm(p);
    p.openConfiguration = &openConfiguration;
    return p;
}

} // namespace lumera
