#include "Src_Main.h"

#include "ComposerPressure.h"
#include "ComposerStart.h"
#include "ComposerState.h"
#include "Src_DebitOut.h"
#include "Src_Special.h"

#include <Src_Menu.h>

#include <CataloguePrices.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <MenuLayout.h>
#include <OptionsForm.h>
#include <Src_About.h>
#include <Src_Company.h>
#include <Src_Language.h>
#include <Src_DM1.h>
#include <Src_MarkUp.h>
#include <Src_Unit.h>
#include <Src_devise.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
} // namespace

Composer& TFrm_Main::C() { return ComposerOf(m_dm); }
ComposerState& TFrm_Main::S() { return C().S; }
const ComposerProfile& TFrm_Main::P() { return *C().profile; }
const ComposerCatalogue& TFrm_Main::cat() { return C().catalogue(m_dm); }
QString TFrm_Main::drawings() const { return m_dm.programFolder() + QStringLiteral("Drawings/"); }
QString TFrm_Main::picturePath(const QString& dessin) const { return drawings() + dessin + QStringLiteral(".wmf"); }
PriceSettings TFrm_Main::prices() { return priceSettings(m_dm); }
void TFrm_Main::message(const QString& text) { ui::messageDlg(this, text); }

TFrm_Main::TFrm_Main(TDM1& dm, QWidget* parent) : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 742, parent), m_dm(dm) {
    setActivation(Activation::OnModalReturn);
    auto button = [this](const QString& name, int x, int y, int w, int h, void (TFrm_Main::*click)()) {
        auto* b = ProgramForm::button(name, QString(), x, y, w, h);
        connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    auto menu = [this](const QString& name, void (TFrm_Main::*click)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setGeometry(0, 0, 60, 20);
        connect(b, &QToolButton::clicked, this, click);
        return b;
    };
    Menu1 = menu(QStringLiteral("Menu1"), &TFrm_Main::Menu1Click);
    Menu3 = menu(QStringLiteral("Menu3"), &TFrm_Main::Menu3Click);
    Menu5 = menu(QStringLiteral("Menu5"), &TFrm_Main::Menu5Click);
    Menu6 = menu(QStringLiteral("Menu6"), &TFrm_Main::Menu6Click);
    Menu4 = menu(QStringLiteral("Menu4"), &TFrm_Main::Menu4Click);
    Label0 = label(QStringLiteral("Label0"), QString(), 0, 0);
    Label0->hide();
    wwDBLookupCombo1 = new ui::DBLookupCombo(this);
    wwDBLookupCombo1->setObjectName(QStringLiteral("wwDBLookupCombo1"));
    wwDBLookupCombo1->setGeometry(896, 0, 120, 19);
    wwDBLookupCombo1->setMaxVisibleItems(15);
    if (m_dm.TblTraductions) wwDBLookupCombo1->setTable(m_dm.TblTraductions.get(), QStringLiteral("LANGUE"));
    wwDBLookupCombo1->onChange = [this] { wwDBLookupCombo1Change(); };
    Label11 = label(QStringLiteral("Label11"), QString(), 10, 26, 360);
    const ComposerProfile& p = P();
    // The group buttons share the band left of the browser, 50 px each at most.
    const int step = p.groups.empty() ? 50 : std::min(50, 350 / int(p.groups.size()));
    for (size_t i = 0; i < p.groups.size(); ++i) {
        const int type = p.groups[i];
        const QString caption = i < size_t(p.groupCaptions.size()) ? p.groupCaptions[qsizetype(i)] : QString::number(type);
        auto* b = ProgramForm::button(QStringLiteral("BtnType%1").arg(type), caption, 10 + int(i) * step, 48, step - 4, 24);
        b->setToolTip(caption);
        connect(b, &QPushButton::clicked, this, [this, type] { groupClick(type); });
        BtnType.push_back(b);
    }
    PanelSchemaREC = new QFrame(this);
    PanelSchemaREC->setObjectName(QStringLiteral("PanelSchemaREC"));
    PanelSchemaREC->setGeometry(10, 28 + 50, 260, 185 - 50);
    PanelSchemaREC->setGeometry(370, 10, 260, 185);
    static_cast<QFrame*>(PanelSchemaREC)->setFrameStyle(QFrame::Box);
    PanelCaption = new QLabel(PanelSchemaREC);
    PanelCaption->setGeometry(0, 0, 260, 185);
    PanelCaption->setAlignment(Qt::AlignCenter);
    Imageselect = new QLabel(PanelSchemaREC);
    Imageselect->setObjectName(QStringLiteral("Imageselect"));
    Imageselect->setScaledContents(true);
    PriorButton = button(QStringLiteral("DBNavigatorPrior"), 635, 80, 24, 24, &TFrm_Main::priorClick);
    NextButton = button(QStringLiteral("DBNavigatorNext"), 635, 108, 24, 24, &TFrm_Main::nextClick);
    PriorButton->setText(QStringLiteral("<"));
    NextButton->setText(QStringLiteral(">"));
    BitBtn1 = button(QStringLiteral("BitBtn1"), 10, 84, 110, 25, &TFrm_Main::BitBtn1Click);
    BitBtn2 = button(QStringLiteral("BitBtn2"), 10, 114, 110, 25, &TFrm_Main::BitBtn2Click);
    BitBtn3 = button(QStringLiteral("BitBtn3"), 10, 144, 110, 25, &TFrm_Main::BitBtn3Click);
    BitBtn2->hide();
    auto box = [this](const QString& name, const QString& text, int x, int y) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(name);
        c->setGeometry(x, y, 110, 18);
        return c;
    };
    wwCheckBox1 = box(QStringLiteral("wwCheckBox1"), QStringLiteral("Toiture"), 140, 86);
    wwCheckBox2 = box(QStringLiteral("wwCheckBox2"), QStringLiteral("Socle"), 140, 106);
    wwCheckBox3 = box(QStringLiteral("wwCheckBox3"), QStringLiteral("PE 50mm"), 140, 126);
    wwCheckBox4 = box(QStringLiteral("wwCheckBox4"), QStringLiteral("Autre"), 140, 146);
    wwCheckBox4->setVisible(p.specialShown);
    for (QCheckBox* c : {wwCheckBox1, wwCheckBox2, wwCheckBox3})
        connect(c, &QCheckBox::clicked, this, [this, c] { wwCheckBox1Click(c); });
    connect(wwCheckBox4, &QCheckBox::clicked, this, &TFrm_Main::wwCheckBox4Click);
    BitBtn5 = button(QStringLiteral("BitBtn5"), 680, 20, 150, 25, &TFrm_Main::BitBtn5Click);
    BitBtn7 = button(QStringLiteral("BitBtn7"), 680, 50, 150, 25, &TFrm_Main::BitBtn7Click);
    BitBtn9 = button(QStringLiteral("BitBtn9"), 680, 80, 150, 25, &TFrm_Main::BitBtn9Click);
    BitBtn16 = button(QStringLiteral("BitBtn16"), 680, 110, 150, 25, &TFrm_Main::BitBtn16Click);
    PanelService = new QWidget(this);
    PanelService->setObjectName(QStringLiteral("PanelService"));
    PanelService->setGeometry(680, 138, 150, 28);
    BitBtn12 = new QPushButton(QStringLiteral("<"), PanelService);
    BitBtn12->setObjectName(QStringLiteral("BitBtn12"));
    BitBtn12->setGeometry(0, 0, 72, 26);
    BitBtn13 = new QPushButton(QStringLiteral(">"), PanelService);
    BitBtn13->setObjectName(QStringLiteral("BitBtn13"));
    BitBtn13->setGeometry(78, 0, 72, 26);
    connect(BitBtn12, &QPushButton::clicked, this, &TFrm_Main::BitBtn12Click);
    connect(BitBtn13, &QPushButton::clicked, this, &TFrm_Main::BitBtn13Click);
    PanelService->hide();
    Timer2 = new QTimer(this);
    Timer2->setInterval(3000);
    Timer2->setSingleShot(false);
    connect(Timer2, &QTimer::timeout, this, &TFrm_Main::Timer2Timer);
    BitBtn6 = button(QStringLiteral("BitBtn6"), 860, 20, 140, 25, &TFrm_Main::BitBtn6Click);
    BitBtn4 = button(QStringLiteral("BitBtn4"), 860, 180, 140, 25, &TFrm_Main::BitBtn4Click);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 218, 1018, 255);
    Panel2->setAutoFillBackground(true);
    QPalette pal = Panel2->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel2->setPalette(pal);
    Image0 = new QLabel(Panel2);
    Image0->setObjectName(QStringLiteral("Image0"));
    Image0->setGeometry(0, 0, 1018, 255);
    m_canvas = QImage(1018, 255, QImage::Format_RGB32);
    for (int i = 1; i <= kMaxModules; ++i) {
        auto* img = new ui::Image(QStringLiteral("Image%1").arg(i), Panel2);
        img->setScaledContents(true);
        img->setProperty("Tag", i);
        img->OnClick = [this, i] { Image1Click(i); };
        img->installEventFilter(this);
        img->setGeometry(0, 0, 0, 0);
        Images.push_back(img);
    }
    StringGrid1 = new ui::StringGrid(QStringLiteral("StringGrid1"), 6, kMaxLignes, this);
    StringGrid1->setGeometry(30, 478, 470 + 20, 20 * 14 + 2);
    StringGrid1->verticalHeader()->setDefaultSectionSize(14);
    const int widths[6] = {50, 290, 70, 37, 0, 0};
    for (int c = 0; c < 6; ++c) StringGrid1->setColumnWidth(c, widths[c]);
    StringGrid1->setFont(ui::tahoma(11, true));
    m_markers.assign(kMaxLignes + 1, nullptr);
    for (int j = 1; j <= kMaxLignes; ++j) {
        auto* m = new QPushButton(this);
        m->setObjectName(j <= 18 ? QStringLiteral("panelS%1").arg(j) : QStringLiteral("PanelS%1").arg(j));
        m->setProperty("Tag", j);
        m->setGeometry(12, 478 + (j - 1) * 14, 14, 14);
        m->setFlat(true);
        m->setAutoFillBackground(true);
        connect(m, &QPushButton::clicked, this, [this, j] { panelS1Click(j); });
        m->hide();
        m_markers[size_t(j)] = m;
    }
    StringGrid2 = new ui::StringGrid(QStringLiteral("StringGrid2"), 6, 1, this);
    StringGrid2->setGeometry(30, 478 + 20 * 14 + 4, 470 + 20, 18);
    for (int c = 0; c < 6; ++c) StringGrid2->setColumnWidth(c, widths[c]);
    openDebitOut = [this](TDM1& dm, QWidget* owner) {
        TFrm_DebitOut f(dm, owner);
        f.rebuild = [this] { Remplirprix(); };
        ui::centreOnOwner(&f, owner);
        f.exec();
    };
    openSpecial = [](TDM1& dm, QWidget* owner) { RunSpecialExecution(dm, owner); };
    FormCreate();
}

