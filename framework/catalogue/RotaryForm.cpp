/*
 * Lets the user configure a rotary-wheel unit on a form whose radio groups and check boxes hold
 * the state. choices() takes a snapshot of them, from which the drawing number, price lines, bar
 * code and zone hints are derived. FormActivate restores the widgets from the MemoConfig bytes,
 * and FormClose writes them back for the next opening. Prix fills the price grid first and then
 * reads the bar code's first article from it. The two CalculPDC methods reset and refill the
 * RotarySING records of their own air path before adding them to the values in ROTORout.
 */
#include "RotaryForm.h"

#include <CatalogueText.h>

#include "CatalogueCoilPanel.h"
#include "CatalogueFormParts.h"
#include "CataloguePrices.h"

#include <CatalogueRows.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <QApplication>

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
// CalculSING compares its air argument with this text to pick the airflow; any other text counts
// as the other air path.
const QString kAirNeuf = QStringLiteral("Air neuf");
const QString kAirVicie = QStringLiteral("Air vicie");
} // namespace

// The rotor group belongs to this form, not to the base, so it is created before FormCreate runs:
// Langue and choices() both use it without a null test.
RotaryCatalogueForm::RotaryCatalogueForm(TDM1& dm, QWidget* parent)
    : CatalogueConfigForm(dm, {QStringLiteral("Aucun"), QStringLiteral("Modulation vitesse de roue")}, parent) {
    wwRadioGroupROTOR = new ui::KvRadioGroup(QStringLiteral("wwRadioGroupROTOR"), QString(),
                                             {QStringLiteral("PREMIUM"), QStringLiteral("STANDARD")}, 1, Panel1);
    wwRadioGroupROTOR->setGeometry(10, 290, 90, 60);
    wwRadioGroupROTOR->OnChange = [this](QObject*) { wwRadioGroupROTORChange(); };
    wwRadioGroupROTOR->OnClick = [this](QObject*) { wwRadioGroupROTORClick(); };
    wwRadioGroupFAN->OnChange = [this](QObject*) { wwRadioGroupFANChange(); };
    FormCreate();
    // The casing's standard thermal class is chosen until the user picks the other: with no
    // class the Ecodesign sheet would print no casing sound.
    setIndexQuietly(wwRadioGroupT2TB2, 0);
}

// Reads the widgets anew at each call, so a result kept across a change of a group is out of date.
// Without a model for the current size, base, small and heater230 keep the defaults of
// RotaryChoices.
RotaryChoices RotaryCatalogueForm::choices() const {
    RotaryChoices c;
    if (const CatalogueModel* m = model()) {
        c.base = m->drawingBase;
        c.small = m->small;
        c.heater230 = m->heater230;
    }
    c.hand = wwRadioGroupRL->itemIndex();
    c.rotor = wwRadioGroupROTOR->itemIndex();
    c.fan = wwRadioGroupFAN->itemIndex();
    c.postHeating = wwRadioGroup8->itemIndex();
    c.antifreeze = wwRadioGroup1->itemIndex();
    c.mounting = wwRadioGroupVEX->itemIndex();
    c.duct = wwRadioGroupDUCT->itemIndex();
    c.smo = wwRadioGroupSMO->itemIndex();
    c.kitCA = wwRadioGroupKitCA->itemIndex();
    c.insulation = wwRadioGroupT2TB2->itemIndex();
    c.prefilter = wwCheckBoxPrefiltre->isChecked();
    c.kitMontage = wwCheckBoxKitMontage->isChecked();
    c.coilSection = wwCheckBox1->isChecked();
    for (int g = 0; g < 4; ++g) c.side[size_t(g)] = wwRadioGroupSide[size_t(g)]->itemIndex();
    c.bal = wwRadioGroupBAL->itemIndex();
    c.bar = wwRadioGroupBAR->itemIndex();
    c.gfl = wwRadioGroupGFL->itemIndex();
    c.gfr = wwRadioGroupGFR->itemIndex();
    return c;
}

