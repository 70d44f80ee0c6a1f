#include "Src_Menu.h"

#include <KvPictureTexts.h>
#include <ProgramPictures.h>

#include <QDir>

#include "MenuLayout.h"

#include <Src_About.h>
#include <Src_Company.h>
#include <Src_devise.h>
#include <Src_MarkUp.h>
#include <Src_Unit.h>

#include <KvHideWhile.h>
#include <KvNumber.h>
#include <KvNumberField.h>
#include <KvNumberRule.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <cmath>

namespace kv {

bool numberOutsideRule(const NumberRule& rule, const QString& text, double& value) {
    value = 0;
    return checkNumber(rule, text) == NumberCheck::OutOfRange && tryStrToFloat(numberTextOf(text), value);
}

void setTwinText(QLineEdit* twin, const QString& text) {
    {
        QSignalBlocker block(twin);
        twin->setText(text);
    }
    if (ui::NumberField* f = ui::NumberField::of(twin)) f->acceptCurrent();
}

namespace {
const QString kUser = QStringLiteral("Commun\\User");

QLineEdit* makeEdit(QWidget* parent, const QString& name, int x, int y) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, 40, 19);
    return e;
}
// The start form's airflow conversions (whole numbers, halves to even).
long long toLs(const ProgramProfile& p, double m3h) {
    return p.decimalAirflowFactor ? static_cast<long long>(std::nearbyintl(static_cast<long double>(m3h) / 3.6L)) : lsFromM3h(m3h);
}
long long toM3h(const ProgramProfile& p, double ls) {
    return p.decimalAirflowFactor ? static_cast<long long>(std::nearbyintl(static_cast<long double>(ls) * 3.6L)) : m3hFromLs(ls);
}
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w = 120) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 17);
    return l;
}
} // namespace

TFrm_Menu::TFrm_Menu(TDM1& dm, QWidget* parent) : QWidget(parent), DM1(dm) {
    setObjectName(QStringLiteral("Frm_Menu"));
    ui::styleForm(this);
    buildFrame();
    if (!DM1.profile().sizeButtons.empty() || DM1.profile().hiddenDutyInputs || DM1.profile().dutyInputs) buildDuty();
    if (fanUnit()) buildFanUnitDuty();
    ui::setDialogStyler([this](ui::MsgDlgType t, QMessageBox& dlg) { UpdateFdlg(t, dlg); });
    DM1.S.Duty = this;
    FormCreate();
}

TFrm_Menu::~TFrm_Menu() {
    ui::setDialogStyler({});
    if (DM1.S.Duty == this) DM1.S.Duty = nullptr;
}

QString TFrm_Menu::text(const QString& key, const QString& fallback) {
    QString t = fallback;
    DM1.Caption(t, key);
    return t;
}

void TFrm_Menu::buildFrame() {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Panel1 = new ui::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(QRect(QPoint(0, 0), DM1.profile().startForm.clientSize)); // it fills the client area
    connect(Panel1, &ui::Panel::mouseMoved, this, &TFrm_Menu::Panel1MouseMove);
    auto menu = [this](const QString& name, void (TFrm_Menu::*click)()) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setGeometry(0, 0, 60, 20);
        connect(b, &QToolButton::clicked, this, click);
        return b;
    };
    Menu2 = menu(QStringLiteral("Menu2"), &TFrm_Menu::Menu2Click);
    Menu1 = menu(QStringLiteral("Menu1"), &TFrm_Menu::Menu1Click);
    Menu3 = menu(QStringLiteral("Menu3"), &TFrm_Menu::Menu3Click);
    Menu5 = menu(QStringLiteral("Menu5"), &TFrm_Menu::Menu5Click);
    Menu6 = menu(QStringLiteral("Menu6"), &TFrm_Menu::Menu6Click);
    Menu4 = menu(QStringLiteral("Menu4"), &TFrm_Menu::Menu4Click);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    wwDBLookupCombo1 = new ui::DBLookupCombo(Panel1);
    wwDBLookupCombo1->setObjectName(QStringLiteral("wwDBLookupCombo1"));
    const StartFormLayout& lay = DM1.profile().startForm;
    wwDBLookupCombo1->setGeometry(lay.languageCombo.x(), lay.languageCombo.y(), 120, 19);
    wwDBLookupCombo1->setMaxVisibleItems(15);
    wwDBLookupCombo1->setTable(DM1.TblTraductions.get(), QStringLiteral("LANGUE"));
    wwDBLookupCombo1->beforeDropDown = [this] { wwDBLookupCombo1BeforeDropDown(); };
    wwDBLookupCombo1->onChange = [this] { wwDBLookupCombo1Change(); };
    Image4 = new QLabel(Panel1);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setGeometry(lay.introLogo.x(), lay.introLogo.y(), 300, 150);
    Image4->setAlignment(Qt::AlignCenter);
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(10, 40, 60, 115);
    Memo1->setReadOnly(true);
    Memo1->setEnabled(false);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->viewport()->setAutoFillBackground(false);
    if (fanUnit()) {
        // The unit picture is the click target that opens the candidate list.
        auto* picture = new ui::Image(QStringLiteral("Image1"), Panel1);
        picture->setCursor(Qt::PointingHandCursor);
        picture->OnClick = [this] { Image1Click(); };
        Image1 = picture;
    } else if (!DM1.profile().unitPictureModel.isEmpty()) {
        // The picture of the single size is its size button.
        auto* picture = new ui::Image(QStringLiteral("Image1"), Panel1);
        picture->setProperty("model", DM1.profile().unitPictureModel);
        picture->OnMouseMove = [this, picture](int, int) { SpeedButton1000MouseMove(picture); };
        picture->OnClick = [this, picture] { SpeedButton1000Click(picture); };
        Image1 = picture;
    } else {
        Image1 = new QLabel(Panel1);
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Image1->setGeometry(lay.unitPicture);
    Image1->setAlignment(Qt::AlignCenter);
    // A missing file leaves the place marked with the file's name. Where the picture is what
    // the user clicks (the candidate list, the single size), its absence is said once.
    if (!DM1.profile().startPicture.isEmpty()) {
        const QString file = DM1.programFolder() + DM1.profile().startPicture;
        if (!ui::showPicture(Image1, file, Image1->size()) && dynamic_cast<ui::Image*>(Image1) && !pictureFolderMissing(DM1))
            m_missingPictures << QDir::toNativeSeparators(file);
        m_pictureLanguage = DM1.S.LangueID;
    }
}