void TFrm_Main::FormCreate() {
    S().Echelle = 100;
    m_canvas.fill(Qt::white);
    {
        QPainter p(&m_canvas);
        DrawGrid(p);
    }
    Image0->setPixmap(QPixmap::fromImage(m_canvas));
    // The accessory lists are as long as the option list of the program.
    int n = 0;
    try {
        auto& t = *m_dm.TblListeOPTIONS1;
        t.open();
        n = t.recordCount();
        t.close();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    for (auto& a : m_dm.S.MyAccessories) a.fill(MyAccessories{}, n);
    BitBtn12Click();
    S().DescriptionSpeciale.clear();
    S().PrixSpecial.clear();
    S().PlanSurOffre = true;
}

void TFrm_Main::FormShow() { groupClick(P().startGroup); }

void TFrm_Main::FormActivate() {
    m_dm.readUserPriceSettings();
    Langue();
    if (S().RetourComposition) {
        Remplirprix();
        RedessinerPlan();
    }
    try {
        if (m_dm.TblTraductions && !m_dm.TblTraductions->active()) m_dm.TblTraductions->open();
        wwDBLookupCombo1->showCurrent();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

void TFrm_Main::wwDBLookupCombo1Change() {
    if (!m_dm.TblTraductions) return;
    const int id = m_dm.TblTraductions->value(QStringLiteral("langueid")).toInt();
    if (id <= 0) return;
    m_dm.setLangueID(id);
    m_dm.settings().writeInteger(kUser, QStringLiteral("Languageid"), id);
    Langue();
}

void TFrm_Main::closeEvent(QCloseEvent* e) { ProgramForm::closeEvent(e); }

bool TFrm_Main::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick)
        if (auto* img = dynamic_cast<ui::Image*>(watched)) Image1DblClick(img->property("Tag").toInt());
    return ProgramForm::eventFilter(watched, e);
}

void TFrm_Main::Langue() {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    const QString r = m_dm.findText(P().rangeKey).value_or(P().modelPrefix);
    setWindowTitle(r + P().captionSuffix);
    auto cap = [this](QAbstractButton* b, const char* key) {
        QString t = b->text();
        m_dm.Caption(t, QString::fromLatin1(key));
        b->setText(t);
    };
    cap(Menu1, "txt0004");
    cap(Menu3, "txt0006");
    cap(Menu4, "txt0005");
    cap(Menu5, "txt0719");
    cap(Menu6, "txt0789");
    cap(BitBtn4, "txt0029");
    cap(BitBtn5, "txt0316");
    cap(BitBtn6, "txt0028");
    QString total = StringGrid2->cell(1, 0);
    m_dm.Caption(total, QStringLiteral("txt0258"));
    StringGrid2->setCell(1, 0, total);
    Label11->setText(m_dm.findText(QStringLiteral("txt0269")).value_or(QString()) + QStringLiteral(" (") + m_dm.S.ModeleHR +
                     u')');
    cap(BitBtn1, "txt0270");
    cap(BitBtn2, "txt0271");
    cap(BitBtn3, "txt0272");
    cap(BitBtn16, "txt0335");
    cap(BitBtn7, "txt0336");
    cap(BitBtn9, "txt0366");
    cap(wwCheckBox1, "txt0353");
    cap(wwCheckBox2, "txt0526");
    cap(wwCheckBox4, "txt0371");
    MAJMenu();
}

void TFrm_Main::MAJMenu() { kv::MAJMenu(Label0, {Menu1, Menu3, Menu5, Menu6, Menu4}); }

// ---------------------------------------------------------------------------
// Module browser

void TFrm_Main::groupClick(int type) {
    m_group = type;
    m_rows = cat().group(m_dm.S.ModeleHR, type);
    m_pos = m_rows.empty() ? -1 : 0;
    DSDESSINS1DataChange();
}

const DessinRow* TFrm_Main::browserRow() const { return m_pos >= 0 && m_pos < int(m_rows.size()) ? m_rows[size_t(m_pos)] : nullptr; }

void TFrm_Main::priorClick() {
    if (m_pos > 0) --m_pos;
    DSDESSINS1DataChange();
}

void TFrm_Main::nextClick() {
    if (m_pos + 1 < int(m_rows.size())) ++m_pos;
    DSDESSINS1DataChange();
}

void TFrm_Main::DSDESSINS1DataChange() {
    const DessinRow* r = browserRow();
    if (!r) {
        Imageselect->clear();
        Imageselect->hide();
        PanelCaption->setText(m_dm.findText(QStringLiteral("txt0365")).value_or(QString()) + u' ' + m_dm.S.ModeleHR);
        return;
    }
    PanelCaption->clear();
    S().CheminDessin = picturePath(r->dessin);
    const double s = roundHalfEven(r->largeur / EchelleApercu) > 200 ? 7.5 : EchelleApercu;
    const int h = int(roundHalfEven(r->hauteur / s)), w = int(roundHalfEven(r->largeur / s));
    try {
        Imageselect->setPixmap(ui::loadPicture(S().CheminDessin, QSize(w, h)));
    } catch (const std::exception&) {
        Imageselect->clear();
    }
    Imageselect->setGeometry(int(roundHalfEven((PanelSchemaREC->width() - w) / 2.0)),
                             int(roundHalfEven((PanelSchemaREC->height() - h) / 2.0)), w, h);
    Imageselect->setToolTip(r->conseil);
    Imageselect->show();
}

// ---------------------------------------------------------------------------
// Row editing

bool TFrm_Main::checkCandidate(const DessinRow& row) {
    const composer::CandidateCheck c =
        composer::CheckCandidate(S(), P(), cat(), m_dm.S.ModeleHR, row, S().DebitPulsion);
    if (c.fcaWarning)
        message(m_dm.Text(QStringLiteral("txt0374")) + u' ' + QString::number(*c.fcaWarning) + QStringLiteral(" m³/h."));
    if (c.rowRefused) message(m_dm.Text(QStringLiteral("txt0322")));
    else if (!c.missingArticle.isEmpty())
        message(m_dm.Text(QStringLiteral("txt9501")).replace(QStringLiteral("%1"), c.missingArticle));
    else if (c.tooManyLines)
        message(m_dm.Text(QStringLiteral("txt9500")));
    return c.ok();
}

void TFrm_Main::BitBtn1Click() {
    const DessinRow* r = browserRow();
    if (!r) return;
    const DessinRow row = *r;
    if (checkCandidate(row) && S().NbModules < kMaxModules) {
        composer::AppendModule(S(), row, S().CheminDessin);
        composer::AutoscaleMin(S(), cat(), m_dm.S.ModeleHR);
        if (composer::KindsOf(row, cat()).mk3 && openDebitOut) openDebitOut(m_dm, this);
        Remplirprix();
        S().OptionsVues = false;
    }
    if (S().NbModules > 0) BitBtn2->show();
    RedessinerPlan();
}

void TFrm_Main::BitBtn2Click() {
    const DessinRow* r = browserRow();
    if (!r) return;
    const DessinRow row = *r;
    if (checkCandidate(row)) {
        if (S().ModuleSelect != 0 && S().NbModules < kMaxModules) {
            const int at = S().ModuleSelect;
            const int n = composer::InsertModule(S(), row, S().CheminDessin);
            composer::AutoscaleMin(S(), cat(), m_dm.S.ModeleHR);
            composer::InsererBlockPrix(S(), at, n); // only once the module is in
        } else {
            message(m_dm.Text(QStringLiteral("txt0321")));
        }
    }
    composer::AutoscaleMin(S(), cat(), m_dm.S.ModeleHR);
    Remplirprix();
    S().OptionsVues = false;
    S().ModuleSelect = 0;
    RedessinerPlan();
}

void TFrm_Main::BitBtn3Click() {
    if (S().ModuleSelect != 0) {
        const bool last = S().NbModules == 1;
        composer::DeleteModule(S());
        if (last) BitBtn2->hide();
    } else {
        message(m_dm.Text(QStringLiteral("txt0273")));
    }
    S().ModuleSelect = 0;
    Remplirprix();
    composer::AutoscaleMax(S(), cat(), m_dm.S.ModeleHR);
    S().OptionsVues = false;
    RedessinerPlan();
}

void TFrm_Main::wwCheckBox1Click(QObject* sender) {
    auto* box = qobject_cast<QCheckBox*>(sender);
    bool* flag = box == wwCheckBox1 ? &S().Toiture : box == wwCheckBox2 ? &S().Socle : &S().PE50;
    if (box && box->isChecked() && !*flag && box != wwCheckBox3 && composer::LinesNeeded(S(), 1) > kMaxLignes) {
        message(m_dm.Text(QStringLiteral("txt9500")));
        QSignalBlocker b(box);
        box->setChecked(false);
        return;
    }
    if (box == wwCheckBox3 && box->isChecked() && !*flag && composer::LinesNeeded(S(), 1) > kMaxLignes) {
        message(m_dm.Text(QStringLiteral("txt9500")));
        QSignalBlocker b(box);
        box->setChecked(false);
        return;
    }
    if (box) *flag = box->isChecked();
    Remplirprix();
    RedessinerPlan();
}

void TFrm_Main::wwCheckBox4Click() {
    if (wwCheckBox4->isChecked() && !S().Autre && composer::LinesNeeded(S(), 1) > kMaxLignes) {
        message(m_dm.Text(QStringLiteral("txt9500")));
        QSignalBlocker b(wwCheckBox4);
        wwCheckBox4->setChecked(false);
        return;
    }
    if (openSpecial) openSpecial(m_dm, this);
    else S().Autre = wwCheckBox4->isChecked();
    QSignalBlocker b(wwCheckBox4);
    wwCheckBox4->setChecked(S().Autre);
    Remplirprix();
}

void TFrm_Main::BitBtn5Click() {
    OptionsProfile op;
    op.programColumn = P().programColumn;
    const ComposerProfile* prof = &P();
    op.sizeCode = [prof](const QString& model) {
        auto it = prof->optionSizeCodes.find(model);
        return it == prof->optionSizeCodes.end() ? QString() : it->second;
    };
    op.presets = composer::OptionPresets(composer::Survey(S(), P(), m_dm.S.ModeleHR));
    op.numField = false;
    TFrm_Options f(m_dm, op, S().OptionsVues, this);
    f.exec();
    S().OptionsVues = true;
}

void TFrm_Main::BitBtn7Click() {
    composer::ChangeAirflow(S());
    close();
}

void TFrm_Main::NouveauGroupe() {
    composer::NouveauGroupe(S());
    for (QCheckBox* c : {wwCheckBox1, wwCheckBox2}) {
        QSignalBlocker b(c);
        c->setChecked(false);
    }
    BitBtn2->hide();
    RedessinerPlan();
    Remplirprix();
    S().RetourComposition = false;
}

void TFrm_Main::BitBtn9Click() { NouveauGroupe(); }

void TFrm_Main::BitBtn4Click() {
    NouveauGroupe();
    S().Echelle = 100;
    if (clearStartAirflow) clearStartAirflow();
    close();
}

void TFrm_Main::BitBtn16Click() {
    PanelService->show();
    Timer2->start();
}

void TFrm_Main::Timer2Timer() {
    PanelService->hide();
    Timer2->stop();
}

void TFrm_Main::BitBtn12Click() {
    BitBtn16->setText(QStringLiteral("<"));
    S().CoteServiceGauche = true;
    S().CoteServiceDroit = false;
}

void TFrm_Main::BitBtn13Click() {
    BitBtn16->setText(QStringLiteral(">"));
    S().CoteServiceGauche = false;
    S().CoteServiceDroit = true;
}

void TFrm_Main::Image1Click(int tag) { S().ModuleSelect = tag; }

void TFrm_Main::Image1DblClick(int tag) {
    for (int j = 1; j <= S().NbLignes; ++j)
        if (S().Lignes[j].dessinref == QString::number(tag) && S().Lignes[j].sing == QLatin1String("MK3") && openDebitOut)
            openDebitOut(m_dm, this);
}

// ---------------------------------------------------------------------------
// Prices and markers

void TFrm_Main::Remplirprix() {
    StringGrid1->clearCells();
    const PriceSettings ps = prices();
    const QString name = composer::LineDisplayName(m_dm.S.ModeleHR, P().replacedText,
                                                   m_dm.findText(P().rangeKey).value_or(P().modelPrefix));
    const PriceGrid g = composer::Remplirprix(S(), cat(), m_dm.S.ModeleHR, ps, name);
    for (int j = 0; j < g.lines.size() && j < kMaxLignes; ++j) {
        const PriceLine& l = g.lines[j];
        const QString cells[6] = {l.code, l.text, l.price, l.currency, l.delai, l.monte};
        for (int c = 0; c < 6; ++c) StringGrid1->setCell(c, j, cells[c]);
    }
    StringGrid2->setCell(2, 0, g.totalText);
    StringGrid2->setCell(3, 0, g.currency);
    m_dm.settings().writeString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("prix"), g.totalText);
    MAJPanel();
}