// The order matters here: texts and availability come first, then the memo bytes, then the groups
// that decide what others offer, and the drawing and prices last. Restoring a side before the hand
// or the duct connection could meet items that are not offered yet.
void RotaryCatalogueForm::FormActivate() {
    ZoneImage.fill(0);
    Langue();
    wwDBLookupCombo1->showCurrent();
    AfficherCacherSingularites();
    CheckRECFANdispo();
    const CatalogueModel* m = model();
    const bool small = m && m->small;
    // The sides' default item: small sizes start on item 4, which sideCodes maps to an ER
    // component, the others on item 0, which adds no component.
    const int D = small ? 4 : 0;
    // The 230 V heater is closed only for a known model that lacks it; with no model the item
    // stays open.
    wwRadioGroup8->setItemEnabled(3, !m || m->heater230);
    auto& b = m_cat.S.MemoConfig;
    // Presets, read once: missing gives the design state, unreadable also the preset message.
    const int frost = presetIndex(QStringLiteral("wwRadioGroup1.ItemIndex"), 1);
    const int duct = presetIndex(QStringLiteral("wwRadioGroupDUCT.ItemIndex"), 1);
    // Unless the choices are to be kept, the memo is reset to the design state, so the restores
    // below read defaults instead of the last unit's choices. Bytes whose default is not 0 are set
    // explicitly.
    if (!m_dm.S.GardeChoix) {
        b.fill(0);
        b[29] = 1;
        // Clamped before the cast, because a preset outside a byte would wrap: 256 would become 0
        // and -1 would become 255.
        b[1] = quint8(std::clamp(frost, 0, 255));
        b[17] = quint8(std::clamp(duct, 0, 255));
    }
    // The restore runs each group's change handler only; the clicks follow explicitly.
    auto restore = &CatalogueConfigForm::restoreItem;
    restore(wwRadioGroupRL, b[18], 0);
    // The hand's captions and the sides it allows before the sides are restored.
    Langue();
    AfficherCacherSingularites();
    restore(wwRadioGroup1, b[1], frost);
    restore(wwRadioGroupVEX, b[2], 0);
    // The four sides take bytes 3 to 6, in the order of wwRadioGroupSide.
    for (int g = 0; g < 4; ++g) restore(wwRadioGroupSide[size_t(g)], b[size_t(3 + g)], D);
    // The duct connection before the sides of the external sections: it decides which of
    // their items are offered, so the sides the user left under it come back.
    restore(wwRadioGroupDUCT, b[17], duct);
    restore(wwRadioGroup8, b[8], 0);
    restore(wwRadioGroupKitCA, b[9], 0);
    restoreCheck(wwCheckBoxKitMontage, b[10]);
    restoreCheck(wwCheckBox1, b[11]);
    wwRadioGroupBAC->setItemEnabled(0, false);
    restore(wwRadioGroupBAC, b[12], 1);
    restore(wwRadioGroupBAL, b[13], 0);
    restore(wwRadioGroupBAR, b[14], 0);
    restore(wwRadioGroupBAV3V, b[15], 0);
    restore(wwRadioGroupBAVEX, b[16], 0);
    wwRadioGroupROTOR->setItemEnabled(1, false);
    // The default is the first item the availability check left enabled, which is why
    // CheckRECFANdispo runs before this point. The fan group below works the same way.
    restore(wwRadioGroupROTOR, b[22], wwRadioGroupROTOR->isItemEnabled(0) ? 0 : 1);
    wwRadioGroupROTOR->setItemEnabled(1, false);
    restore(wwRadioGroupFAN, b[23], wwRadioGroupFAN->isItemEnabled(0) ? 0 : 1);
    restoreCheck(wwCheckBoxPrefiltre, b[24]);
    restoreCheck(wwCheckBoxGFext, b[25]);
    restore(wwRadioGroupGFC, b[26], 1);
    restore(wwRadioGroupGFL, b[27], 0);
    restore(wwRadioGroupGFR, b[28], 0);
    wwRadioGroupSMO->setItemEnabled(0, false);
    restore(wwRadioGroupSMO, b[29], 1);
    settleSections();
    wwRadioGroupROTOR->setItemEnabled(1, false);
    // This handler copies the restored index into ROTORtypeHR; restoring the group alone does not
    // go through it.
    wwRadioGroupROTORClick();
    // The restored choices drawn and priced as every change derives them (a restored coil
    // section's pictures and price lines as its page would show them, its valve kit kept).
    deriveFromChoices();
}

