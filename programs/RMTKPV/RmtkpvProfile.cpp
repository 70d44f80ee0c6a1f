/*
 * Fills the settings that make the shared framework act as this program and connects the framework
 * to the program's own forms. The two profile functions only build and return values.
 * installRmtkpvProgram stores the fan-unit profile in the shared program data and puts callbacks
 * on the ProgramProfile it receives; these run later, when a start form, list, detail form or
 * maintenance page is wanted.
 */
#include "RmtkpvProfile.h"

#include "RmtkpvData.h"
#include "RmtkpvLists.h"
#include "Src_Detail_AC.h"
#include "Src_Detail_ECM.h"
#include "Src_Liste_Plan.h"
#include "Src_Offert_a.h"

#include <QApplication>

#include <FanUnitProgram.h>
#include <PdfKit.h>
#include <Src_DM1.h>
#include <Src_Language.h>
#include <Src_Verif.h>

namespace kv {

ProgramProfile rmtkpvProfile()
{
    ProgramProfile p;
    p.programName = QStringLiteral("RMTKPV");
    p.title = QStringLiteral("RMTKPV Serie");
    p.productColumn = QStringLiteral("RMTKPV");
    p.rangeKey = QStringLiteral("txt0655");
    p.readsCoeffNet = false;
    // Settings buttons: translations, company data, units, about.
    p.menuOrder = {QStringLiteral("Menu2"), QStringLiteral("Menu1"), QStringLiteral("Menu5"), QStringLiteral("Menu4")};
    p.companyMenuKey = QStringLiteral("txt0421");
    p.dutyOnList = true;
    p.editorMarksTermPages = false;
    p.startForm.unitPicture = QRect();
    const QSize pic(300, 300);
    // Both pictures are 300 by 300 with their top at 320. The left one spans x 132 to 431 and the
    // right one 586 to 885, so they do not overlap.
    p.configurationPictures = {
        {QStringLiteral("Image6"), QStringLiteral("Label7"), QStringLiteral("AC"), QString(),
         QRect(QPoint(132, 320), pic), QPoint(167, 564), true, QStringLiteral("Drawings/StartAC.wmf"), true, true},
        {QStringLiteral("Image7"), QStringLiteral("Label9"), QStringLiteral("ZEK"), QString(),
         QRect(QPoint(586, 320), pic), QPoint(806, 364), true, QStringLiteral("Drawings/StartEC.wmf"), false, true},
    };
    p.maintenanceKeys = {QStringLiteral("txt0387"), QStringLiteral("txt0392"), QStringLiteral("txt0394"),
                         QStringLiteral("txt0420")};
    const QString t = p.title;
    p.settingsDefaults = {
        soundTestRoomDefaults(t),
        pdfDefaults(t),
    };
    return p;
}

fanunit::FanUnitProfile rmtkpvFanUnitProfile()
{
    fanunit::FanUnitProfile f;
    // OpenFanList copies one of these two texts into the selection's TypeFan; the same texts stand
    // in the picture entries of rmtkpvProfile.
    f.typeEc = QStringLiteral("ZEK");
    f.typeAc = QStringLiteral("AC");
    f.airflowLimit = 9999;
    f.pressureLimit = 9999;
    f.outletMultiples = {{QStringLiteral("DP"), 2}, {QStringLiteral("DF"), 2}, {QStringLiteral("DM"), 3}};
    f.airflowRangeFilter = false;
    f.systemCurveToBounds = true;
    f.ecBounds = fansteps::BoundRule::Running;
    f.acBounds = fansteps::BoundRule::Running;
    f.badCatalogueKey = QStringLiteral("txt9141");
    return f;
}

void installRmtkpvProgram(ProgramProfile& profile)
{
    // Must be in place before a list opens: OpenFanList reads the type texts from it, and the
    // lists pass it to each evaluation.
    fanunit::Program().profile = rmtkpvFanUnitProfile();
    profile.attachDataModule = &AttachRmtkpvDataModule;
    profile.openFanUnitList = &rmtkpv::OpenFanList;
    // The hook receives no owner, so the modal window active at the time of the call becomes the
    // owner; Qt returns null when there is none.
    fanunit::Program().openDetail = [](TDM1& dm, bool ac, const QString& codeid, const QString& Tnumb) {
        if (ac)
            rmtkpv::OpenAcDetail(dm, QApplication::activeModalWidget(), codeid, Tnumb);
        else
            rmtkpv::OpenEcDetail(dm, QApplication::activeModalWidget(), codeid, Tnumb);
    };
    profile.createStartForms = [](TDM1& dm) {
        ReadRmtkpvStartSettings(dm);
        // A reference, so the two setters change the kit that AllBox1 hands out and not a copy.
        PdfKit& kit = fanunit::AllBox1(dm);
        kit.setOrientation(QPageLayout::Landscape);
        kit.setWantShow(true);
        Frm_Verif(dm);
    };
    // The quotation of a detail form: the plain form or, linked to the CRM, the CRM form.
    rmtkpv::DetailForm::quotation() = [](rmtkpv::DetailForm& f) { rmtkpv::OpenRmtkpvQuotation(f.tdm1(), &f); };
    profile.openMaintenance = &rmtkpv::OpenRmtkpvMaintenance;
    profile.openTranslationEditor = [](TDM1& dm, QWidget* owner) { openTranslationEditor(dm, owner); };
}

} // namespace kv
