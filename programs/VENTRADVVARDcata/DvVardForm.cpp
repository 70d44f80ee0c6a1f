#include "DvVardForm.h"

#include <CatalogueCoilPanel.h>
#include <CataloguePrices.h>
#include <KvControls.h>
#include <PriceLines.h>
#include <Src_DM1.h>

namespace ventradvvard {

namespace {
kv::ui::RadioGroup* group(QWidget* parent, const char* name, int items, const QRect& r, int columns = 1) {
    QStringList texts;
    for (int i = 0; i < items; ++i) texts << QString::number(i);
    auto* g = new kv::ui::RadioGroup(QString::fromLatin1(name), QString(), texts, columns, parent);
    g->setGeometry(r);
    return g;
}
// Picks an item from code without running the group's handlers.
void setIndexQuietly(kv::ui::RadioGroup* g, int i) {
    auto change = std::move(g->OnChange);
    auto click = std::move(g->OnClick);
    g->OnChange = nullptr;
    g->OnClick = nullptr;
    g->setItemIndex(i);
    g->OnChange = std::move(change);
    g->OnClick = std::move(click);
}
} // namespace

DvVardForm::DvVardForm(kv::TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 740, parent), m_dm(dm), m_cat(kv::CatalogueData::of(dm)) {
    // Option groups around the drawing.
    wwRadioGroupConnection[kGroup3] = group(this, "wwRadioGroup3", 5, QRect(10, 40, 185, 90), 2);
    wwRadioGroupConnection[kGroup4] = group(this, "wwRadioGroup4", 5, QRect(10, 400, 185, 90), 2);
    wwRadioGroupConnection[kGroup5] = group(this, "wwRadioGroup5", 5, QRect(823, 400, 185, 90), 2);
    wwRadioGroupConnection[kGroup6] = group(this, "wwRadioGroup6", 5, QRect(823, 40, 185, 90), 2);
    wwRadioGroupRL = group(this, "wwRadioGroupRL", 2, QRect(10, 140, 90, 60));
    wwRadioGroupFAN = group(this, "wwRadioGroupFAN", 2, QRect(105, 140, 90, 60));
    wwRadioGroup1 = group(this, "wwRadioGroup1", 5, QRect(10, 205, 185, 110));
    wwRadioGroupClimate = group(this, "wwRadioGroupClimate", 2, QRect(10, 320, 185, 50));
    wwRadioGroup8 = group(this, "wwRadioGroup8", 5, QRect(823, 140, 185, 110));
    wwRadioGroupDUCT = group(this, "wwRadioGroupDUCT", 3, QRect(823, 255, 90, 75));
    wwRadioGroupSMO = group(this, "wwRadioGroupSMO", 3, QRect(918, 255, 90, 75));
    wwRadioGroupT2TB2 = group(this, "wwRadioGroupT2TB2", 2, QRect(823, 335, 185, 55));
    // Beyond the visible client area, as the form places them.
    wwRadioGroupKitCA = group(this, "wwRadioGroupKitCA", 2, QRect(1050, 160, 150, 60));
    wwCheckBoxSilencieux = new kv::ui::KvCheckBox(QStringLiteral("wwCheckBoxSilencieux"), QString(), this);
    wwCheckBoxSilencieux->setGeometry(1050, 230, 150, 17);
    wwCheckBoxPrefiltre = new kv::ui::KvCheckBox(QStringLiteral("wwCheckBoxPrefiltre"), QString(), this);
    wwCheckBoxPrefiltre->setGeometry(10, 375, 185, 17);
    wwCheckBoxKitMontage = new kv::ui::KvCheckBox(QStringLiteral("wwCheckBoxKitMontage"), QString(), this);
    wwCheckBoxKitMontage->setGeometry(520, 40, 250, 17);

    // The drawing area of the size.
    const DrawingArea area = drawingArea(m_dm.S.ModeleHR);
    PanelDessin = new QWidget(this);
    PanelDessin->setObjectName(QStringLiteral("PanelDessin"));
    PanelDessin->setGeometry(area.left, 120, area.width, area.height);
    Image0 = new kv::ui::Image(QStringLiteral("Image0"), PanelDessin);
    Image0->setGeometry(0, (area.height - area.panelHR) / 2, area.width, area.panelHR);
    Image0->setScaledContents(true);
    LabelWarningAF1 = label(QStringLiteral("LabelWarningAF1"), QString(), 203, 90, 600, 14);
    LabelWarningAF1->hide(); // this range never shows it
    Label3 = label(QStringLiteral("Label3"), QString(), 203, 510, 300, 14);
    StringGridDetail = new kv::ui::StringGrid(QStringLiteral("StringGridDetail"), 6, kUnitGridRows, this);
    StringGridDetail->setGeometry(10, 530, 998, 160);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Retour"), 10, 700, 180, 30);
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });

    // The design state of a first opening.
    setIndexQuietly(wwRadioGroupRL, 0);
    setIndexQuietly(wwRadioGroupFAN, 0);
    setIndexQuietly(wwRadioGroup1, kAfAirflow);
    setIndexQuietly(wwRadioGroup8, kPhNone);
    setIndexQuietly(wwRadioGroupDUCT, 1);
    setIndexQuietly(wwRadioGroupSMO, 1);
    setIndexQuietly(wwRadioGroupClimate, 0);
    setIndexQuietly(wwRadioGroupT2TB2, 0);
    setIndexQuietly(wwRadioGroupKitCA, 0);
    for (kv::ui::RadioGroup* g : wwRadioGroupConnection) setIndexQuietly(g, kSC);

    for (kv::ui::RadioGroup* g : {wwRadioGroupFAN, wwRadioGroup1, wwRadioGroup8, wwRadioGroupDUCT, wwRadioGroupSMO,
                                  wwRadioGroupClimate, wwRadioGroupT2TB2, wwRadioGroupKitCA, wwRadioGroupConnection[0],
                                  wwRadioGroupConnection[1], wwRadioGroupConnection[2], wwRadioGroupConnection[3]})
        g->OnClick = [this](QObject* s) { wwRadioGroupCombiClick(s); };
    // The hand renames the groups around the drawing before redrawing.
    wwRadioGroupRL->OnClick = [this](QObject* s) {
        Langue();
        wwRadioGroupCombiClick(s);
    };
    for (kv::ui::KvCheckBox* b : {wwCheckBoxPrefiltre, wwCheckBoxSilencieux, wwCheckBoxKitMontage})
        b->OnClick = [this](QObject* s) { wwRadioGroupCombiClick(s); };
    Langue();
}