void TFrm_Menu::buildDuty() {
    const StartFormLayout& lay = DM1.profile().startForm;
    auto box = [this](const QString& name, QPoint at) {
        auto* g = new QGroupBox(Panel1);
        g->setObjectName(name);
        g->setGeometry(at.x(), at.y(), 220, 100);
        return g;
    };
    GroupBox1 = box(QStringLiteral("GroupBox1"), lay.supplyInlet);
    GroupBox2 = box(QStringLiteral("GroupBox2"), lay.extractInlet);
    GroupBox4 = box(QStringLiteral("GroupBox4"), lay.exhaustOutlet);
    GroupBox3 = box(QStringLiteral("GroupBox3"), lay.supplyOutlet);
    const QString m3h = QStringLiteral("m³/h");
    // Supply inlet.
    Label2 = makeLabel(GroupBox1, QStringLiteral("Label2"), QString(), 8, 22);
    Label3 = makeLabel(GroupBox1, QStringLiteral("Label3"), QString(), 8, 46);
    Label4 = makeLabel(GroupBox1, QStringLiteral("Label4"), QString(), 8, 70);
    Edit1 = makeEdit(GroupBox1, QStringLiteral("Edit1"), 140, 20);
    Edit1LS = makeEdit(GroupBox1, QStringLiteral("Edit1LS"), 140, 20);
    Edit2 = makeEdit(GroupBox1, QStringLiteral("Edit2"), 140, 44);
    Edit3 = makeEdit(GroupBox1, QStringLiteral("Edit3"), 140, 68);
    Label5 = makeLabel(GroupBox1, QStringLiteral("Label5"), m3h, 184, 22, 34);
    makeLabel(GroupBox1, QStringLiteral("Label6"), QStringLiteral("°C"), 184, 46, 34);
    makeLabel(GroupBox1, QStringLiteral("Label7"), QStringLiteral("%"), 184, 70, 34);
    // Extract inlet.
    Label8 = makeLabel(GroupBox2, QStringLiteral("Label8"), QString(), 8, 22);
    Label9 = makeLabel(GroupBox2, QStringLiteral("Label9"), QString(), 8, 46);
    Label10 = makeLabel(GroupBox2, QStringLiteral("Label10"), QString(), 8, 70);
    Edit4 = makeEdit(GroupBox2, QStringLiteral("Edit4"), 140, 20);
    Edit4LS = makeEdit(GroupBox2, QStringLiteral("Edit4LS"), 140, 20);
    Edit5 = makeEdit(GroupBox2, QStringLiteral("Edit5"), 140, 44);
    Edit6 = makeEdit(GroupBox2, QStringLiteral("Edit6"), 140, 68);
    Label11 = makeLabel(GroupBox2, QStringLiteral("Label11"), m3h, 184, 22, 34);
    makeLabel(GroupBox2, QStringLiteral("Label12"), QStringLiteral("°C"), 184, 46, 34);
    makeLabel(GroupBox2, QStringLiteral("Label13"), QStringLiteral("%"), 184, 70, 34);
    // Outlets: supply (GroupBox3) and extract (GroupBox4).
    Label14 = makeLabel(GroupBox3, QStringLiteral("Label14"), QString(), 8, 22);
    Label15 = makeLabel(GroupBox3, QStringLiteral("Label15"), QString(), 8, 46);
    Label16 = makeLabel(GroupBox3, QStringLiteral("Label16"), QString(), 8, 70);
    Edit7 = makeEdit(GroupBox3, QStringLiteral("Edit7"), 140, 20);
    Edit8 = makeEdit(GroupBox3, QStringLiteral("Edit8"), 140, 44);
    Edit9 = makeEdit(GroupBox3, QStringLiteral("Edit9"), 140, 68);
    makeLabel(GroupBox3, QStringLiteral("Label17"), QStringLiteral("°C"), 184, 22, 34);
    makeLabel(GroupBox3, QStringLiteral("Label18"), QStringLiteral("%"), 184, 46, 34);
    makeLabel(GroupBox3, QStringLiteral("Label19"), QStringLiteral("kW"), 184, 70, 34);
    Label20 = makeLabel(GroupBox4, QStringLiteral("Label20"), QString(), 8, 22);
    Label21 = makeLabel(GroupBox4, QStringLiteral("Label21"), QString(), 8, 46);
    Label22 = makeLabel(GroupBox4, QStringLiteral("Label22"), QString(), 8, 70);
    Edit10 = makeEdit(GroupBox4, QStringLiteral("Edit10"), 140, 20);
    Edit11 = makeEdit(GroupBox4, QStringLiteral("Edit11"), 140, 44);
    Edit12 = makeEdit(GroupBox4, QStringLiteral("Edit12"), 140, 68);
    makeLabel(GroupBox4, QStringLiteral("Label23"), QStringLiteral("°C"), 184, 22, 34);
    makeLabel(GroupBox4, QStringLiteral("Label24"), QStringLiteral("%"), 184, 46, 34);
    makeLabel(GroupBox4, QStringLiteral("Label25"), QStringLiteral("kW"), 184, 70, 34);
    for (QLineEdit* e : {Edit7, Edit8, Edit9, Edit10, Edit11, Edit12}) e->setReadOnly(true);
    Edit1LS->hide();
    Edit4LS->hide();

    installDutyChecks();
    connect(Edit1, &QLineEdit::textChanged, this, &TFrm_Menu::Edit1Change);
    connect(Edit1LS, &QLineEdit::textChanged, this, &TFrm_Menu::Edit1LSChange);
    connect(Edit2, &QLineEdit::textChanged, this, &TFrm_Menu::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &TFrm_Menu::Edit3Change);
    connect(Edit4, &QLineEdit::textChanged, this, &TFrm_Menu::Edit4Change);
    connect(Edit4LS, &QLineEdit::textChanged, this, &TFrm_Menu::Edit4LSChange);
    connect(Edit5, &QLineEdit::textChanged, this, &TFrm_Menu::Edit5Change);
    connect(Edit6, &QLineEdit::textChanged, this, &TFrm_Menu::Edit6Change);

    QFont big = ui::tahoma(13, true);
    LabelRend1 = makeLabel(Panel1, QStringLiteral("LabelRend1"), QString(), 0, 0);
    LabelRend2 = makeLabel(Panel1, QStringLiteral("LabelRend2"), QString(), 0, 0);
    LabelRend1->setGeometry(lay.wetEfficiency);
    LabelRend2->setGeometry(lay.dryEfficiency);
    for (QLabel* l : {LabelRend1, LabelRend2}) {
        l->setFont(big);
        if (lay.efficienciesRightAligned) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    LabelRend1->setStyleSheet(QStringLiteral("color: navy"));
    LabelRend2->setStyleSheet(QStringLiteral("color: grey"));
    Labeldiffdebits = makeLabel(Panel1, QStringLiteral("Labeldiffdebits"), QString(), 9, 720, 1000);
    Labeldiffdebits->setAlignment(Qt::AlignHCenter);

    int x = 97;
    for (const SizeButton& sb : DM1.profile().sizeButtons) {
        auto* b = new ui::SpeedButton(Panel1);
        b->setObjectName(sb.objectName);
        b->setProperty("model", sb.model);
        b->setProperty("sizeCaption", sb.caption);
        b->setProperty("captionKey", sb.captionKey);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        if (!sb.geometry.isEmpty()) {
            b->setGeometry(sb.geometry);
            if (!sb.visible) b->hide();
        } else if (sb.visible) {
            b->setGeometry(x, 655, 160, 50);
            x += 166;
        } else {
            b->setGeometry(1100, 655, 160, 50); // designed outside the visible area
            b->hide();
        }
        connect(b, &ui::SpeedButton::mouseMoved, this, [this, b] { SpeedButton1000MouseMove(b); });
        connect(b, &QToolButton::clicked, this, [this, b] { SpeedButton1000Click(b); });
        SizeButtons.push_back(b);
    }
    hideResults();
    Labeldiffdebits->hide();
    if (DM1.profile().hiddenDutyInputs)
        for (QGroupBox* g : {GroupBox1, GroupBox2}) g->hide();
}

void TFrm_Menu::buildFanUnitDuty() {
    const StartFormLayout& lay = DM1.profile().startForm;
    GroupBox1 = new QGroupBox(Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(lay.supplyInlet.x(), lay.supplyInlet.y(), 220, 76);
    Label0 = makeLabel(GroupBox1, QStringLiteral("Label0"), QString(), 8, 22);
    Label3 = makeLabel(GroupBox1, QStringLiteral("Label3"), QString(), 8, 46);
    wwEdit1 = makeEdit(GroupBox1, QStringLiteral("wwEdit1"), 140, 20);
    wwEdit1LS = makeEdit(GroupBox1, QStringLiteral("wwEdit1LS"), 140, 20);
    wwEdit2 = makeEdit(GroupBox1, QStringLiteral("wwEdit2"), 140, 44);
    Label2 = makeLabel(GroupBox1, QStringLiteral("Label2"), QStringLiteral("m³/h"), 184, 22, 34);
    Label4 = makeLabel(GroupBox1, QStringLiteral("Label4"), QStringLiteral("Pa"), 184, 46, 34);
    wwEdit1LS->hide();
    installFanUnitDutyChecks();
    connect(wwEdit1, &QLineEdit::textChanged, this, &TFrm_Menu::wwEdit1Change);
    connect(wwEdit1LS, &QLineEdit::textChanged, this, &TFrm_Menu::wwEdit1LSChange);
    connect(wwEdit2, &QLineEdit::textChanged, this, &TFrm_Menu::wwEdit2Change);
    // The fan-type switch is never shown: item 0 AC fans, item 1 EC fans.
    wwRadioGroup2 = new ui::RadioGroup(Panel1);
    wwRadioGroup2->setObjectName(QStringLiteral("wwRadioGroup2"));
    wwRadioGroup2->setItems({QStringLiteral("A"), QStringLiteral("B")});
    wwRadioGroup2->hide();
    if (DM1.profile().dutyOnList) {
        // The lists take the duty; the pictures are the start form's only way in.
        GroupBox1->hide();
        Image1->hide();
    }
    if (!DM1.profile().maintenanceKeys.isEmpty()) {
        wwDBComboBox2 = new QComboBox(Panel1);
        wwDBComboBox2->setObjectName(QStringLiteral("wwDBComboBox2"));
        wwDBComboBox2->setGeometry(710, 2, 180, 19);
        for (int i = 0; i < DM1.profile().maintenanceKeys.size(); ++i) wwDBComboBox2->addItem(QString());
        wwDBComboBox2->setCurrentIndex(-1);
        wwDBComboBox2->hide();
        connect(wwDBComboBox2, &QComboBox::activated, this, &TFrm_Menu::wwDBComboBox10Change);
    }
    const auto& pictures = DM1.profile().configurationPictures;
    if (pictures.empty()) return;
    ConfigButton1 = new QPushButton(Panel1);
    ConfigButton1->setObjectName(QStringLiteral("Button1"));
    // Beyond the client area and of no size: it only takes the focus from the duty inputs
    // while the pointer is on a configuration picture.
    ConfigButton1->setGeometry(1030, 658, 0, 0);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const ConfigurationPicture& cp = pictures[i];
        ConfigurationControls c;
        c.image = new ui::Image(cp.image, Panel1);
        c.image->setGeometry(cp.geometry);
        c.image->setCursor(Qt::PointingHandCursor);
        c.image->setScaledContents(true);
        // The configuration pictures are decoration only.
        if (!cp.picture.isEmpty()) ui::showPicture(c.image, DM1.programFolder() + cp.picture, cp.geometry.size());
        c.image->OnClick = [this, i] { configurationClick(int(i)); };
        c.image->OnMouseMove = [this, i](int, int) { configurationMouseMove(int(i)); };
        c.caption = makeLabel(Panel1, cp.caption, cp.configuration, cp.captionAt.x(), cp.captionAt.y());
        c.image->setVisible(cp.visible);
        c.caption->setVisible(cp.visible && !cp.captionOnHover);
        ConfigurationPictures.push_back(c);
    }
}

ui::SpeedButton* TFrm_Menu::sizeButton(const QString& objectName) const {
    for (auto* b : SizeButtons)
        if (b->objectName() == objectName) return b;
    return nullptr;
}

QString TFrm_Menu::dutyText(int index) const {
    switch (index) {
    case 1: return Edit1 ? Edit1->text() : wwEdit1 ? wwEdit1->text() : QString();
    case 2: return Edit2 ? Edit2->text() : wwEdit2 ? wwEdit2->text() : QString();
    case 3: return Edit3 ? Edit3->text() : QString();
    case 4: return Edit4 ? Edit4->text() : QString();
    case 5: return Edit5 ? Edit5->text() : QString();
    case 6: return Edit6 ? Edit6->text() : QString();
    default: return QString();
    }
}

// ---------------------------------------------------------------------------
// Frame

void TFrm_Menu::FormCreate() {
    move(0, 0);
    setFixedSize(DM1.profile().startForm.clientSize);
    DM1.S.GardeChoix = false;
    DM1.readUserPriceSettings();
    DM1.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    if (DM1.TblTraductions->active()) {
        DM1.TblTraductions->setIndexName(QStringLiteral("LANGUEID"));
        DM1.TblTraductions->findKey({DM1.S.LangueID});
    }
    if (wwDBComboBox2)
        wwDBComboBox2->setVisible(DM1.settings().readString(kUser, QStringLiteral("UpdateFan"), QStringLiteral("no")) ==
                                  QLatin1String("YES"));
    ShowDealerInfo();
    const QString logo = DM1.settings().readString(QStringLiteral("Commun\\Path"), QStringLiteral("logopathIntro"), QString());
    const QString file = logo.isEmpty() ? DM1.programFolder() + QStringLiteral("Drawings/menu/logoIntro.bmp") : logo;
    // Without the picture folder its one message says it for every picture.
    const bool folder = watchPictures(DM1, [this](const QString& text) { message(text); });
    if (!ui::showPicture(Image4, file, Image4->size()) && (!logo.isEmpty() || folder))
        message(DM1.Text(QStringLiteral("txt9003")).replace(QStringLiteral("%1"), file));
    for (const QString& missing : m_missingPictures)
        message(DM1.Text(QStringLiteral("txt9003")).replace(QStringLiteral("%1"), missing));
    m_missingPictures.clear();
    if (wwRadioGroup2) wwRadioGroup2->setItemIndex(1);
    DM1.S.DebitLS = false;
    DM1.S.DebitLSAvant = false;
    for (const SizeButton& sb : DM1.profile().sizeButtons) {
        auto* b = sizeButton(sb.objectName);
        if (!b || !sb.visible) continue;
        b->setVisible(sizeOffered(sb));
    }
    m_created = true;
    if (DM1.profile().startFormPart && !m_part) m_part = DM1.profile().startFormPart(*this, DM1);
}

bool TFrm_Menu::sizeOffered(const SizeButton& sb) const {
    if (!sb.visible) return false;
    bool shown = sb.hiddenForIcon.isEmpty() || DM1.S.BrandIcon.toUpper() != sb.hiddenForIcon.toUpper();
    // A preset button shows only when the machine says so; missing or unreadable hides it.
    if (!sb.preset.isEmpty()) shown = shown && DM1.customizePreset(sb.preset, false);
    return shown;
}

TFrm_Menu::AirflowBounds TFrm_Menu::airflowBounds() const {
    const ProgramProfile& p = DM1.profile();
    AirflowBounds b;
    b.max = p.airflowLimit;
    if (p.airflowBySizes) {
        // The smallest DEBITMIN and the largest DEBITMAX of the sizes offered: an airflow
        // outside them is rated by no size (the preview stays empty over every button).
        double lo = 0, hi = 0;
        bool any = false;
        QStringList models;
        for (const SizeButton& sb : p.sizeButtons)
            if (sizeOffered(sb)) models << sb.model;
        // A single size whose picture is its button.
        if (!p.unitPictureModel.isEmpty()) models << p.unitPictureModel;
        for (const QString& model : models) {
            std::optional<HRRow> r;
            try {
                r = DM1.hrRow(model);
            } catch (const std::exception&) {
                r.reset();
            }
            if (!r || r->DEBITMAX < r->DEBITMIN || r->DEBITMAX <= 0) continue;
            lo = any ? std::min(lo, r->DEBITMIN) : r->DEBITMIN;
            hi = any ? std::max(hi, r->DEBITMAX) : r->DEBITMAX;
            any = true;
        }
        if (any) {
            b.min = std::max(1, int(std::ceil(lo)));
            b.max = std::min(b.max, int(std::floor(hi)));
        }
    }
    // In l/s: the profile's limit converted; bounded by the sizes, the whole figures whose
    // m³/h twin stays within the bounds.
    b.maxLs = int(toLs(p, b.max));
    b.minLs = std::max(1, int(toLs(p, b.min)));
    if (p.airflowBySizes) {
        while (b.maxLs > 1 && toM3h(p, b.maxLs) > b.max) --b.maxLs;
        while (b.minLs < b.maxLs && toM3h(p, b.minLs) < b.min) ++b.minLs;
    }
    return b;
}

void TFrm_Menu::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) {
        FormShow();
        FormActivate();
    }
}

