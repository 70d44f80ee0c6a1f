/*
 * Runs a coil calculation form: the user picks a duty, a coil, a fluid and the air and fluid
 * conditions, and the coil library rates them. The handlers of the input fields store what is
 * typed in m_cs, hide the result panel and decide again whether Calculate is enabled.
 * CalculerBatterie calls ExecuterDllv5, which reads the fields once more, checks the duty, runs
 * the library and turns a refusal into a message naming a field. After a rating the inputs are
 * kept as a signature, and a later change that alters it drops the result. What differs between
 * programs comes from the CoilFormVariant, through its fields and its hooks. The coil table is
 * open from FormCreate until the form closes or is destroyed.
 */
#include "Src_HRzBA_batteries.h"
#include <CatalogueText.h>

#include <KvDb.h>
#include <KvNumber.h>
#include <KvNumberField.h>
#include <KvNumberRule.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include <cmath>
#include <utility>

namespace kv {

namespace {
// The data value of the lookup's special coil entry, kept apart from the text shown for it. Code
// tells a special coil from a catalogue coil by comparing m_lookupValue with this value, so the
// shown text may be empty without changing the meaning.
const QString kAutre = QString::fromLatin1(CoilOtherValue);
const QString kAutreText = QString::fromLatin1(CoilOtherText);

// The object name is more than a label: m_lastTyped stores it, and fieldCaption, refuse and
// typedField find the widget by it. A field renamed here but not in those methods loses its
// caption or its focus when a duty is refused.
QLineEdit* makeEdit(QWidget* parent, const QString& name, int x, int y, int w, const QString& text = QString())
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, 21);
    return e;
}

// The list starts with no choice (index -1), so its current text is empty; ShowHideBtnCalcul reads
// an empty fluid or grade as "not chosen yet" and keeps Calculate disabled.
QComboBox* makeCombo(QWidget* parent, const QString& name, int x, int y, int w, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, 21);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

// Replaces the list with signals blocked, so that the clearing and the filling do not pass for a
// user's change and do not start the stale-result check. It ends without a selection: the caller
// has to select an entry, or leave it open on purpose.
void refill(QComboBox* c, const QStringList& items)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(-1);
}
} // namespace

// Builds the settings name of a field's default from a prefix and the duty: AirIn with item 1
// gives "TAirInCooling", FluidOut with item 0 gives "TFluidOutHeating". An item outside 0 to 3 (no
// duty selected) gives an empty name, for which fillDefault leaves the field as it is.
QString DutyDefaultName(CoilField field, int item)
{
    static const char* const duty[] = {"Heating", "Cooling", "Condensing", "Evaporating"};
    // Answered before the item is checked, because the altitude is the same for each duty and has
    // a default even when no duty is selected.
    if (field == CoilField::Altitude)
        return QStringLiteral("SeaLevel");
    if (item < 0 || item > 3)
        return QString();
    const QString d = QString::fromLatin1(duty[item]);
    switch (field) {
    case CoilField::AirIn: return QStringLiteral("TAirIn") + d;
    case CoilField::HumidityIn: return QStringLiteral("HRAirIn") + d;
    case CoilField::FluidIn: return QStringLiteral("TFluidIn") + d;
    case CoilField::FluidOut: return QStringLiteral("TFluidOut") + d;
    case CoilField::Altitude: break;
    }
    return QString();
}

// The order matters, not only the words: it is the order in which the special coil panel builds
// its rows, seven lists, eight edit fields, then two lists. The captions are consumed by a running
// index, and fieldCaption computes an index from a field's number, so inserting or moving one
// shifts the captions after it.
QStringList ArgumentPanelCaptions()
{
    return {"GEOMETRY",      "TUBESTYPE",    "FINSPACING", "FINTYPE",   "HEADERVALUE1", "HEADERVALUE2",
            "CIRCUITSTYPE",  "NOTUSEDTUBES", "MAXALLOWFLUIDPRESSUREDROP", "FOULINGFACTOR", "SAFETYFACTOR",
            "LENGHT",        "HEIGHT",       "NROWS",      "NCIRCUITS", "HEADERCONFIGURATION",
            "AIRPROPERTIES"};
}

// ---------------------------------------------------------------------------------------------
// construction