// The guard makes a second close do nothing, so the memo is written once for each form.
void RotaryCatalogueForm::FormClose() {
    if (m_closed) return;
    m_closed = true;
    InitNV();
    m_cat.S.OptionsRemplies = false;
    auto& b = m_cat.S.MemoConfig;
    storeCommonChoices(b);
    // The byte positions must stay those that FormActivate reads: 22 is the rotor and 29 the SMO
    // group. Bytes 19 to 21 are restored by no group there and are cleared.
    b[19] = b[20] = b[21] = 0;
    b[22] = memoByte(wwRadioGroupROTOR->itemIndex());
    b[29] = memoByte(wwRadioGroupSMO->itemIndex());
}

// Sets the language before any text is fetched. It can be run again at any time: FormActivate
// calls it a second time after restoring the hand, because the side titles depend on it.
void RotaryCatalogueForm::Langue() {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    setWindowTitle(T(m_cat.profile().titleKey.toLatin1().constData()) + QStringLiteral(" Catalog"));
    // A menu button whose key has no text is given its present caption as the fallback.
    auto cap = [this](QToolButton* b, const char* k) { b->setText(tr_(QString::fromLatin1(k), b->text())); };
    cap(Menu1, "txt0468");
    cap(Menu2, "txt0006");
    cap(Menu3, "txt0004");
    cap(Menu4, "txt0005");
    cap(Menu5, "txt0719");
    cap(Menu6, "txt0789");
    cap(Menu7, "txt0897");
    auto pad = [this](const char* k) { return u' ' + T(k) + u' '; };
    // Any index other than 1 counts as right, so the titles are defined even before a hand is
    // chosen.
    const bool right = wwRadioGroupRL->itemIndex() != 1;
    static const char* rightCaps[4] = {"txt0511", "txt0508", "txt0510", "txt0509"};
    // The left hand uses the same four keys in reverse order. Side 0 is titled with txt0511 on a
    // right-hand unit and with txt0509 on a left-hand one.
    static const char* leftCaps[4] = {"txt0509", "txt0510", "txt0508", "txt0511"};
    for (int g = 0; g < 4; ++g) wwRadioGroupSide[size_t(g)]->setTitle(pad(right ? rightCaps[g] : leftCaps[g]));
    caption(BitBtnWithColor1, QStringLiteral("txt0028"));
    caption(BitBtnWithColor2, QStringLiteral("txt0467"));
    caption(BitBtnWithColor3, QStringLiteral("txt0530"));
    // Fills the items from 0 upwards; items beyond the given keys keep the text they had.
    auto items = [this](ui::KvRadioGroup* g, std::initializer_list<const char*> keys) {
        int i = 0;
        for (const char* k : keys) g->setItemText(i++, T(k));
    };
    for (ui::KvRadioGroup* g : {wwRadioGroupVEX, wwRadioGroupBAVEX}) {
        g->setTitle(pad("txt0535"));
        items(g, {"txt0528", "txt0529"});
    }
    wwRadioGroup8->setItemText(0, T("txt0519"));
    wwRadioGroup8->setTitle(pad("txt0533"));
    wwRadioGroup8->setItemText(1, T("txt0619"));
    wwRadioGroup8->setItemText(2, T("txt0620") + QStringLiteral(" - 3x400V"));
    wwRadioGroup8->setItemText(3, T("txt0620") + QStringLiteral(" - 3x230V"));
    wwRadioGroup1->setTitle(pad("txt0794"));
    items(wwRadioGroup1, {"txt0810", "txt0793"});
    wwRadioGroupKitCA->setTitle(pad("txt0709"));
    items(wwRadioGroupKitCA, {"txt0711", "txt0710"});
    wwRadioGroupRL->setTitle(pad("txt0799"));
    items(wwRadioGroupRL, {"txt0800", "txt0801"});
    MAJMenu();
    ShowHintSurRadioGroup();
    wwRadioGroupT2TB2->setTitle(pad("txt0875"));
    items(wwRadioGroupT2TB2, {"txt0876", "txt0877"});
    wwRadioGroupSMO->setTitle(pad("txt0917"));
    wwRadioGroupSMO->setItemText(0, T("txt0519"));
    wwCheckBox1->setText(T("txt0667"));
    for (ui::KvRadioGroup* g : {wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupBAV3V}) g->setItemText(0, T("txt0519"));
    wwRadioGroupBAC->setTitle(T("txt0148"));
    // Items 0 and 1 share one key here; the two lines below add the row count that tells them
    // apart.
    items(wwRadioGroupBAC, {"txt0149", "txt0149", "txt0150", "txt0151", "txt0152", "txt0881", "txt0882"});
    wwRadioGroupBAC->setItemText(0, T("txt0149") + QStringLiteral(" (2r)"));
    wwRadioGroupBAC->setItemText(1, T("txt0149") + QStringLiteral(" (4r)"));
    BitBtnBA->setText(T("txt0029"));
    wwRadioGroupBAV3V->setTitle(T("txt0723"));
    wwCheckBoxGFext->setText(T("txt0887"));
    // Takes the extract filter's text from its record as it stands at this moment, so it changes
    // only when Langue runs again.
    wwRadioGroupGFC->setItemText(0, T("txt0887") + u' ' + m_cat.S.RotarySING[iRSingextFILTREpul].txt2);
    for (ui::KvRadioGroup* g : {wwRadioGroupGFL, wwRadioGroupGFR}) g->setItemText(0, T("txt0519"));
    BitBtnGF->setText(T("txt0029"));
    wwCheckBoxKitMontage->setText(T("txt0788"));
    wwRadioGroupDUCT->setTitle(pad("txt0830"));
    items(wwRadioGroupDUCT, {"txt0831", "txt0791", "txt0832"});
    wwCheckBoxPrefiltre->setText(T("txt0840"));
    wwRadioGroupROTOR->setTitle(pad("txt0841"));
    items(wwRadioGroupROTOR, {"txt0842", "txt0843"});
    wwRadioGroupFAN->setTitle(pad("txt0844"));
    items(wwRadioGroupFAN, {"txt0845", "txt0846"});
}