void TFrm_Main::setMarker(int j, bool red) {
    QPushButton* m = m_markers[size_t(j)];
    m->setProperty("red", red);
    m->setStyleSheet(red ? QStringLiteral("background-color: rgb(255,0,0); border: none")
                         : QStringLiteral("background-color: rgb(0,128,0); border: none"));
}

bool TFrm_Main::markerRed(int j) const { return m_markers[size_t(j)]->property("red").toBool(); }

void TFrm_Main::setMarkerGreen(int j) {
    setMarker(j, false);
    S().FanConfirmed[size_t(j)] = true;
}

void TFrm_Main::MAJPanel() {
    for (int j = 1; j <= kMaxLignes; ++j) {
        setMarker(j, false);
        m_markers[size_t(j)]->hide();
    }
    if (P().markersHidden) return; // no module calculation: green and hidden, never shown
    for (int j = 1; j <= S().NbLignes; ++j) {
        const MyPrix& l = S().Lignes[j];
        const composer::LineKind k = composer::KindOfLine(l);
        if (k == composer::LineKind::None) continue;
        bool red = false;
        // A coil after the last 3-way box is rated on the extract side: its drop is pdcmk3.
        if (P().markersCheckModules && k == composer::LineKind::Coil)
            red = (composer::AirflowOfLine(S(), j).extract ? l.pdcmk3 : l.pdc).isEmpty();
        else if (P().markersCheckModules && k == composer::LineKind::Fan) red = !S().FanConfirmed[size_t(j)];
        else if (k == composer::LineKind::Other && P().calculPDC2)
            red = P().calculPDC2(m_dm, this, j, false) == MarkerColour::Red;
        setMarker(j, red);
        m_markers[size_t(j)]->show();
    }
}

