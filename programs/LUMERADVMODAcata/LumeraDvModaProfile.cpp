#include "LumeraDvModaProfile.h"

#include "Src_Main.h"

#include <CatalogueStartForm.h>

namespace lumeradvmoda {

kv::CatalogueProfile lumeraDvModaCatalogue() {
    kv::CatalogueProfile c;
    c.chartReadoutUnits = true; // the scale read-out with its unit, "2311 m³/h"
    c.programName = QStringLiteral("LUMERADVMODAcata");
    c.applicationTitle = QStringLiteral("LUMERA DV MODA Catalog");
    c.registryTitle = QStringLiteral("LUMERA DV MODA Serie");
    c.productKey = QStringLiteral("LUMERADVMODA");
    c.databaseName = QStringLiteral("DatasLUMERADVMODAcata");
    c.titleKey = QStringLiteral("txt0929");
    // Under the partner brand the base CSV list carries its mounting kit.
    c.csvKitLine = {QStringLiteral("ZOLVAK.ICO"), QStringLiteral("883730"), QStringLiteral("Kit perso ZOLVAK (HS)"),
                    QStringLiteral("1")};
    c.sizeButtons = true;
    c.sizeButtonPrefix = QStringLiteral("SpeedButtonDVf");
    c.hoverHook = kv::CatalogueProfile::HoverHook::ByGStype;
    c.sizeButtonFanFromSettings = false; // pointing at a size button selects fan type "A"
    c.chartPosition = QPoint(574, 265);
    // No coil-section base is defined for this range: the coil page prices and draws nothing.
    static const struct {
        const char *code, *size, *caption;
        int base;
    } sizes[] = {{"LMDVf05", "5", "05", 2000}, {"LMDVf10", "10", "10", 4000}, {"LMDVf13", "13", "13", 6000},
                 {"LMDVf20", "20", "20", 8000}};
    for (const auto& s : sizes) {
        kv::CatalogueModel m;
        m.code = QString::fromLatin1(s.code);
        m.sizeCode = QString::fromLatin1(s.size);
        m.caption = QString::fromLatin1(s.caption);
        m.drawingBase = s.base;
        m.coilBase = -1;
        c.models.push_back(m);
    }
    return c;
}

kv::ProgramProfile lumeraDvModaProfile(const kv::CatalogueProfile& range) {
    kv::ProgramProfile p = kv::catalogueProgramProfile(range);
    kv::installCatalogueStartForm(p);
    // The product picture beside the chart: the largest size's unit drawing.
    p.startPicture = QStringLiteral("Drawings/LMDVf20_HL1.wmf");
    p.startForm.unitPicture = QRect(155, 276, 480, 360);
    p.openConfiguration = &openConfiguration;
    return p;
}

} // namespace lumeradvmoda