TFrm_HRzBA_batteries::TFrm_HRzBA_batteries(TDM1& dm, std::unique_ptr<CoilFormVariant> variant, QWidget* parent)
    : ProgramForm(dm, variant->objectName, variant->width, variant->height, parent), m_variant(std::move(variant)),
      m_cs(dm.state().Coil)
{
    // The base class reads the object name and the size through the constructor's parameter before
    // m_variant takes the pointer over, since bases are initialised before members. From here on
    // the parameter is empty and only m_variant may be used.
    CoilFormVariant& v = *m_variant;
    m_section = dm.profile().title + QStringLiteral("\\DefaultValues");
    if (v.reactivates)
        setActivation(Activation::OnModalReturn);
    setWindowTitle(v.title);
    // --- top strip ---
    wwRadioGroup1 = new ui::RadioGroup(QStringLiteral("wwRadioGroup1"), QStringLiteral("Application"),
                                     {QStringLiteral("Chauffage"), QStringLiteral("Refroidissement"),
                                      QStringLiteral("Condensation"), QStringLiteral("Evaporation")},
                                     4, this);
    wwRadioGroup1->setGeometry(8, 4, 660, 52);
    wwRadioGroup1->OnClick = [this](QObject*) { wwRadioGroup1Click(); };
    BitBtnWithColor1 = button(v.closeName, QStringLiteral("Close"), 690, 18, 96, 25);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { close(); });

    // --- left column ---
    // Each input under its caption (the captions take up to the column's width in every
    // language; beside a field they had 100 pixels), its unit right of the field.
    int y = 70 + v.top;
    // A row takes 40 pixels: the caption at y, the field 15 below it and 21 high, which leaves 4
    // before the next caption. The unit starts at 8 + 60 + 4 = 72. The ten rows begin at 70 (plus
    // the variant's top), so the last field ends at 70 + 9 * 40 + 15 + 21 = 466, clear of the
    // Calculate button at 515.
    const int xl = 8, we = 60, xu = xl + we + 4, step = 40, below = 15;
    // Adds the caption and, when there is one, the unit of a row. A null unit pointer marks a row
    // without a unit, such as the coil and fluid lists, whose wider boxes would cover it.
    auto row = [&](QLabel*& cap, const QString& capName, const QString& capText, QLabel** unit,
                   const QString& unitName, const QString& unitText) {
        cap = label(capName, capText, xl, y, 192, 14);
        if (unit)
            *unit = label(unitName, unitText, xu, y + below + 3, 40);
    };
    row(Label33, "Label33", "Altitude", &Label33b, "Label33b", "m");
    Edit33 = makeEdit(this, "Edit33", xl, y + below, we);
    y += step;
    row(Label13, "Label13", "Batterie", nullptr, {}, {});
    JvDBLookupCombo1 = new QComboBox(this);
    JvDBLookupCombo1->setObjectName(QStringLiteral("JvDBLookupCombo1"));
    JvDBLookupCombo1->setGeometry(xl, y + below, 160, 21);
    SpeedButton2 = button(QStringLiteral("SpeedButton2"), QStringLiteral("..."), 172, y + below, 24, 21);
    SpeedButton2->setToolTip(QStringLiteral("Batterie spéciale"));
    y += step;
    row(Label2, "Label2", "Type de fluide", nullptr, {}, {});
    ComboBox2 = makeCombo(this, "ComboBox2", xl, y + below, 188, {});
    y += step;
    row(Label3, "Label3", "Glycol", &Label3b, "Label3b", "%");
    // The concentration field and the grade list lie in the same place. Both start hidden, and
    // ComboBox2Change shows at most one of them, depending on the fluid chosen.
    Edit3 = makeEdit(this, "Edit3", xl, y + below, we);
    ComboBox3 = makeCombo(this, "ComboBox3", xl, y + below, 188, {});
    Label3->hide();
    Label3b->hide();
    Edit3->hide();
    ComboBox3->hide();
    y += step;
    row(Label32, "Label32", "Débit d'air", &Label32b, "Label32b", "m³/h");
    // Two airflow fields on one spot, the first in m³/h and the second in l/s. RefreshUniteDebit
    // shows the one of the unit in use, and the change handler of the shown field fills the hidden
    // one.
    Edit32 = makeEdit(this, "Edit32", xl, y + below, we);
    Edit32LS = makeEdit(this, "Edit32LS", xl, y + below, we);
    Edit32->setMaxLength(10);
    Edit32LS->setMaxLength(10);
    y += step;
    row(Label4, "Label4", "T° entrée d'air", &Label4b, "Label4b", "° C");
    Edit4 = makeEdit(this, "Edit4", xl, y + below, we);
    y += step;
    row(Label5, "Label5", "Humidité rel. ", &Label5b, "Label5b", "% ");
    Edit5 = makeEdit(this, "Edit5", xl, y + below, we);
    y += step;
    row(Label6, "Label6", "T° entrée du fluide", &Label6b, "Label6b", "° C");
    Edit6 = makeEdit(this, "Edit6", xl, y + below, we);
    y += step;
    row(Label7, "Label7", "T° sortie du fluide", &Label7b, "Label7b", "° C");
    Edit7 = makeEdit(this, "Edit7", xl, y + below, we);
    y += step;
    row(Label95, "Label95", "Figer la T° sortie d'air ", &Label95b, "Label95b", "° C");
    Edit95 = makeEdit(this, "Edit95", xl, y + below, we);
    BitBtn2 = button(QStringLiteral("BitBtn2"), QStringLiteral("&Calculer"), xl, 515 + v.top, 188, 30);
    BitBtn2->setEnabled(false);
    // Calculate is driven from eventFilter, at the mouse press and at the release of Return.
    BitBtn2->installEventFilter(this);

    // --- right side: logo, special-coil panel, result panel ---
    const QRect right(210, 62 + v.top, 580, 490);
    // The logo, the result panel and the special coil panel share one rectangle. The panels fill
    // their background and are raised when shown, so they cover the logo, and hiding them brings
    // it back.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(right);
    Image1->setAlignment(Qt::AlignCenter);

    PanelResultat = new QWidget(this);
    PanelResultat->setObjectName(QStringLiteral("PanelResultat"));
    PanelResultat->setGeometry(right);
    PanelResultat->setAutoFillBackground(true);
    {
        // A section heading. The event filter on it is what makes a double click on a heading
        // reach Label8DblClick.
        auto title = [&](const QString& name, const QString& text, int x, int ty) {
            QLabel* l = label(name, text, x, ty, 280, 16, PanelResultat);
            QFont f = l->font();
            f.setBold(true);
            f.setUnderline(true);
            l->setFont(f);
            l->installEventFilter(this);
            return l;
        };
        struct RowDef { const char* name; const char* caption; const char* unit; };
        // Builds result rows of three labels kept in L under derived keys: the name for the
        // caption, name + "b" for the value, name + "c" for the unit. Rows are 17 pixels apart, so
        // Label53, second in a block starting at 20, lies at 37 with its value at x = 4 + 150.
        // showResultTexts and setRowVisible rely on these suffixes.
        auto rows = [&](int x, int ry, std::initializer_list<RowDef> defs) {
            for (const RowDef& d : defs) {
                const QString n = QString::fromLatin1(d.name);
                L[n] = label(n, QString::fromUtf8(d.caption), x, ry, 150, 16, PanelResultat);
                QLabel* v = label(n + "b", QString(), x + 150, ry, 80, 16, PanelResultat);
                v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                QFont f = v->font();
                f.setBold(true);
                v->setFont(f);
                L[n + "b"] = v;
                L[n + "c"] = label(n + "c", QString::fromUtf8(d.unit), x + 234, ry, 44, 16, PanelResultat);
                ry += 17;
            }
        };
        LabelSecExchanger = title(v.headingName, "Informations sur l'échangeur", 4, 2);
        rows(4, 20, {{"Label52", "Géométrie", ""}, {"Label53", "Hauteur ailetée", "mm"},
                     {"Label54", "Longueur ailetée", "mm"}, {"Label55", "Tubes", ""}, {"Label56", "Ailettes", ""},
                     {"Label57", "Espacement des ailettes", "mm"}, {"Label58", "Nombre de rangs", ""},
                     {"Label59", "Nombre de circuits", ""}, {"Label60", "Poids", "kg"},
                     {"Label61", "Surface primaire", "m²"}, {"Label62", "Surface secondaire", "m²"},
                     {"Label63", "Volume", "dm³"}});
        LabelSecGeneral = title("Label64", "Informations générales", 4, 232);
        rows(4, 250, {{"Label65", "Altitude", "m"}, {"Label66", "Pression atmosphérique", "Pa"},
                      {"Label67", "Coefficient de sécurité", "%"}, {"Label68", "Coefficient d'encrassement", "m²K/W"},
                      {"Label69", "Type de flux", ""}, {"Label70", "Densité de l'air", ""}, {"Label90", "Codeid", ""}});
        // The flow type's name ("Contre-courant") takes 10 pixels more, left of its box.
        L["Label69b"]->setGeometry(4 + 140, 250 + 4 * 17, 90, 16);
        // The coil's designation stays in the left column (the fluid rows of condensing and
        // evaporating lie right of it), on two lines when it needs them.
        L["Label90b"]->setGeometry(74, 250 + 6 * 17 + 1, 214, 32);
        L["Label90b"]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        L["Label90b"]->setWordWrap(true);
        L["Label90c"]->hide();
        LabelSecCapacity = title("Label71", "Informations sur la puissance", 292, 2);
        rows(292, 20, {{"Label72", "Puissance totale", "kW"}, {"Label73", "Puissance sensible", "kW"}});
        // The two capacities get a second line in kcal/h, under the keys with "d" for the value
        // and "e" for the unit.
        for (const char* n : {"Label72", "Label73"}) {
            const QString s = QString::fromLatin1(n);
            const int ry = L[s]->y() + 17;
            QLabel* d = label(s + "d", QString(), 442, ry, 80, 16, PanelResultat);
            d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            L[s + "d"] = d;
            L[s + "e"] = label(s + "e", QStringLiteral("kcal/h"), 526, ry, 50, 16, PanelResultat);
        }
        // The block above put Label73 at 20 + 17 = 37, where the kcal/h line of Label72 now lies.
        // The row therefore moves down to 54 and its own kcal/h line to 71; leaving either in
        // place would draw texts over each other.
        L["Label73"]->move(292, 54);
        L["Label73b"]->move(442, 54);
        L["Label73c"]->move(526, 54);
        L["Label73d"]->move(442, 71);
        L["Label73e"]->move(526, 71);
        LabelSecAir = title("Label74", "Informations sur l'air", 292, 100);
        rows(292, 118, {{"Label75", "Débit d'air", "m³/h"}, {"Label76", "Vitesse d'air", "m/s"},
                        {"Label77", "Température (in/out)", "°C"}, {"Label78", "Humidité relative (in/out)", "%"},
                        {"Label79", "Perte de charge", "Pa"}, {"Label80", "Coefficient de chaleur sensible", "%"},
                        {"Label81", "Condensat", "g/s"}});
        // The airflow in l/s, on the same spot as Label75b. It has a key of its own, outside the
        // usual suffixes, because RefreshUniteDebit shows one or the other.
        QLabel* ls = label("Label75bLS", QString(), 442, 118, 80, 16, PanelResultat);
        ls->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        L["Label75bLS"] = ls;
        LabelSecFluid = title("Label82", "Informations sur le fluide", 292, 250);
        rows(292, 268, {{"Label83", "Type de fluide", ""}, {"Label84", "Débit de fluide", ""},
                        {"Label85", "Perte de charge", "kPa"}, {"Label86", "Température", "°C"},
                        {"Label87", "Température", ""}, {"Label88", "Température", "°C"},
                        {"Label89", "Pression", "kPa"}});
        // The fluid's name with its concentration ("Ethylen Glycol 30%") takes the caption's
        // free room on its left (the row has no unit).
        L["Label83b"]->setGeometry(292 + 80, L["Label83b"]->y(), 150, 16);
    }

    PanelBA = new QWidget(this);
    PanelBA->setObjectName(v.specialPanelName);
    PanelBA->setGeometry(right);
    PanelBA->setAutoFillBackground(true);
    {
        // The captions are the library's argument names, the longest "MAXALLOWFLUIDPRESSUREDROP":
        // the inputs stand right of them, their units before the groups at 320.
        int py = 6;
        // Advances with each row added below, so the calls from ComboBox34 to ComboBox50 have to
        // stay in the order of the variant's panelCaptions. fieldCaption counts on Edit41 being
        // the eighth row, index 7.
        int captionIndex = 0;
        constexpr int inputX = 176, unitX = 276;
        auto lab = [&](const char* unit) {
            const QString text = v.panelCaptions.value(captionIndex++);
            label(text, text, 6, py + 3, inputX - 10, 16, PanelBA);
            if (*unit)
                label(text + "_unit", QString::fromUtf8(unit), unitX, py + 3, 42, 16, PanelBA);
        };
        auto combo = [&](const char* name, const QStringList& items, const char* unit = "") {
            lab(unit);
            QComboBox* c = makeCombo(PanelBA, QString::fromLatin1(name), inputX, py, 96, items);
            connect(c, &QComboBox::currentIndexChanged, this, [this] { ComboBox34Change(); });
            py += 24;
            return c;
        };
        auto edit = [&](const char* name, const char* unit, bool signedField) {
            lab(unit);
            QLineEdit* e = makeEdit(PanelBA, QString::fromLatin1(name), inputX, py, 96);
            (void)signedField;
            connect(e, &QLineEdit::textChanged, this, [this] { ComboBox34Change(); });
            py += 24;
            return e;
        };
        ComboBox34 = combo("ComboBox34", GeometryItems());
        ComboBox35 = combo("ComboBox35", v.tubes);
        ComboBox36 = combo("ComboBox36", FinSpacingItems(), "mm");
        ComboBox37 = combo("ComboBox37", FinItems());
        // Starts empty because the header materials depend on the duty: SpeedButton2Click fills
        // this list, and refills the connections below, each time the panel opens.
        ComboBox38 = combo("ComboBox38", {});
        ComboBox39 = combo("ComboBox39", DesignConnectionItems());
        ComboBox40 = combo("ComboBox40", CircuitItems());
        Edit41 = edit("Edit41", "", false);
        Edit42 = edit("Edit42", "Pa", false);
        Edit43 = edit("Edit43", "m²K/W", true);
        Edit44 = edit("Edit44", "0-1", false);
        Edit45 = edit("Edit45", "mm", false);
        Edit46 = edit("Edit46", "mm", false);
        Edit47 = edit("Edit47", "", false);
        Edit48 = edit("Edit48", "", false);
        ComboBox49 = combo("ComboBox49", HeaderConfItems());
        ComboBox50 = combo("ComboBox50", AirItems(listText()));
        auto group = [&](const char* name, const char* caption, int gy) {
            auto* g = new QGroupBox(QString::fromLatin1(caption), PanelBA);
            g->setObjectName(QString::fromLatin1(name));
            g->setGeometry(320, gy, 250, 100);
            return g;
        };
        GroupBoxEvap = group("GroupBoxEvap", "Evaporation", 6);
        GroupBoxCondens = group("GroupBoxCondens", "Condensation", 116);
        // An input of the evaporation or condensation group with its preset value, which is set
        // before the signal is connected and so causes no change. The caption's name ends in
        // "_cap" because fieldCaption looks for exactly that when a message has to name the field.
        auto gedit = [&](QGroupBox* g, const char* name, const char* text, const char* unit, const char* def, int gy) {
            label(QString::fromLatin1(name) + "_cap", QString::fromUtf8(text), 8, gy + 3, 130, 16, g);
            label(QString::fromLatin1(name) + "_unit", QString::fromUtf8(unit), 206, gy + 3, 30, 16, g);
            QLineEdit* e = makeEdit(g, QString::fromLatin1(name), 140, gy, 60, QString::fromLatin1(def));
            connect(e, &QLineEdit::textChanged, this, [this] { ComboBox34Change(); });
            return e;
        };
        Edit8 = gedit(GroupBoxEvap, "Edit8", "SuperHeating", "K", "5", 20);
        Edit9 = gedit(GroupBoxEvap, "Edit9", "T° condensation", "°C", "50", 45);
        Edit10 = gedit(GroupBoxEvap, "Edit10", "SubCooling", "K", "3", 70);
        Edit11 = gedit(GroupBoxCondens, "Edit11", "T°hot gas - T°Cond.", "K", "55", 20);
        Edit12 = gedit(GroupBoxCondens, "Edit12", "SubCooling", "K", "2", 45);
        BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("OK"), 320, 440, 100, 28, PanelBA);
        BitBtn1->setDefault(true);
        connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    }
    PanelBA->hide();

    // --- handlers ---
    connect(JvDBLookupCombo1, &QComboBox::activated, this, [this](int i) { chooseLookupItem(i); });
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. Code
    // that selects a fluid itself, as wwRadioGroup1Click does, therefore has to call
    // ComboBox2Change afterwards.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); ShowHideBtnCalcul(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); ShowHideBtnCalcul(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(); });
    connect(Edit7, &QLineEdit::textChanged, this, [this] { Edit7Change(); });
    connect(Edit32, &QLineEdit::textChanged, this, [this] { Edit32Change(); });
    connect(Edit32LS, &QLineEdit::textChanged, this, [this] { Edit32LSChange(); });
    connect(Edit33, &QLineEdit::textChanged, this, [this] { Edit33Change(); });
    // The fixed air outlet is optional: a change hides the old result, but nothing is stored here
    // and Calculate does not wait for a value. The text is read by conditions() when the
    // calculation starts.
    connect(Edit95, &QLineEdit::textChanged, this, [this] { PanelResultat->hide(); });
    for (QWidget* w : std::initializer_list<QWidget*>{Edit3, Edit4, Edit5, Edit6, Edit7, Edit32, Edit32LS, Edit33,
                                                      ComboBox2, JvDBLookupCombo1})
        w->installEventFilter(this);
    // The duty field the user typed last (a text set by the form is not typed): a rating
    // beyond what the coil takes names it, the field whose change leads there.
    for (QLineEdit* e : {Edit3, Edit4, Edit5, Edit6, Edit7, Edit32, Edit32LS, Edit33, Edit95, Edit8, Edit9, Edit10, Edit11,
                         Edit12})
        connect(e, &QLineEdit::textEdited, this, [this, e] { m_lastTyped = e->objectName(); });
    // A change of any input makes the last calculation stale (checked once the handlers ran).
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this] { noteChangeLater(); });
    // The search covers nested children too, so the special coil panel and its groups are
    // included. It has to run after all the controls exist: an input created later would not be
    // watched for stale results.
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, &QComboBox::currentIndexChanged, this, [this] { noteChangeLater(); });
    // These two come last. The rules need the fields, and FormCreate fills the lookup and the logo
    // and then hands the finished form to the variant's created hook.
    installNumberRules();
    FormCreate();
}