void TFrm_Main::panelS1Click(int tag) {
    const MyPrix& l = S().Lignes[size_t(tag)];
    switch (composer::KindOfLine(l)) {
    case composer::LineKind::Other:
        if (P().calculPDC2) setMarker(tag, P().calculPDC2(m_dm, this, tag, true) == MarkerColour::Red);
        break;
    case composer::LineKind::Coil:
        if (P().openCoil) P().openCoil(m_dm, this, tag);
        break;
    case composer::LineKind::Fan: {
        for (int j = 1; j <= kMaxLignes; ++j)
            if (m_markers[size_t(j)]->isVisible() && markerRed(j) && composer::KindOfLine(S().Lignes[size_t(j)]) != composer::LineKind::Fan) {
                message(m_dm.Text(QStringLiteral("txt0318")));
                return;
            }
        if (P().openFan) P().openFan(m_dm, this, tag);
        break;
    }
    case composer::LineKind::None:
        break;
    }
}

// ---------------------------------------------------------------------------
// Plan

void TFrm_Main::DrawGrid(QPainter& p) {
    p.setPen(QPen(QColor(0xE5, 0xE5, 0xE5), 1, Qt::SolidLine));
    const int W = m_canvas.width(), H = m_canvas.height();
    for (int x : composer::GridLines(W)) p.drawLine(x, 0, x, H);
    for (int y : composer::GridLines(H)) p.drawLine(0, y, W, y);
}

