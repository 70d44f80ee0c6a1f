#include "TesselProfile.h"

#if defined(KV_HAVE_GS_KVG)
#include <GS_KVG.h>
#endif

namespace kv {

ProgramProfile tesselUnitDvProfile()
{
    ProgramProfile p;
    p.programName = QStringLiteral("TESSELUNITDV");
    p.title = QStringLiteral("TESSEL UNIT DV Serie");
    p.productColumn = QStringLiteral("TESSELUNITDV");
    p.databaseName = QStringLiteral("DatasTESSELUNITDV");
    p.rangeKey = QStringLiteral("txt0712");
    p.editorOpensLanguageListsAtCreation = true;
    p.startPicture = QStringLiteral("Drawings/TESSELUNITDV_0.wmf");
#if defined(KV_HAVE_GS_KVG)
    p.gsCalculation = [](double* in, double* out) { GS_CALCULATION(nullptr, nullptr, in, nullptr, nullptr, out); };
#endif
    p.settingsDefaults = exchangerProgramSections(p.title);
    // One size: the unit picture previews and opens it; the size button stays hidden.
    SizeButton b;
    b.objectName = QStringLiteral("SpeedButton1000");
    b.captionKey = QStringLiteral("txt0712");
    b.geometry = QRect(430, 650, 160, 50);
    b.visible = false;
    p.sizeButtons = {b};
    p.unitPictureModel = QStringLiteral("1000");
    p.airflowLimit = 1050;
    // A duty is taken only where the size rates it (from 200 m³/h; 1050 the program's limit).
    p.airflowBySizes = true;
    p.decimalAirflowFactor = true;

    StartFormLayout& f = p.startForm;
    f.clientSize = QSize(1018, 740);
    // The picture's top stands clear of the outdoor-air group's bottom line (310 + 100).
    f.unitPicture = QRect(299, 411, 420, 179);
    f.introLogo = QPoint(359, 60);
    f.supplyInlet = QPoint(530, 310);
    f.extractInlet = QPoint(30, 454);
    f.supplyOutlet = QPoint(770, 487);
    f.exhaustOutlet = QPoint(280, 270);
    f.wetEfficiency = QRect(465, 593, 100, 16);
    f.dryEfficiency = QRect(465, 613, 100, 16);
    f.languageCombo = QPoint(898, 2);
    return p;
}

} // namespace kv