// Attaches a range check to each number field. The ranges of the concentration, the fixed air
// outlet and the two airflows are only starting values here: concentrationRule, outletRule and
// updateAirflowRules replace them as the fluid, the duty, the fluid inlet or the coil changes.
void TFrm_HRzBA_batteries::installNumberRules()
{
    // Each number field takes the range the coil library accepts for it (the air temperatures
    // the range a unit's air has; the special coil's own), checked when the field is left: a refused text is answered once, naming the field,
    // and the last one comes back. The duty's order (inlet and outlet) is checked at Calculate.
    // Installed after the form's own filters, so that the check runs before a default fills an
    // empty field.
    const double most = 1e7; // m³/h: set to the coil's limit as soon as a coil is chosen
    struct Rule {
        QLineEdit* edit;
        NumberRule rule;
    };
    const Rule rules[] = {
        {Edit33, {m_variant->altitudeSigned ? -500.0 : 0.0, 7000, 1, true}},
        {Edit3, {0, 100, 2, true}},
        {Edit32, {1, most, 2, true}},
        {Edit32LS, {1, most / 3.6, 2, true}},
        {Edit4, {MinAirTemperature, MaxAirTemperature, 2, true}},
        {Edit5, {0, 100, 2, true}},
        {Edit6, {-100, 120, 2, true}},
        {Edit7, {-100, 120, 2, true}},
        {Edit95, {MinAirTemperature, MaxAirTemperature, 2, true}},
        {Edit41, {0, 9999, 0, false}},
        {Edit42, {0, 1e6, 2, false}},
        {Edit43, {0, 0.01, 6, false}},
        {Edit44, {0, 1, 4, false}},
        {Edit45, {1, 7400, 2, false}},
        {Edit46, {1, 2400, 2, false}},
        // a coil has one row and one circuit at least
        {Edit47, {1, 24, 0, false}},
        {Edit48, {1, 9999, 0, false}},
        {Edit8, {0, 100, 2, true}},
        {Edit9, {-100, 120, 2, true}},
        {Edit10, {0, 100, 2, true}},
        {Edit11, {0, 100, 2, true}},
        {Edit12, {0, 100, 2, true}},
    };
    for (const Rule& r : rules) {
        QLineEdit* e = r.edit;
        ui::NumberField::install(e, r.rule, [this](QLineEdit* edit, const QString& refused) {
            // The press on Calculate that took the focus from the field calculates nothing.
            m_refusedJustNow = true;
            QTimer::singleShot(0, this, [this] { m_refusedJustNow = false; });
            const QString name = fieldCaption(edit->objectName());
            say(name + QStringLiteral(": ") +
                                      tdm1().numberRefusal(ui::NumberField::of(edit)->rule(), refused));
        });
    }
    concentrationRule();
    outletRule();
    // The fixed outlet's bounds follow the fluid's inlet and the application.
    connect(Edit6, &QLineEdit::textChanged, this, [this] { outletRule(); });
}

// Sets the range of the fixed air outlet. It has to be called again whenever the duty or the fluid
// inlet changes, which wwRadioGroup1Click and the connection on Edit6 do.
void TFrm_HRzBA_batteries::outletRule()
{
    // A fixed air outlet lies on the air's side of the fluid that heats or cools it: below the
    // fluid's inlet in heating, above it in cooling (the nearest hundredth, as the field takes
    // them), within the air's range. Without a fluid inlet that leaves a range, the air's.
    double lo = MinAirTemperature, hi = MaxAirTemperature;
    double fluidIn = 0;
    if (kv::tryStrToFloat(Edit6->text(), fluidIn)) {
        const int m = mode();
        double l = lo, h = hi;
        // The bound is the nearest hundredth strictly on the air's side. Heating with the fluid at
        // 45 gives ceil(4500) - 1 = 4499, so at most 44,99; cooling with the fluid at 7 gives
        // floor(700) + 1 = 701, so at least 7,01. The 1e-6 keeps a product such as 4500.0000001
        // from being taken as the next hundredth. The refrigerant duties keep the air's own range.
        if (m == 1)
            h = std::min(hi, (std::ceil(fluidIn * 100.0 - 1e-6) - 1.0) / 100.0);
        else if (m == 2)
            l = std::max(lo, (std::floor(fluidIn * 100.0 + 1e-6) + 1.0) / 100.0);
        // A fluid inlet beyond the air's range would leave an empty interval, in which no text
        // could be accepted; the air's range then stays in force.
        if (l <= h) {
            lo = l;
            hi = h;
        }
    }
    if (ui::NumberField* f = ui::NumberField::of(Edit95))
        f->setRule(NumberRule{lo, hi, 2, true});
}

void TFrm_HRzBA_batteries::concentrationRule()
{
    // The concentration field takes the range its fluid's list entry shows.
    double lo = 0, hi = 100;
    // A fluid whose list text gives no range takes 0 to 100, and both bounds are set again so that
    // nothing depends on what the failed call left in them.
    if (!ConcentrationRange(ComboBox2->currentText(), lo, hi)) {
        lo = 0;
        hi = 100;
    }
    if (ui::NumberField* f = ui::NumberField::of(Edit3))
        f->setRule(NumberRule{lo, hi, 2, true});
}

TFrm_HRzBA_batteries::~TFrm_HRzBA_batteries()
{
    // Covers a form destroyed without having been closed. Only the table is released; the defaults
    // are not written and the variant's closing hook is not called. After FormClose there is
    // nothing left to do, which m_closed records.
    if (!m_closed) {
        kv::db::Table& t = table();
        t.setFiltered(false);
        t.close();
    }
}

// Handles three things: starting the calculation from the Calculate button, the double click on a
// result heading, and the moment an input loses the focus. Only the first two consume the event; a
// loss of focus goes on to the base class so that the field still handles it.
bool TFrm_HRzBA_batteries::eventFilter(QObject* o, QEvent* e)
{
    if (o == BitBtn2) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
            BitBtn2->isEnabled()) {
            if (!m_refusedJustNow)
                CalculerBatterie();
            // The press is consumed, so the button does not go on to process the click the
            // calculation has already answered.
            return true;
        }
        // Return calculates on its release, once per press on the button: the release of a
        // Return that closed a message of the calculation is not a new press.
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                m_returnPressed = true;
        }
        if (e->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The flag is cleared before the calculation, not after it. CalculerBatterie may
                // show a message, and the Return that closes it can send its release here; it then
                // finds the flag down and starts nothing.
                const bool pressed = std::exchange(m_returnPressed, false);
                if (pressed && BitBtn2->isEnabled())
                    CalculerBatterie();
                return true;
            }
        }
    }
    if (e->type() == QEvent::MouseButtonDblClick &&
        (o == LabelSecExchanger || o == LabelSecGeneral || o == LabelSecCapacity || o == LabelSecAir ||
         o == LabelSecFluid)) {
        Label8DblClick();
        return true;
    }
    // Leaving a field is the moment for defaults: an emptied temperature, humidity or altitude is
    // filled from the settings. The concentration, the airflow and the two lists have no default
    // here, so leaving them only updates Calculate.
    if (e->type() == QEvent::FocusOut) {
        if (o == Edit4) Edit4Exit();
        else if (o == Edit5) Edit5Exit();
        else if (o == Edit6) Edit6Exit();
        else if (o == Edit7) Edit7Exit();
        else if (o == Edit33) Edit33Exit();
        else if (o == Edit3 || o == Edit32 || o == Edit32LS || o == ComboBox2 || o == JvDBLookupCombo1)
            ShowHideBtnCalcul();
    }
    return ProgramForm::eventFilter(o, e);
}

kv::db::Table& TFrm_HRzBA_batteries::table() { return *tdm1().TblBATTERIE1; }



void TFrm_HRzBA_batteries::FormCreate()
{
    // The table may already be open. It has to be active before fillLookup, which otherwise offers
    // nothing but the special entry.
    if (!table().active())
        table().open();
    // Asked before the lookup is filled, because fillLookup decides from m_special whether the
    // special entry shows its text.
    m_special = m_variant->specialMode(*this);
    SpeedButton2->setVisible(m_special);
    // The lookup starts without a value, so that activation's choice always stores its row.
    fillLookup();
    QString logo = tdm1().settings().readString(QStringLiteral("Commun\\Path"), QStringLiteral("logopathAbout"));
    if (logo.isEmpty())
        logo = tdm1().programFolder() + QStringLiteral("Drawings/menu/logoAbout.bmp"); // where the About form finds it
    // a missing logo leaves the picture empty (and marked)
    kv::ui::showPicture(Image1, logo);
    m_variant->created(*this);
}

// ---------------------------------------------------------------------------------------------
// texts

ListText TFrm_HRzBA_batteries::listText()
{
    // Gives the list builders a way to look up words; a key without a text gives an empty string.
    // The function holds this form's pointer, so it must not be kept beyond the form's life.
    return [this](const QString& key) { return tdm1().findText(key).value_or(QString()); };
}

