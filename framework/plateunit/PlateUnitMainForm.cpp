/*
 * Gives the configuration forms their common behaviour: a settings change leads to new prices, a
 * catalogue read to cached rows, and the chosen options to an offer. A change of language is
 * stored first, then texts, paths, options and prices are redone in that order. Steps that open
 * another form go through the hooks of PlateUnitSeamsOf(); except for the settings forms, a hook
 * that is not set simply skips its form. Results are kept in the PlateUnitState behind m_st, which
 * is held outside the form. Failures caught here end in report(), which collects them until
 * control returns to the event loop.
 */
#include "PlateUnitMainForm.h"

#include "CatalogueRows.h"
#include "PlateUnitForm.h"

#include <KvHideWhile.h>
#include <KvNumber.h>
#include <MenuLayout.h>
#include <OptionRules.h>
#include <Src_DM1.h>

#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>
#include <cmath>

namespace kv {

namespace {
// Settings section of the language and of the number of decimals in the offer total.
const QString kUser = QStringLiteral("Commun\\User");

// The name is read as Latin-1 but the text as UTF-8, because captions such as "Société" carry
// accents. The parent owns the button.
QToolButton* menuButton(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QString::fromUtf8(text));
    b->setAutoRaise(true);
    return b;
}
} // namespace

// Tag 3 takes caption txt0355; any other tag takes txt0466.
FanFormRequest PathFanRequest(int tag, const QString& airflowM3h, double internalPdc)
{
    FanFormRequest r;
    r.tag = tag;
    r.captionKey = tag == 3 ? QStringLiteral("txt0355") : QStringLiteral("txt0466");
    r.airflow = airflowM3h;
    double v = 0;
    // An airflow of "1000" m3/h gives 1000 / 3.6 = 277.8, hence "278" l/s. Text that is not a
    // number leaves airflowLS as the request was created, while airflow still carries the text as
    // typed.
    if (tryStrToFloat(airflowM3h, v))
        r.airflowLS = intToStr(int(std::nearbyint(v / 3.6)));
    r.internalPdc = floatToStrFixed(internalPdc, 6, 0);
    return r;
}

// The data module, the state and the recipe are held by reference, so they must outlive the form;
// a temporary recipe would dangle. The coil-section page is not built here: its pointers stay null
// until buildCoilPage().
PlateUnitMainForm::PlateUnitMainForm(TDM1& dm, const PathRecipe& recipe, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 740, parent), m_dm(dm), m_st(PlateUnitStateOf(dm)),
      m_recipe(recipe)
{
    Menu1 = menuButton(this, "Menu1", "Nouveau");
    Menu2 = menuButton(this, "Menu2", "Devise");
    Menu3 = menuButton(this, "Menu3", "Société");
    Menu4 = menuButton(this, "Menu4", "A propos de");
    Menu5 = menuButton(this, "Menu5", "Unités");
    Menu6 = menuButton(this, "Menu6", "Mark-up");
    connect(Menu1, &QToolButton::clicked, this, [this] { Menu1Click(); });
    connect(Menu2, &QToolButton::clicked, this, [this] { Menu2Click(); });
    connect(Menu3, &QToolButton::clicked, this, [this] { Menu3Click(); });
    connect(Menu4, &QToolButton::clicked, this, [this] { Menu4Click(); });
    connect(Menu5, &QToolButton::clicked, this, [this] { Menu5Click(); });
    connect(Menu6, &QToolButton::clicked, this, [this] { Menu6Click(); });
    Label0 = label(QStringLiteral("Label0"), QString(), 0, 0, 10);
    Label0->hide();
    wwDBLookupCombo1 = new ui::DBLookupCombo(this);
    wwDBLookupCombo1->setObjectName(QStringLiteral("wwDBLookupCombo1"));
    wwDBLookupCombo1->setGeometry(896, 2, 120, 19);
    wwDBLookupCombo1->setMaxVisibleItems(15);
    if (m_dm.TblTraductions)
        wwDBLookupCombo1->setTable(m_dm.TblTraductions.get(), QStringLiteral("LANGUE"));
    // Attached only once the list is set up: the handler calls translate(), which is pure virtual
    // here and must not be reached while this constructor runs.
    wwDBLookupCombo1->onChange = [this] { wwDBLookupCombo1Change(); };
}

