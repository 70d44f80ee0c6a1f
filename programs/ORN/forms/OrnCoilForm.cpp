/*
 * Drives the framework's coil form for one composer line and keeps the result of its last
 * successful calculation. OpenCoilModule opens the coil table, builds the form around an
 * OrnCoilVariant and runs it modally. The first activation either presets the duty from the line's
 * module code or restores the stored record, and a restored line is calculated again. Each
 * calculation refreshes the variant's own copy of the record; the composer state is written at
 * closing, so leaving without a valid result keeps the line as it was.
 */
#include "OrnCoilForm.h"

#include <ComposerPressure.h>
#include <ComposerRules.h>
#include <KvControls.h>
#include <KvDb.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Verif.h>

namespace orn {

namespace {
// The value of the "other" entry in the coil choice; it names no catalogue row, so it is never
// used as a search key.
const QString kAutre = QString::fromLatin1(kv::CoilOtherValue);
const char* const kApplications[] = {"HEATING", "COOLING", "CONDENSING", "EVAPORATING"};
// Caption of each duty: key and suffix.
const std::pair<const char*, const char*> kCaptions[] = {
    {"txt0286", " - NV"}, {"txt0292", " - FR"}, {"txt0295", " - NV"}, {"txt0328", " - FR"}};

QString fixed(double v, int decimals) { return kv::floatToStrPrice(v, 8, decimals); }
} // namespace

// Turns the call's figures into the texts the composer stores. Most are rescaled first: an airflow
// of 0.5 is multiplied by 3600 and stored as 1800, a capacity of 20000 is divided by 1000 and
// stored as 20 with two decimals.
kv::Mybatterie OrnCoilRecord(const kv::ParametresDllv5& p, const QString& fluidName, const QString& modele,
                         const QString& libelle, const QString& diam)
{
    kv::Mybatterie b;
    const bool refrigerant = p.mode == 3 || p.mode == 4;
    b.NVAltitude = kv::floatToStrFixed(p.amsl, 6, 0);
    b.NVAirDebit = fixed(p.r_AIRFLOWRATE * 3600.0, 0);
    // A mode outside 1 to 4 gives an empty application, which activate takes as a line without a
    // stored calculation.
    b.NVapplication = p.mode >= 1 && p.mode <= 4 ? QString::fromLatin1(kApplications[p.mode - 1]) : QString();
    b.NVmodele = modele;
    b.NVLibelle = libelle;
    b.NVfluide = fluidName;
    b.NVrangs = fixed(p.r_NROWS, 0);
    b.NVcircuits = fixed(p.r_NCIRCUITS, 0);
    b.NVPuissanceTotal = fixed(p.r_NOMINALCAPACITY / 1000.0, 2);
    // The sensible part is a share of the total: a factor of 0.75 on 20000 gives 15.
    b.NVPuissanceSensible = fixed(p.r_SHF * p.r_NOMINALCAPACITY / 1000.0, 2);
    b.NVTAirIn = fixed(p.r_AIRINLETTEMPERATURE, 1);
    b.NVTAirOut = fixed(p.r_AIROUTLETTEMPERATURE, 1);
    b.NVHRIn = fixed(p.r_AIRINLETHUMIDITY * 100.0, 1);
    b.NVHROut = fixed(p.r_AIROUTLETHUMIDITY * 100.0, 1);
    b.NVVitesseAir = fixed(p.r_AIRVELOCITY, 2);
    b.NVPDCAir = fixed(p.r_AIRPRESSUREDROP, 0);
    b.NVEauTIn = fixed(p.r_FLUIDINLETTEMPERATURE, 1);
    b.NVEauTOut = fixed(p.r_FLUIDOUTLETTEMPERATURE, 1);
    // Condensing and evaporating store the mass flow as it comes, with two decimals. The other
    // duties store the volume flow times 3600000, so 0.0005 becomes 1800.
    b.NVEauDebit = refrigerant ? fixed(p.r_FLUIDMASSFLOWRATE, 2) : fixed(p.r_FLUIDFLOWRATE * 3600000.0, 0);
    b.NVGlycol = fixed(p.fluidSpecification, 0);
    b.NVPDCEau = fixed(p.r_FLUIDPRESSUREDROP / 1000.0, 2);
    b.NVEvapCondTemp = fixed(p.r_TEVAPORATIONORCONDENSATION, 1);
    b.NVRaccordement = diam;
    b.NVLiquideVolume = fixed(p.r_VOLUME, 2);
    return b;
}

OrnCoilVariant::OrnCoilVariant(kv::TDM1& dm, int line) : m_dm(dm), m_line(line)
{
    objectName = QStringLiteral("Frm_detail_batteries");
    title = QString();
    width = 800;
    height = 600;
    closeName = QStringLiteral("BitBtnClose");
    specialPanelName = QStringLiteral("PanelKOIL");
    headingName = QStringLiteral("Label51");
    typeColumn = QStringLiteral("KOIL_TYPE");
    lengthColumn = QStringLiteral("KOIL_L");
    heightColumn = QStringLiteral("KOIL_H");
    tubes = kv::TubeItems(); // seven entries, "CR.50" fifth
    panelCaptions = kv::ArgumentPanelCaptions();
    // The empty choice keeps the geometry of the last catalogue coil: nothing to confirm.
    specialNeedsConfirmation = false;
    // The activation runs again after each message; the presets and the restore do not.
    reactivates = true;
    altitudeSigned = true;
    writesDefaultsOnClose = false;
    developmentDesignation = false;
    otherEntryNamed = true;
    fluidKey = QStringLiteral("txt0266");
}

void OrnCoilVariant::created(TFrm_detail_batteries& f)
{
    f.Tag = m_line;
    f.PanelBA->hide();
    f.PanelResultat->hide();
    f.BitBtnWithColor1->setText(QStringLiteral("&Fermer"));
}

void OrnCoilVariant::setCaption(TFrm_detail_batteries& f)
{
    // The index also selects the entry of kCaptions, so no selection (-1) must stop here; the
    // title then stays as it is.
    const int item = f.wwRadioGroup1->itemIndex();
    if (item < 0 || item > 3)
        return;
    if (auto t = m_dm.findText(QString::fromLatin1(kCaptions[item].first)))
        f.setWindowTitle(*t + QString::fromLatin1(kCaptions[item].second));
}

// Sets which duties can be picked, in the order heating, cooling, condensing, evaporating, then
// selects one. If that duty is already selected, setting the index would change nothing, so the
// click handler is called directly to make the duty change run in both cases.
void OrnCoilVariant::chooseDuty(TFrm_detail_batteries& f, int item, std::initializer_list<bool> enabled)
{
    int i = 0;
    for (bool on : enabled)
        f.wwRadioGroup1->setItemEnabled(i++, on);
    if (f.wwRadioGroup1->itemIndex() == item)
        f.wwRadioGroup1Click();
    else
        f.wwRadioGroup1->setItemIndex(item); // runs the duty change
}

void OrnCoilVariant::activate(TFrm_detail_batteries& f)
{
    kv::ComposerState& s = kv::ComposerOf(m_dm).S;
    const int j = m_line;
    // 1. The airflow of the line: the supply as typed on the start form, the extract airflow
    // after the row's last 3-way box.
    const kv::composer::LineAirflow air = kv::composer::AirflowOfLine(s, j);
    // The supply airflow is text and may not be a whole number; the l/s field then stays empty.
    const QString m3h = air.extract ? QString::number(s.DebitExtraction) : s.DebitPulsion;
    int whole = 0;
    const QString ls = kv::tryStrToInt(m3h, whole) ? QString::number(kv::ComposerLsFromM3h(whole)) : QString();
    f.Edit32->setText(m3h);
    f.Edit32LS->setText(ls);
    // 2.
    f.RefreshUniteDebit();
    f.Langue();
    // 3./4. Once per showing: a later activation (after a message) keeps what the user sees.
    if (m_prepared)
        return;
    // Set before the presets or the restore run, so that an activation caused by a message in the
    // meantime does not start them a second time.
    m_prepared = true;
    if (j < 1 || j > kv::kMaxLignes)
        return;
    const kv::Mybatterie& b = s.Batteries[size_t(j)];
    if (b.NVapplication.isEmpty())
        presets(f, s.Lignes[size_t(j)].sing);
    else
        restore(f, b);
}

// Reads the duty from the last three characters of the module code: "-2-" and "-4-" mean cooling,
// "DX-" evaporating, "-2+" and "-4+" heating.
void OrnCoilVariant::presets(TFrm_detail_batteries& f, const QString& code)
{
    const QString ending = code.right(3);
    int item = -1, fluidItem = 0;
    if (ending == QLatin1String("-2-") || ending == QLatin1String("-4-")) {
        chooseDuty(f, 1, {true, true, true, false});
        item = 1;
    } else if (ending == QLatin1String("DX-")) {
        chooseDuty(f, 3, {false, false, true, true});
        item = 3;
        fluidItem = 7;
    } else if (ending == QLatin1String("-2+") || ending == QLatin1String("-4+")) {
        chooseDuty(f, 0, {true, false, true, false});
        item = 0;
    }
    if (item < 0)
        return; // another ending: every duty enabled, none chosen
    kv::db::Table& t = f.table();
    // The code without its last character is the coil type: "X-2-" is searched as "X-2". The
    // search follows chooseDuty because the duty change filters the table and may move its current
    // row.
    const QString type = code.left(code.size() - 1);
    if (t.active() && t.findKey({type}))
        f.setLookupValue(t.asString(QStringLiteral("KOIL_TYPE")));
    setCaption(f);
    for (QLineEdit* e : {f.Edit4, f.Edit5, f.Edit6, f.Edit7})
        e->clear();
    f.ComboBox2->setCurrentIndex(fluidItem);
    f.ComboBox2Change();
    f.Edit33->setText(QStringLiteral("0"));
    f.ShowHideBtnCalcul();
}

void OrnCoilVariant::restore(TFrm_detail_batteries& f, const kv::Mybatterie& b)
{
    f.Edit33->setText(b.NVAltitude.trimmed());
    int item = -1;
    for (int i = 0; i < 4; ++i)
        if (b.NVapplication == QLatin1String(kApplications[i]))
            item = i;
    // The duties offered beside the stored one match those of the presets; condensing, which no
    // code ending selects, has its own set.
    switch (item) {
    case 0: chooseDuty(f, 0, {true, false, true, false}); break;
    case 1: chooseDuty(f, 1, {true, true, true, false}); break;
    case 2: chooseDuty(f, 2, {true, false, true, true}); break;
    case 3: chooseDuty(f, 3, {false, false, true, true}); break;
    default: return;
    }
    f.setLookupValue(b.NVmodele);
    setCaption(f);
    f.Edit4->setText(b.NVTAirIn.trimmed());
    f.Edit5->setText(b.NVHRIn.trimmed());
    // The fluid of the stored calculation, with its grade; the concentration from the record.
    const kv::MyCoilFluid& fl = kv::ComposerOf(m_dm).S.BatteriesFluide[size_t(m_line)];
    const int fluidItem = kv::FluidItem(f.mode(), fl.fluid);
    if (fluidItem >= 0) {
        // Entries 6 to 8 carry a grade instead of a concentration. It is put in place before the
        // fluid is selected, so the handlers called next find the stored grade.
        if (fluidItem >= 6 && fluidItem <= 8)
            f.gradeOf()[fluidItem] = int(fl.concentrationOrGrade);
        f.ComboBox2->setCurrentIndex(fluidItem);
        f.ComboBox2Change();
        if (fluidItem >= 6 && fluidItem <= 8)
            f.ComboBox3Change();
    }
    // Filled after the fluid handlers, so that the record's concentration is the last value
    // written to the field.
    f.Edit3->setText(b.NVGlycol.trimmed());
    if (item <= 1) {
        f.Edit6->setText(b.NVEauTIn.trimmed());
        f.Edit7->setText(b.NVEauTOut.trimmed());
    } else {
        // Edit6 is shared between duties: the fluid inlet for heating and cooling, the condensing
        // or evaporating temperature here. Edit7 has no stored value in this case.
        f.Edit6->setText(b.NVEvapCondTemp.trimmed());
    }
    f.ShowHideBtnCalcul();
    // Calculated again at once; a failed calculation keeps the result panel hidden.
    if (f.BitBtn2->isEnabled())
        f.CalculerBatterie();
}

void OrnCoilVariant::dutyChanged(TFrm_detail_batteries& f)
{
    // Filtering may move the table's current row, so the coil is searched again below.
    f.filterKoilRows(QStringLiteral("ROWS<>'0'"));
    kv::db::Table& t = f.table();
    // The row of the coil chosen (else the line's stored coil); not found: nothing else.
    const QString chosen = f.lookupValue();
    const QString key = !chosen.isEmpty() && chosen != kAutre
                            ? chosen
                            : kv::ComposerOf(m_dm).S.Batteries[size_t(std::clamp(m_line, 0, kv::kMaxLignes))].NVmodele;
    if (!key.isEmpty() && key != kAutre)
        t.findKey({key});
    setCaption(f);
}

// The title depends on both language and duty, so it is set again after a translation.
void OrnCoilVariant::translated(TFrm_detail_batteries& f) { setCaption(f); }

QString OrnCoilVariant::defaultName(kv::CoilField field, int item) { return kv::DutyDefaultName(field, item); }

void OrnCoilVariant::calculated(TFrm_detail_batteries& f)
{
    const kv::ParametresDllv5& p = f.callState().params;
    // Only a call with an air pressure drop is stored, and only that call's figures.
    if (!(p.r_AIRPRESSUREDROP > 0)) {
        // An earlier good result is dropped too, so closing after a failed call stores nothing.
        // The negated comparison also sends a NaN pressure drop here.
        m_hasResult = false;
        return;
    }
    const kv::db::Table& t = f.table();
    const bool row = t.active() && !t.isEmpty();
    m_record = OrnCoilRecord(p, f.callState().fluidName, f.lookupValue(),
                             row ? m_dm.CatalogueText(t.asString(QStringLiteral("KOIL_LIBELLE"))) : QString(),
                             row ? t.asString(QStringLiteral("DIAM")) : QString());
    m_fluid = kv::MyCoilFluid{p.fluid, p.fluidSpecification};
    m_pdc = fixed(p.r_AIRPRESSUREDROP, 0);
    m_hasResult = true;
}

// Stores the pending result, then refreshes the main form, which happens even when there is
// nothing to store. A second run would write the same values again.
void OrnCoilVariant::closing(TFrm_detail_batteries& f)
{
    kv::ComposerState& s = kv::ComposerOf(m_dm).S;
    const int j = m_line;
    if (m_hasResult && j >= 1 && j <= kv::kMaxLignes) {
        s.Batteries[size_t(j)] = m_record;
        s.BatteriesFluide[size_t(j)] = m_fluid;
        kv::MyPrix& l = s.Lignes[size_t(j)];
        if (kv::composer::AirflowOfLine(s, j).extract) {
            // On the extract side the drop goes to pdcmk3, and pdc is emptied so that a figure
            // from an earlier supply-side calculation does not remain beside it.
            l.pdcmk3 = m_pdc;
            l.pdc.clear();
        } else {
            l.pdc = m_pdc;
        }
    }
    if (auto* main = dynamic_cast<kv::TFrm_Main*>(f.parentWidget()))
        main->MAJPanel();
}

void OrnCoilVariant::openCheckForm(TFrm_detail_batteries&)
{
    kv::ui::ExecModal(kv::Frm_Verif(m_dm));
}

void OpenCoilModule(kv::TDM1& dm, QWidget* owner, int j)
{
    kv::db::Table& t = *dm.TblBATTERIE1;
    // The index is chosen before the table opens because the searches by coil type depend on it.
    t.setIndexName(QStringLiteral("KOIL_TYPE"));
    try {
        if (!t.active())
            t.open();
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
        return;
    }
    {
        // The inner block destroys the form before the table it works on is unfiltered and closed.
        TFrm_detail_batteries f(dm, std::make_unique<OrnCoilVariant>(dm, j), owner);
        kv::ui::centreOnOwner(&f, owner);
        kv::ui::ExecModal(f);
        f.FormClose(); // also when the form was left with Escape
    }
    t.setFiltered(false);
    if (t.active())
        t.close();
}

} // namespace orn

namespace orn {

double OrnCoilVariant::maxAirflow(TFrm_detail_batteries&)
{
    // The cap is read from the current profile at each call; without a profile the result is 0.
    const kv::ComposerProfile* p = kv::ComposerOf(m_dm).profile;
    return p ? p->airflowCap : 0;
}

} // namespace orn