void TFrm_Main::RedessinerPlan() {
    m_canvas.fill(Qt::white);
    QPainter p(&m_canvas);
    DrawGrid(p);
    composer::Positions(S());
    composer::MsPictureVariant(S(), drawings());
    for (int i = 1; i <= kMaxModules; ++i) {
        const Mydessin& m = S().Modules[size_t(i)];
        ui::Image* img = Images[size_t(i - 1)];
        if (!m.dessin.isEmpty()) {
            auto it = m_pictures.find(m.dessin);
            if (it == m_pictures.end()) {
                QPixmap pm;
                try {
                    pm = ui::loadPicture(m.dessin);
                } catch (const std::exception&) {
                    // A picture missing in the folder: the module shows as an empty frame.
                }
                it = m_pictures.emplace(m.dessin, pm).first;
            }
            img->setPixmap(it->second);
        } else {
            img->clear();
        }
        img->setGeometry(m.imageleft, m.imagetop, m.imagewidth, m.imageheight);
        img->setVisible(m.imagewidth > 0);
    }
    QFont f(QStringLiteral("Small Fonts"));
    f.setPointSize(6);
    p.setFont(f);
    p.setPen(Qt::black);
    const QFontMetrics fm(f);
    for (const composer::PlanText& t : composer::PlanTexts(S())) {
        const int x = t.centred ? t.at.x() - fm.horizontalAdvance(t.text) / 2 : t.at.x();
        p.drawText(x, t.at.y() + fm.ascent(), t.text);
    }
    const composer::PlanBands b = composer::Bands(S());
    p.setPen(QPen(Qt::black, 1));
    if (b.roof) p.drawPolygon(*b.roof);
    if (b.base) p.drawPolygon(*b.base);
    p.end();
    Image0->setPixmap(QPixmap::fromImage(m_canvas));
}

