#include "KordaProfile.h"
#include "KordaPlan.h"

#include <FanDetailForm.h>
#include <FanUnitProgram.h>
#include <Src_Language.h>
#include <Src_Verif.h>

namespace kv {

namespace {

const int kAirflowLimit = 6000; // m3/h
const int kPressureLimit = 950; // Pa

} // namespace

ProgramProfile kordaProfile()
{
    ProgramProfile p;
    p.programName = QStringLiteral("KORDA");
    p.title = QStringLiteral("KORDA Serie");
    p.productColumn = QStringLiteral("KORDA");
    p.databaseName = QStringLiteral("DatasKORDA");
    p.rangeKey = QStringLiteral("txt0656");
    p.startPicture = QStringLiteral("Drawings/StartKORDA.wmf");
    p.startForm.unitPicture = QRect(327, 250, 363, 340);
    p.startForm.supplyInlet = QPoint(10, 150);
    p.airflowLimit = kAirflowLimit;
    p.verifDuctedCasing = true;
    p.pressureLimit = kPressureLimit;
    // The unit picture is the one-fan casing; the configuration pictures are built hidden.
    p.unitConfiguration = QStringLiteral("MONO");
    p.unitEcType = QStringLiteral("ZEK3");
    const QSize pic(113, 107);
    p.configurationPictures = {
        {QStringLiteral("Image6"), QStringLiteral("Label9"), QStringLiteral("MONO"), QStringLiteral("ZEK3"),
         QRect(QPoint(203, 595), pic), QPoint(203, 714), false, QStringLiteral("Drawings/KordaMono.wmf")},
        {QStringLiteral("Image7"), QStringLiteral("Label7"), QStringLiteral("DUO"), QStringLiteral("wZEK"),
         QRect(QPoint(453, 595), pic), QPoint(453, 714), false, QStringLiteral("Drawings/KordaDuo.wmf")},
        {QStringLiteral("Image8"), QStringLiteral("Label5"), QStringLiteral("QUATTRO"), QStringLiteral("wZEK"),
         QRect(QPoint(703, 595), pic), QPoint(703, 714), false, QStringLiteral("Drawings/KordaQuattro.wmf")},
    };
    const QString t = p.title;
    p.settingsDefaults = {
        soundTestRoomDefaults(t),
        pdfDefaults(t),
    };
    return p;
}

fanunit::FanUnitProfile kordaFanUnitProfile()
{
    fanunit::FanUnitProfile f;
    f.unitTable = QStringLiteral("korda");
    f.typeEc = QStringLiteral("ZEK3");
    f.typeAc = QStringLiteral("AC");
    f.airflowLimit = kAirflowLimit;
    f.pressureLimit = kPressureLimit;
    f.sizeCodes = {{QStringLiteral("KORDA 4"), QStringLiteral("4")},   {QStringLiteral("KORDA 6"), QStringLiteral("6")},
                   {QStringLiteral("KORDA 7"), QStringLiteral("7")},   {QStringLiteral("KORDA 9"), QStringLiteral("9")},
                   {QStringLiteral("KORDA 10"), QStringLiteral("10")}, {QStringLiteral("KORDA 11"), QStringLiteral("11")}};
    f.priceColumn = QStringLiteral("PVMONO");
    f.pdcColumns = {{QStringLiteral("MONO"), {QStringLiteral("PDC_A_M"), QStringLiteral("PDC_B_M")}},
                    {QStringLiteral("DUO"), {QStringLiteral("PDC_A_D"), QStringLiteral("PDC_B_D")}},
                    {QStringLiteral("QUATTRO"), {QStringLiteral("PDC_A_Q"), QStringLiteral("PDC_B_Q")}}};
    f.ecTypeButtons = {{QStringLiteral("ZEK3"), QStringLiteral("txt0720")},
                       {QStringLiteral("ZEK5"), QStringLiteral("txt0721")},
                       {QStringLiteral("wZEK"), QStringLiteral("txt0722")}};
    f.runningAxisBounds = true;
    f.acMiniChartInThousands = false;
    f.detailCloseKey = QStringLiteral("txt0390");
    f.detailCaptionTranslated = false;
    f.singleFanSizes = {QStringLiteral("4")};
    f.optionsByConfiguration = true;
    f.optionsByEcModel = true;
    return f;
}

void installKordaProgram(ProgramProfile& profile)
{
    fanunit::Program().profile = kordaFanUnitProfile();
    profile.chooseConfiguration = &fanunit::ChooseConfiguration;
    // The AC side of the fan-kind switch (hidden as shipped) opens the AC list.
    profile.openFanUnitList = &fanunit::OpenCandidateList;
    fanunit::Program().openDetail = &fanunit::OpenDetailForm;
    fanunit::FanDetailForm::sizeAccessories() = &fanunit::SizeDetailAccessories;
    fanunit::FanDetailForm::planForm() = [](fanunit::FanDetailForm& d) {
        OpenKordaPlan(d.tdm1(), d.L(QStringLiteral("Label19"))->text(), &d);
    };
    profile.createStartForms = [](TDM1& dm) { Frm_Verif(dm); };
    profile.openTranslationEditor = [](TDM1& dm, QWidget* owner) { openTranslationEditor(dm, owner); };
}

} // namespace kv