// Writes the captions in the user's language and adapts them to the selected duty, including which
// water-only fields are visible. It therefore runs not only for a change of language but also when
// the duty changes and after a calculation. Where a text is set directly from findText, a missing
// key leaves the present one.
void TFrm_HRzBA_batteries::Langue()
{
    tdm1().setLangueID(tdm1().settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    if (auto t = tdm1().findText(QStringLiteral("txt0148")))
        wwRadioGroup1->setTitle(*t);
    const char* items[] = {"txt0149", "txt0150", "txt0151", "txt0152"};
    for (int i = 0; i < 4; ++i)
        if (auto t = tdm1().findText(QString::fromLatin1(items[i])))
            wwRadioGroup1->setItemText(i, *t);
    caption(BitBtnWithColor1, QStringLiteral("txt0029"));
    caption(BitBtn2, QStringLiteral("txt0161"), false);
    // The lists' words ("Water", "Inlet air") in the language of the moment, and so the results
    // shown with them.
    if (ComboBox50 && ComboBox50->count() > 0) ComboBox50->setItemText(0, AirItems(listText()).front());
    if (PanelResultat && PanelResultat->isVisible() && m_cs.calculated.valid) showResultTexts();
    // The same list box holds either heating fluids or refrigerants. The count and the second
    // entry together show that it holds the heating fluids; only then may the first entry be
    // replaced by the translated word for water. Without the test a refrigerant's name could be
    // overwritten.
    if (ComboBox2 && ComboBox2->count() == HeatingFluids().size() && ComboBox2->itemText(1) == HeatingFluids()[1])
        ComboBox2->setItemText(0, HeatingFluids(listText()).front());
    const std::pair<QLabel*, const char*> fields[] = {
        {Label33, "txt0181"}, {Label13, "txt0013"}, {Label32, "txt0110"}, {Label4, "txt0155"},
        {Label5, "txt0156"}, {Label95, "txt0695"}, {LabelSecExchanger, "txt0162"}, {LabelSecGeneral, "txt0194"},
        {LabelSecCapacity, "txt0201"}, {LabelSecAir, "txt0169"}, {LabelSecFluid, "txt0177"}};
    for (const auto& [l, k] : fields)
        caption(l, QString::fromLatin1(k));
    caption(Label2, m_variant->fluidKey);
    // The caption is written only while the concentration field is in use. For a fluid with grades
    // ComboBox2Change clears this label, and writing it again would undo that.
    if (!Edit3->isHidden())
        caption(Label3, QStringLiteral("txt0180"));
    const std::pair<const char*, const char*> rows[] = {
        {"Label52", "txt0188"}, {"Label53", "txt0166"}, {"Label54", "txt0167"}, {"Label55", "txt0189"},
        {"Label56", "txt0190"}, {"Label57", "txt0168"}, {"Label58", "txt0164"}, {"Label59", "txt0165"},
        {"Label60", "txt0023"}, {"Label61", "txt0191"}, {"Label62", "txt0192"}, {"Label63", "txt0193"},
        {"Label65", "txt0181"}, {"Label66", "txt0195"}, {"Label67", "txt0196"}, {"Label68", "txt0197"},
        {"Label69", "txt0198"}, {"Label70", "txt0200"}, {"Label90", "txt0018"}, {"Label72", "txt0170"},
        {"Label73", "txt0171"}, {"Label75", "txt0110"}, {"Label76", "txt0175"}, {"Label77", "txt0174"},
        {"Label78", "txt0156"}, {"Label79", "txt0176"}, {"Label80", "txt0202"}, {"Label81", "txt0203"},
        {"Label84", "txt0178"}, {"Label85", "txt0176"}};
    for (const auto& [n, k] : rows)
        caption(L[QString::fromLatin1(n)], QString::fromLatin1(k));
    caption(L["Label83"], m_variant->fluidKey);
    const int item = wwRadioGroup1->itemIndex();
    const bool water = item == 0 || item == 1;
    if (water) {
        caption(Label6, QStringLiteral("txt0157"));
        caption(Label7, QStringLiteral("txt0158"));
    } else if (item == 2) {
        caption(Label6, QStringLiteral("txt0160"));
    } else if (item == 3) {
        caption(Label6, QStringLiteral("txt0159"));
    }
    // The fluid outlet and the fixed air outlet belong to the water duties. Hiding them also takes
    // the outlet out of ShowHideBtnCalcul's test, so an empty one does not block a condensing or
    // evaporating calculation.
    for (QWidget* w : std::initializer_list<QWidget*>{Label7, Label7b, Edit7, Label95, Label95b, Edit95})
        w->setVisible(water);
    const int m = mode();
    if (m == 1 || m == 2) {
        caption(L["Label86"], QStringLiteral("txt0174"));
        caption(L["Label87"], QStringLiteral("txt0179"));
        L["Label87c"]->setText(QStringLiteral("m/s"));
    } else if (m == 3 || m == 4) {
        caption(L["Label86"], QString::fromLatin1(m == 3 ? "txt0160" : "txt0159"));
        // The library returns the refrigerant's liquid-side and vapour-side temperatures:
        // they are captioned as the temperatures they are.
        caption(L["Label87"], QString::fromLatin1(m == 3 ? TxtLiquidOutletTemperature : TxtLiquidLineTemperature));
        L["Label87c"]->setText(QStringLiteral("°C"));
        caption(L["Label88"], QString::fromLatin1(m == 3 ? TxtVapourInletTemperature : TxtVapourOutletTemperature));
        caption(L["Label89"], QString::fromLatin1(m == 3 ? "txt0207" : "txt0208"));
    }
    // The flow type is a fixed text of the language, not a result. CalculerBatterie calls Langue
    // after showResultTexts, so when the text exists it is the one that stays on the panel.
    if (auto t = tdm1().findText(QStringLiteral("txt0199")))
        L["Label69b"]->setText(*t);
    m_variant->translated(*this);
}

// ---------------------------------------------------------------------------------------------
// activation and closing

QString TFrm_HRzBA_batteries::readDefault(const QString& name, const QString& def)
{
    return tdm1().settings().readString(section(), name, def);
}

void TFrm_HRzBA_batteries::FormActivate() { m_variant->activate(*this); }

// Runs once, however the form is closed: m_closed stops a second call and tells the destructor
// that the table is released. The variant's hook comes first, while the table is still open and
// filtered as the user left it.
void TFrm_HRzBA_batteries::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    m_variant->closing(*this);
    auto& s = tdm1().settings();
    // Keeps the altitude and the fluid temperatures of the selected duty as the next defaults.
    // Only that duty's names are written, so closing the form in cooling leaves the heating values
    // alone. Condensing and evaporating keep a single temperature, since their outlet field is
    // hidden.
    if (m_variant->writesDefaultsOnClose) {
    s.writeString(section(), QStringLiteral("SeaLevel"), Edit33->text());
    switch (wwRadioGroup1->itemIndex()) {
    case 0:
        s.writeString(section(), QStringLiteral("TFluidInExternalHeating"), Edit6->text());
        s.writeString(section(), QStringLiteral("TFluidOutExternalHeating"), Edit7->text());
        break;
    case 1:
        s.writeString(section(), QStringLiteral("TFluidInExternalCooling"), Edit6->text());
        s.writeString(section(), QStringLiteral("TFluidOutExternalCooling"), Edit7->text());
        break;
    case 2:
        s.writeString(section(), QStringLiteral("TFluidExternalCondensing"), Edit6->text());
        break;
    case 3:
        s.writeString(section(), QStringLiteral("TFluidExternalEvaporating"), Edit6->text());
        break;
    default:
        break;
    }
    }
    kv::db::Table& t = table();
    // filterKoilRows leaves its filter on the table, which belongs to the data module; it is taken
    // off so that the next user of the table sees the full set of rows.
    t.setFiltered(false);
    t.close();
}

void TFrm_HRzBA_batteries::closeEvent(QCloseEvent* e)
{
    FormClose();
    ProgramForm::closeEvent(e);
}

// ---------------------------------------------------------------------------------------------
// application, coil type, fluid

void TFrm_HRzBA_batteries::wwRadioGroup1Click()
{
    Langue();
    PanelBA->hide();
    PanelResultat->hide();
    const int item = wwRadioGroup1->itemIndex();
    // Modes count from 1 where the group counts from 0: heating 1, cooling 2, condensing 3,
    // evaporating 4. outletRule tests the mode, so it follows this line.
    m_cs.params.mode = item + 1;
    outletRule();
    m_variant->dutyChanged(*this);
    // The fluid is remembered by position and text, so that a change of duty keeps it when the new
    // list has the same fluid in the same place. From heating to cooling a glycol stays selected;
    // from heating to condensing the texts differ and the default chosen below remains.
    const int oldIndex = ComboBox2->currentIndex();
    const QString oldText = ComboBox2->currentText();
    const bool dx = item >= 2;
    refill(ComboBox2, dx ? Refrigerants() : HeatingFluids(listText()));
    ComboBox2->setMaxVisibleItems(std::min(20, ComboBox2->count()));
    // The default is the first heating fluid, or the eighth refrigerant. Selecting it does not run
    // the handler, hence the direct call after it, and a second call once the remembered fluid may
    // have been put back.
    ComboBox2->setCurrentIndex(dx ? 7 : 0);
    ComboBox2Change();
    if (oldIndex >= 0 && oldIndex < ComboBox2->count() && ComboBox2->itemText(oldIndex) == oldText)
        ComboBox2->setCurrentIndex(oldIndex);
    ComboBox2Change();
    // Sensible capacity, sensible heat factor and condensate are shown only when the air is
    // cooled, in cooling and evaporating, where water can condense out of it. The refrigerant rows
    // below are for condensing and evaporating.
    const bool wet = item == 1 || item == 3;
    for (const char* n : {"Label73", "Label80", "Label81"})
        setRowVisible(QString::fromLatin1(n), wet);
    for (const char* n : {"Label88", "Label89"})
        setRowVisible(QString::fromLatin1(n), dx);
    ShowHideBtnCalcul();
}

// Shows or hides a result row through its possible suffixes. Most rows have no "d" or "e" label;
// L.value gives null for a key that is absent and, unlike the [] operator, does not add an empty
// entry.
void TFrm_HRzBA_batteries::setRowVisible(const QString& name, bool on)
{
    for (const char* suffix : {"", "b", "c", "d", "e"})
        if (QLabel* l = L.value(name + QString::fromLatin1(suffix)))
            l->setVisible(on);
}

// Rebuilds the lookup from the rows the table's filter lets through. Entry 0 is the special coil
// with kAutre as its data. Where the program does not offer or name it, its text is empty, and
// ShowHideBtnCalcul then treats it as no choice.
void TFrm_HRzBA_batteries::fillLookup()
{
    const QSignalBlocker b(JvDBLookupCombo1);
    JvDBLookupCombo1->clear();
    JvDBLookupCombo1->addItem(m_special || m_variant->otherEntryNamed ? kAutreText : QString(), kAutre);
    kv::db::Table& t = table();
    if (t.active()) {
        for (int r = 0; r < t.recordCount(); ++r) {
            const QString v = t.valueAt(r, m_variant->typeColumn).toString();
            JvDBLookupCombo1->addItem(v, v);
        }
    }
    // The number of visible lines leaves one entry out and stays between 1 and 26: with 10 coils
    // and the special entry, 10 lines show; with an empty table, 1.
    JvDBLookupCombo1->setMaxVisibleItems(std::max(1, std::min(26, JvDBLookupCombo1->count() - 1)));
    // Shows the current coil again after a refill. When the filter has taken it out of the list
    // nothing is selected, but m_lookupValue itself is not changed here.
    JvDBLookupCombo1->setCurrentIndex(JvDBLookupCombo1->findData(m_lookupValue));
}