void DvVardForm::FormActivate() { wwRadioGroupCombiClick(this); }

void DvVardForm::Langue() {
    const auto captions = dvvardCaptions(wwRadioGroupRL->itemIndex(), [this](const QString& k) { return m_dm.Text(k); });
    auto texts = [&](const QString& name) -> const GroupTexts* {
        auto it = captions.find(name);
        return it == captions.end() ? nullptr : &it->second;
    };
    if (const GroupTexts* t = texts(QStringLiteral("Form"))) setWindowTitle(t->caption);
    for (auto* g : findChildren<kv::ui::RadioGroup*>()) {
        const GroupTexts* t = texts(g->objectName());
        if (!t) continue;
        g->setTitle(t->caption);
        for (int i = 0; i < g->count() && i < t->items.size(); ++i) g->setItemText(i, t->items[i]);
    }
    for (auto* b : findChildren<kv::ui::KvCheckBox*>())
        if (const GroupTexts* t = texts(b->objectName())) b->setText(t->caption);
}

DvVardChoices DvVardForm::choices() const {
    DvVardChoices c;
    c.hand = wwRadioGroupRL->itemIndex();
    c.fan = wwRadioGroupFAN->itemIndex();
    c.antifreeze = wwRadioGroup1->itemIndex();
    c.postHeating = wwRadioGroup8->itemIndex();
    c.prefilter = wwCheckBoxPrefiltre->isChecked();
    c.silencer = wwCheckBoxSilencieux->isChecked();
    c.duct = wwRadioGroupDUCT->itemIndex();
    c.smo = wwRadioGroupSMO->itemIndex();
    c.kitCA = wwRadioGroupKitCA->itemIndex();
    c.climate = wwRadioGroupClimate->itemIndex();
    c.insulation = wwRadioGroupT2TB2->itemIndex();
    c.kitMontage = wwCheckBoxKitMontage->isChecked();
    for (int g = 0; g < 4; ++g) c.connection[size_t(g)] = wwRadioGroupConnection[size_t(g)]->itemIndex();
    return c;
}

