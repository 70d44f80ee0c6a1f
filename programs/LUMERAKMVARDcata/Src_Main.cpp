#include "Src_Main.h"

#include "LumeraQuotation.h"

#include <CataloguePrices.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <OptionsForm.h>
#include <Src_DM1.h>

#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>

namespace lumera {

using namespace kv;

namespace {
const QString kUser = QStringLiteral("Commun\\User");

ui::RadioGroup* group(QWidget* parent, const QString& name, const QStringList& items, const QRect& r) {
    auto* g = new ui::RadioGroup(parent);
    g->setObjectName(name);
    g->setItems(items);
    g->setGeometry(r);
    return g;
}
} // namespace

TFrm_Main::TFrm_Main(TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 742, parent), m_dm(dm), m_cat(CatalogueData::of(dm)) {
    auto menu = [this](const QString& n) {
        auto* b = new QToolButton(this);
        b->setObjectName(n);
        b->setAutoRaise(true);
        return b;
    };
    Menu1 = menu(QStringLiteral("Menu1"));
    Menu3 = menu(QStringLiteral("Menu3"));
    Menu2 = menu(QStringLiteral("Menu2"));
    Menu5 = menu(QStringLiteral("Menu5"));
    Menu6 = menu(QStringLiteral("Menu6"));
    Menu4 = menu(QStringLiteral("Menu4"));
    Label1 = new QLabel(this);
    Label1->hide();
    connect(Menu1, &QToolButton::clicked, this, [this] { close(); });
    wwRadioGroupRL = group(this, QStringLiteral("wwRadioGroupRL"), {"Right", "Left"}, QRect(20, 145, 200, 70));
    wwRadioGroup1 = group(this, QStringLiteral("wwRadioGroup1"), {"Aucun", "Modulation vitesse de roue"},
                          QRect(20, 225, 200, 70));
    wwRadioGroup8 = group(this, QStringLiteral("wwRadioGroup8"), {"Aucun", "Eau chaude", "Electrique"},
                          QRect(20, 305, 200, 90));
    // Off the client area: they hold values the routines read.
    wwRadioGroupHV = group(this, QStringLiteral("wwRadioGroupHV"), {"Horizontal", "Vertical"}, QRect(1068, 20, 150, 60));
    wwRadioGroupKitCA = group(this, QStringLiteral("wwRadioGroupKitCA"),
                              {QStringLiteral("Débit constant (Kit CA)"), QStringLiteral("Couple constant")},
                              QRect(1068, 90, 150, 60));
    wwRadioGroup9 = group(this, QStringLiteral("wwRadioGroup9"), {"None", "Post-heating", "Post-cooling", "Reversible"},
                          QRect(1068, 160, 150, 90));
    wwRadioGroupFAN = group(this, QStringLiteral("wwRadioGroupFAN"), {"A", "B"}, QRect(1068, 260, 150, 60));
    wwRadioGroupClimate = group(this, QStringLiteral("wwRadioGroupClimate"), {"Mild climate", "Cold climate"},
                                QRect(1068, 330, 150, 60));
    wwCheckBoxPompe = new QCheckBox(this);
    wwCheckBoxPompe->setObjectName(QStringLiteral("wwCheckBoxPompe"));
    wwCheckBoxPompe->setGeometry(1068, 400, 150, 17);
    wwCheckBoxPrefiltre = new QCheckBox(this);
    wwCheckBoxPrefiltre->setObjectName(QStringLiteral("wwCheckBoxPrefiltre"));
    wwCheckBoxPrefiltre->setGeometry(1068, 420, 150, 17);
    wwCheckBoxPrefiltre->hide();
    EditZoneImage0 = new QLineEdit(this);
    EditZoneImage0->setObjectName(QStringLiteral("EditZoneImage0"));
    EditZoneImage0->setGeometry(1068, 440, 40, 19);
    EditZoneImage0->hide();
    for (QLabel** l : {&Label3, &Label4, &Label5, &Label6}) *l = new QLabel(this);
    Label3->setGeometry(240, 125, 120, 17);
    Label4->setGeometry(660, 125, 120, 17);
    Label5->setGeometry(240, 480, 120, 17);
    Label6->setGeometry(660, 480, 120, 17);
    PanelDessin = new QWidget(this);
    PanelDessin->setObjectName(QStringLiteral("PanelDessin"));
    PanelDessin->setGeometry(240, 145, 539, 330);
    Image0 = new ui::Image(QStringLiteral("Image0"), PanelDessin);
    Image0->setGeometry(0, 0, 539, 330);
    Image0->setScaledContents(true);
    Image0->OnMouseMove = [this](int, int) {
        m_zone = 0;
        QSignalBlocker b(EditZoneImage0);
        EditZoneImage0->setText(QStringLiteral("0"));
    };
    StringGridDetail = new ui::StringGrid(QStringLiteral("StringGridDetail"), 6, 14, this);
    StringGridDetail->setGeometry(20, 500, 980, 190);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Offre"), 820, 700, 180, 30);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Options"), 630, 700, 180, 30);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Retour"), 20, 700, 180, 30);
    BitBtnWithColor5 = button(QStringLiteral("BitBtnWithColor5"), QStringLiteral("Plan"), 440, 700, 180, 30);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });

    wwRadioGroup1->onClick = [this] { wwRadioGroupCombiClick(wwRadioGroup1); };
    wwRadioGroup8->onClick = [this] { wwRadioGroupCombiClick(wwRadioGroup8); };
    wwRadioGroup9->onClick = [this] { wwRadioGroupCombiClick(wwRadioGroup9); };
    wwRadioGroupClimate->onClick = [this] { wwRadioGroupClimateClick(); };
    wwRadioGroupKitCA->onClick = [this] { wwRadioGroupKitCAClick(); };
    wwRadioGroupFAN->onClick = [this] { wwRadioGroupFANClick(); };
    wwRadioGroupHV->onClick = [this] { wwRadioGroupHVClick(); };
    wwRadioGroupRL->onClick = [this] { wwRadioGroupRLClick(); };
    connect(wwCheckBoxPompe, &QCheckBox::toggled, this, [this] { Prix(); });
    connect(wwCheckBoxPrefiltre, &QCheckBox::toggled, this, [this] { Prix(); });
    connect(EditZoneImage0, &QLineEdit::textChanged, this, [this] { wwRadioGroupCombiClick(EditZoneImage0); });
    openQuotation = &lumera::openQuotation;
    FormCreate();
}