// Clears the records of both air paths and the fans. componentsAgain then finds no evaluated
// component and leaves the air paths alone until they are computed anew.
void RotaryCatalogueForm::InitAll() {
    for (MySING& s : m_cat.S.RotarySING) InitSingul(s);
    for (MyFan& f : m_cat.S.MyFan) f = MyFan{};
}

// Common reaction to a changed choice: the drawing, then the prices, then the results that the
// change makes out of date, then the dimensions. The coil section's own handling comes last, when
// the unit is already up to date.
void RotaryCatalogueForm::wwRadioGroupCombiClick(QObject* sender) {
    // The test only feeds the counter; the redraw below is the same for every sender.
    const bool hover = std::find(EditZoneImage.begin(), EditZoneImage.end(), sender) != EditZoneImage.end();
    if (hover) ++hoverRedraws;
    NoDessinImage[3] = unitNumber(choices());
    loadDrawing(Image[3], NoDessinImage[3], ZoneImage[3]);
    Prix();
    // The options chosen stay chosen (their quantities are the user's work); a new selection
    // (the form closed) fills them anew.
    if (sender == wwRadioGroup8) {
        // Another post-heating makes the earlier coil's result meaningless. Its NVPDCAir text goes
        // back to "0", so CalculPDCAirNeuf adds nothing for a coil that is no longer chosen.
        m_cat.S.Mybatterie[iBatteriePostChauffe] = Mybatterie{};
        m_cat.S.Mybatterie[iBatteriePostChauffe].NVPDCAir = QStringLiteral("0");
        InitAll();
    }
    ShowGroupDimensionOnScreen();
    if (sender == wwCheckBox1) coilSectionBoxClicked();
}

// ROTORtypeHR is set before choiceChanged, so that what the change derives can use the new type.
// An index other than 0 or 1 leaves the former type in place.
void RotaryCatalogueForm::wwRadioGroupROTORClick() {
    const int i = wwRadioGroupROTOR->itemIndex();
    if (i == 0) m_cat.S.ROTORtypeHR = QStringLiteral("PREMIUM");
    else if (i == 1) m_cat.S.ROTORtypeHR = QStringLiteral("STANDARD");
    choiceChanged(wwRadioGroupROTOR);
    // Done after choiceChanged, so that item 1 ends up disabled whatever that call did to the
    // group.
    wwRadioGroupROTOR->setItemEnabled(1, false);
}