void PlateUnitMainForm::showEvent(QShowEvent* e)
{
    // Widgets a derived form creates later are stacked above these, so they are raised at each
    // showing rather than once in the constructor.
    for (QWidget* w : std::initializer_list<QWidget*>{Menu1, Menu2, Menu3, Menu4, Menu5, Menu6, wwDBLookupCombo1}) w->raise();
    ProgramForm::showEvent(e);
}

// The buttons are handed over as new, company, currency, units, mark-up, about, not by number. The
// kv:: prefix is needed because this method hides the free function of the same name.
void PlateUnitMainForm::MAJMenu() { kv::MAJMenu(Label0, {Menu1, Menu3, Menu2, Menu5, Menu6, Menu4}); }

void PlateUnitMainForm::translateMenus()
{
    // Set before the lookups below, so that they run in the user's language; 1 is taken when the
    // setting is absent.
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    auto tb = [this](QToolButton* b, const char* key) {
        // A key that is not found leaves the caption the button has, at first the French one from
        // the constructor.
        if (auto t = m_dm.findText(QLatin1String(key)))
            b->setText(*t);
    };
    tb(Menu1, "txt0468");
    tb(Menu2, "txt0006");
    tb(Menu3, "txt0004");
    tb(Menu4, "txt0005");
    tb(Menu5, "txt0719");
    tb(Menu6, "txt0789");
}

void PlateUnitMainForm::showLanguage()
{
    // A table that fails to open is reported and the form goes on without a refreshed list.
    try {
        if (m_dm.TblTraductions && !m_dm.TblTraductions->active())
            m_dm.TblTraductions->open();
        wwDBLookupCombo1->showCurrent();
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    }
}

void PlateUnitMainForm::wwDBLookupCombo1Change()
{
    if (!m_dm.TblTraductions)
        return;
    const int id = m_dm.TblTraductions->value(QStringLiteral("langueid")).toInt();
    m_dm.setLangueID(id);
    // Must be written before translate(): translateMenus() reads the language back from the
    // settings and would otherwise return to the former one. The row caches need no clearing here,
    // since they compare the language at their next use.
    m_dm.settings().writeInteger(kUser, QStringLiteral("Languageid"), id);
    translate();
    // Every text taken from the catalogue in the language before, as a start in this one builds
    // them: the components of the paths, the price lines, the options chosen (their quantities
    // kept).
    pathsAgain();
    // The options come before pricesChanged(), so that the program's prices are redone on
    // accessory lists that are already up to date.
    repriceOptions();
    pricesChanged();
}

// A hook, when set, replaces the framework's own settings form.
void PlateUnitMainForm::openSettings(SettingsForm form)
{
    if (PlateUnitSeamsOf().openSettingsForm)
        PlateUnitSeamsOf().openSettingsForm(this, m_dm, form);
    else
        OpenSettingsForm(this, m_dm, form);
}

// Goes through closeEvent(), so it is refused too while the coil-section page is in front.
void PlateUnitMainForm::Menu1Click() { close(); }

void PlateUnitMainForm::Menu2Click()
{
    // The prices are redone once this returns, without checking whether the user changed anything.
    openSettings(SettingsForm::Currency);
    repriceOptions();
    pricesChanged();
}

// Company, about and units leave the prices as they are, unlike currency and mark-up.
void PlateUnitMainForm::Menu3Click() { openSettings(SettingsForm::Company); }
void PlateUnitMainForm::Menu4Click() { openSettings(SettingsForm::About); }
void PlateUnitMainForm::Menu5Click() { openSettings(SettingsForm::Units); }

void PlateUnitMainForm::Menu6Click()
{
    openSettings(SettingsForm::MarkUp);
    repriceOptions();
    pricesChanged();
}

void PlateUnitMainForm::repriceOptions()
{
    // The options the user chose stay chosen through a change of the unit's choices, the
    // currency or the mark-up (the user's work wins over clearing them): their prices and the
    // presets the user left follow the unit and the settings, the quantities typed stay.
    if (m_st.OptionsChoisies && PlateUnitSeamsOf().repriceOptions)
        PlateUnitSeamsOf().repriceOptions(this, m_dm);
    // Runs even when no options were confirmed, so the accessory lists follow the settings in
    // either case.
    CalculAccessoires();
}