void TFrm_Menu::changeEvent(QEvent* e) { QWidget::changeEvent(e); }

void TFrm_Menu::closeEvent(QCloseEvent* e) {
    DM1.TblLANGUE1->close();
    DM1.TblDEVISE1->close();
    QWidget::closeEvent(e);
}

void TFrm_Menu::FormShow() { wwDBLookupCombo1->showCurrent(); }

void TFrm_Menu::FormActivate() {
    try {
        DM1.TblLANGUE1->open();
        Langue();
        DM1.TblDEVISE1->open();
    } catch (const std::exception& e) {
        DM1.reportError(QString::fromUtf8(e.what()));
    }
    Image1->update();
    if (Edit1) {
        auto& s = DM1.settings();
        Edit1->setText(s.readString(ini(), QStringLiteral("debitpulsion"), QStringLiteral("1000")));
        Edit2->setText(s.readString(ini(), QStringLiteral("Temppulsion"), QStringLiteral("-10")));
        Edit3->setText(s.readString(ini(), QStringLiteral("HRpulsion"), QStringLiteral("90")));
        Edit4->setText(s.readString(ini(), QStringLiteral("debitextraction"), QStringLiteral("1000")));
        Edit5->setText(s.readString(ini(), QStringLiteral("Tempextraction"), QStringLiteral("22")));
        Edit6->setText(s.readString(ini(), QStringLiteral("HRextraction"), QStringLiteral("40")));
        // A stored value the field does not accept is answered as a typed one: a number beyond
        // the range is set to its bound with the form's message; anything else is shown as it
        // is and said once in the run.
        for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) {
            ui::NumberField* f = ui::NumberField::of(e);
            if (!f || m_flagged.contains(e)) continue;
            f->acceptCurrent();
            if (f->accepted() || !m_dutyAnswer.contains(e)) continue;
            m_dutyAnswer.value(e)(e, e->text(), true);
            f->acceptCurrent();
            if (!f->accepted()) m_flagged.insert(e);
        }
    }
    DM1.S.DebitLS = DM1.settings().readBool(kUser, QStringLiteral("DebitL/S"), false);
    DM1.S.DebitLSAvant = !DM1.S.DebitLS;
    update();
    // The list on the user's language, also one chosen on another form since it was shown.
    if (DM1.TblTraductions && DM1.TblTraductions->active()) {
        db::Table& t = *DM1.TblTraductions;
        for (int r = 0; r < t.recordCount(); ++r)
            if (t.valueAt(r, QStringLiteral("LANGUEID")).toInt() == DM1.S.LangueID) {
                if (t.recNo() != r) t.moveTo(r);
                break;
            }
    }
    wwDBLookupCombo1->showCurrent();
    RefreshUniteDebit();
}