// ---------------------------------------------------------------------------
// Print

void TFrm_Main::BitBtn6Click() {
    const composer::SpecialCoil sc = composer::SpecialCoilLine(S());
    if (sc.kind != 0)
        message(m_dm.Text(sc.kind == 1 ? QStringLiteral("txt9505") : QStringLiteral("txt9506")) + u' ' +
                m_dm.Text(QStringLiteral("txt0663")) + QStringLiteral(" : ") + S().Lignes[size_t(sc.line)].delaimin);
    bool ready = true;
    for (int j = 1; j <= kMaxLignes; ++j)
        if (m_markers[size_t(j)]->isVisible() && markerRed(j)) ready = false;
    if (!S().OptionsVues) BitBtn5Click();
    CalculAccessoires(m_dm);
    S().PrixTotal = composer::PrixTotal(S(), prices(), AccessoiresBase(m_dm.S));
    if (!ready) {
        message(m_dm.Text(QStringLiteral("txt0320")));
        return;
    }
    if (P().openQuotation) P().openQuotation(m_dm, this, S().PrixTotal);
}

// ---------------------------------------------------------------------------
// Menus

void TFrm_Main::Menu1Click() {
    TFrm_Company f(m_dm, this);
    f.setWindowTitle(ui::NoHotkey(Menu1->text()));
    f.exec();
}