// Limits the lookup to the coils that suit the duty: evaporating takes the rows with ROWS equal to
// '4DX', heating and cooling the others, and condensing takes the condition the caller passes in.
// That text goes into the filter as it is, so it has to be a complete condition on the table's
// columns. Rows without a coil type are left out for each duty.
void TFrm_HRzBA_batteries::filterKoilRows(const QString& condensingRows)
{
    QString rows;
    switch (wwRadioGroup1->itemIndex()) {
    case 2: rows = condensingRows; break;
    case 3: rows = QStringLiteral("ROWS='4DX'"); break;
    default: rows = QStringLiteral("ROWS<>'4DX'"); break;
    }
    kv::db::Table& t = table();
    t.setFilter(QStringLiteral("(KOIL_TYPE is not null) and (KOIL_TYPE<>'') and (") + rows + QStringLiteral(")"));
    t.setFiltered(true);
    fillLookup();
}

QString TFrm_HRzBA_batteries::lookupValue() const { return m_lookupValue; }

// The single way to change the coil, whether the user or the program chooses it. A value not in
// the list counts as empty. The list is updated first with its signals blocked, then the table is
// moved to the row, and only then does JvDBLookupCombo1Change store it.
void TFrm_HRzBA_batteries::setLookupValue(const QString& value)
{
    const int index = value.isEmpty() ? -1 : JvDBLookupCombo1->findData(value);
    const QString v = index >= 0 ? value : QString();
    {
        const QSignalBlocker b(JvDBLookupCombo1);
        JvDBLookupCombo1->setCurrentIndex(index);
    }
    // Choosing the same coil again does nothing, so its row is not read a second time. To have it
    // stored again, the value has to be emptied first and then set.
    if (v == m_lookupValue)
        return;
    m_lookupValue = v;
    // The row has to be current before JvDBLookupCombo1Change runs, because
    // storeCurrentCatalogueRow reads whichever row the table stands on. The special coil has no
    // row to look for.
    if (!v.isEmpty() && v != kAutre)
        table().locate(m_variant->typeColumn, v);
    // An emptied lookup must not go there: the handler takes any value but kAutre for a catalogue
    // coil and would store the table's current row although no coil is chosen.
    if (!v.isEmpty())
        JvDBLookupCombo1Change();
    ShowHideBtnCalcul();
}

void TFrm_HRzBA_batteries::chooseLookupItem(int index)
{
    if (index < 0 || index >= JvDBLookupCombo1->count())
        return;
    setLookupValue(JvDBLookupCombo1->itemData(index).toString());
}

// Copies the table's current row into a CatalogueCoil for StoreCatalogueCoil; the caller has to
// have positioned the table. Whole-number columns are read as text, and one that is empty or not a
// number becomes 0. The names of the length and height columns differ between programs and come
// from the variant.
void TFrm_HRzBA_batteries::storeCurrentCatalogueRow()
{
    kv::db::Table& t = table();
    auto i = [&](const char* f) { return kv::strToIntDef(t.asString(QString::fromLatin1(f)), 0); };
    auto d = [&](const char* f) { return t.value(QString::fromLatin1(f)).toDouble(); };
    CatalogueCoil row;
    row.GEOMETRY = i("GEOMETRY");
    row.ROWSMAT = i("ROWSMAT");
    // The fin spacing may be stored with decimals and is rounded half to even: 2.5 becomes 2 and
    // 3.5 becomes 4.
    row.FINSPACING = int(kv::roundHalfEven(d("FINSPACING")));
    row.FINMAT = i("FINMAT");
    row.HEADER_MAT = i("HEADER_MAT");
    row.HEADER_TYP = i("HEADER_TYP");
    row.FREETUBES = i("FREETUBES");
    row.ROWS = t.asString(QStringLiteral("ROWS"));
    row.BA_L = t.value(m_variant->lengthColumn).toDouble();
    row.BA_H = t.value(m_variant->heightColumn).toDouble();
    row.CIRCUITS = d("CIRCUITS");
    StoreCatalogueCoil(m_cs, row);
}

void TFrm_HRzBA_batteries::JvDBLookupCombo1Change()
{
    // The special coil panel can be edited only for the special coil. With a catalogue coil it
    // still opens, but greyed, and shows the values stored from the row.
    const bool catalogue = m_lookupValue != kAutre;
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox34, ComboBox35, ComboBox36, ComboBox37, ComboBox38,
                                                      ComboBox39, ComboBox40, Edit41, Edit42, Edit43, Edit44, Edit45,
                                                      Edit46, Edit47, Edit48, ComboBox49, ComboBox50})
        w->setEnabled(!catalogue);
    if (catalogue)
        storeCurrentCatalogueRow();
    PanelBA->hide();
    PanelResultat->hide();
    ShowHideBtnCalcul();
}

void TFrm_HRzBA_batteries::ComboBox2Change()
{
    concentrationRule();
    const int item = wwRadioGroup1->itemIndex();
    const int i = ComboBox2->currentIndex();
    // The code depends on the list as well as on the position, since the same index means a
    // heating fluid in one duty and a refrigerant in another.
    m_cs.params.fluid = FluidCode(mode(), i);
    const bool water = item == 0 || item == 1;
    // The position in the heating list decides what else the fluid needs: 0 is water and needs
    // nothing, 1 to 5 need a concentration, and from 6 on a grade from the second list. A
    // refrigerant needs neither. Changing the order of HeatingFluids therefore means changing
    // these bounds.
    if (water && i >= 1 && i <= 5) {
        Label3->show();
        Label3b->show();
        Edit3->show();
        ComboBox3->hide();
        caption(Label3, QStringLiteral("txt0180"));
    } else if (water && i >= 6) {
        ComboBox3->show();
        Label3->hide();
        Label3b->hide();
        Edit3->hide();
        Label3->clear();
        refill(ComboBox3, FluidGrades(i));
        ComboBox3->setMaxVisibleItems(std::min(20, std::max(1, ComboBox3->count())));
        // The grade last chosen for this fluid comes back when the fluid does. For a fluid not
        // used before, the list stays without a selection, and ShowHideBtnCalcul waits until the
        // user chooses one.
        const int g = m_gradeOf.value(i, -1);
        if (g >= 0 && g < ComboBox3->count())
            ComboBox3->setCurrentIndex(g);
    } else {
        ComboBox3->hide();
        Label3->hide();
        Label3b->hide();
        Edit3->hide();
    }
    PanelResultat->hide();
    ShowHideBtnCalcul();
}

// fluidSpecification has two meanings: the concentration in percent for a glycol, or the position
// in the grade list for a fluid with grades. It is 0 for a refrigerant. The choice is also
// remembered for its fluid in m_gradeOf.
void TFrm_HRzBA_batteries::ComboBox3Change()
{
    if (!ComboBox3->isHidden() && ComboBox3->currentIndex() >= 0) {
        m_gradeOf[ComboBox2->currentIndex()] = ComboBox3->currentIndex();
        m_cs.params.fluidSpecification = ComboBox3->currentIndex();
    }
    if (IsDirectExpansion(mode()))
        m_cs.params.fluidSpecification = 0;
    PanelResultat->hide();
}

namespace {
// A duty field's text while it is typed: only a number is taken ("-" or "1," on the way to one
// is no reason for a message); the field's own check answers any other text when it is left.
bool typedNumber(const QString& t, double& v)
{
    // The finiteness test keeps an infinite or undefined value out of the library's parameters.
    return !t.isEmpty() && kv::tryStrToFloat(t, v) && std::isfinite(v);
}
} // namespace

void TFrm_HRzBA_batteries::conversionFailed(const QString& message) { say(message); }

void TFrm_HRzBA_batteries::say(const QString& text)
{
    // The form's own message: its closing leaves the form as it is (no new activation, which
    // would hide the special-coil panel and the values typed on it).
    OwnMessage own(*this);
    ui::ShowMessage(this, text);
}

// The concentration is taken only while its field is shown. Otherwise a text set in the hidden
// field would overwrite the grade position, which is stored in the same parameter.
void TFrm_HRzBA_batteries::Edit3Change()
{
    double v = 0;
    if (IsDirectExpansion(mode()))
        m_cs.params.fluidSpecification = 0;
    else if (!Edit3->isHidden() && typedNumber(Edit3->text(), v))
        m_cs.params.fluidSpecification = v;
    PanelResultat->hide();
    ShowHideBtnCalcul();
}

// ---------------------------------------------------------------------------------------------
// special coil panel