void RotaryCatalogueForm::CheckRECFANdispo() { checkRotaryFanAndWheel(m_cat, wwRadioGroupFAN, wwRadioGroupROTOR); }

void RotaryCatalogueForm::CheckRECdispo() { checkRotaryWheel(m_cat, wwRadioGroupFAN, wwRadioGroupROTOR); }

void RotaryCatalogueForm::CheckFANdispo() { checkRotaryFans(m_cat, wwRadioGroupFAN, wwRadioGroupROTOR); }

void RotaryCatalogueForm::fillGrid(const PriceGrid& g) { fillSectionGrid(StringGridDetail, g, 14); }

// Builds the unit's price grid from one snapshot of the choices. The calls run in the order the
// lines appear, and a choice whose key matches no price row simply adds none.
void RotaryCatalogueForm::Prix() {
    ensurePrixRows();
    const RotaryChoices c = choices();
    const PriceSettings s = priceSettings(m_dm);
    PriceGrid g;
    auto detail = [&](LineControl control, int idx, const QString& groupCaption, int key) {
        LineTextInputs in;
        in.duct = c.duct;
        in.caption = groupCaption;
        detailLines(g, control, idx, in, key, true);
    };
    detail(LineControl::Other, c.postHeating, QString(), unitNumber(c));
    // The sides are listed left before right and bottom before top, whatever order their groups
    // have on the form. Each passes its group's title, which Langue has already set for the hand.
    for (int side : {int(kSideBL), int(kSideTL), int(kSideBR), int(kSideTR)})
        detail(LineControl::Side, c.side[size_t(side)], wwRadioGroupSide[size_t(side)]->title(), sideNumber(c, side));
    detail(LineControl::KitCA, c.kitCA, QString(), -1);
    detail(LineControl::Other, c.insulation, QString(), insulationKey(c));
    // The control index is fixed at 1; whether the kit gets a line depends on the key computed
    // from the choices.
    detail(LineControl::KitMontage, 1, QString(), mountingKitKey(c));
    detail(LineControl::Mounting, c.mounting, QString(), outdoorKey(c));
    FinishGrid(g, s);
    m_cat.S.StringGridDetail = g;
    fillGrid(g);
    // Must follow fillGrid: GetBarCode reads the first article from the grid widget, so an earlier
    // call would take the previous configuration's article.
    m_dm.S.CodeBarreQC = GetBarCode();
    Label3->setText(m_dm.S.CodeBarreQC);
}

QString RotaryCatalogueForm::GetBarCode() {
    BarCodeInputs in;
    in.barCodeQC = m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1);
    in.firstArticle = StringGridDetail->cell(0, 0);
    in.installManualId = m_dm.S.InstallManualId;
    in.debitLS = m_dm.S.DebitLS;
    return rotaryBarCode(choices(), in);
}

// Returns true on a failure, so callers can stop on it. The message appears once per calculation:
// m_reported stays set until computeAirPaths or airPathsForSideView clears it, and later failures
// are returned silently.
bool RotaryCatalogueForm::reportFailure(const CalcResult& r) {
    if (r.ok()) return false;
    if (!m_reported) {
        m_reported = true;
        ui::ShowMessage(this, m_dm.Text(QStringLiteral("txt9420")).arg(r.model, r.component));
    }
    return true;
}