void TFrm_Main::FormCreate() {
    wwRadioGroupKitCA->show();
    // The accessory lists: one entry per option row of this program and size.
    const QString size = m_cat.profile().sizeCode(m_dm.S.ModeleHR);
    auto& t = *m_dm.TblListeOPTIONS1;
    const QString old = t.filter();
    t.setFilter(QStringLiteral("(%1 is not null) and (%1<>'') and ((Taille=:taille) or (Taille=''))").arg(m_cat.profile().productKey));
    t.setFilterParams({{QStringLiteral("taille"), size}});
    t.open();
    const int n = t.recordCount();
    t.close();
    t.setFilter(old);
    t.setFilterParams({});
    for (auto& l : m_dm.S.MyAccessories) l.resize(n);
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    bool visible = false;
    const QString v = m_dm.GetRegistryHKLMValue(m_cat.profile().customizeKey(), QStringLiteral("wwRadioGroupClimate.Visible"));
    wwRadioGroupClimate->setVisible(parsePresetBool(v, visible) && visible);
}

int TFrm_Main::presetIndex(const QString& name, int fallback) {
    const QString v = m_dm.GetRegistryHKLMValue(m_cat.profile().customizeKey(), name);
    int i = 0;
    if (v.trimmed().isEmpty() || !tryStrToInt(v.trimmed(), i)) return fallback; // missing or unreadable: design state
    return i;
}