void PlateUnitMainForm::report(const QString& message)
{
    // Drops empty texts, texts already waiting in this batch and those the data module recognises
    // as repeats.
    if (message.isEmpty() || m_batch.contains(message) || m_dm.repeatsDamage(message))
        return;
    messages << message;
    m_batch << message;
    // Only the first text of a batch starts the timer. A handler reporting A, B and A again leaves
    // A and B in the batch and one timer, which fires after the handler has returned. With the
    // form as context, the call is dropped if the form is destroyed first.
    if (m_batch.size() == 1)
        QTimer::singleShot(0, this, [this] {
            // The loop runs on a copy because a report() made while a box is open may append to
            // m_batch.
            const QStringList batch = m_batch;
            for (const QString& m : batch)
                ui::ShowMessage(this, m);
            m_batch.clear();
        });
}

// Both cached readers call this before they look anything up. m_cacheLanguage starts at -1, and a
// change of language empties both caches together.
void PlateUnitMainForm::cachesFollowLanguage()
{
    if (m_cacheLanguage == m_dm.S.LangueID)
        return;
    m_cacheLanguage = m_dm.S.LangueID;
    m_sing.clear();
    m_prix.reset();
}

SingRow PlateUnitMainForm::singRow(const QString& pgm, const QString& modele, const QString& sing)
{
    cachesFollowLanguage();
    // The separator U+001F keeps the parts apart: "AB" with "C" and "A" with "BC" would otherwise
    // share one key.
    const QString key = pgm + QChar(0x1f) + modele + QChar(0x1f) + sing;
    auto it = m_sing.constFind(key);
    if (it != m_sing.constEnd())
        return *it;
    SingRow row;
    try {
        row = ReadSingRowOf(m_dm, pgm, modele, sing);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
        row.found = false;
    }
    // Failed reads are stored as well, with found false, so the same row is neither read nor
    // reported again until the language changes.
    m_sing.insert(key, row);
    return row;
}

// The reference points into the cache and is no longer valid once a change of language has reset
// it; callers should not keep it.
const QVector<PrixRow>& PlateUnitMainForm::prixRows()
{
    cachesFollowLanguage();
    if (!m_prix) {
        try {
            m_prix = ReadPrixRows(*m_dm.TblPrix1, [this](const QString& t) { return m_dm.CatalogueText(t); });
        } catch (const std::exception& e) {
            report(QString::fromUtf8(e.what()));
            // An empty list differs from an unset m_prix: it marks the read as done, so a failing
            // table is not tried again at each call and callers still get a valid reference.
            m_prix = QVector<PrixRow>{};
        }
    }
    return *m_prix;
}

QWidget* PlateUnitMainForm::panel(QWidget* parent, const char* name, QRect geometry)
{
    auto* p = new QWidget(parent);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(geometry);
    return p;
}

void PlateUnitMainForm::translateFrame(QPushButton* offer, QPushButton* options, QPushButton* back, QPushButton* plan)
{
    // Comes first because it sets the language in which the captions below are looked up.
    translateMenus();
    captionWindow(m_dm.profile().rangeKey, QStringLiteral(" Serie"));
    caption(offer, QStringLiteral("txt0028"));
    caption(options, QStringLiteral("txt0467"));
    caption(back, QStringLiteral("txt0530"));
    caption(plan, QStringLiteral("txt0027"));
    leadsToDocuments({offer, options});
}

void PlateUnitMainForm::translateGroup(ui::RadioGroup* g, const char* title, std::initializer_list<const char*> items,
                                       bool blanks)
{
    if (title)
        if (auto t = m_dm.findText(QLatin1String(title)))
            g->setTitle(blanks ? QStringLiteral(" ") + *t + QStringLiteral(" ") : *t);
    int i = 0;
    for (const char* k : items) {
        if (k)
            if (auto t = m_dm.findText(QLatin1String(k)))
                g->setItemText(i, *t);
        // Counts null keys too, so a null holds its place: with keys a, null, b the items 0 and 2
        // are set and item 1 keeps its text.
        ++i;
    }
}