// Evaluates one component of the size REC and stores it in its RotarySING record. A read that
// throws becomes an InvalidOperation result that names the model and the component, so
// reportFailure can show it like any other failure.
CalcResult RotaryCatalogueForm::CalculSING(const QString& REC, const QString& SING, const QString& air) {
    SingRow row;
    try {
        row = ReadSingRow(*m_dm.QuerySing1, REC, SING, [this](const QString& t) { return m_dm.CatalogueText(t); });
    } catch (const std::exception& e) {
        CalcResult r;
        r.status = CalcStatus::InvalidOperation;
        r.message = QString::fromUtf8(e.what());
        r.model = REC;
        r.component = SING;
        return r;
    }
    const UnitDuty d = m_dm.S.unitDuty();
    // The fresh-air path takes its flow from Edit1 and the extract path from Edit4; a text that is
    // not a number counts as 0.
    const double q0 = strToFloatDef(air == kAirNeuf ? d.Edit1 : d.Edit4, 0.0);
    const int idx = rotarySingIndex(SING);
    // A code without a record of its own is still calculated, but with a null record.
    MySING* rec = idx >= 0 ? &m_cat.S.RotarySING[size_t(idx)] : nullptr;
    return rotaryComponent(REC, SING, row, float(q0), float(m_cat.ROTORout[14]), rec);
}

namespace {
// Translates a side's item into component codes for that place. Item 3 stands for two components:
// with "bl" it gives "CTbl" and "MSbl". Items 2 and 6 give the same code, and item 0 gives none.
QStringList sideCodes(int item, const QString& place) {
    switch (item) {
    case 1: return {"MS" + place};
    case 2: case 6: return {"CT" + place};
    case 3: return {"CT" + place, "MS" + place};
    case 4: return {"ER" + place};
    case 5: return {"AU" + place};
    default: return {};
    }
}
} // namespace

// Works in three steps: reset this path's records, evaluate the components now chosen, add up. On
// the first failure it returns false with total untouched, and the components after it are not
// evaluated.
bool RotaryCatalogueForm::CalculPDCAirNeuf(double& total) {
    auto& r = m_cat.S.RotarySING;
    // All the records of the path are reset, not just the chosen ones, because the sum below runs
    // over all of them. Without this, a sleeve removed since the last run would still be counted.
    for (int i : {iRSingCTbl, iRSingCTbr, iRSingpreFILTREpul, iRSingFILTREpul, iRSingMSbl, iRSingMSbr, iRSingERbl, iRSingERbr,
                  iRSingAUbl, iRSingAUbr, iRSingKWout400, iRSingKWout230})
        InitSingul(r[size_t(i)]);
    QStringList codes;
    if (wwRadioGroup8->itemIndex() == 2) codes << QStringLiteral("KWout400");
    if (wwRadioGroup8->itemIndex() == 3) codes << QStringLiteral("KWout230");
    if (wwCheckBoxPrefiltre->isChecked()) codes << QStringLiteral("preFILTREpul");
    codes << QStringLiteral("FILTREpul");
    codes << sideCodes(wwRadioGroupSide[kSideBL]->itemIndex(), QStringLiteral("bl"));
    codes << sideCodes(wwRadioGroupSide[kSideBR]->itemIndex(), QStringLiteral("br"));
    for (const QString& code : codes)
        if (reportFailure(CalculSING(m_dm.S.ModeleHR, code, kAirNeuf))) return false;
    long double sum = 0;
    for (int i : {iRSingMSbl, iRSingCTbl, iRSingERbl, iRSingAUbl, iRSingKWout400, iRSingKWout230, iRSingpreFILTREpul,
                  iRSingFILTREpul})
        sum += r[size_t(i)].PDC;
    sum += m_cat.ROTORout[25];
    // The coil's part arrives as text: an empty text is skipped and an unreadable one adds 0.
    const QString nv = m_cat.S.Mybatterie[iBatteriePostChauffe].NVPDCAir;
    if (!nv.isEmpty()) sum += strToFloatDef(nv, 0.0);
    for (int i : {iRSingMSbr, iRSingCTbr, iRSingERbr, iRSingAUbr}) sum += r[size_t(i)].PDC;
    total = double(sum);
    return true;
}