void TFrm_Main::FormActivate() {
    m_zone = 0;
    Langue();
    CheckRECFANdispo();
    auto& c = m_cat.S.MyChoix;
    if (!m_dm.S.GardeChoix) {
        c.fill(0);
        c[0] = quint8(presetIndex(QStringLiteral("wwRadioGroup1.ItemIndex"), 1));
        c[18] = quint8(presetIndex(QStringLiteral("wwRadioGroupClimate.ItemIndex"), 0));
        c[17] = 1;
        c[20] = 255;
        c[21] = 1;
        c[22] = 1;
    }
    auto restore = [](ui::RadioGroup* g, int remembered, int fallback) {
        QAbstractButton* b = g->item(remembered);
        g->setItemIndex(b && b->isEnabled() ? remembered : fallback);
    };
    restore(wwRadioGroup1, c[0], presetIndex(QStringLiteral("wwRadioGroup1.ItemIndex"), 1));
    restore(wwRadioGroupHV, c[1], 0);
    restore(wwRadioGroupClimate, c[18], presetIndex(QStringLiteral("wwRadioGroupClimate.ItemIndex"), 0));
    restore(wwRadioGroup8, c[7], 0);
    restore(wwRadioGroupKitCA, c[8], 0);
    restore(wwRadioGroup9, c[10], 0);
    restore(wwRadioGroupRL, c[17], 0);
    wwCheckBoxPompe->setChecked(wwCheckBoxPompe->isEnabled() && c[21] == 1);
    wwRadioGroupCombiClick(this);
}

void TFrm_Main::FormClose() {
    if (m_closed) return;
    m_closed = true;
    InitNV();
    m_cat.S.OptionsRemplies = false;
    auto& c = m_cat.S.MyChoix;
    c[0] = quint8(wwRadioGroup1->itemIndex());
    c[1] = quint8(wwRadioGroupHV->itemIndex());
    c[7] = quint8(wwRadioGroup8->itemIndex());
    c[8] = quint8(wwRadioGroupKitCA->itemIndex());
    c[10] = quint8(wwRadioGroup9->itemIndex());
    c[17] = quint8(wwRadioGroupRL->itemIndex());
    c[18] = quint8(wwRadioGroupClimate->itemIndex());
    c[19] = quint8(wwRadioGroupFAN->itemIndex());
    c[21] = wwCheckBoxPompe->isChecked() ? 1 : 0;
}

void TFrm_Main::closeEvent(QCloseEvent* e) {
    FormClose();
    ProgramForm::closeEvent(e);
}

