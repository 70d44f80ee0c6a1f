/*
 * Runs the window in which one unit is configured: it builds the fixed page, turns the state of
 * the option controls into a drawing and price lines, and passes the result on to the options,
 * plan, quotation and printing steps. The range's subclass supplies the drawing number, prices,
 * bar code and language, and creates the option groups, which the constructor leaves null. Those
 * groups must therefore exist before the form closes, translates its frame or gathers document
 * inputs. Changes of language, currency and mark-up come back through deriveFromChoices. The
 * working state lives in the catalogue part and the data module, not in the form, so it outlasts
 * the window.
 */
#include "CatalogueDrawingForm.h"

#include "CatalogueFormParts.h"
#include "CatalogueMixing.h"
#include "CataloguePrices.h"
#include "CatalogueUnitQuotation.h"

#include <KvPictureTexts.h>
#include <DmRecords.h>
#include <MenuLayout.h>
#include <OptionsForm.h>
#include <Src_DM1.h>
#include <ZoneHover.h>

#include <QCloseEvent>
#include <algorithm>

namespace kv {

// CatalogueData::of throws when the data module has no catalogue part, so attach must have run
// before such a form is constructed.
CatalogueDrawingForm::CatalogueDrawingForm(TDM1& dm, const UnitChoiceBytes& bytes, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 742, parent), m_dm(dm), m_cat(CatalogueData::of(dm)),
      m_bytes(bytes) {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 1018, 742); // groups off the client area lie beyond x 1018, out of sight
    Panel1->setAutoFillBackground(true);
    QWidget* page = Panel1;
    createCatalogueMenus(page, {&Menu1, &Menu2, &Menu3, &Menu4, &Menu5, &Menu6, &Menu7}, false);
    Label1 = new QLabel(page);
    Label1->hide();
    // The chosen language: the form's captions and the price lines' descriptions.
    wwDBLookupCombo1 = createCatalogueLanguageList(page, dm, QRect(896, 2, 120, 19), [this] {
        Langue();
        // The drawing's words and the price lines in the new language.
        deriveFromChoices();
        // The options chosen take their texts in the new language, their quantities kept.
        keepOptionsChosen(m_dm, m_cat.S, catalogueFormOptionsProfile(m_cat), this);
    });
    connectCatalogueMenus(
        this, {Menu1, Menu2, Menu3, Menu4, Menu5, Menu6, Menu7}, [this](SettingsForm f) { settings(f); },
        [this] { Menu2Click(); }, [this] { Menu6Click(); });

    // The counter starts at 3 so that each object name matches its member: the first label becomes
    // "Label3", the fourth "Label6".
    int n = 3;
    for (QLabel** l : {&Label3, &Label4, &Label5, &Label6}) {
        *l = new QLabel(page);
        (*l)->setObjectName(QStringLiteral("Label%1").arg(n++));
    }
    PanelDessin = new QWidget(page);
    PanelDessin->setObjectName(QStringLiteral("PanelDessin"));
    Image0 = new ui::Image(QStringLiteral("Image0"), PanelDessin);
    // Without mouse tracking Qt reports moves only while a button is held down, and plain hovering
    // over the drawing would go unnoticed.
    Image0->setMouseTracking(true);
    hover = new zones::ZoneHover(page, Image0, this);
    EditZoneImage0 = hover->edit();
    EditZoneImage0->setText(QStringLiteral("0"));
    StringGridDetail = new ui::StringGrid(QStringLiteral("StringGridDetail"), 6, 14, page);
    stylePriceGrid(*StringGridDetail);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Offre"), 820, 700, 180, 30, page);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Options"), 630, 700, 180, 30, page);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Retour"), 20, 700, 180, 30, page);
    BitBtnWithColor5 = button(QStringLiteral("BitBtnWithColor5"), QStringLiteral("Plan"), 440, 700, 180, 30, page);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor5, &QPushButton::clicked, this, [this] { BitBtnWithColor5Click(); });

    coilPanel = new CatalogueCoilPanel(m_cat, this);
}

// A key without a text gives an empty string, so a missing translation does not stop the caller.
QString CatalogueDrawingForm::text(const QString& key) { return m_dm.findText(key).value_or(QString()); }

