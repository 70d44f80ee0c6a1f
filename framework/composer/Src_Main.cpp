#include "Src_Main.h"

#include "ComposerPressure.h"
#include "ComposerStart.h"
#include "ComposerState.h"
#include "Src_DebitOut.h"
#include "Src_Special.h"

#include <KvPictureTexts.h>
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
#include <QStyle>
#include <QStyledItemDelegate>

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
// Rows of the price grid with their grid line, and the step of the line markers beside them.
constexpr int kRowStep = 12;
} // namespace

namespace composer {
namespace {
// The cells of the price and total grids: Tahoma 8 bold, grey on the form's grey, the text and
// a blank one pixel from the left edge (right-aligned one pixel from the right edge in the price
// column 2), columns 4 and 5 not drawn, a line along the cell's right edge; the total grid's
// label (column 1) right-aligned in red with two blanks after it.
class ComposerGridLook : public QStyledItemDelegate {
public:
    ComposerGridLook(QObject* parent, bool total) : QStyledItemDelegate(parent), m_total(total) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() >= 4) return;
        const QRect r = option.rect;
        p->save();
        p->fillRect(r, QColor(0xF0, 0xF0, 0xF0));
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSize(8);
        f.setBold(true);
        p->setFont(f);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (m_total && index.column() == 1) {
            p->setPen(QColor(255, 0, 0));
            p->drawText(r.adjusted(0, 0, -1, 0), int(Qt::AlignRight | Qt::AlignVCenter), text + QStringLiteral("  "));
        } else {
            p->setPen(QColor(0x66, 0x66, 0x66));
            // a price in a smaller size rather than cut (the largest rates and coefficients)
            if (index.column() == 2)
                ui::drawTextFitted(p, r.adjusted(0, 0, -1, 0), int(Qt::AlignRight | Qt::AlignVCenter), text + u' ');
            else
                p->drawText(r.adjusted(1, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), text + u' ');
        }
        p->setPen(QColor(0x66, 0x66, 0x66));
        p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }

private:
    bool m_total;
};
} // namespace
} // namespace composer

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
    const ComposerProfile& p = P();
    const int band = p.groupPanelWidth;
    // Under the menu row: the band of the group buttons with its title, the buttons 140 × 40
    // (the damper group 145) in columns of three; under them the add, insert and delete
    // buttons, in the last column's free rows the roof, base, panel and special boxes; the
    // browser and the action buttons right of the band.
    constexpr int top = 20;
    Label11 = label(QStringLiteral("Label11"), QString(), 10, top + 4, band - 20);
    static const int columnLeft[4] = {10, 153, 296, 440};
    for (size_t i = 0; i < p.groups.size(); ++i) {
        const int type = p.groups[i];
        const QString caption = i < size_t(p.groupCaptions.size()) ? p.groupCaptions[qsizetype(i)] : QString::number(type);
        const int column = std::min(3, int(i) / 3), row = int(i) % 3;
        auto* b = ProgramForm::button(QStringLiteral("BtnType%1").arg(type), caption, columnLeft[column],
                                      top + 30 + row * 50, type == 6 ? 145 : 140, 40);
        b->setToolTip(caption);
        connect(b, &QPushButton::clicked, this, [this, type] { groupClick(type); });
        BtnType.push_back(b);
    }
    PanelSchemaREC = new QFrame(this);
    PanelSchemaREC->setObjectName(QStringLiteral("PanelSchemaREC"));
    PanelSchemaREC->setGeometry(band + 5, top + 5, 260, 185);
    static_cast<QFrame*>(PanelSchemaREC)->setFrameStyle(QFrame::Box);
    PanelCaption = new QLabel(PanelSchemaREC);
    PanelCaption->setGeometry(0, 0, 260, 185);
    PanelCaption->setAlignment(Qt::AlignCenter);
    Imageselect = new QLabel(PanelSchemaREC);
    Imageselect->setObjectName(QStringLiteral("Imageselect"));
    Imageselect->setScaledContents(true);
    PriorButton = button(QStringLiteral("DBNavigatorPrior"), band + 270, top + 70, 24, 24, &TFrm_Main::priorClick);
    NextButton = button(QStringLiteral("DBNavigatorNext"), band + 270, top + 98, 24, 24, &TFrm_Main::nextClick);
    PriorButton->setText(QStringLiteral("<"));
    NextButton->setText(QStringLiteral(">"));
    BitBtn1 = button(QStringLiteral("BitBtn1"), columnLeft[0], top + 174, 140, 22, &TFrm_Main::BitBtn1Click);
    BitBtn2 = button(QStringLiteral("BitBtn2"), columnLeft[1], top + 174, 140, 22, &TFrm_Main::BitBtn2Click);
    BitBtn3 = button(QStringLiteral("BitBtn3"), columnLeft[2], top + 174, 140, 22, &TFrm_Main::BitBtn3Click);
    BitBtn2->hide();
    // (two pixels in: the damper group's button is 145 wide)
    const int boxes = columnLeft[std::min(3, std::max(0, (int(p.groups.size()) - 1) / 3))] + 2;
    auto box = [this](const QString& name, const QString& text, int x, int y) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(name);
        c->setGeometry(x, y, 140, 18);
        return c;
    };
    wwCheckBox1 = box(QStringLiteral("wwCheckBox1"), QStringLiteral("Toiture"), boxes, top + 82);
    wwCheckBox2 = box(QStringLiteral("wwCheckBox2"), QStringLiteral("Socle"), boxes, top + 102);
    wwCheckBox3 = box(QStringLiteral("wwCheckBox3"), QStringLiteral("PE 50mm"), boxes, top + 122);
    wwCheckBox4 = box(QStringLiteral("wwCheckBox4"), QStringLiteral("Autre"), boxes, top + 142);
    wwCheckBox4->setVisible(p.specialShown);
    for (QCheckBox* c : {wwCheckBox1, wwCheckBox2, wwCheckBox3})
        connect(c, &QCheckBox::clicked, this, [this, c] { wwCheckBox1Click(c); });
    connect(wwCheckBox4, &QCheckBox::clicked, this, &TFrm_Main::wwCheckBox4Click);
    // The action buttons in a column right of the browser.
    const int actions = band + 300, actionWidth = 1010 - actions;
    BitBtn5 = button(QStringLiteral("BitBtn5"), actions, top + 5, actionWidth, 25, &TFrm_Main::BitBtn5Click);
    BitBtn7 = button(QStringLiteral("BitBtn7"), actions, top + 32, actionWidth, 25, &TFrm_Main::BitBtn7Click);
    BitBtn9 = button(QStringLiteral("BitBtn9"), actions, top + 59, actionWidth, 25, &TFrm_Main::BitBtn9Click);
    BitBtn16 = button(QStringLiteral("BitBtn16"), actions, top + 86, actionWidth, 25, &TFrm_Main::BitBtn16Click);
    PanelService = new QWidget(this);
    PanelService->setObjectName(QStringLiteral("PanelService"));
    PanelService->setGeometry(actions, top + 113, actionWidth, 26);
    BitBtn12 = new QPushButton(QStringLiteral("<"), PanelService);
    BitBtn12->setObjectName(QStringLiteral("BitBtn12"));
    BitBtn12->setGeometry(0, 0, actionWidth / 2 - 3, 26);
    BitBtn13 = new QPushButton(QStringLiteral(">"), PanelService);
    BitBtn13->setObjectName(QStringLiteral("BitBtn13"));
    BitBtn13->setGeometry(actionWidth - (actionWidth / 2 - 3), 0, actionWidth / 2 - 3, 26);
    connect(BitBtn12, &QPushButton::clicked, this, &TFrm_Main::BitBtn12Click);
    connect(BitBtn13, &QPushButton::clicked, this, &TFrm_Main::BitBtn13Click);
    PanelService->hide();
    Timer2 = new QTimer(this);
    Timer2->setInterval(3000);
    Timer2->setSingleShot(false);
    connect(Timer2, &QTimer::timeout, this, &TFrm_Main::Timer2Timer);
    BitBtn6 = button(QStringLiteral("BitBtn6"), actions, top + 143, actionWidth, 25, &TFrm_Main::BitBtn6Click);
    BitBtn4 = button(QStringLiteral("BitBtn4"), actions, top + 171, actionWidth, 25, &TFrm_Main::BitBtn4Click);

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
        img->OnDblClick = [this, i] { Image1DblClick(i); };
        img->setGeometry(0, 0, 0, 0);
        Images.push_back(img);
    }
    // The price grid under the plan: 20 rows with their grid line, the line markers beside the
    // rows at the same step, the total grid under the last row. (Rows of 14 px and their line
    // would need 300 px; the 264 px left under the plan hold rows of 12: one step of the font
    // and its line.)
    StringGrid1 = new ui::StringGrid(QStringLiteral("StringGrid1"), 6, kMaxLignes, this);
    // Its description column takes the width the form leaves right of it (a fan section's
    // line names the section and its control box: "ORN M8 KB ZEK Section ventilateur EC +
    // Coffret de régulation").
    StringGrid1->setGeometry(30, 478, 740, kMaxLignes * kRowStep + 2);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowStep);
    // The code column holds the longest article code in the grid's bold face.
    const int widths[6] = {64, 540, 70, 37, 0, 0};
    for (int c = 0; c < 6; ++c) StringGrid1->setColumnWidth(c, widths[c]);
    StringGrid1->setFont(ui::tahoma(11, true));
    StringGrid1->setItemDelegate(new composer::ComposerGridLook(StringGrid1, false));
    m_markers.assign(kMaxLignes + 1, nullptr);
    for (int j = 1; j <= kMaxLignes; ++j) {
        auto* m = new ui::Image(j <= 18 ? QStringLiteral("panelS%1").arg(j) : QStringLiteral("PanelS%1").arg(j), this);
        m->setProperty("Tag", j);
        m->setGeometry(14, 478 + 1 + (j - 1) * kRowStep, kRowStep - 1, kRowStep - 1);
        m->setAutoFillBackground(true);
        m->setCursor(Qt::PointingHandCursor);
        m->OnClick = [this, j] { panelS1Click(j); };
        m->hide();
        m_markers[size_t(j)] = m;
    }
    StringGrid2 = new ui::StringGrid(QStringLiteral("StringGrid2"), 6, 1, this);
    StringGrid2->setGeometry(30, 478 + kMaxLignes * kRowStep + 2, 740, 16 + 2);
    StringGrid2->verticalHeader()->setMinimumSectionSize(1);
    StringGrid2->verticalHeader()->setDefaultSectionSize(16);
    for (int c = 0; c < 6; ++c) StringGrid2->setColumnWidth(c, widths[c]);
    StringGrid2->setFont(ui::tahoma(11, true));
    StringGrid2->setItemDelegate(new composer::ComposerGridLook(StringGrid2, true));
    // An edition without a supply airflow (the catalogue's) has no extract airflow to set.
    if (P().extractAirflowForm)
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
    // The row carried to another size while the composer was away (left by its close box,
    // another size clicked): what was calculated for the old size's modules no longer holds,
    // and the lines are the new size's, as after an airflow change.
    const bool otherSize = S().NbModules > 0 && !S().LignesModele.isEmpty() && S().LignesModele != m_dm.S.ModeleHR;
    if (otherSize) composer::ForgetCalculations(S());
    if (S().RetourComposition || otherSize) {
        Remplirprix();
        RedessinerPlan();
    } else if (S().NbModules > 0 && m_linesLanguage != m_dm.S.LangueID) {
        // The language was changed elsewhere (the start form) while the unit was kept.
        rebuildInLanguage();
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
    rebuildInLanguage();
}