void TFrm_Main::Langue() {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    QString title = tr_(m_cat.profile().titleKey, QString());
    if (m_dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO"))
        title += wwRadioGroupHV->itemIndex() == 1 ? QStringLiteral("-V Serie") : QStringLiteral("-H Serie");
    else
        title += QStringLiteral(" Catalog");
    setWindowTitle(title);
    auto cap = [this](QToolButton* b, const char* k) { b->setText(tr_(QString::fromLatin1(k), b->text())); };
    cap(Menu1, "txt0468");
    cap(Menu2, "txt0006");
    cap(Menu3, "txt0004");
    cap(Menu4, "txt0005");
    cap(Menu5, "txt0719");
    cap(Menu6, "txt0789");
    const bool right = wwRadioGroupRL->itemIndex() == 0;
    auto lab = [this](QLabel* l, const char* k) { l->setText(u' ' + tr_(QString::fromLatin1(k), QString()) + u' '); };
    lab(Label6, right ? "txt0508" : "txt0510");
    lab(Label5, right ? "txt0511" : "txt0509");
    lab(Label3, right ? "txt0509" : "txt0511");
    lab(Label4, right ? "txt0510" : "txt0508");
    caption(BitBtnWithColor1, QStringLiteral("txt0028"));
    caption(BitBtnWithColor2, QStringLiteral("txt0467"));
    caption(BitBtnWithColor3, QStringLiteral("txt0530"));
    caption(BitBtnWithColor5, QStringLiteral("txt0027"));
    auto grp = [this](ui::RadioGroup* g, const char* k, std::initializer_list<const char*> items) {
        g->setTitle(u' ' + tr_(QString::fromLatin1(k), g->title().trimmed()) + u' ');
        int i = 0;
        for (const char* it : items) {
            if (auto* b = g->item(i)) b->setText(tr_(QString::fromLatin1(it), b->text()));
            ++i;
        }
    };
    grp(wwRadioGroup1, "txt0794", {"txt0810", "txt0793"});
    grp(wwRadioGroupHV, "txt0535", {"txt0540", "txt0539"});
    grp(wwRadioGroup8, "txt0533", {"txt0519", "txt0619", "txt0620"});
    grp(wwRadioGroup9, "txt0667", {"txt0519", "txt0812", "txt0813", "txt0910"});
    grp(wwRadioGroupKitCA, "txt0709", {"txt0711", "txt0710"});
    grp(wwRadioGroupRL, "txt0799", {"txt0800", "txt0801"});
    grp(wwRadioGroupClimate, "txt0819", {"txt0820", "txt0821"});
    grp(wwRadioGroupFAN, "txt0844", {"txt0845", "txt0846"});
    wwCheckBoxPrefiltre->setText(tr_(QStringLiteral("txt0840"), QString()));
    wwCheckBoxPompe->setText(tr_(QStringLiteral("txt0878"), QString()));
    MAJMenu();
}

void TFrm_Main::MAJMenu() {
    int x = 0;
    for (QToolButton* b : {Menu1, Menu3, Menu2, Menu5, Menu6, Menu4}) {
        const int w = QFontMetrics(Label1->font()).horizontalAdvance(QString(b->text()).remove(u'&')) + 10;
        b->setGeometry(x, 0, w, 20);
        x += w;
    }
}

Choices TFrm_Main::choices() const {
    Choices c;
    c.frost = wwRadioGroup1->itemIndex();
    c.mounting = wwRadioGroupHV->itemIndex();
    c.orientation = wwRadioGroupRL->itemIndex();
    c.postHeating = wwRadioGroup8->itemIndex();
    c.fanControl = wwRadioGroupKitCA->itemIndex();
    c.climate = wwRadioGroupClimate->itemIndex();
    c.fan = wwRadioGroupFAN->itemIndex();
    c.prefilter = wwCheckBoxPrefiltre->isChecked();
    c.pump = wwCheckBoxPompe->isChecked();
    return c;
}

int TFrm_Main::drawingNumber() const {
    const CatalogueModel* m = m_cat.profile().model(m_dm.S.ModeleHR);
    return unitDrawingNumber(m ? m->drawingBase : 0, choices());
}

void TFrm_Main::InitAll() {
    for (MySING& s : m_cat.S.MySING) InitSingul(s);
    for (MyFan& f : m_cat.S.MyFan) f = MyFan{};
}

void TFrm_Main::InitNV() {
    for (Mybatterie& b : m_cat.S.Mybatterie) b = Mybatterie{};
}

void TFrm_Main::wwRadioGroupCombiClick(QObject* sender) {
    if (sender == wwRadioGroup8) {
        const bool none = wwRadioGroup8->itemIndex() == 0;
        for (int i : {1, 3}) wwRadioGroup9->item(i)->setEnabled(none);
        if (!none && (wwRadioGroup9->itemIndex() == 1 || wwRadioGroup9->itemIndex() == 3)) {
            QSignalBlocker b(wwRadioGroup9);
            auto click = wwRadioGroup9->onClick;
            wwRadioGroup9->onClick = nullptr;
            wwRadioGroup9->setItemIndex(0);
            wwRadioGroup9->onClick = click;
        }
    }
    if (sender == wwRadioGroup9) {
        const int i = wwRadioGroup9->itemIndex();
        const bool free = i == 0 || i == 2;
        for (int k : {1, 2}) wwRadioGroup8->item(k)->setEnabled(free);
        if (!free && wwRadioGroup8->itemIndex() != 0) {
            auto click = wwRadioGroup8->onClick;
            wwRadioGroup8->onClick = nullptr;
            wwRadioGroup8->setItemIndex(0);
            wwRadioGroup8->onClick = click;
        }
    }
    if (sender != EditZoneImage0) {
        InitAll();
        if (sender == wwRadioGroup8) m_cat.S.Mybatterie[iBatteriePostChauffe] = Mybatterie{};
        if (sender == wwRadioGroup9) m_cat.S.Mybatterie[iBatterieExterne1] = m_cat.S.Mybatterie[iBatterieExterne2] = Mybatterie{};
    }
    // The unit drawing of the combination.
    const auto r = m_dm.KalvorGroupSession.select(m_dm.profile().databaseName,
        QStringLiteral("SELECT DESSIN FROM dessins WHERE NODESSIN=:n AND ZONE=:z"),
        {{QStringLiteral("n"), drawingNumber()}, {QStringLiteral("z"), m_zone}});
    if (!r.rows.empty()) {
        const QString file = m_dm.programFolder() + QStringLiteral("Drawings/") + r.rows[0][0].toString() + QStringLiteral(".wmf");
        const QString real = TDM1::pictureFile(file);
        auto cached = m_pictures.find(real);
        if (cached == m_pictures.end() && QFile::exists(real)) {
            try {
                cached = m_pictures.emplace(real, ui::loadPicture(real, Image0->size())).first;
            } catch (const std::exception&) {
                // a picture that cannot be read leaves the previous one
            }
        }
        if (cached != m_pictures.end()) {
            Image0->setPixmap(cached->second);
            pictureShown = r.rows[0][0].toString();
        }
    }
    Prix();
    if (sender != EditZoneImage0) m_cat.S.OptionsRemplies = false;
}

void TFrm_Main::wwRadioGroupClimateClick() {
    const bool cold = wwRadioGroupClimate->itemIndex() == 1;
    if (cold) {
        auto click = wwRadioGroupKitCA->onClick;
        wwRadioGroupKitCA->onClick = nullptr;
        wwRadioGroupKitCA->setItemIndex(0);
        wwRadioGroupKitCA->onClick = click;
    }
    wwRadioGroupKitCA->item(1)->setEnabled(!cold);
    Prix();
    InitNV();
    wwRadioGroup8->setItemIndex(0);
    wwRadioGroup9->setItemIndex(0);
    wwRadioGroupCombiClick(EditZoneImage0);
}

void TFrm_Main::wwRadioGroupKitCAClick() {
    const bool torque = wwRadioGroupKitCA->itemIndex() == 1;
    if (torque) {
        auto click = wwRadioGroupClimate->onClick;
        wwRadioGroupClimate->onClick = nullptr;
        wwRadioGroupClimate->setItemIndex(0);
        wwRadioGroupClimate->onClick = click;
    }
    wwRadioGroupClimate->item(1)->setEnabled(!torque);
    Prix();
}

void TFrm_Main::wwRadioGroupFANClick() {
    m_cat.S.FANtypeHR = m_cat.profile().firstFanType;
    wwRadioGroupCombiClick(wwRadioGroupFAN);
}

void TFrm_Main::wwRadioGroupHVClick() {
    Langue();
    wwRadioGroupCombiClick(wwRadioGroupHV);
}

void TFrm_Main::wwRadioGroupRLClick() {
    Langue();
    wwRadioGroupCombiClick(wwRadioGroupRL);
}

void TFrm_Main::CheckRECFANdispo() {
    const int debit = std::max(strToIntDef(m_dm.S.unitDuty().Edit1, 0), strToIntDef(m_dm.S.unitDuty().Edit4, 0));
    bool ok = false;
    try {
        ok = m_cat.firstFanTypeAvailable(m_dm.S.ModeleHR, debit);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    wwRadioGroupFAN->item(0)->setEnabled(ok);
    wwRadioGroupFAN->item(1)->setEnabled(false);
}

void TFrm_Main::Prix() {
    const CatalogueModel* m = m_cat.profile().model(m_dm.S.ModeleHR);
    const int base = m ? m->drawingBase : 0;
    const Choices c = choices();
    const PriceSettings s = priceSettings(m_dm);
    QVector<PrixRow> rows;
    try {
        rows = readPrixRows(m_dm, m_dm.S.ModeleHR);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    PriceGrid g;
    LineTexts unit; // the frost-protection group has no description: LIBELLE + " "
    unit.postHeatingCaption = wwRadioGroup8->title();
    unit.hotWaterItem = wwRadioGroup8->item(1)->text();
    unit.electricItem = wwRadioGroup8->item(2)->text();
    const int n = unitPriceNumber(base, c);
    appendDrawingLines(rows, n, unit, s, g);
    m_cat.S.PoidsUnite = floatToStrFixed(drawingWeight(rows, n), 4, 1);
    LineTexts climate = unit;
    climate.description[0] = tr_(c.climate == 1 ? QStringLiteral("txt0826") : QStringLiteral("txt0820"), QString());
    appendDrawingLines(rows, climatePriceNumber(c), climate, s, g);
    LineTexts pump = unit;
    pump.description[0] = tr_(QStringLiteral("txt0878"), QString());
    appendDrawingLines(rows, pumpPriceNumber(base, c), pump, s, g);
    FinishGrid(g, s);
    m_cat.S.StringGridDetail = g;
    fillGrid();
    m_dm.S.CodeBarreQC = GetBarCode();
}

void TFrm_Main::fillGrid() {
    const auto cells = GridCells(m_cat.S.StringGridDetail, 14);
    StringGridDetail->setRowCountKeep(int(cells.size()));
    StringGridDetail->clearCells();
    for (int r = 0; r < cells.size(); ++r)
        for (int col = 0; col < 6; ++col) StringGridDetail->setCell(col, r, cells[r][col]);
}

QString TFrm_Main::GetBarCode() {
    BarCodeInputs in;
    in.barCodeQC = m_dm.settings().readInteger(kUser, QStringLiteral("BarCodeQC"), 1);
    in.firstArticle = m_cat.S.StringGridDetail.lines.isEmpty() ? QString() : m_cat.S.StringGridDetail.lines[0].code;
    in.model = m_dm.S.ModeleHR;
    in.langueMI = m_dm.S.InstallManualId;
    in.debitLS = m_dm.S.DebitLS;
    return qualityCode(choices(), in);
}

void TFrm_Main::BitBtnWithColor2Click() {
    if (showOptions) {
        showOptions(*this);
        return;
    }
    OptionsProfile p;
    p.programColumn = m_cat.profile().productKey;
    const CatalogueProfile cp = m_cat.profile();
    p.sizeCode = [cp](const QString& model) { return cp.sizeCode(model); };
    p.presets = {{QStringLiteral("372194"), 1, OptionPreset::Base::Yes, {}},
                 {QStringLiteral("370005"), 1, OptionPreset::Base::WhenCoilHeatsOrCondenses, {}}};
    p.numField = false;
    TFrm_Options f(m_dm, p, m_cat.S.OptionsRemplies, this);
    f.exec();
}

void TFrm_Main::BitBtnWithColor1Click() {
    m_dm.S.CodeBarreQC = GetBarCode();
    CalculAccessoires(m_dm);
    if (!m_cat.S.OptionsRemplies) {
        BitBtnWithColor2Click();
        m_cat.S.OptionsRemplies = true;
        CalculAccessoires(m_dm);
    }
    const double total = quotationTotal(m_cat.S.StringGridDetail, AccessoiresBase(m_dm.S));
    if (openQuotation) openQuotation(*this, total);
}

void TFrm_Main::BitBtnWithColor3Click() {
    m_dm.S.GardeChoix = true;
    InitNV();
    close();
}

void openConfiguration(TDM1& dm, QWidget* startForm) {
    TFrm_Main f(dm, startForm);
    f.exec();
}

} // namespace lumera
