#include "KevProfile.h"
#include "KevQuotation.h"

#include <FanDetailForm.h>
#include <FanUnitOptions.h>
#include <FanUnitProgram.h>
#include <Src_Language.h>
#include <Src_Verif.h>

namespace kv {

ProgramProfile kevProfile()
{
    ProgramProfile p;
    p.programName = QStringLiteral("KEV");
    p.title = QStringLiteral("KEV Serie");
    p.productColumn = QStringLiteral("KEV");
    p.databaseName = QStringLiteral("DatasKEV");
    p.rangeKey = QStringLiteral("txt0671");
    p.startPicture = QStringLiteral("Drawings/StartKEV.wmf");
    p.startForm.unitPicture = QRect(337, 250, 350, 364);
    p.startForm.supplyInlet = QPoint(50, 437);
    p.airflowLimit = 4400;
    p.pressureLimit = 950;
    const QString t = p.title;
    p.settingsDefaults = {
        soundTestRoomDefaults(t),
        pdfDefaults(t),
    };
    return p;
}

fanunit::FanUnitProfile kevFanUnitProfile()
{
    fanunit::FanUnitProfile f;
    f.unitTable = QStringLiteral("kev");
    f.typeEc = QStringLiteral("ZEK");
    f.typeAc = QStringLiteral("AC");
    f.airflowLimit = 4400;
    f.pressureLimit = 950;
    f.sizeCodes = {{QStringLiteral("KEV 400"), QStringLiteral("7")},
                   {QStringLiteral("KEV 500"), QStringLiteral("9")},
                   {QStringLiteral("KEV 600"), QStringLiteral("10")},
                   {QStringLiteral("KEV 710"), QStringLiteral("11")}};
    f.planDrawingChoices = {QStringLiteral("KEV"), QStringLiteral("EB")};
    f.spareFanCode = QStringLiteral("EB");
    return f;
}

QVector<fanunit::FanUnitOptionPreset> kevOptionPresets()
{
    // In this order; a later preset overrides an earlier one on the same row.
    QVector<fanunit::FanUnitOptionPreset> p(5);
    p[0].id = QStringLiteral("370004");
    p[0].notSize = QStringLiteral("4");
    p[0].base = true;
    p[1].id = QStringLiteral("370013");
    p[1].onlySize = QStringLiteral("4");
    p[1].base = true;
    p[2].id = QStringLiteral("370005");
    p[3].ebid = true;
    p[4].code = QStringLiteral("AR");
    return p;
}

void installKevProgram(ProgramProfile& profile)
{
    fanunit::Program().profile = kevFanUnitProfile();
    profile.openFanUnitList = &fanunit::OpenCandidateList;
    fanunit::Program().openDetail = &fanunit::OpenDetailForm;
    fanunit::FanDetailForm::sizeAccessories() = &fanunit::SizeDetailAccessories;
    fanunit::FanDetailForm::optionsForm() = [](fanunit::FanDetailForm& d) {
        fanunit::OpenFanUnitOptions(d, kevOptionPresets());
    };
    fanunit::FanDetailForm::quotation() = &OpenKevQuotation;
    profile.createStartForms = [](TDM1& dm) {
        fanunit::AllBox1(dm);
        Frm_Verif(dm);
    };
    profile.openTranslationEditor = [](TDM1& dm, QWidget* owner) { openTranslationEditor(dm, owner); };
}

} // namespace kv