void TFrm_Main::rebuildInLanguage() {
    // Every text taken from the catalogue as a start in this language builds it: the price
    // lines (and with them the designation, the production list and the CSV lists), the
    // modules' advice, the chosen options, the browser's module. The unit stays the same, so
    // the fans the user confirmed stay confirmed and the quantities typed stay.
    const std::array<bool, kMaxLignes + 1> confirmed = S().FanConfirmed;
    const int lines = S().NbLignes;
    std::vector<QString> codes;
    for (int j = 1; j <= lines; ++j) codes.push_back(S().Lignes[size_t(j)].codeid);
    Remplirprix();
    bool same = S().NbLignes == lines;
    for (int j = 1; same && j <= lines; ++j) same = S().Lignes[size_t(j)].codeid == codes[size_t(j - 1)];
    if (same) {
        S().FanConfirmed = confirmed;
        MAJPanel();
    }
    repriceOptions();
    RedessinerPlan();
    DSDESSINS1DataChange();
}

void TFrm_Main::closeEvent(QCloseEvent* e) { ProgramForm::closeEvent(e); }

bool TFrm_Main::eventFilter(QObject* watched, QEvent* e) { return ProgramForm::eventFilter(watched, e); }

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
    m_rowsOf = C().cat;
    m_pos = m_rows.empty() ? -1 : 0;
    DSDESSINS1DataChange();
}