void DvVardForm::loadDrawing(int nodessin, int zone) {
    // Rows and pictures are read once per opening: the zone moves redraw often.
    const auto key = std::make_pair(nodessin, zone);
    auto it = m_dessins.find(key);
    if (it == m_dessins.end()) {
        std::optional<QString> row;
        try {
            if (auto d = kv::catalogueDrawing(m_dm, nodessin, zone)) row = d->dessin;
        } catch (const std::exception& e) {
            m_dm.reportError(QString::fromUtf8(e.what()));
        }
        it = m_dessins.emplace(key, row).first;
    }
    if (!it->second) return;
    const QString file = kv::catalogueDrawingFile(m_dm, *it->second);
    if (file.isEmpty()) return; // a missing file leaves the picture as it was
    auto cached = m_pictures.find(file);
    if (cached == m_pictures.end()) {
        try {
            cached = m_pictures.emplace(file, kv::ui::loadPicture(file, Image0->size())).first;
            ++pictureLoads;
        } catch (const std::exception&) {
            return;
        }
    }
    Image0->setPixmap(cached->second);
    Image0->setProperty("dessin", *it->second);
}

void DvVardForm::wwRadioGroupCombiClick(QObject*) {
    NoDessinImage0 = unitNumber(choices(), sizeBase(m_dm.S.ModeleHR));
    loadDrawing(NoDessinImage0, 0);
    Prix();
    m_cat.S.OptionsRemplies = false;
}

void DvVardForm::ensurePrixRows() {
    if (m_prixRead) return;
    try {
        m_prixRows = kv::readPrixRows(m_dm, m_dm.S.ModeleHR);
        m_prixRead = true;
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

void DvVardForm::Prix() {
    ensurePrixRows();
    const DvVardChoices c = choices();
    PriceInputs in;
    in.model = m_dm.S.ModeleHR;
    in.settings = kv::priceSettings(m_dm);
    in.T = [this](const QString& k) { return m_dm.Text(k); };
    in.captions = dvvardCaptions(c.hand, in.T);
    const kv::PriceGrid g = dvvardPrix(m_prixRows, c, in);
    m_cat.S.StringGridDetail = g;
    const auto cells = kv::GridCells(g, kUnitGridRows);
    StringGridDetail->setRowCountKeep(int(cells.size()));
    StringGridDetail->clearCells();
    for (int r = 0; r < cells.size(); ++r)
        for (int col = 0; col < 6; ++col) StringGridDetail->setCell(col, r, cells[r][col]);
    m_dm.S.CodeBarreQC = GetBarCode();
    Label3->setText(m_dm.S.CodeBarreQC);
}

QString DvVardForm::GetBarCode() {
    kv::BarCodeInputs in;
    in.barCodeQC = m_dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("BarCodeQC"), 1);
    in.firstArticle = StringGridDetail->cell(0, 0);
    in.installManualId = m_dm.S.InstallManualId;
    in.debitLS = m_dm.S.DebitLS;
    return dvvardBarCode(choices(), in);
}

void DvVardForm::BitBtnWithColor3Click() {
    m_dm.S.GardeChoix = true;
    close();
}

} // namespace ventradvvard