void PlateUnitMainForm::sizeAccessoryLists(const QString& programColumn, const QString& sizeCode)
{
    try {
        db::Table& o = *m_dm.TblListeOPTIONS1;
        o.setFilter(CatalogueFilterText(programColumn, sizeCode));
        o.setFiltered(true);
        o.open();
        // Counted while the table is open and filtered; afterwards it is left closed and without a
        // filter. If a table step throws, the four lists keep their former lengths.
        const int n = o.recordCount();
        o.close();
        o.setFiltered(false);
        o.setFilter(QString());
        for (QVector<MyAccessories>* a :
             {&m_st.Accessoires, &m_st.AccessoiresChoisis, &m_st.AccessoiresBase, &m_st.AccessoiresOption})
            a->resize(n);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    }
}

void PlateUnitMainForm::InitAll()
{
    // Supply and extract components share the one set of records in m_st.sing, so each path's
    // reset list has to be applied.
    ResetRecords(m_st.sing, m_recipe.supplyReset);
    ResetRecords(m_st.sing, m_recipe.extractReset);
    m_st.FanPulsion = MyFan{};
    m_st.FanExtraction = MyFan{};
    m_st.FanPulsionChoisi = false;
    m_st.FanExtractionChoisi = false;
}

void PlateUnitMainForm::FormClose()
{
    // Guards against a second run, so closing() is called once per form however often closing is
    // requested.
    if (m_closed)
        return;
    m_closed = true;
    // The confirmations live in the state outside the form, so they would survive it if not
    // cleared. They are cleared before closing(), whose overrides therefore see them as false.
    m_st.OptionsChoisies = false;
    m_st.FanPulsionChoisi = false;
    m_st.FanExtractionChoisi = false;
    closing();
}

void PlateUnitMainForm::closeEvent(QCloseEvent* e)
{
    if (!m_borderIcons) {
        // While the coil-section page is in front its button is the only way back: the close
        // box, the window system's close, Escape and a menu's close are refused alike.
        e->ignore();
        return;
    }
    FormClose();
    ProgramForm::closeEvent(e);
}

QString PlateUnitMainForm::dessin(int nodessin, int zone)
{
    try {
        return ReadDessin(*m_dm.TblDessin1, m_dm.S.ModeleHR, nodessin, zone);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    }
    // After a reported failure the name is empty, which pictureFileOf() and loadPicture() take as
    // "no picture".
    return {};
}

QString PlateUnitMainForm::pictureFileOf(const QString& dessinName, const QString& ext)
{
    if (dessinName.isEmpty())
        return {};
    const QString file = TDM1::pictureFile(m_dm.programFolder() + QStringLiteral("Drawings/") + dessinName + ext);
    // The check is made on the path returned by TDM1::pictureFile, not on the one put together
    // from the drawing name.
    return QFileInfo::exists(file) ? file : QString();
}

bool PlateUnitMainForm::loadPicture(QLabel* target, const QString& dessinName, const QString& ext, QString* shown)
{
    const QString file = pictureFileOf(dessinName, ext);
    if (file.isEmpty())
        return false;
    try {
        // The label's current size goes to the loader, so the label needs its geometry before this
        // call.
        target->setPixmap(ui::loadPicture(file, target->size()));
    } catch (const std::exception&) {
        return false; // an unreadable picture leaves the one shown
    }
    if (shown)
        *shown = file;
    return true;
}

