#include "KordaProfile.h"
#include "KordaPlan.h"

#include <FanDetailForm.h>
#include <FanUnitOptions.h>
#include <FanUnitState.h>
#include <KvPicture.h>
#include <PdfKit.h>

#include <QDir>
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
    p.developmentMarkInTitle = false; // the start form's title is the range name + " Serie" alone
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
    f.ecBounds = fansteps::BoundRule::Running; // the AC candidates take 1.02 times the largest values
    f.runningAxisBounds = true;
    f.acMiniChartInThousands = false;
    f.detailCloseKey = QStringLiteral("txt0390");
    f.detailCaptionTranslated = false;
    f.detailCaptionEc = QStringLiteral("KORDA ZEK");
    f.detailCaptionAc = QStringLiteral("KORDA AC");
    f.singleFanSizes = {QStringLiteral("4")};
    f.optionsByConfiguration = true;
    f.optionsByEcModel = true;
    // One message names the fans whose catalogue data cannot be used.
    f.badCatalogueKey = QStringLiteral("txt9141");
    f.badCatalogueNamesFans = true;
    return f;
}

fanunit::FanUnitSheetValues kordaSheetValues()
{
    fanunit::FanUnitSheetValues v;
    v.rangeKey = QStringLiteral("txt0656");
    v.versionY = 90;
    v.unitNameX1 = 290;
    v.unitNameX2 = 640;
    v.discountX1 = 170;
    v.ecSpectrumFrom63 = true;
    v.acUnitWithConfiguration = true;
    v.acRunningBounds = true;
    v.acStoreZeroLimits = true;
    v.planPages = [](TDM1& dm, PdfKit& kit, const fanunit::FanUnitSheetValues::Report& report) {
        // One page: the drawing of the casing configuration with the unit of the detail form.
        const KordaPlanPage page = KordaPlanPageOf(dm, fanunit::SelectionOf(dm).Detail.label(QStringLiteral("Label19")));
        if (page.drawing.isEmpty() || KvPicture::resolve(page.drawing).isEmpty()) {
            report(QStringLiteral("txt9003"), {QDir::toNativeSeparators(page.drawing)});
            return;
        }
        kit.setOrientation(QPageLayout::Landscape);
        kit.newPage();
        KordaPlanPlacement at;
        at.dateY = 850;
        at.printedBy = QPoint(80, 80);
        QString error;
        if (!DrawKordaPlanPage(kit, page, at, &error))
            report(QStringLiteral("txt9003"), {error});
    };
    return v;
}

void KordaOptionsBeforePost(db::Table& t, const QString& configuration)
{
    for (const QString& word : {QStringLiteral("DUO"), QStringLiteral("QUATTRO")}) {
        if (configuration != word || !t.asString(QStringLiteral("LANGUE")).contains(word, Qt::CaseSensitive))
            continue;
        if (t.asString(QStringLiteral("QTY")) != QLatin1String("1"))
            t.setValue(QStringLiteral("QTY"), 1);
        if (!t.value(QStringLiteral("BASE")).toBool())
            t.setValue(QStringLiteral("BASE"), true);
    }
}

QVector<fanunit::FanUnitOptionPreset> kordaOptionPresets()
{
    // EC units only: by the EC list's ticked type button and the sizes 4 and 6.
    const QStringList small{QStringLiteral("4"), QStringLiteral("6")};
    auto preset = [&](const char* id, int button, bool smallSizes) {
        fanunit::FanUnitOptionPreset p;
        p.id = QString::fromLatin1(id);
        p.base = true;
        p.ecOnly = true;
        p.ecTypeButton = button;
        (smallSizes ? p.inSizes : p.notInSizes) = small;
        return p;
    };
    QVector<fanunit::FanUnitOptionPreset> p{preset("370004", 0, false), preset("370030", 0, true),
                                            preset("370029", 1, false), preset("370027", 1, true)};
    fanunit::FanUnitOptionPreset doc;
    doc.id = QStringLiteral("370005");
    doc.ecOnly = true;
    p.push_back(doc);
    return p;
}

fanunit::FanUnitDocumentCalls& KordaDocuments()
{
    static fanunit::FanUnitDocumentCalls c = fanunit::FanUnitSheetDocuments(kordaSheetValues());
    return c;
}

QString KordaCrmModele(fanunit::FanDetailForm& d)
{
    return d.L(QStringLiteral("Label19"))->text() + QStringLiteral(" / ") + fanunit::SelectionOf(d.tdm1()).ConfigCaisson;
}

void installKordaProgram(ProgramProfile& profile)
{
    fanunit::Program().profile = kordaFanUnitProfile();
    profile.chooseConfiguration = &fanunit::ChooseConfiguration;
    // The AC side of the fan-kind switch (hidden as shipped) opens the AC list.
    profile.openFanUnitList = &fanunit::OpenCandidateList;
    fanunit::Program().openDetail = &fanunit::OpenDetailForm;
    fanunit::FanDetailForm::sizeAccessories() = &fanunit::SizeDetailAccessories;
    fanunit::FanDetailForm::optionsForm() = [](fanunit::FanDetailForm& d) {
        fanunit::OpenFanUnitOptions(d, kordaOptionPresets());
    };
    fanunit::FanDetailForm::quotation() = [](fanunit::FanDetailForm& d) {
        fanunit::OpenFanUnitQuotation(d, KordaDocuments(), KordaCrmModele(d));
    };
    fanunit::FanDetailForm::planForm() = [](fanunit::FanDetailForm& d) {
        OpenKordaPlan(d.tdm1(), d.L(QStringLiteral("Label19"))->text(), &d);
    };
    profile.createStartForms = [](TDM1& dm) {
        if (dm.TblOPTIONS1) {
            // The configuration's rule runs first, then the common one, on every save.
            auto common = dm.TblOPTIONS1->beforePost;
            dm.TblOPTIONS1->beforePost = [&dm, common](db::Table& t) {
                KordaOptionsBeforePost(t, fanunit::SelectionOf(dm).ConfigCaisson);
                if (common)
                    common(t);
            };
        }
        fanunit::AllBox1(dm);
        Frm_Verif(dm);
    };
    profile.openTranslationEditor = [](TDM1& dm, QWidget* owner) { openTranslationEditor(dm, owner); };
}

} // namespace kv
