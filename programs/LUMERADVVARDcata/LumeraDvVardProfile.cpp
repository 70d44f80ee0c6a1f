#include "LumeraDvVardProfile.h"

#include "Src_Main.h"

#include <CatalogueStartForm.h>

namespace lumeradvvard {

kv::CatalogueProfile lumeraDvVardCatalogue() {
    kv::CatalogueProfile c;
    c.chartReadoutUnits = true; // the scale read-out with its unit, "2311 m³/h"
    c.programName = QStringLiteral("LUMERADVVARDcata");
    c.applicationTitle = QStringLiteral("LUMERA DV VARD Catalog");
    c.registryTitle = QStringLiteral("LUMERA DV VARD Serie");
    c.productKey = QStringLiteral("LUMERADVVARD");
    c.databaseName = QStringLiteral("DatasLUMERADVVARDcata");
    c.titleKey = QStringLiteral("txt0927");
    c.csvKitLine = {QStringLiteral("ZOLVAK.ICO"), QStringLiteral("883730"), QStringLiteral("Kit perso ZOLVAK (HS)"),
                    QStringLiteral("1")};
    c.sizeButtons = true; // SpeedButton05 … SpeedButton13, hidden
    c.hoverHook = kv::CatalogueProfile::HoverHook::ByGStype;
    c.sizeButtonFanFromSettings = false; // pointing at a size button selects fan type "A"
    c.chartPosition = QPoint(606, 330);
    static const struct {
        const char *code, *size, *caption;
        int base;
    } sizes[] = {{"LMDVt05", "5", "05", 2000}, {"LMDVt09", "9", "09", 4000}, {"LMDVt12", "12", "12", 6000},
                 {"LMDVt13", "13", "13", 8000}};
    for (const auto& s : sizes) {
        kv::CatalogueModel m;
        m.code = QString::fromLatin1(s.code);
        m.sizeCode = QString::fromLatin1(s.size);
        m.caption = QString::fromLatin1(s.caption);
        m.drawingBase = s.base;
        m.coilBase = -1; // no coil section is defined for this range
        c.models.push_back(m);
    }
    return c;
}

kv::ProgramProfile lumeraDvVardProfile(const kv::CatalogueProfile& range) {
    kv::ProgramProfile p = kv::catalogueProgramProfile(range);
    kv::installCatalogueStartForm(p);
    // The product picture beside the chart: the largest size's unit drawing.
    p.startPicture = QStringLiteral("Drawings/LMDVt13_L1.wmf");
    p.startForm.unitPicture = QRect(144, 252, 350, 327);
    p.openConfiguration = &openConfiguration;
    return p;
}

} // namespace lumeradvvard