// Must run before showCoilPage() or the back button's handler, which use the page and the toggle
// without a null check.
void PlateUnitMainForm::buildCoilPage(const CoilPageLayout& layout, QAbstractButton* toggle)
{
    m_coilToggle = toggle;
    // Starts at 30 and ends at 740, the form's height, so the menu row stays uncovered even when
    // the page is raised.
    coilPage = panel(this, layout.pageName, QRect(0, 30, 1018, 710));
    // A plain child widget paints no background of its own; without this the panels behind would
    // show through.
    coilPage->setAutoFillBackground(true);
    wwRadioGroupBAC = new ui::RadioGroup(QStringLiteral("wwRadioGroupBAC"), QStringLiteral("Application"),
                                         layout.applications, int(layout.applications.size()), coilPage);
    wwRadioGroupBAC->setGeometry(252, 10, 515, 45);
    const QStringList sides{QStringLiteral("Aucun"), QStringLiteral("MS"), QStringLiteral("ER")};
    wwRadioGroupBAL = new ui::RadioGroup(QStringLiteral("wwRadioGroupBAL"), QString(), sides, 1, coilPage);
    wwRadioGroupBAL->setGeometry(20, 80, 120, 80);
    wwRadioGroupBAR = new ui::RadioGroup(QStringLiteral("wwRadioGroupBAR"), QString(), sides, 1, coilPage);
    wwRadioGroupBAR->setGeometry(878, 80, 120, 80);
    // Without valve kits wwRadioGroupBAV3V stays null, so code that uses it must test it.
    if (!layout.valveKits.isEmpty()) {
        wwRadioGroupBAV3V = new ui::RadioGroup(QStringLiteral("wwRadioGroupBAV3V"), QStringLiteral("Kit V3V"),
                                               layout.valveKits, 1, coilPage);
        wwRadioGroupBAV3V->setGeometry(252, 400, 250, 80);
    }
    wwRadioGroupBAVEX = new ui::RadioGroup(QStringLiteral("wwRadioGroupBAVEX"), QStringLiteral("Montage"),
                                           {QStringLiteral("Intérieure"), QStringLiteral("Extérieure")}, 1, coilPage);
    wwRadioGroupBAVEX->setGeometry(517, 400, 250, 80);
    coilDrawing = panel(coilPage, layout.drawingName, QRect(252, 80, 515, 159));
    // The two side pictures get no geometry here; only the centre one is placed, filling the whole
    // drawing panel.
    ImageBAL = new QLabel(coilDrawing);
    ImageBAL->setObjectName(QStringLiteral("ImageBAL"));
    ImageBAC = new ui::Image(QStringLiteral("ImageBAC"), coilDrawing);
    ImageBAC->setScaledContents(true);
    ImageBAC->setGeometry(0, 0, 515, 159);
    ImageBAR = new QLabel(coilDrawing);
    ImageBAR->setObjectName(QStringLiteral("ImageBAR"));
    StringGridBA = new ui::StringGrid(QStringLiteral("StringGridBA"), 6, kCoilGridRows, coilPage);
    StringGridBA->setGeometry(209, 500, 600, 130);
    stylePriceGrid(*StringGridBA);
    BitBtnWithColor5 = button(QStringLiteral("BitBtnWithColor5"), QStringLiteral("Retour"), 838, 640, 170, 50, coilPage);
    connect(BitBtnWithColor5, &QPushButton::clicked, this, [this] { BitBtnWithColor5Click(); });
    ImageBAC->OnClick = [this] { openCoilForm(); };
}

void PlateUnitMainForm::showCoilPage(bool front)
{
    // m_coilFront and m_borderIcons are set together and stay opposites; closeEvent() relies on
    // the second.
    m_coilFront = front;
    coilPage->setVisible(front);
    if (front)
        coilPage->raise();
    // The window flags of a shown form are left alone (changing them hides the window and
    // ends its modal showing); every close is refused while the page is in front.
    m_borderIcons = !front;
}

void PlateUnitMainForm::openCoilForm()
{
    if (PlateUnitSeamsOf().openCoilForm)
        PlateUnitSeamsOf().openCoilForm(this, m_dm, wwRadioGroupBAC->itemIndex());
}

void PlateUnitMainForm::BitBtnWithColor5Click()
{
    // Leaving without an application opens the coil form once more. If there is still none, the
    // toggle is unchecked, so the unit does not appear to have a coil section; the page goes back
    // in either case.
    if (m_st.NVBA.NVapplication.isEmpty()) {
        openCoilForm();
        if (m_st.NVBA.NVapplication.isEmpty())
            m_coilToggle->setChecked(false);
    }
    showCoilPage(false);
}

bool PlateUnitMainForm::pathInputs(bool preheatElectric, bool postheatElectric, PathInputs& in)
{
    QString err;
    // Component rows are read through singRow() under the recipe's product key, so repeated
    // calculations use the cache.
    const bool ok = PathInputsOf(
        m_dm, m_recipe, m_dm.S.ModeleHR, preheatElectric, postheatElectric,
        [this](const QString& m, const QString& s) { return singRow(m_recipe.productKey, m, s); }, in, err);
    if (!ok)
        report(err);
    return ok;
}