// The click handler is taken off the group, the item set, and the handler put back. The explicit
// nullptr matters: a std::function that was moved from is in an unspecified state and might still
// be callable.
void CatalogueDrawingForm::setSilently(ui::RadioGroup* g, int item) {
    auto click = std::move(g->OnClick);
    g->OnClick = nullptr;
    g->setItemIndex(item);
    g->OnClick = std::move(click);
}

// Counts the option rows of the current size by putting another filter on the shared option table
// for a moment. The filter text, its parameters and the on/off flag are saved first and put back
// together; losing one of them would change what later users of the table see. The table is left
// closed, even if it was open before.
void CatalogueDrawingForm::sizeAccessoryLists() {
    auto& t = *m_dm.TblListeOPTIONS1;
    const QString old = t.filter();
    const db::Params oldParams = t.filterParams();
    const bool oldFiltered = t.filtered();
    t.close();
    setCatalogueOptionFilter(t, m_cat.profile(), m_dm.S.ModeleHR);
    // Stays 0 when opening or counting fails. The error is reported and the accessory lists are
    // then emptied.
    int n = 0;
    try {
        t.open();
        n = t.recordCount();
        t.close();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    t.setFilter(old);
    t.setFilterParams(oldParams);
    t.setFiltered(oldFiltered);
    for (auto& l : m_dm.S.MyAccessories) l.resize(n);
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
}

// The closed flag makes this a one-time step, so a second call neither clears the coil records
// again nor overwrites the stored choices. All groups read below, and the pump box, must have been
// created by the range, as none is checked for null.
void CatalogueDrawingForm::FormClose() {
    if (m_closed) return;
    m_closed = true;
    InitNV();
    m_cat.S.OptionsRemplies = false;
    auto& c = m_cat.S.MyChoix;
    const UnitChoiceBytes& b = m_bytes;
    // A choice is stored in one byte, so the item is limited to 0..255: an index of -1 (nothing
    // selected) is stored as 0, the same as the first item, and 300 would become 255. The byte
    // number itself is not checked and must lie inside MyChoix.
    auto keep = [&c](int byte, int item) { c[size_t(byte)] = quint8(std::clamp(item, 0, 255)); };
    keep(b.frost, wwRadioGroup1->itemIndex());
    keep(b.mounting, wwRadioGroupHV->itemIndex());
    keep(b.postHeating, wwRadioGroup8->itemIndex());
    keep(b.fanControl, wwRadioGroupKitCA->itemIndex());
    keep(b.externalCoil, wwRadioGroup9->itemIndex());
    keep(b.coilApplication, coilPanel->wwRadioGroupBAC->itemIndex());
    keep(b.coilLeft, coilPanel->wwRadioGroupBAL->itemIndex());
    keep(b.coilRight, coilPanel->wwRadioGroupBAR->itemIndex());
    keep(b.coilValves, coilPanel->wwRadioGroupBAV3V->itemIndex());
    keep(b.coilMounting, coilPanel->wwRadioGroupBAVEX->itemIndex());
    keep(b.hand, wwRadioGroupRL->itemIndex());
    keep(b.climate, wwRadioGroupClimate->itemIndex());
    keep(b.fan, wwRadioGroupFAN->itemIndex());
    keep(b.pump, wwCheckBoxPompe->isChecked() ? 1 : 0);
    keep(b.coilPump, coilPanel->wwCheckBoxBAPompe->isChecked() ? 1 : 0);
}

void CatalogueDrawingForm::closeEvent(QCloseEvent* e) {
    // While the coil page is in front the window offers no way out but the page's back button.
    if (coilPanel->inFront()) {
        // Ignoring the event keeps the window open. Leaving before FormClose also keeps the closed
        // flag unset, so the real close later still stores the choices.
        e->ignore();
        return;
    }
    FormClose();
    ProgramForm::closeEvent(e);
}

void CatalogueDrawingForm::LangueFrame() {
    translateCatalogueFrame(*this, m_dm, m_cat.profile(), wwRadioGroupHV->itemIndex() == 1,
                            {Menu1, Menu2, Menu3, Menu4, Menu5, Menu6, Menu7},
                            {BitBtnWithColor1, BitBtnWithColor2, BitBtnWithColor3, BitBtnWithColor5});
    MAJMenu();
    showCatalogueLanguage(m_dm, wwDBLookupCombo1);
}

// The kv:: prefix is required: inside the class the plain name finds this member, which takes no
// arguments, and hides the free function.
void CatalogueDrawingForm::MAJMenu() { kv::MAJMenu(Label1, {Menu1, Menu3, Menu2, Menu5, Menu6, Menu4}); }

// Resets the MySING and MyFan records only; the coil records are left to InitNV.
void CatalogueDrawingForm::InitAll() {
    for (MySING& s : m_cat.S.MySING) InitSingul(s);
    for (MyFan& f : m_cat.S.MyFan) f = MyFan{};
}

void CatalogueDrawingForm::InitNV() {
    for (Mybatterie& b : m_cat.S.Mybatterie) b = Mybatterie{};
}

// Leaves the previous picture and pictureShown as they are when there is no drawing record, no
// file or no readable picture. A failed load is not cached, so the next call tries again. Pictures
// are loaded at the size Image0 has at that moment and the size is not part of the key, so Image0
// needs its final size before the first call.
void CatalogueDrawingForm::showDrawing(int nodessin, int zone) {
    m_drawingShown = {nodessin, zone};
    const auto d = catalogueDrawing(m_dm, nodessin, zone);
    if (!d) return;
    const QString file = catalogueDrawingFile(m_dm, d->dessin);
    // A drawing's words are in the language it was drawn in: one render per language.
    const QString key = pictureKey(file, m_dm.S.LangueID);
    auto cached = m_pictures.find(key);
    if (cached == m_pictures.end() && !file.isEmpty()) {
        try {
            cached = m_pictures.emplace(key, ui::loadPicture(file, Image0->size())).first;
        } catch (const std::exception&) {
            // a picture that cannot be read leaves the previous one
        }
    }
    if (cached != m_pictures.end()) {
        Image0->setPixmap(cached->second);
        pictureShown = d->dessin;
    }
}

void CatalogueDrawingForm::fillGrid() {
    // At most 14 rows, no more than the grid shows: the total row stays in sight.
    const int shown = (StringGridDetail->height() - 2 * StringGridDetail->frameWidth()) / 14;
    // With an inner height of 98 the division gives 7 rows; 238 gives 17, which is cut to 14. The
    // lower limit keeps one row even when the grid has hardly any height.
    fillCatalogueGrid(*StringGridDetail, m_cat.S.StringGridDetail, std::clamp(shown, 1, 14));
}

void CatalogueDrawingForm::optionsForm() {
    if (showOptions) {
        showOptions(*this);
        return;
    }
    showCatalogueOptions(m_cat, this);
}

void CatalogueDrawingForm::BitBtnWithColor2Click() {
    // The lists as the form stands, the options form, then the lists of what the user chose:
    // the options count as filled, so the next opening and the quotation keep them.
    CalculAccessoires(m_dm);
    optionsForm();
    // Set between the two calculations, so the second one runs with the options marked as filled.
    // The form returns no result, so this happens however the user left it.
    m_cat.S.OptionsRemplies = true;
    CalculAccessoires(m_dm);
}

void CatalogueDrawingForm::BitBtnWithColor5Click() {
    const auto& lines = m_cat.S.StringGridDetail.lines;
    // Without price lines the plan is asked for with an empty code; indexing an empty list is not
    // allowed.
    showPlan(lines.isEmpty() ? QString() : lines[0].code);
}

void CatalogueDrawingForm::showPlan(const QString& code) {
    if (openPlan) {
        openPlan(*this, code);
        return;
    }
    showCataloguePlan(m_dm, m_cat.profile(), code, this);
}

// drawingNumber and Prix are pure virtual here, so a call from this class's constructor would be
// undefined behaviour. The language list's handler may call it because it runs later, on the
// finished object.
void CatalogueDrawingForm::deriveFromChoices() {
    showDrawing(drawingNumber(), m_zone);
    Prix();
    coilPanel->drawFromChoices();
}

void CatalogueDrawingForm::settings(SettingsForm form) { openCatalogueSettings(*this, m_dm, openSettings, form); }

void CatalogueDrawingForm::Menu2Click() {
    repriceAfterSettings(m_dm, m_cat.S, catalogueFormOptionsProfile(m_cat), this, SettingsForm::Currency, [this](SettingsForm f) { settings(f); },
                         [this] { deriveFromChoices(); });
}

void CatalogueDrawingForm::Menu6Click() {
    repriceAfterSettings(m_dm, m_cat.S, catalogueFormOptionsProfile(m_cat), this, SettingsForm::MarkUp, [this](SettingsForm f) { settings(f); },
                         [this] { deriveFromChoices(); });
}

void CatalogueDrawingForm::BitBtnWithColor1Click() {
    // The total is worked out even when no quotation form is bound. The last argument lets that
    // routine send the user through the options step first.
    const double total = catalogueQuotationTotal(m_dm, m_cat.S, GetBarCode(), catalogueFormOptionsProfile(m_cat), this,
                                                 [this] { BitBtnWithColor2Click(); });
    if (openQuotation) openQuotation(*this, total);
}

// The call goes through the lambda to the virtual InitNV, so a range's own version runs.
void CatalogueDrawingForm::BitBtnWithColor3Click() { catalogueBack(m_dm, *this, [this] { InitNV(); }); }

std::optional<float> CatalogueDrawingForm::CalculMelangeAirByPassModulant() {
    QString gsType;
    if (auto& hr = m_dm.TblHR1) {
        hr->close();
        // Closing and reopening makes the table apply the HR selection now in force. If the model
        // is not found the type stays empty, and runExchanger then takes the CalculGS hook.
        hr->open();
        if (hr->findKey({m_dm.S.ModeleHR})) gsType = hr->asString(QStringLiteral("GStype"));
        hr->close();
    }
    const UnitDuty d = m_dm.S.unitDuty();
    const MixingDuty duty{d.Edit1, d.Edit2, d.Edit3, d.Edit4, d.Edit5, d.Edit6};
    return kv::CalculMelangeAirByPassModulant(
        wwRadioGroupClimate->itemIndex(), duty, [&](const QStringList& texts) { m_cat.runExchanger(gsType, texts); },
        m_cat.S.RecutechOutput);
}

CatalogueUnitDocInputs CatalogueDrawingForm::documentInputs() {
    CatalogueUnitDocInputs c;
    c.fan = wwRadioGroupFAN->itemIndex();
    c.frost = wwRadioGroup1->itemIndex();
    c.climate = wwRadioGroupClimate->itemIndex();
    c.postHeating = wwRadioGroup8->itemIndex();
    c.externalCoil = wwRadioGroup9->itemIndex();
    c.pump = wwCheckBoxPompe->isChecked();
    readCoilPanel(c, *coilPanel, m_dm);
    // Evaluated only when the document asks, with the climate in force then, while the fields
    // above are copied now. It holds a pointer to the form, so the form must outlive these inputs.
    c.byPassMixture = [this] { return CalculMelangeAirByPassModulant(); };
    return c;
}

CatalogueDrawingQuotationHost::CatalogueDrawingQuotationHost(CatalogueDrawingForm& form, double total)
    : CatalogueQuotationHost(form.tdm1(), total), m_form(form) {
    // Read at each question, not once at construction. Item 0 and no selection (-1) both mean no
    // external coil.
    externalCoil = [this] { return m_form.wwRadioGroup9->itemIndex() > 0; };
}

bool CatalogueDrawingQuotationHost::printDocument(const quotation::DocumentJob& job, QString& error) {
    // The driver refreshes the quality code before it draws the bar code.
    m_cat.dm().S.CodeBarreQC = m_form.GetBarCode();
    // Held in a local variable so that the printing form lives until the print call has returned.
    const std::unique_ptr<CatalogueUnitImpressions> f = impressions();
    return printCatalogueUnitJob(*f, job, error);
}

} // namespace kv