void TFrm_Menu::Langue() {
    DM1.setLangueID(DM1.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    DM1.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    auto cap = [this](QAbstractButton* b, const char* key) {
        QString t = b->text();
        DM1.Caption(t, QString::fromLatin1(key));
        b->setText(t);
    };
    {
        QString t = Menu1->text();
        DM1.Caption(t, DM1.profile().companyMenuKey);
        Menu1->setText(t);
    }
    cap(Menu2, "txt0096");
    cap(Menu3, "txt0006");
    cap(Menu4, "txt0005");
    cap(Menu5, "txt0719");
    cap(Menu6, "txt0789");
    auto group = [this](QGroupBox* g, const char* key) {
        if (auto t = DM1.findText(QString::fromLatin1(key))) g->setTitle(u' ' + *t + u' ');
    };
    auto label = [this](QLabel* l, const char* key) {
        if (auto t = DM1.findText(QString::fromLatin1(key))) l->setText(*t);
    };
    if (wwRadioGroup2) {
        group(wwRadioGroup2, "txt0010");
        if (auto t = DM1.findText(QStringLiteral("txt0011"))) wwRadioGroup2->item(0)->setText(*t);
        if (auto t = DM1.findText(QStringLiteral("txt0012"))) wwRadioGroup2->item(1)->setText(*t);
        group(GroupBox1, "txt0210");
        label(Label0, "txt0110");
        label(Label3, "txt0211");
    } else if (GroupBox1) {
        group(GroupBox1, "txt0508");
        group(GroupBox2, "txt0509");
        group(GroupBox3, "txt0510");
        group(GroupBox4, "txt0511");
        for (QLabel* l : {Label2, Label8}) label(l, "txt0110");
        for (QLabel* l : {Label3, Label9, Label14, Label20}) label(l, "txt0174");
        for (QLabel* l : {Label4, Label10, Label15, Label21}) label(l, "txt0156");
        for (QLabel* l : {Label16, Label22}) label(l, "txt0007");
    }
    if (auto t = DM1.findText(DM1.profile().rangeKey)) {
        QString title = *t + DM1.profile().titleSuffix;
        if (DM1.profile().developmentMarkInTitle && DM1.developmentLayout()) title += QStringLiteral(" (PROGRAMMATION)");
        setWindowTitle(title);
    }
    if (wwDBComboBox2) {
        const QStringList& keys = DM1.profile().maintenanceKeys;
        for (int i = 0; i < keys.size() && i < wwDBComboBox2->count(); ++i)
            if (auto t = DM1.findText(keys[i])) wwDBComboBox2->setItemText(i, QString(*t).remove(u'&'));
    }
    for (auto* b : SizeButtons)
        if (auto t = DM1.findText(b->property("captionKey").toString()))
            b->setText(*t + u'\n' + b->property("sizeCaption").toString());
    MAJMenu();
    // The pictures shown, their words in the language of now.
    if (Image1 && DM1.S.LangueID != m_pictureLanguage) {
        m_pictureLanguage = DM1.S.LangueID;
        if (!DM1.profile().startPicture.isEmpty())
            ui::showPicture(Image1, DM1.programFolder() + DM1.profile().startPicture, Image1->size());
        else if (!m_pictureShown.isEmpty())
            ShowGoodImage(nullptr);
    }
    if (m_part) m_part->translated();
}

void TFrm_Menu::MAJMenu() {
    std::vector<QAbstractButton*> order;
    const QStringList& names = DM1.profile().menuOrder;
    if (names.isEmpty()) {
        order = {Menu2, Menu1, Menu3, Menu5, Menu6, Menu4};
    } else {
        for (QToolButton* b : {Menu1, Menu2, Menu3, Menu4, Menu5, Menu6}) b->setVisible(names.contains(b->objectName()));
        for (const QString& n : names)
            for (QToolButton* b : {Menu1, Menu2, Menu3, Menu4, Menu5, Menu6})
                if (b->objectName() == n) order.push_back(b);
    }
    kv::MAJMenu(Label1, order);
}

void TFrm_Menu::ShowDealerInfo() {
    auto& s = DM1.settings();
    const QString sec = QStringLiteral("Commun\\Dealer");
    if (s.readString(sec, QStringLiteral("Showdealer"), QStringLiteral("no")).toUpper() != QLatin1String("YES")) {
        Memo1->hide();
        return;
    }
    QStringList lines;
    int width = 0;
    const QFontMetrics fm(font());
    for (int i = 1; i <= 8; ++i) {
        const QString line = s.readString(sec, QStringLiteral("Dealer%1").arg(i), QString());
        lines << line;
        width = std::max(width, fm.horizontalAdvance(line));
    }
    Memo1->setPlainText(lines.join(u'\n'));
    QTextCursor c(Memo1->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(f);
    Memo1->resize(width + 10, Memo1->height());
    Memo1->show();
}

void TFrm_Menu::RefreshUniteDebit() {
    if (wwEdit1) {
        if (DM1.S.DebitLSAvant == DM1.S.DebitLS) return;
        const bool ls = DM1.S.DebitLS;
        wwEdit1->setVisible(!ls);
        wwEdit1LS->setVisible(ls);
        Label2->setText(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
        return;
    }
    if (!Edit1) return;
    if (DM1.S.DebitLSAvant == DM1.S.DebitLS) return;
    const bool ls = DM1.S.DebitLS;
    Edit1->setVisible(!ls);
    Edit4->setVisible(!ls);
    Edit1LS->setVisible(ls);
    Edit4LS->setVisible(ls);
    const QString unit = ls ? QStringLiteral("l/s") : QStringLiteral("m³/h");
    Label5->setText(unit);
    Label11->setText(unit);
}

void TFrm_Menu::UpdateFdlg(ui::MsgDlgType MyCaption, QMessageBox& MyDlg) { kv::UpdateFdlg(DM1, MyCaption, MyDlg); }

void TFrm_Menu::message(const QString& text) { ui::messageDlg(this, text); }

void TFrm_Menu::Menu1Click() {
    {
        TFrm_Company f(DM1, this);
        f.exec();
    }
    FormActivate();
}

void TFrm_Menu::Menu2Click() {
    // Hidden while the editor runs; translated again before it is shown.
    QString error;
    ui::hideWhile(this, [&] {
        try {
            if (DM1.profile().openTranslationEditor) DM1.profile().openTranslationEditor(DM1, this);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        Langue();
    });
    if (!error.isEmpty()) DM1.reportError(error);
}

void TFrm_Menu::Menu3Click() {
    {
        TFrm_devise f(DM1, this);
        f.exec();
    }
    FormActivate();
}

void TFrm_Menu::Menu4Click() {
    try {
        TFrm_About f(DM1, this);
        f.setWindowTitle(DM1.Text(QStringLiteral("txt0005")).remove(u'&'));
        f.exec();
    } catch (const std::exception& e) {
        DM1.reportError(QString::fromUtf8(e.what()));
    }
    FormActivate();
}

void TFrm_Menu::Menu5Click() {
    {
        TFrm_Unit f(DM1, this);
        f.exec();
    }
    RefreshUniteDebit();
    FormActivate();
    if (m_part) m_part->unitsChanged();
}

void TFrm_Menu::Menu6Click() {
    try {
        TFrm_MarkUp f(DM1, nullptr);
        ui::centreOnOwner(&f, this);
        f.exec();
    } catch (const std::exception& e) {
        DM1.reportError(QString::fromUtf8(e.what()));
    }
    FormActivate();
}

void TFrm_Menu::wwDBLookupCombo1BeforeDropDown() { DM1.TblTraductions->setIndexName(QStringLiteral("LANGUE")); }

void TFrm_Menu::wwDBLookupCombo1Change() {
    auto& t = *DM1.TblTraductions;
    DM1.setLangueID(t.value(QStringLiteral("langueid")).toInt());
    DM1.settings().writeInteger(kUser, QStringLiteral("Languageid"), DM1.S.LangueID);
    DM1.S.InstallManualId = t.value(QStringLiteral("INSTALLMANUALID")).toInt();
    Langue();
}

// ---------------------------------------------------------------------------
// Duty inputs

// The duty inputs are checked when they are left (NumberField): a text the rule refuses is
// answered once and the stored value comes back; a value above the limit or outside its range
// is answered with the start form's own message. While typing, only a value inside the range
// is stored; nothing is said.
void TFrm_Menu::airflowChange(QLineEdit* edit, QLineEdit* twin, const QString& name) {
    if (DM1.S.DebitLS) return;
    const QString t = edit->text();
    if (t.isEmpty()) {
        setTwinText(twin, QString());
        return;
    }
    int v = 0;
    if (!tryStrToInt(t, v) || v < m_airflow.min || v > m_airflow.max) return;
    setTwinText(twin, QString::number(toLs(DM1.profile(), v)));
    DM1.settings().writeString(ini(), name, t);
}

void TFrm_Menu::airflowLSChange(QLineEdit* edit, QLineEdit* twin, const QString& name) {
    if (!DM1.S.DebitLS) return;
    const QString t = edit->text();
    if (t.isEmpty()) {
        twin->clear();
        return;
    }
    int v = 0;
    if (!tryStrToInt(t, v) || v < m_airflow.minLs || v > m_airflow.maxLs) return;
    twin->setText(QString::number(toM3h(DM1.profile(), v)));
    DM1.settings().writeString(ini(), name, twin->text());
}

void TFrm_Menu::rangeChange(QLineEdit* edit, int lo, int hi, const QString& name) {
    int v = 0;
    if (!tryStrToInt(edit->text(), v) || v < lo || v > hi) return; // answered when the field is left
    DM1.settings().writeString(ini(), name, edit->text());
}

void TFrm_Menu::dutyRefused(QLineEdit* edit, const QString& refused, const QString& caption, const QString& beyond,
                            const QString& bound, bool highOnly, bool stored) {
    const NumberRule rule = ui::NumberField::of(edit)->rule();
    double v = 0;
    const bool outside = numberOutsideRule(rule, refused, v);
    // A number beyond the range: the start form's message. A typed one is not taken (the value
    // before is back); a stored one is set to its bound, so that the form opens on a duty it rates.
    if (outside && !beyond.isEmpty() && (!highOnly || v > rule.max)) {
        message(beyond);
        if (stored) edit->setText(v > rule.max || highOnly ? bound : QString::number(rule.min, 'f', 0));
        return;
    }
    // Anything else: answered, the stored value stays (NumberField put it back).
    message(caption.isEmpty() ? DM1.numberRefusal(rule, refused) : caption + QStringLiteral(": ") + DM1.numberRefusal(rule, refused));
}

void TFrm_Menu::installDutyChecks() {
    m_airflow = airflowBounds();
    const int limit = m_airflow.max;
    const QString lsLimit = QString::number(m_airflow.maxLs);
    const double low = m_airflow.min, lowLs = m_airflow.minLs;
    struct Field {
        QLineEdit* edit;
        NumberRule rule;
        QLabel* caption;
        // The message of a number beyond the range: the text of `key` (none: `tail` alone) and
        // `tail`, in the language of the moment the number is answered.
        const char* key;
        QString tail;
        QString bound;    // the value then set (the upper one; the lower is the rule's)
        bool highOnly;    // only a number above the range is set to the bound
    };
    const QString hr = QStringLiteral("   0 < % < 100   ");
    const Field fields[] = {
        {Edit1, {low, double(limit), 0, false}, Label2, "txt0326", u' ' + QString::number(limit) + QStringLiteral(" m³/h"), QString::number(limit), true},
        {Edit4, {low, double(limit), 0, false}, Label8, "txt0326", u' ' + QString::number(limit) + QStringLiteral(" m³/h"), QString::number(limit), true},
        {Edit1LS, {lowLs, double(m_airflow.maxLs), 0, false}, Label2, "txt0326", u' ' + lsLimit + QStringLiteral(" l/s"), lsLimit, true},
        {Edit4LS, {lowLs, double(m_airflow.maxLs), 0, false}, Label8, "txt0326", u' ' + lsLimit + QStringLiteral(" l/s"), lsLimit, true},
        {Edit2, {-20, 50, 0, false}, Label3, "txt0911", QStringLiteral(" [-20°C..50°C]"), QStringLiteral("50"), false},
        {Edit5, {0, 50, 0, false}, Label9, "txt0911", QStringLiteral(" [0°C..50°C]"), QStringLiteral("50"), false},
        {Edit3, {0, 100, 0, false}, Label4, nullptr, hr, QStringLiteral("90"), true},
        {Edit6, {0, 100, 0, false}, Label10, nullptr, hr, QStringLiteral("50"), true},
    };
    for (const Field& f : fields) {
        QLabel* caption = f.caption;
        const QString key = f.key ? QString::fromLatin1(f.key) : QString(), tail = f.tail, bound = f.bound;
        const bool highOnly = f.highOnly;
        auto answer = [this, caption, key, tail, bound, highOnly](QLineEdit* e, const QString& refused, bool stored) {
            const QString beyond = (key.isEmpty() ? QString() : DM1.Text(key)) + tail;
            dutyRefused(e, refused, caption ? caption->text().trimmed() : QString(), beyond, bound, highOnly, stored);
        };
        m_dutyAnswer.insert(f.edit, answer);
        ui::NumberField::install(f.edit, f.rule, [answer](QLineEdit* e, const QString& refused) { answer(e, refused, false); });
    }
}

// ---------------------------------------------------------------------------
// Fan-unit duty: airflow (m³/h or l/s, each handler in its own unit) and external pressure

void TFrm_Menu::wwEdit1Change() {
    if (DM1.S.DebitLS) return;
    const QString t = wwEdit1->text();
    int v = 0;
    if (t.isEmpty()) setTwinText(wwEdit1LS, QString());
    else if (tryStrToInt(t, v) && v >= 1 && v <= DM1.profile().airflowLimit) setTwinText(wwEdit1LS, QString::number(lsFromM3h(v)));
}

void TFrm_Menu::wwEdit1LSChange() {
    if (!DM1.S.DebitLS) return;
    const QString t = wwEdit1LS->text();
    int v = 0;
    if (t.isEmpty()) setTwinText(wwEdit1, QString());
    else if (tryStrToInt(t, v) && v >= 1 && v <= lsFromM3h(DM1.profile().airflowLimit)) setTwinText(wwEdit1, QString::number(m3hFromLs(v)));
}

// The pressure is read where it is used (the fan-unit list); its check is the field's.
void TFrm_Menu::wwEdit2Change() {}

void TFrm_Menu::installFanUnitDutyChecks() {
    const ProgramProfile& p = DM1.profile();
    struct Field {
        QLineEdit* edit;
        NumberRule rule;
    };
    const Field fields[] = {
        {wwEdit1, {1, double(p.airflowLimit), 0, true}},
        {wwEdit1LS, {1, double(lsFromM3h(p.airflowLimit)), 0, true}},
        {wwEdit2, {0, double(p.pressureLimit), 0, true}},
    };
    for (const Field& f : fields) {
        QLabel* caption = f.edit == wwEdit2 ? Label3 : Label0;
        ui::NumberField::install(f.edit, f.rule, [this, caption](QLineEdit* e, const QString& refused) {
            // One wording for every refusal of the field (above its limit, below 1, letters, a
            // decimal), naming its range; an empty field is no duty the pictures take, so no
            // message offers it.
            NumberRule r = ui::NumberField::of(e)->rule();
            r.emptyAllowed = false;
            const QString text = DM1.numberRefusal(r, refused);
            const QString name = caption ? caption->text().trimmed() : QString();
            message(name.isEmpty() ? text : name + QStringLiteral(": ") + text);
        });
    }
}

void TFrm_Menu::Image1Click() {
    if (!fanUnit()) return;
    if (DM1.profile().chooseConfiguration)
        DM1.profile().chooseConfiguration(DM1, DM1.profile().unitConfiguration, DM1.profile().unitEcType);
    if (!dutyAccepted({wwEdit1, wwEdit1LS, wwEdit2})) return;
    if (wwEdit1->text().isEmpty() || wwEdit2->text().isEmpty()) {
        message(DM1.Text(DM1.profile().dutyMissingKey));
        return;
    }
    DM1.profile().openFanUnitList(DM1, this, wwRadioGroup2->itemIndex() == 0);
    FormActivate();
}

void TFrm_Menu::Edit1Change() { airflowChange(Edit1, Edit1LS, QStringLiteral("debitpulsion")); }
void TFrm_Menu::Edit4Change() { airflowChange(Edit4, Edit4LS, QStringLiteral("debitextraction")); }
void TFrm_Menu::Edit1LSChange() { airflowLSChange(Edit1LS, Edit1, QStringLiteral("debitpulsion")); }
void TFrm_Menu::Edit4LSChange() { airflowLSChange(Edit4LS, Edit4, QStringLiteral("debitextraction")); }
void TFrm_Menu::Edit2Change() { rangeChange(Edit2, -20, 50, QStringLiteral("Temppulsion")); }
void TFrm_Menu::Edit5Change() { rangeChange(Edit5, 0, 50, QStringLiteral("Tempextraction")); }
void TFrm_Menu::Edit3Change() { rangeChange(Edit3, 0, 100, QStringLiteral("HRpulsion")); }
void TFrm_Menu::Edit6Change() { rangeChange(Edit6, 0, 100, QStringLiteral("HRextraction")); }

// ---------------------------------------------------------------------------
// Preview

void TFrm_Menu::hideResults() {
    for (QWidget* w : {static_cast<QWidget*>(LabelRend1), static_cast<QWidget*>(LabelRend2),
                       static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(GroupBox4)})
        if (w) w->hide();
}

void TFrm_Menu::configurationClick(int index) {
    const auto& pictures = DM1.profile().configurationPictures;
    if (!fanUnit() || index < 0 || size_t(index) >= pictures.size()) return;
    const ConfigurationPicture& cp = pictures[size_t(index)];
    if (DM1.profile().chooseConfiguration) DM1.profile().chooseConfiguration(DM1, cp.configuration, cp.ecType);
    if (DM1.profile().dutyOnList) {
        DM1.profile().openFanUnitList(DM1, this, cp.ac);
        FormActivate();
        return;
    }
    if (!dutyAccepted({wwEdit1, wwEdit1LS, wwEdit2})) return;
    if (wwEdit1->text().isEmpty() || wwEdit2->text().isEmpty()) {
        message(DM1.Text(DM1.profile().dutyMissingKey));
        return;
    }
    DM1.profile().openFanUnitList(DM1, this, wwRadioGroup2->itemIndex() == 0);
    FormActivate();
}

void TFrm_Menu::configurationMouseMove(int index) {
    const auto& pictures = DM1.profile().configurationPictures;
    for (size_t i = 0; i < ConfigurationPictures.size(); ++i)
        if (int(i) == index && i < pictures.size() && pictures[i].captionOnHover) {
            ConfigurationPictures[i].caption->show();
        } else if (int(i) == index) {
            QPalette pal = ConfigurationPictures[i].caption->palette();
            pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
            ConfigurationPictures[i].caption->setPalette(pal);
        }
    if (ConfigButton1) ConfigButton1->setFocus();
}

void TFrm_Menu::wwDBComboBox10Change(int index) {
    // The chosen item stays shown after its form closes.
    if (index < 0 || !DM1.profile().openMaintenance) return;
    DM1.profile().openMaintenance(DM1, this, index);
}

void TFrm_Menu::Panel1MouseMove() {
    const auto& pictures = DM1.profile().configurationPictures;
    for (size_t i = 0; i < ConfigurationPictures.size() && i < pictures.size(); ++i)
        if (pictures[i].captionOnHover) ConfigurationPictures[i].caption->hide();
    for (const ConfigurationControls& c : ConfigurationPictures) {
        QPalette pal = c.caption->palette();
        pal.setColor(QPalette::WindowText, QColor(102, 102, 102));
        c.caption->setPalette(pal);
    }
    if (!Labeldiffdebits) return;
    hideResults();
    Labeldiffdebits->hide();
    if (DM1.profile().hiddenDutyInputs)
        for (QGroupBox* g : {GroupBox1, GroupBox2}) g->hide();
}

void TFrm_Menu::applyPreview(const Preview& p) {
    if (p.show) {
        LabelRend1->setText(p.rend1);
        LabelRend2->setText(p.rend2);
        QLineEdit* outs[6] = {Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};
        for (int i = 0; i < 6; ++i) outs[i]->setText(p.out[i]);
        for (QWidget* w : {static_cast<QWidget*>(LabelRend1), static_cast<QWidget*>(LabelRend2),
                           static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(GroupBox4)})
            w->show();
        return;
    }
    // The imbalance line answers only the library's state 5 (flow ratio outside its range),
    // read from the exchanger output as it stands, also when the airflows kept the library
    // from being called; any other outcome leaves the line as it is.
    const double state = DM1.S.GSOut[0];
    if (std::isfinite(state) && std::lround(state) == 5) {
        Labeldiffdebits->setText(p.inRange ? DM1.Text(QStringLiteral("txt0595")) : QString());
        Labeldiffdebits->show();
    }
    hideResults();
}

void TFrm_Menu::ShowGoodImage(QObject* sender) {
    Q_UNUSED(sender); // the model it set
    const ProgramProfile& prof = DM1.profile();
    if (!prof.unitPicture) return;
    const QString folder = DM1.programFolder() + QStringLiteral("Drawings/");
    const QString name = prof.unitPicture(DM1.S.ModeleHR);
    QString file = name.isEmpty() ? QString() : ui::resolvePicture(folder + name);
    if (file.isEmpty() || !QFileInfo::exists(file)) file = ui::resolvePicture(folder + prof.unitPictureFallback);
    // Its words are drawn in the language of the moment: one render per file and language.
    const QString key = pictureKey(file, DM1.S.LangueID);
    if (key == m_pictureShown) return;
    auto it = m_pictures.find(key);
    if (it == m_pictures.end()) {
        QPixmap pm;
        try {
            pm = ui::loadPicture(file, Image1->size());
        } catch (const std::exception&) {
            // No picture of either name: the unit picture stays empty.
        }
        it = m_pictures.emplace(key, pm).first;
    }
    if (it->second.isNull()) ui::markMissingPicture(Image1, file);
    else ui::setShownPicture(Image1, it->second);
    m_pictureShown = key;
}

void TFrm_Menu::SpeedButton1000MouseMove(QObject* sender) {
    // A button without a model of its own previews the code already set.
    const QString model = sender->property("model").toString();
    if (!model.isEmpty()) DM1.S.ModeleHR = model;
    ShowGoodImage(sender);
    try {
        DM1.CalculGS(Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text());
        ++previewCalculations;
        Preview p;
        const auto hr = DM1.hrRow(DM1.S.ModeleHR);
        const auto& in = DM1.S.GSIn;
        const auto& out = DM1.S.GSOut;
        const bool inRange = hr && hr->DEBITMIN <= in[1] && in[1] <= hr->DEBITMAX && hr->DEBITMIN <= in[4] && in[4] <= hr->DEBITMAX;
        p.inRange = inRange;
        const int state = DM1.S.GSOutNotCalculated ? -1 : int(std::lround(out[0]));
        // A rating whose results the library left at zero is a failure, not figures.
        bool results = false;
        for (int i = 10; i <= 36; ++i) results = results || out[i] != 0;
        bool finite = true;
        for (double v : out) finite = finite && std::isfinite(v);
        const bool failed = (state >= 1 && state <= 7) || state == 11 || state == 100 || (state == 12 && !results);
        if (inRange && state >= 0 && !failed && finite && (state == 0 || state == 12 || state == 14 || state == 15)) {
            p.show = true;
            p.rend1 = floatToStrFixed(out[17], 4, 1) + QStringLiteral(" % (w.b)");
            p.rend2 = floatToStrFixed(out[16], 4, 1) + QStringLiteral(" % (d.b)");
            const int pos[6] = {13, 14, 19, 26, 27, 32};
            for (int i = 0; i < 6; ++i) p.out[i] = floatToStrFixed(out[pos[i]], 6, 1);
        }
        applyPreview(p);
    } catch (const std::exception&) {
        hideResults();
    }
}

bool TFrm_Menu::dutyAccepted(std::initializer_list<QLineEdit*> fields) {
    // A size button takes no focus: a text still being typed is checked here, once.
    for (QLineEdit* e : fields)
        if (e && e->isVisible())
            if (ui::NumberField* f = ui::NumberField::of(e); f && !f->check()) return false;
    return true;
}

void TFrm_Menu::SpeedButton1000Click(QObject* sender) {
    if (!dutyAccepted({Edit1, Edit1LS, Edit2, Edit3, Edit4, Edit4LS, Edit5, Edit6})) return;
    if (!LabelRend1 || !LabelRend1->isVisible()) return;
    // The duty may have changed since the pointer came onto the size (keys typed into the
    // focused edit while it rests there): the size is rated again, so the configuration form
    // reads the records of the duty in the edits, and opens only if that rating is valid.
    if (sender) SpeedButton1000MouseMove(sender);
    if (!LabelRend1->isVisible()) return;
    // Hidden while the configuration form runs, shown again however it ends.
    QString error;
    ui::hideWhile(this, [&] {
        try {
            if (DM1.profile().openConfiguration) DM1.profile().openConfiguration(DM1, this);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    });
    Langue();
    Image1->update();
    if (!error.isEmpty()) DM1.reportError(error);
}

} // namespace kv