// The extract path works like the fresh-air one, on the top sides and with its own filter, rotor
// value and records. The two share no record, so either can be run without disturbing the other's.
bool RotaryCatalogueForm::CalculPDCAirVicie(double& total) {
    auto& r = m_cat.S.RotarySING;
    for (int i : {iRSingCTtl, iRSingCTtr, iRSingFILTREext, iRSingMStl, iRSingMStr, iRSingERtl, iRSingERtr, iRSingAUtl, iRSingAUtr})
        InitSingul(r[size_t(i)]);
    QStringList codes{QStringLiteral("FILTREext")};
    codes << sideCodes(wwRadioGroupSide[kSideTL]->itemIndex(), QStringLiteral("tl"));
    codes << sideCodes(wwRadioGroupSide[kSideTR]->itemIndex(), QStringLiteral("tr"));
    for (const QString& code : codes)
        if (reportFailure(CalculSING(m_dm.S.ModeleHR, code, kAirVicie))) return false;
    long double sum = 0;
    for (int i : {iRSingMStr, iRSingCTtr, iRSingERtr, iRSingAUtr, iRSingFILTREext}) sum += r[size_t(i)].PDC;
    sum += m_cat.ROTORout[40];
    for (int i : {iRSingMStl, iRSingCTtl, iRSingERtl, iRSingAUtl}) sum += r[size_t(i)].PDC;
    total = double(sum);
    return true;
}

// Appends one line for each price row whose nodessin equals the key. The key -1 means that the
// choice has no article.
void RotaryCatalogueForm::detailLines(PriceGrid& g, LineControl control, int idx, const LineTextInputs& in, int key,
                                      bool unitGrid) {
    // The section grids take no line for 9999 (no valve kit); the unit grid has no such key.
    if (key == -1 || (!unitGrid && key == 9999)) return;
    const std::array<QString, 2> texts = rotaryDescription(control, idx, in, [this](const QString& k) { return tr_(k, QString()); });
    const PriceSettings s = priceSettings(m_dm);
    // Counts matching rows only. The description has two texts, so the first two matches take one
    // each and a later match has just its label.
    int k = 0;
    for (const PrixRow& r : m_prixRows) {
        if (r.nodessin != key) continue;
        ++k;
        PriceLine l;
        l.code = r.codeId;
        // The k-th description text and LIBELLE; the heater forms only in the unit grid.
        // The heater markers of a label are for these rules, not for the customer.
        // The group's caption without its frame's padding: no line starts with a blank.
        const QString heater = wwRadioGroup8->title().trimmed() + u' ';
        // The KW test comes first, so a label holding both markers is treated as an electric
        // heater. It names the item now selected, while an IBA label names item 1, the hot water
        // coil, whatever is selected.
        if (unitGrid && r.libelle.contains(QLatin1String("KW")))
            l.text = MarkedLine(r.libelle, heater + u'(' + wwRadioGroup8->itemText(wwRadioGroup8->itemIndex()) + u')');
        else if (unitGrid && r.libelle.contains(QLatin1String("IBA")))
            l.text = MarkedLine(r.libelle, heater + u'(' + wwRadioGroup8->itemText(1) + u')');
        else
            // Rows past the fifth take no description but keep their label: no article
            // without a designation.
            l.text = (k <= 2 ? texts[size_t(k - 1)] : QString()) + u' ' + WithoutHeaterMarkers(r.libelle);
        l.price = LinePrice(r.prix, s);
        l.currency = s.devise;
        l.delai = r.delaiMin;
        l.monte = r.monte;
        g.lines << l;
    }
}

// Prices the coil section in its own grid, which is kept in StringGridBA. Each key in the array
// belongs to the control in the same position, so the calls and coilSectionKeys have to change
// together. Without a valve kit the last key is 9999 and detailLines adds nothing for it.
void RotaryCatalogueForm::PrixBA() {
    ensurePrixRows();
    const RotaryChoices c = choices();
    LineTextInputs in;
    in.duct = c.duct;
    in.coilCaption = wwCheckBox1->text();
    in.coilItem = wwRadioGroupBAC->itemText(wwRadioGroupBAC->itemIndex());
    const auto keys = coilSectionKeys(c.base, wwRadioGroupBAC->itemIndex(), c.bal, c.bar, wwRadioGroupBAVEX->itemIndex(),
                                      wwRadioGroupBAV3V->itemIndex());
    PriceGrid g;
    detailLines(g, LineControl::CoilApplication, wwRadioGroupBAC->itemIndex(), in, keys[0]);
    detailLines(g, LineControl::SectionSide, c.bal, in, keys[1]);
    detailLines(g, LineControl::SectionSide, c.bar, in, keys[2]);
    detailLines(g, LineControl::Mounting, wwRadioGroupBAVEX->itemIndex(), in, keys[3]);
    detailLines(g, LineControl::CoilValveKit, wwRadioGroupBAV3V->itemIndex(), in, keys[4]);
    FinishGrid(g, priceSettings(m_dm));
    m_cat.S.StringGridBA = g;
    fillSectionGrid(StringGridBA, g, 8);
}