void TFrm_Main::Menu3Click() {
    {
        TFrm_devise f(m_dm, this);
        f.exec();
    }
    S().OptionsVues = false;
    Remplirprix();
}

void TFrm_Main::Menu4Click() {
    try {
        TFrm_About f(m_dm, this);
        f.setWindowTitle(ui::NoHotkey(Menu4->text()));
        f.exec();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

void TFrm_Main::Menu5Click() {
    TFrm_Unit f(m_dm, this);
    f.exec();
}

void TFrm_Main::Menu6Click() {
    try {
        TFrm_MarkUp f(m_dm, nullptr);
        ui::centreOnOwner(&f, this);
        f.exec();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    S().OptionsVues = false;
    Remplirprix();
}

void TFrm_Main::devise1Click() {
    {
        TFrm_devise f(m_dm, this);
        f.exec();
    }
    m_dm.readUserPriceSettings();
    Remplirprix();
}

void TFrm_Main::misejour1Click() {
    openTranslationEditor(m_dm, this);
    Langue();
}

void TFrm_Main::Company1Click() {
    TFrm_Company f(m_dm, this);
    f.exec();
}

void TFrm_Main::About1Click() {
    try {
        TFrm_About f(m_dm, this);
        f.exec();
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------------------

TFrm_Main& Frm_Main(TDM1& dm) {
    struct Holder : QObject {
        std::unique_ptr<TFrm_Main> form;
    };
    static const char* const kName = "Frm_Main";
    for (QObject* c : dm.children())
        if (c->objectName() == QLatin1String(kName))
            if (auto* h = dynamic_cast<Holder*>(c)) return *h->form;
    auto* h = new Holder;
    h->setObjectName(QLatin1String(kName));
    h->form = std::make_unique<TFrm_Main>(dm);
    h->setParent(&dm);
    return *h->form;
}

void OpenComposer(TDM1& dm, QWidget* startForm) {
    TFrm_Main& f = Frm_Main(dm);
    if (auto* menu = qobject_cast<TFrm_Menu*>(startForm))
        if (auto* part = dynamic_cast<ComposerStartPart*>(menu->part()))
            f.clearStartAirflow = [part] {
                part->Edit1->clear();
                part->Edit1LS->clear();
            };
    ui::centreOnOwner(&f, startForm);
    f.FormShow();
    f.exec();
}

} // namespace kv