PathTotal PlateUnitMainForm::pathTotal(PathInputs in, bool supply, bool PourLOT6)
{
    ExchangerRecords rec = m_dm.exchangerRecords();
    // The inputs arrive by value and are moved on, so a caller can pass the same set for supply
    // and then for extract.
    AirPaths paths(m_recipe, std::move(in), m_st.sing, rec);
    const PathTotal t = supply ? paths.CalculPDCAirNeuf(PourLOT6) : paths.CalculPDCAirVicie(PourLOT6);
    // A failed total is reported but still returned; the caller has to test ok() before using it.
    if (!t.ok())
        report(PathFailureMessage(t.result, m_dm.Text(QLatin1String(TxtPathComponentFailed)),
                                  m_dm.Text(QLatin1String(TxtPathExchangerRefused))));
    return t;
}

// True says only that the fan form was opened, not that a fan was chosen.
bool PlateUnitMainForm::showFanForm(const FanFormRequest& r)
{
    if (!PlateUnitSeamsOf().openFanForm)
        return false;
    ui::hideWhile(this, [&] { PlateUnitSeamsOf().openFanForm(this, m_dm, r); });
    return true;
}

void PlateUnitMainForm::CalculAccessoires()
{
    QString err;
    if (!CalculAccessoiresOf(m_dm, m_st, err))
        report(err);
}

void PlateUnitMainForm::BitBtnWithColor2Click()
{
    // Run before the options form so that it opens on current lists, and again afterwards to take
    // in what was chosen there.
    CalculAccessoires();
    if (PlateUnitSeamsOf().openOptions)
        PlateUnitSeamsOf().openOptions(this, m_dm);
    // Set whatever was chosen, even nothing. From then on repriceOptions() may reprice the options
    // and quoteOffer() no longer opens the form.
    m_st.OptionsChoisies = true;
    CalculAccessoires();
}

void PlateUnitMainForm::quoteOffer(const QString& gridTotal)
{
    CalculAccessoires();
    if (!m_st.OptionsChoisies) {
        if (PlateUnitSeamsOf().openOptions)
            PlateUnitSeamsOf().openOptions(this, m_dm);
        m_st.OptionsChoisies = true;
        CalculAccessoires();
    }
    // Works on a copy, so putting the total text in place does not alter the grid kept in the
    // state.
    PriceGrid g = m_st.detailGrid;
    g.totalText = gridTotal;
    const int n = int(m_st.Accessoires.size());
    double total = 0.0;
    // A grid total that does not read as a number ends the offer here: PrixOffre keeps its former
    // value and no quotation opens.
    if (!PrixTotalOffre(g, m_st.AccessoiresBase.mid(0, n), total)) {
        report(QStringLiteral("'%1' is not a valid floating point value").arg(g.totalText));
        return;
    }
    // The state keeps the total as computed; the number of decimals applies only to the text given
    // to the quotation.
    m_st.PrixOffre = total;
    const bool crm = m_dm.settings().readInteger(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), 0) == 1;
    const int dec = m_dm.settings().readInteger(kUser, QStringLiteral("decimales"), 2);
    if (PlateUnitSeamsOf().openQuotation)
        PlateUnitSeamsOf().openQuotation(this, m_dm, OfferTotalText(total, dec), crm);
}

void PlateUnitMainForm::openPlan(const QString& firstArticle)
{
    // An article made only of blanks counts as none, and the plan receives the trimmed text.
    const QString tag = firstArticle.trimmed();
    if (tag.isEmpty()) {
        report(m_dm.Text(QLatin1String(TxtPlanNoArticle)));
        return;
    }
    if (PlateUnitSeamsOf().openPlan)
        PlateUnitSeamsOf().openPlan(this, m_dm, tag);
}

// Empty text when no duty is attached to the data module's state.
QString PlateUnitMainForm::duty(int i) const { return m_dm.S.Duty ? m_dm.S.Duty->dutyText(i) : QString(); }

} // namespace kv