void TFrm_HRzBA_batteries::SpeedButton2Click()
{
    PanelResultat->hide();
    const int m = mode();
    // The button works as a switch: with the panel hidden it fills it from the stored parameters
    // and shows it; with the panel open it reads the inputs back, stores them for a special coil
    // and closes it.
    if (PanelBA->isHidden()) {
        const QSignalBlocker b38(ComboBox38), b39(ComboBox39);
        // Header materials and connections differ between water and refrigerant coils, so both
        // lists are made anew for the current duty before a position is selected in them.
        refill(ComboBox38, HeaderMaterialItems(m));
        refill(ComboBox39, ConnectionItems(m));
        const ParametresDllv5& p = m_cs.params;
        // Selects a position, or nothing when the stored number lies outside the list, as it can
        // after the list changed with the duty. The blocked signals keep the filling of the panel
        // from counting as a change of input.
        auto at = [](QComboBox* c, int i) {
            const QSignalBlocker b(c);
            c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
        };
        // The stored numbers count from 1 and the lists from 0, so geometry 1 selects the first
        // entry. The header material is the exception: its number counts from 1 for water coils
        // but from 0 for refrigerant coils, so 1 selects the first entry for one and the second
        // for the other.
        at(ComboBox34, p.geometry - 1);
        at(ComboBox35, p.tubesType - 1);
        at(ComboBox36, p.finSpacing - 1);
        at(ComboBox37, p.finType - 1);
        at(ComboBox38, IsDirectExpansion(m) ? p.headerValue1 : p.headerValue1 - 1);
        at(ComboBox39, p.headerValue2);
        at(ComboBox40, p.circuitsType - 1);
        const std::pair<QLineEdit*, double> fields[] = {
            {Edit41, double(p.notUsedTubes)}, {Edit42, p.maxAllowFluidPressureDrop}, {Edit43, p.foulingFactor},
            {Edit44, p.safetyFactor}, {Edit45, p.length}, {Edit46, p.height}, {Edit47, p.nRows},
            {Edit48, p.nCircuits}};
        for (const auto& [e, v] : fields) {
            {
                const QSignalBlocker b(e);
                e->setText(kv::floatToStr(v));
            }
            if (ui::NumberField* f = ui::NumberField::of(e))
                f->acceptCurrent(); // the stored value is the one to come back to
        }
        at(ComboBox49, p.headerConfiguration);
        at(ComboBox50, int(p.airProperties));
        PanelBA->show();
        PanelBA->raise();
    } else {
        SpecialCoilPanel panel;
        panel.geometry = ComboBox34->currentIndex();
        panel.tubes = ComboBox35->currentIndex();
        panel.finSpacing = ComboBox36->currentIndex();
        panel.fin = ComboBox37->currentIndex();
        panel.headerMaterial = ComboBox38->currentIndex();
        panel.connection = ComboBox39->currentIndex();
        panel.circuits = ComboBox40->currentIndex();
        panel.headerConf = ComboBox49->currentIndex();
        panel.air = ComboBox50->currentIndex();
        panel.freeTubes = Edit41->text();
        panel.maxPressureDrop = Edit42->text();
        panel.foulingFactor = Edit43->text();
        panel.safetyFactor = Edit44->text();
        panel.length = Edit45->text();
        panel.height = Edit46->text();
        panel.rows = Edit47->text();
        panel.circuitsCount = Edit48->text();
        // Only the special coil is stored. For a catalogue coil the panel was shown for reading,
        // and closing it must leave the values of the table's row in force.
        if (m_lookupValue == kAutre) {
            try {
                StoreSpecialCoil(m_cs, panel);
            } catch (const kv::ConvertError& e) {
                // After either failure the method returns before the panel is hidden, so the
                // values typed stay on screen to be corrected, and Calculate stays disabled while
                // the panel is open.
                conversionFailed(e.message());
                return; // the panel stays open
            } catch (const SpecialCoilIncomplete&) {
                say(tdm1().Text(QString::fromLatin1(TxtSpecialCoilIncomplete)));
                return;
            }
        }
        PanelBA->hide();
    }
    ShowHideBtnCalcul();
}

// Shared by all the lists and fields of the special coil panel. A change there only hides the
// result; the coil's parameters change when the panel is closed and StoreSpecialCoil reads all of
// it at once.
void TFrm_HRzBA_batteries::ComboBox34Change() { PanelResultat->hide(); }

// ---------------------------------------------------------------------------------------------
// fields

void TFrm_HRzBA_batteries::Edit4Change()
{
    // A text that is not yet a number leaves the last value in the parameters. That is enough
    // while typing, because ExecuterDllv5 reads the field's text again before the library is
    // called.
    double v = 0;
    if (typedNumber(Edit4->text(), v))
        m_cs.params.airInletTemperature = v;
    PanelResultat->hide();
    ShowHideBtnCalcul();
}

void TFrm_HRzBA_batteries::Edit5Change()
{
    double v = 0;
    // The field shows percent and the library takes a fraction: 50 is stored as 0.5.
    if (typedNumber(Edit5->text(), v))
        m_cs.params.airInletHumidity = v / 100.0;
    PanelResultat->hide();
    ShowHideBtnCalcul();
}

void TFrm_HRzBA_batteries::Edit6Change()
{
    double v = 0;
    // For a refrigerant duty these water temperatures are held at 0. The text typed in the field
    // is not lost: conditions() passes it on, and it is read together with the duty.
    if (IsDirectExpansion(mode()))
        m_cs.params.fluidInletTemperature = 0;
    else if (typedNumber(Edit6->text(), v))
        m_cs.params.fluidInletTemperature = v;
    PanelResultat->hide();
    ShowHideBtnCalcul();
}

void TFrm_HRzBA_batteries::Edit7Change()
{
    double v = 0;
    if (IsDirectExpansion(mode()))
        m_cs.params.fluidOutletTemperature = 0;
    else if (typedNumber(Edit7->text(), v))
        m_cs.params.fluidOutletTemperature = v;
    PanelResultat->hide();
    ShowHideBtnCalcul();
}

namespace {
// An airflow in the other unit as a whole number, rounded as the program converts units;
// beyond what a whole number holds the text stays a number, for the check at the call.
QString otherUnit(double v, bool toLs)
{
    // Whole numbers are used up to 1e15, so that a larger airflow cannot overflow the conversion;
    // beyond that the plain quotient or product is shown. Example: 3600 m³/h appears as 1000 l/s.
    if (std::fabs(v) < 1e15)
        return kv::intToStr(toLs ? kv::lsFromM3h(v) : kv::m3hFromLs(v));
    return kv::floatToStr(toLs ? v / 3.6 : v * 3.6);
}
} // namespace

void TFrm_HRzBA_batteries::Edit32Change()
{
    // Only the field of the unit in use may lead. Writing the other field triggers its handler
    // too, and without this test the rounded figure would be converted back over the typed one:
    // 834 m³/h gives 232 l/s, which would return as 835.
    if (!tdm1().state().DebitLS) {
        const QString t = Edit32->text();
        if (t.isEmpty()) {
            Edit32LS->clear();
        } else {
            // A decimal airflow is taken as typed; the other unit shows it rounded. A text
            // being typed ("834,") is no reason for a message.
            double v = 0;
            if (kv::tryStrToFloat(t, v) && std::isfinite(v)) {
                // The library takes m³/s: 3600 m³/h is stored as 1. The l/s handler divides by
                // 1000 for the same reason.
                m_cs.params.airFlowRate = v / 3600.0;
                Edit32LS->setText(otherUnit(v, true));
            }
        }
    }
    PanelResultat->hide();
    ShowHideBtnCalcul();
}

void TFrm_HRzBA_batteries::Edit32LSChange()
{
    if (tdm1().state().DebitLS) {
        const QString t = Edit32LS->text();
        if (t.isEmpty()) {
            Edit32->clear();
        } else {
            double v = 0;
            if (kv::tryStrToFloat(t, v) && std::isfinite(v)) {
                m_cs.params.airFlowRate = v / 1000.0;
                Edit32->setText(otherUnit(v, false));
            }
        }
    }
    PanelResultat->hide();
    ShowHideBtnCalcul();
}

void TFrm_HRzBA_batteries::Edit33Change()
{
    // The altitude is not stored while it is typed; conditions() passes its text when the
    // calculation starts.
    PanelResultat->hide();
    ShowHideBtnCalcul();
}

// Fills an empty field from the settings when it is left. Setting the text runs the field's change
// handler, which stores the value, but it does not count as typing, so m_lastTyped still names
// what the user entered. The altitude falls back to 0; another field without a default name stays
// empty and keeps Calculate disabled.
void TFrm_HRzBA_batteries::fillDefault(QLineEdit* e, CoilField field)
{
    if (e->text().isEmpty()) {
        const QString name = m_variant->defaultName(field, wwRadioGroup1->itemIndex());
        if (field == CoilField::Altitude)
            e->setText(readDefault(name, QStringLiteral("0")));
        else if (!name.isEmpty())
            e->setText(readDefault(name));
    }
    ShowHideBtnCalcul();
}

void TFrm_HRzBA_batteries::Edit33Exit() { fillDefault(Edit33, CoilField::Altitude); }
void TFrm_HRzBA_batteries::Edit4Exit() { fillDefault(Edit4, CoilField::AirIn); }
void TFrm_HRzBA_batteries::Edit5Exit() { fillDefault(Edit5, CoilField::HumidityIn); }
void TFrm_HRzBA_batteries::Edit6Exit() { fillDefault(Edit6, CoilField::FluidIn); }
void TFrm_HRzBA_batteries::Edit7Exit() { fillDefault(Edit7, CoilField::FluidOut); }

void TFrm_HRzBA_batteries::ShowHideBtnCalcul()
{
    // Decides whether Calculate is available: a coil, a fluid, a grade where the fluid has grades,
    // each shown field filled, and the special coil panel closed. Handlers that change one of
    // these call it last, so that it sees their final state.
    bool on = !JvDBLookupCombo1->currentText().isEmpty() && !ComboBox2->currentText().isEmpty() && PanelBA->isHidden();
    if (!ComboBox3->isHidden() && ComboBox3->currentText().isEmpty())
        on = false;
    // Hidden fields do not count, such as the concentration for water, the fluid outlet for a
    // refrigerant or the airflow in the other unit. isHidden is true only for a widget hidden
    // itself or not yet shown, not for one whose parent is out of sight, so the test does not
    // depend on whether the form is on screen.
    for (QLineEdit* e : {Edit3, Edit32, Edit32LS, Edit4, Edit5, Edit6, Edit7, Edit33})
        if (!e->isHidden() && e->text().isEmpty())
            on = false;
    // A special coil is calculated only once its panel was confirmed.
    if (m_variant->specialNeedsConfirmation && m_lookupValue == kAutre && !m_cs.specialCoilConfirmed)
        on = false;
    BitBtn2->setEnabled(on);
    // A change of coil ends in this method, so the airflow limits are renewed here along with the
    // button.
    updateAirflowRules();
}

void TFrm_HRzBA_batteries::RefreshUniteDebit()
{
    // Shows the airflow in one unit, both as input and as result. Only visibility and unit texts
    // change; the figures are kept in step by the change handlers of the two fields.
    const bool ls = tdm1().state().DebitLS;
    Edit32->setVisible(!ls);
    L["Label75b"]->setVisible(!ls);
    Edit32LS->setVisible(ls);
    L["Label75bLS"]->setVisible(ls);
    const QString unit = ls ? QStringLiteral("l/s") : QStringLiteral("m³/h");
    Label32b->setText(unit);
    L["Label75c"]->setText(unit);
}

void TFrm_HRzBA_batteries::Label8DblClick() { m_variant->openCheckForm(*this); }

// ---------------------------------------------------------------------------------------------
// calculation

CoilConditions TFrm_HRzBA_batteries::conditions() const
{
    // Collects the inputs as raw texts; ReadConditions turns them into numbers. The airflow is
    // taken from the m³/h field even when l/s is shown, since Edit32LSChange fills it. A grade of
    // -1 tells that the fluid has no grade list.
    CoilConditions c;
    c.fluidItem = ComboBox2->currentIndex();
    c.gradeIndex = ComboBox3->isHidden() ? -1 : ComboBox3->currentIndex();
    c.concentration = Edit3->text();
    c.altitude = Edit33->text();
    c.airflowM3h = Edit32->text();
    c.tAirIn = Edit4->text();
    c.hrAirIn = Edit5->text();
    c.tAirOutFixed = Edit95->text();
    c.tFluidIn = Edit6->text();
    c.tFluidOut = Edit7->text();
    c.superheating = Edit8->text();
    c.tCondensation = Edit9->text();
    c.subcoolingEvap = Edit10->text();
    c.hotGas = Edit11->text();
    c.subcoolingCond = Edit12->text();
    return c;
}