const DessinRow* TFrm_Main::browserRow() const {
    // The rows point into the catalogue they came from; once it has been read again (a language
    // change) they are the same group's rows of the one in use, at the same place.
    Composer& c = ComposerOf(m_dm);
    const ComposerCatalogue& now = c.catalogue(m_dm);
    if (m_rowsOf.expired() || m_rowsOf.lock() != c.cat) {
        m_rows = now.group(m_dm.S.ModeleHR, m_group);
        m_rowsOf = c.cat;
        if (m_pos >= int(m_rows.size())) m_pos = int(m_rows.size()) - 1;
    }
    return m_pos >= 0 && m_pos < int(m_rows.size()) ? m_rows[size_t(m_pos)] : nullptr;
}

void TFrm_Main::priorClick() {
    browserRow();
    if (m_pos > 0) --m_pos;
    DSDESSINS1DataChange();
}

void TFrm_Main::nextClick() {
    browserRow();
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
    if (S().ModuleSelect != 0 && composer::DeleteLeavesRefusedRow(S())) {
        // Refused before anything moves: the row, its lines, the fans' records and their
        // confirmation stay as they are.
        S().ModuleSelect = 0;
        message(m_dm.Text(QStringLiteral("txt9630")));
        return;
    }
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

OptionsProfile TFrm_Main::optionsProfile() {
    OptionsProfile op;
    op.programColumn = P().programColumn;
    const ComposerProfile* prof = &P();
    op.sizeCode = [prof](const QString& model) {
        auto it = prof->optionSizeCodes.find(model);
        return it == prof->optionSizeCodes.end() ? QString() : it->second;
    };
    op.presets = composer::OptionPresets(composer::Survey(S(), P(), m_dm.S.ModeleHR));
    op.numField = false;
    // Code, text and price titled in capitals (the price's replaced by the currency).
    op.columnTitleKeys = {QStringLiteral("txt0312"), QStringLiteral("txt0082"), QStringLiteral("txt0026"),
                          QStringLiteral("txt0101"), QStringLiteral("txt0102")};
    op.upperCasedTitles = 3;
    // What the user typed stays through the unit's changes (its presets follow the modules).
    op.entries = &S().OptionEntries;
    return op;
}

void TFrm_Main::BitBtn5Click() {
    TFrm_Options f(m_dm, optionsProfile(), S().OptionsVues, this);
    f.exec();
    S().OptionsVues = true;
}

void TFrm_Main::repriceOptions() {
    // The options the user chose stay chosen in the new currency or mark-up (the user's work
    // wins over clearing them): their prices follow the settings, their quantities stay.
    RepriceOptions(m_dm, optionsProfile(), S().OptionsVues, this);
}

void TFrm_Main::BitBtn7Click() {
    composer::ChangeAirflow(S());
    close();
}

void TFrm_Main::NouveauGroupe() {
    composer::NouveauGroupe(S());
    // Nothing of the emptied unit's accessories is offered to the next one: its lists are
    // emptied (their length kept) and the options form fills them anew for the next unit.
    for (auto& a : m_dm.S.MyAccessories) a.fill(MyAccessories{});
    S().OptionsVues = false;
    for (QCheckBox* c : {wwCheckBox1, wwCheckBox2, wwCheckBox3, wwCheckBox4}) {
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

// The service-side button keeps its caption and shows the chosen side as its arrow.
void TFrm_Main::BitBtn12Click() {
    BitBtn16->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    S().CoteServiceGauche = true;
    S().CoteServiceDroit = false;
}

void TFrm_Main::BitBtn13Click() {
    BitBtn16->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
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
        // A description longer than its column shows whole in the cell's hint.
        if (QTableWidgetItem* it = StringGrid1->item(j, 1)) it->setToolTip(l.text);
    }
    StringGrid2->setCell(2, 0, g.totalText);
    StringGrid2->setCell(3, 0, g.currency);
    m_linesLanguage = m_dm.S.LangueID;
    m_dm.settings().writeString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("prix"), g.totalText);
    MAJPanel();
}

void TFrm_Main::setMarker(int j, bool red) {
    QWidget* m = m_markers[size_t(j)];
    m->setProperty("red", red);
    QPalette pal = m->palette();
    pal.setColor(QPalette::Window, red ? QColor(255, 0, 0) : QColor(0, 128, 0));
    m->setPalette(pal);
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
            // A module picture's words are in the language it was drawn in: one per language.
            const QString key = pictureKey(m.dessin, m_dm.S.LangueID);
            auto it = m_pictures.find(key);
            if (it == m_pictures.end()) {
                QPixmap pm;
                try {
                    pm = ui::loadPicture(m.dessin);
                } catch (const std::exception&) {
                    // A picture missing in the folder: the module shows as an empty frame.
                }
                it = m_pictures.emplace(key, pm).first;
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
    // A unit without a module has nothing to print: said once, nothing written.
    if (S().NbModules <= 0) {
        message(m_dm.Text(QStringLiteral("txt9507")));
        return;
    }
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
    f.setCaption(ui::NoHotkey(Menu1->text()));
    f.exec();
}

void TFrm_Main::Menu3Click() {
    {
        TFrm_devise f(m_dm, this);
        f.exec();
    }
    repriceOptions();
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
    repriceOptions();
    Remplirprix();
}

void TFrm_Main::devise1Click() {
    {
        TFrm_devise f(m_dm, this);
        f.exec();
    }
    m_dm.readUserPriceSettings();
    repriceOptions();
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