// Same scheme for the filter section, with four keys: filter class, left side, right side and
// mounting.
void RotaryCatalogueForm::PrixGF() {
    ensurePrixRows();
    const RotaryChoices c = choices();
    LineTextInputs in;
    in.duct = c.duct;
    in.filterCaption = wwCheckBoxGFext->text();
    const auto keys = filterSectionKeys(c.base, c.gfl, c.gfr, wwRadioGroupGFVEX->itemIndex());
    PriceGrid g;
    detailLines(g, LineControl::FilterClass, wwRadioGroupGFC->itemIndex(), in, keys[0]);
    detailLines(g, LineControl::SectionSide, c.gfl, in, keys[1]);
    detailLines(g, LineControl::SectionSide, c.gfr, in, keys[2]);
    detailLines(g, LineControl::Mounting, wwRadioGroupGFVEX->itemIndex(), in, keys[3]);
    FinishGrid(g, priceSettings(m_dm));
    m_cat.S.StringGridGF = g;
    fillSectionGrid(StringGridGF, g, 8);
}

int RotaryCatalogueForm::unitZoneAt(int x, int y) const { return unitZone(x, y, choices()); }

// The filter texts come from the records, so a hint shows the filters as last evaluated or reset.
QString RotaryCatalogueForm::unitZoneHintOf(int zone) {
    const auto& r = m_cat.S.RotarySING;
    return unitZoneHint(zone, wwRadioGroup8->itemIndex(), r[iRSingFILTREpul].txt2, r[iRSingpreFILTREpul].txt2,
                        r[iRSingFILTREext].txt2, textOf());
}

// Stops at the first path that fails: if the extract air cannot be calculated, the fresh-air
// records keep their former content. computeAirPaths runs both paths in every case.
bool RotaryCatalogueForm::airPathsForSideView() {
    m_reported = false;
    double pv = 0, pn = 0;
    return CalculPDCAirVicie(pv) && CalculPDCAirNeuf(pn);
}

// Recalculates only when some record already names a component, so a form whose air paths were
// never computed does not start computing them here.
void RotaryCatalogueForm::componentsAgain() {
    bool evaluated = false;
    for (const MySING& s : m_cat.S.RotarySING) evaluated = evaluated || !s.sing.isEmpty();
    if (evaluated) computeAirPaths();
}

bool RotaryCatalogueForm::computeAirPaths() {
    m_reported = false;
    double pv = 0, pn = 0;
    // Both results are taken before they are combined; joining the calls directly with && would
    // skip the fresh-air path after an extract failure.
    const bool vicie = CalculPDCAirVicie(pv);
    const bool neuf = CalculPDCAirNeuf(pn);
    return vicie && neuf;
}

// The form lives on the stack and is gone when the modal loop ends, so setUp must not keep the
// reference. It runs before the drawing is laid out, so a size it selects is taken into account.
void openRotaryConfiguration(TDM1& dm, QWidget* startForm, const std::function<void(RotaryCatalogueForm&)>& setUp) {
    RotaryCatalogueForm f(dm, startForm);
    // Tested because calling an empty std::function throws.
    if (setUp) setUp(f);
    f.layOutDrawingForSize();
    ui::ExecModal(f);
}

// Two fixed layouts: one for sizes in layout group "A", the other for the rest, including a size
// that the profile does not know.
void RotaryCatalogueForm::layOutDrawingForSize() {
    const CatalogueModel* m = m_cat.profile().model(m_dm.S.ModeleHR);
    const bool a = m && m->layoutGroup == QLatin1String("A");
    layOutDrawing(a ? 2 : 69, a ? 0 : 69, a ? 140 : 75, a ? 14 : 15, a ? 127 : 128, a ? 6 : 5);
}

} // namespace kv