QString TFrm_HRzBA_batteries::airflowField()
{
    return QString::fromLatin1(tdm1().state().DebitLS ? "Edit32LS" : "Edit32");
}

QString TFrm_HRzBA_batteries::fieldCaption(const QString& field) const
{
    // Finds the words that name a field in a message, by three ways: this table for the left
    // column, the "_cap" label for the evaporation and condensation groups, and otherwise the
    // panel's captions. ComboBox3 takes the fluid's caption because its own label is hidden and
    // empty while grades are shown.
    static const QMap<QString, QString> labels = {
        {"Edit33", "Label33"}, {"Edit3", "Label3"}, {"ComboBox3", "Label2"}, {"Edit32", "Label32"},
        {"Edit32LS", "Label32"}, {"Edit4", "Label4"}, {"Edit5", "Label5"}, {"Edit6", "Label6"},
        {"Edit7", "Label7"}, {"Edit95", "Label95"}};
    QString text;
    if (labels.contains(field)) {
        if (const auto* l = findChild<QLabel*>(labels.value(field)))
            text = l->text();
    } else if (const auto* l = findChild<QLabel*>(field + QStringLiteral("_cap"))) {
        text = l->text(); // the direct-expansion groups
    } else {
        // the special-coil panel's fields Edit41 … Edit48 under their captions
        const int i = field.mid(4).toInt() - 41 + 7;
        // Edit41 has index 7, so Edit45 gives 45 - 41 + 7 = 11, the twelfth caption. An index
        // outside the list returns the field's own name, so the message still names something.
        text = m_variant->panelCaptions.value(i, field);
    }
    // Captions may end in a colon, which would double the one the message adds. The second trim
    // takes off a space that stood before it: "Altitude :" becomes "Altitude".
    text = text.trimmed();
    while (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

QString TFrm_HRzBA_batteries::fieldNamed(const QString& field, double value)
{
    const auto* w = findChild<QWidget*>(field);
    // A caption helps only if the user can see the field. isVisibleTo asks whether it would show
    // with the form, so a field on the closed special coil panel counts as hidden. For the
    // subcooling, superheat and condensing temperature fields the message then uses a text that
    // carries the value itself.
    if (!w || w->isVisibleTo(this))
        return fieldCaption(field);
    const char* key = nullptr;
    if (field == QLatin1String("Edit10") || field == QLatin1String("Edit12"))
        key = TxtHiddenSubcooling;
    else if (field == QLatin1String("Edit8") || field == QLatin1String("Edit11"))
        key = TxtHiddenSuperheat;
    else if (field == QLatin1String("Edit9"))
        key = TxtHiddenCondensingTemperature;
    if (!key)
        return fieldCaption(field);
    return tdm1().Text(QString::fromLatin1(key)).arg(kv::floatToStr(value));
}

DutyProblem TFrm_HRzBA_batteries::shownProblem(const DutyProblem& d) const
{
    auto shown = [this](const QString& field) {
        const auto* w = findChild<QWidget*>(field);
        return w && w->isVisibleTo(this);
    };
    // A comparison of two fields can be told from either side. When the refused field is hidden
    // and the other one is shown, the statement is turned round: "Edit9 above Edit6" becomes
    // "Edit6 below Edit9", with fields and values exchanged, so that the focus goes where the user
    // can type. The other rules have no such mirror and stay as they are.
    if ((d.rule != DutyProblem::Above && d.rule != DutyProblem::Below) || d.other.isEmpty() || shown(d.field) ||
        !shown(d.other))
        return d;
    DutyProblem s = d;
    s.field = d.other;
    s.other = d.field;
    s.fieldValue = d.otherValue;
    s.otherValue = d.fieldValue;
    s.rule = d.rule == DutyProblem::Above ? DutyProblem::Below : DutyProblem::Above;
    return s;
}

QString TFrm_HRzBA_batteries::dutyMessage(const DutyProblem& d)
{
    const QString name = fieldNamed(d.field, d.fieldValue);
    auto text = [this](const char* key) { return tdm1().Text(QString::fromLatin1(key)); };
    // The numbers of a DutyProblem change meaning with its rule: lo and hi are the bounds for
    // Range, lo is a margin for AboveSum and BelowDifference, and hi is the maximum for Limit. A
    // new rule needs its own text here, or the message comes out empty.
    switch (d.rule) {
    case DutyProblem::Range:
        return text(TxtDutyRange).arg(name, kv::floatToStr(d.lo), kv::floatToStr(d.hi));
    case DutyProblem::Above: return text(TxtDutyAbove).arg(name, fieldNamed(d.other, d.otherValue));
    case DutyProblem::Below: return text(TxtDutyBelow).arg(name, fieldNamed(d.other, d.otherValue));
    case DutyProblem::Positive: return text(TxtDutyPositive).arg(name);
    case DutyProblem::AboveSum:
        return text(TxtDutyAboveSum)
            .arg(name, kv::floatToStr(d.lo), fieldNamed(d.other, d.otherValue), fieldNamed(d.second, d.secondValue));
    case DutyProblem::BelowDifference:
        // A positive hi adds one more term to the difference and needs the longer text with five
        // arguments; otherwise the term is left out of the message.
        if (d.hi > 0)
            return text(TxtDutyBelowDifferenceGlide)
                .arg(name, kv::floatToStr(d.lo), fieldNamed(d.other, d.otherValue), kv::floatToStr(d.hi),
                     fieldNamed(d.second, d.secondValue));
        return text(TxtDutyBelowDifference)
            .arg(name, kv::floatToStr(d.lo), fieldNamed(d.other, d.otherValue), fieldNamed(d.second, d.secondValue));
    case DutyProblem::Limit: {
        // the limit as a whole number of the unit shown, the figure the check compares with
        const bool ls = d.field == QLatin1String("Edit32LS");
        const QString most = QString::number(AirflowLimitShown(d.hi, ls)) +
                             (ls ? QStringLiteral(" l/s") : QStringLiteral(" m³/h"));
        return text(TxtDutyLimit).arg(name, most);
    }
    }
    return QString();
}

QString TFrm_HRzBA_batteries::beyondMessage(const QString& field, const BeyondCoil& b)
{
    struct Shown {
        const char* key;
        double scale;
        int decimals;
        const char* unit;
    };
    // Indexed directly by the quantity of BeyondCoil, without a check, so the rows have to follow
    // the order of that enumeration. The scale turns the library's unit into the one shown: a
    // liquid pressure drop of 45000 Pa becomes 45 kPa, while the air's stays in Pa.
    static const Shown shown[] = {{TxtBeyondAirVelocity, 1, 2, " m/s"},
                                  {TxtBeyondAirPressureDrop, 1, 0, " Pa"},
                                  {TxtBeyondLiquidVelocity, 1, 2, " m/s"},
                                  {TxtBeyondLiquidPressureDrop, 0.001, 0, " kPa"},
                                  {TxtBeyondRefrigerantPressureDrop, 0.001, 0, " kPa"}};
    const Shown& q = shown[b.quantity];
    const QString unit = QString::fromUtf8(q.unit);
    return tdm1()
        .Text(QString::fromLatin1(TxtBeyondCoil))
        .arg(fieldCaption(field), tdm1().Text(QString::fromLatin1(q.key)),
             kv::floatToStrPrice(b.value * q.scale, 8, q.decimals) + unit, kv::floatToStr(b.bound * q.scale) + unit);
}

void TFrm_HRzBA_batteries::updateAirflowRules()
{
    // The airflow fields take what the coil's face takes (and the unit's limit), in the unit
    // of each; without a coil, what the largest face the library rates takes.
    double limit = FaceAirflowLimit(m_cs.params);
    // A unit limit of 0 or less means that the program sets none. With both limits known the lower
    // one applies; with only one, that one.
    const double unit = m_variant->maxAirflow(*this);
    if (unit > 0 && (!(limit > 0) || unit < limit))
        limit = unit;
    // Taken when neither a coil nor the unit gives a limit. 7400 by 2400 mm, the largest length
    // and height the panel accepts, make 17.76 m²; times the highest face velocity and 3600 this
    // is an airflow in m³/h. The negated comparison also catches a limit that is not a number.
    if (!(limit > 0))
        limit = 7400.0 * 2400.0 * 1e-6 * MaxFaceVelocity * 3600.0;
    const std::pair<QLineEdit*, bool> fields[] = {{Edit32, false}, {Edit32LS, true}};
    for (const auto& [e, ls] : fields)
        if (ui::NumberField* f = ui::NumberField::of(e))
            f->setRule(NumberRule{1, double(AirflowLimitShown(limit, ls)), 2, true});
}

QString TFrm_HRzBA_batteries::typedField(const QString& otherwise) const
{
    // The field typed last may have been hidden since, for instance by a change of duty. Naming it
    // would send the user to something not on screen, so the caller's choice is used instead.
    if (const auto* w = m_lastTyped.isEmpty() ? nullptr : findChild<QWidget*>(m_lastTyped); w && w->isVisibleTo(this))
        return m_lastTyped;
    return otherwise;
}

// The message comes before the focus, so that the field keeps the focus once the message is
// closed. A hidden or disabled field is not given the focus; the message alone has to do.
void TFrm_HRzBA_batteries::refuse(const QString& field, const QString& message)
{
    say(message);
    if (auto* w = findChild<QWidget*>(field); w && w->isVisibleTo(this) && w->isEnabled())
        w->setFocus();
}

bool TFrm_HRzBA_batteries::ExecuterDllv5()
{
    // Runs one rating and returns true only when there is a result to show. Each failure has
    // already been told to the user when false comes back, so the caller adds no message of its
    // own.
    m_last = CallOutcome{};
    const QString failed = tdm1().Text(QStringLiteral("txt0185"));
    const CoilConditions c = conditions();
    // The conditions are read into a copy. If a text cannot be converted or the duty is refused,
    // the parameters in m_cs remain as they were; they are replaced only once the checks have
    // passed.
    ParametresDllv5 read = m_cs.params;
    try {
        ReadConditions(read, c);
    } catch (const std::exception&) {
        m_last.exception = true;
        say(failed);
        return false;
    }
    // A duty no coil can have is refused before the call, naming its field.
    if (const auto problem = CheckDuty(read, c, ComboBox2->currentText(), airflowField(), m_variant->maxAirflow(*this))) {
        // The library has not run at this point. The flag marks the fresh outcome as failed, as it
        // does for a text that could not be read.
        m_last.exception = true;
        const DutyProblem shown = shownProblem(*problem);
        refuse(shown.field, dutyMessage(shown));
        return false;
    }
    m_cs.params = read;
    {
        // The library runs on this thread for up to its time limit.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_last = CallDllv5(CoilLibraryBinding(), m_cs.params);
        QApplication::restoreOverrideCursor();
    }
    if (m_last.ok()) {
        // After a good rating nothing counts as typed any more, so that a later refusal blames
        // only a field the user has changed since.
        m_lastTyped.clear();
        return true;
    }
    // The cases go from the particular to the general: first a rating out of bounds, then the
    // codes with a message of their own, last any other refusal. The codes are looked at only when
    // the call neither raised an exception nor, where tested, returned values that are not finite.
    if (m_last.beyond) {
        // A rating beyond what a coil runs at is not shown: the message names the field that
        // leads to it (the airflow for the air side; for the liquid's flow the duty field typed
        // last, or the fluid outlet that sets the flow when none was typed since the last rating;
        // for the refrigerant's the duty field typed last, or the airflow that sets its flow).
        const BeyondCoil& b = *m_last.beyond;
        const bool air = b.quantity == BeyondCoil::AirVelocity || b.quantity == BeyondCoil::AirPressureDrop;
        const QString field = air ? airflowField()
                                  : typedField(IsDirectExpansion(mode()) ? airflowField() : QStringLiteral("Edit7"));
        refuse(field, beyondMessage(field, b));
        return false;
    }
    if (m_last.code == 1045 && !m_last.exception && !m_last.notFinite) {
        // refused before the rating: the air over the coil's face
        refuse(airflowField(), dutyMessage(DutyProblem{airflowField(), DutyProblem::Limit, 0, FaceAirflowLimit(m_cs.params), {}, {}}));
        return false;
    }
    if (m_last.code == 1046 && !m_last.exception && !m_last.notFinite) {
        // The fixed air outlet lies beyond what the coil gives at this duty: the message names
        // the outlet it reaches to the tenth, as the result panel shows it; at a half tenth, to
        // the side it reaches, so that the figure shown is accepted when typed (the library takes
        // an outlet within 0,05 K of its rating).
        const QString field = QStringLiteral("Edit95");
        const bool heats = mode() == 1 || mode() == 3;
        const double rated = m_cs.params.r_AIROUTLETTEMPERATURE;
        const double tenths = rated * 10.0;
        // Heating that reaches 21.25 rounds to 21.3, which is more than 21.25 + 0.049, so the
        // figure is taken down to 21.2, which the coil does reach. A rating of 21.27 also rounds
        // to 21.3, but that lies within the margin and stays. Cooling works the other way, with a
        // figure that is too low raised to the next tenth.
        double reached = std::round(tenths) / 10.0;
        if (heats ? reached > rated + 0.049 : reached < rated - 0.049)
            reached = (heats ? std::floor(tenths + 1e-6) : std::ceil(tenths - 1e-6)) / 10.0;
        const char* key = heats ? TxtOutletNotReachedHeating : TxtOutletNotReachedCooling;
        refuse(field, tdm1().Text(QString::fromLatin1(key))
                          .arg(fieldCaption(field), kv::floatToStrPrice(reached, 8, 1) + QStringLiteral(" °C")));
        return false;
    }
    if (m_last.code == 1002 && !m_last.exception) {
        // The library finds no rating at this duty (for an evaporator: its refrigerant's pressure
        // drop in the coil reaches the evaporating pressure). The duty field typed last leads
        // there; without one, the air inlet of a refrigerant coil or the fluid outlet of a water coil.
        const QString field = typedField(QString::fromLatin1(IsDirectExpansion(mode()) ? "Edit4" : "Edit7"));
        const char* key = mode() == 4 ? TxtUnratedEvaporator : TxtUnratedDuty;
        refuse(field, tdm1().Text(QString::fromLatin1(key)).arg(fieldCaption(field)));
        return false;
    }
    if (!m_last.exception && !m_last.notFinite) {
        // A refusal of the library's input check names the field it comes from.
        QString field = FieldOfLibraryCode(m_last.code, mode(), airflowField());
        // The same parameter carries the concentration or the grade, and the code is answered with
        // the concentration field. When that is hidden the grade list is what the user can change,
        // so it is named instead.
        if (field == QLatin1String("Edit3") && Edit3->isHidden())
            field = QStringLiteral("ComboBox3");
        if (!field.isEmpty()) {
            const QString name = fieldCaption(field);
            QString message;
            if (m_last.code == 1)
                message = tdm1().Text(QString::fromLatin1(TxtDutyFreezing)).arg(name);
            else if (m_last.code == 1044)
                message = tdm1().Text(QString::fromLatin1(TxtDutyRefrigerant)).arg(name);
            else if (m_last.code == -500)
                message = tdm1()
                              .Text(QString::fromLatin1(mode() == 3 ? TxtDutyCondenserPressureDrop
                                                                     : TxtDutyEvaporatorPressureDrop))
                              .arg(name);
            else
                message = tdm1().Text(QString::fromLatin1(TxtDutyRefused)).arg(name, QString::number(m_last.code));
            refuse(field, message);
        } else {
            // A code that belongs to no field is shown as a number behind the general text, so
            // that the user can at least report it.
            say(failed + QStringLiteral(" (") + QString::number(m_last.code) + QStringLiteral(")"));
        }
    } else {
        say(failed);
    }
    return false;
}

void TFrm_HRzBA_batteries::showResultTexts()
{
    // The library names its water and the inlet air in English: the panel shows them in the
    // user's language of the moment (a language change after the calculation writes them again).
    const QString fluid = FluidNameShown(m_last.fluidName, [this](const QString& k) { return std::optional<QString>(listText()(k)); });
    // The texts come keyed by label name and go to the labels in L; a key without a label is
    // passed over. The designation and the fluid name are kept from the last calculation, so
    // Langue can write the panel again in another language without a new rating.
    const QMap<QString, QString> texts = ResultPanelTexts(m_cs.params, m_resultDesignation, fluid, m_variant->tubes, AirItems(listText()));
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (QLabel* l = L.value(it.key()))
            l->setText(it.value());
}

void TFrm_HRzBA_batteries::CalculerBatterie()
{
    // The old result is dropped before the library is called. If the rating fails, nothing valid
    // remains that Langue or the variant could take for the result of the new inputs.
    m_cs.calculated = CalculatedCoil{};
    if (!ExecuterDllv5()) {
        // No result to show: the panel stays hidden and the stored coil stays as it was.
        PanelResultat->hide();
        RefreshUniteDebit();
        return;
    }
    const ParametresDllv5& p = m_cs.params;
    m_cs.code = m_last.codeText;
    m_cs.fluidName = m_last.fluidName;
    // Type and code number come from the table's current row, where setLookupValue placed it. A
    // special coil has no row, so both stay empty.
    const bool special = m_lookupValue == kAutre;
    const kv::db::Table& t = table();
    const QString type = special ? QString() : t.asString(m_variant->typeColumn);
    const QString codeId = special ? QString() : t.asString(QStringLiteral("CODEID"));
    QString designation = m_last.codeText;
    // The coil can be named in three ways: with the library's code, the number and the type in a
    // development layout; as "type - (Codeid: number)" for a catalogue coil; and by the library's
    // code alone for a special coil.
    if (m_variant->developmentDesignation && tdm1().developmentLayout())
        designation = m_last.codeText + QStringLiteral(" id ") + codeId + QStringLiteral("/") + type;
    else if (!special)
        designation = type + QStringLiteral(" - (Codeid: ") + codeId + QStringLiteral(")");
    m_resultDesignation = designation;
    showResultTexts();
    PanelResultat->show();
    PanelResultat->raise();
    // Called once the panel is up, because the captions of the fluid rows depend on the duty.
    Langue();
    m_cs.storedFluid = p.fluid;
    m_cs.storedSpecification = p.fluidSpecification;
    // The record is filled completely and then assigned, so m_cs does not hold a valid result with
    // parts missing. For a special coil the type, the number, the price and the delay keep their
    // initial values.
    CalculatedCoil c;
    c.valid = true;
    c.duty = wwRadioGroup1->itemIndex();
    c.special = special;
    if (!special) {
        c.type = type;
        c.codeId = codeId;
        c.pv = t.value(QStringLiteral("PV")).toDouble();
        c.delaiMin = t.asString(QStringLiteral("DelaiMin"));
    }
    m_cs.calculated = c;
    // Taken after the rating, because ReadConditions has by then written to the parameters that
    // are part of the signature, and before the variant's hook, so that a call of calculationFresh
    // from there compares with the new inputs.
    m_calculatedInputs = inputSignature();
    m_variant->calculated(*this);
    RefreshUniteDebit();
}

// Puts the inputs of a calculation into one string, so that two states can be compared at once.
// The coil's geometry comes from the parameters, not from the panel, so values typed on an open
// panel do not count until they are stored. An input added to the form has to be added here, or
// changing it will not make the result stale.
QString TFrm_HRzBA_batteries::inputSignature() const
{
    const ParametresDllv5& p = m_cs.params;
    QStringList s{QString::number(wwRadioGroup1->itemIndex()), m_lookupValue, QString::number(ComboBox2->currentIndex()),
                  QString::number(ComboBox3->isHidden() ? -1 : ComboBox3->currentIndex())};
    for (const QLineEdit* e : {Edit3, Edit32, Edit4, Edit5, Edit6, Edit7, Edit95, Edit33, Edit8, Edit9, Edit10, Edit11,
                               Edit12})
        s << e->text();
    for (double v : {double(p.geometry), double(p.tubesType), double(p.finSpacing), double(p.finType),
                     double(p.headerValue1), double(p.headerValue2), double(p.circuitsType), double(p.notUsedTubes),
                     p.maxAllowFluidPressureDrop, p.foulingFactor, p.safetyFactor, p.length, p.height, p.nRows,
                     p.nCircuits, double(p.headerConfiguration)})
        s << QString::number(v, 'g', 17);
    // The separator is a control character that is not typed in a field. Joined without one, the
    // texts "1" and "23" would equal "12" and "3".
    return s.join(QChar(0x1f));
}

// Tells whether the last result still belongs to the inputs, and drops it if not. A dropped result
// does not come back when the old values are typed again; a new calculation is needed.
bool TFrm_HRzBA_batteries::calculationFresh()
{
    if (m_cs.calculated.valid && inputSignature() != m_calculatedInputs)
        m_cs.calculated = CalculatedCoil{};
    return m_cs.calculated.valid;
}

// One change can set off several signals, for example when an airflow also fills the field of the
// other unit. m_notePending joins them into one check, and the zero timer puts it after the
// handlers, when the parameters are up to date. With the form as the timer's context, the check is
// cancelled if the form is destroyed first.
void TFrm_HRzBA_batteries::noteChangeLater()
{
    if (m_notePending || !m_cs.calculated.valid)
        return;
    m_notePending = true;
    QTimer::singleShot(0, this, [this] {
        m_notePending = false;
        calculationFresh();
    });
}

// ---------------------------------------------------------------------------------------------

} // namespace kv
