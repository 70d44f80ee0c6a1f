/*
 * Builds the widgets of a fan detail window and fills the parts its activations share. The
 * constructor creates the widgets once and enters the labels by name in `labels`; activateCommon
 * then sets pages and captions, showSound puts a calculation's texts into the sound panel, and
 * writeState copies what is shown into the selection's Detail. They have to run in that order:
 * showSound rewrites captions set by activateCommon, and the noise-rating button reads Detail, not
 * the grids. Closing the test room runs the activation again.
 */
#include "RmtkpvDetailForm.h"

#include "Src_Liste_Plan.h"

#include <FanMessages.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <Src_Company.h>
#include <Src_DM1.h>
#include <Src_NR_Curves.h>
#include <Src_Tm.h>
#include <Src_Verif.h>
#include <plan/Src_Plan.h>
#include <testroom/Src_Test_Room.h>

namespace kv::rmtkpv {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kGrey(102, 102, 102);

// A cell that has no item yet is skipped and keeps its default look, so the text is set before the
// colour.
void colourCell(ui::StringGrid* g, int col, bool header)
{
    QTableWidgetItem* it = g->item(0, col);
    if (!it)
        return;
    it->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = g->font();
    f.setBold(header);
    it->setFont(f);
    it->setForeground(header ? QColor(Qt::white) : kNavy);
    it->setBackground(header ? kNavy : QColor(Qt::white));
}

} // namespace

void colourLabel(QLabel* l, const QColor& c, bool bold)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

std::function<void(DetailForm&)>& DetailForm::quotation()
{
    static std::function<void(DetailForm&)> f;
    return f;
}

// A name must be unique in the form: a second label of the same name would take the first one's
// place in `labels`, and L() and writeState would no longer reach the first.
QLabel* DetailForm::add(QWidget* parent, const char* name, const QString& text, int x, int y, int w)
{
    QLabel* l = label(QString::fromLatin1(name), text, x, y, w, 16, parent);
    labels[QString::fromLatin1(name)] = l;
    return l;
}

// `m_sel` refers to the selection kept for `dm` and is not a copy, so what writeState stores is
// there for other users of that selection.
DetailForm::DetailForm(TDM1& dm, const QString& objectName, QWidget* parent)
    : ProgramForm(dm, objectName, 1018, 742, parent), m_sel(fanunit::SelectionOf(dm))
{
    setActivation(Activation::OnModalReturn);
    Panelid = new QWidget(this);
    Panelid->setObjectName(QStringLiteral("Panelid"));
    Panelid->setGeometry(0, 0, 486, 60);
    colourLabel(add(Panelid, "Label9", QString(), 20, 10, 170), kGrey, true);
    colourLabel(add(Panelid, "Label10", QString(), 20, 34, 170), kGrey, true);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 60, 486, 630);
    PageControl1->setTabPosition(QTabWidget::East);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());

    Panelson = new QWidget(TabSheet2);
    Panelson->setObjectName(QStringLiteral("Panelson"));
    Panelson->setGeometry(10, 345, 430, kSoundPanelHeight);
    colourLabel(add(Panelson, "Label43", QStringLiteral("NIVEAU SONORE"), 5, 4, 130), Qt::red, true);
    BitBtn6 = button(QStringLiteral("BitBtn6"), QStringLiteral("Vérif"), kCheckButtonX, kCheckButtonY, 44, 22, Panelson);
    BitBtn6->hide();
    BitBtn7 = button(QStringLiteral("BitBtn7"), QStringLiteral("?"), 396, 2, 28, 22, Panelson);
    // Indexed by grid number less one. The numbering is not regular: the third pair is Label39
    // with Label41, the fourth Label40 with Label42.
    const char* caps[4] = {"Label35", "Label37", "Label39", "Label40"};
    const char* totals[4] = {"Label36", "Label38", "Label41", "Label42"};
    for (int g = 0; g < 5; ++g) {
        // The header grid stands at 28; each other grid leaves 18 pixels above it for its caption
        // and total. g = 1 gives caption 50 and grid 68, g = 4 caption 200 and grid 218, ending at
        // 238 inside the panel's 252.
        const int y = g == 0 ? 28 : 50 + 50 * (g - 1) + 18;
        auto* grid = new ui::StringGrid(QStringLiteral("StringGrid%1").arg(g + 1), 9, 1, Panelson);
        grid->setGeometry(5, y, 9 * 45 + 2, 20);
        for (int c = 0; c < 9; ++c) {
            grid->setColumnWidth(c, 45);
            grid->setCell(c, 0, QString());
        }
        grid->setRowHeight(0, 18);
        grids[size_t(g)] = grid;
        if (g > 0) {
            add(Panelson, caps[g - 1], QString(), 5, y - 18, 200);
            colourLabel(add(Panelson, totals[g - 1], QString(), 210, y - 18, 200), Qt::red, false);
            labels[QString::fromLatin1(totals[g - 1])]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("PanelCourbe"));
    right->setGeometry(488, 10, 528, 680);
    Image1 = new ui::Image(QStringLiteral("Image1"), right);
    Image1->setGeometry(0, 0, 528, 668);
    SpeedButton1 = new QToolButton(Image1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Tm ?"));
    SpeedButton1->setGeometry(480, 4, 44, 20);
    QPalette red = SpeedButton1->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    SpeedButton1->setPalette(red);
    SpeedButton1->hide();

    // Left to right, which is not the order of the numbers. The positions step by 205, so the last
    // button ends at 830 + 180 = 1010 in a form 1018 wide.
    const char* names[5] = {"BitBtn1", "BitBtn5", "BitBtn4", "BitBtn3", "BitBtn2"};
    QPushButton** buttons[5] = {&BitBtn1, &BitBtn5, &BitBtn4, &BitBtn3, &BitBtn2};
    const int xs[5] = {10, 215, 420, 625, 830};
    for (int k = 0; k < 5; ++k) {
        *buttons[k] = button(QString::fromLatin1(names[k]), QString::fromLatin1(names[k]), xs[k], 697, 180, 35);
        QFont f = (*buttons[k])->font();
        f.setBold(true);
        (*buttons[k])->setFont(f);
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

QLabel* DetailForm::L(const QString& name) const
{
    const auto it = labels.find(name);
    return it == labels.end() ? nullptr : it->second;
}

void DetailForm::activateCommon()
{
    TDM1& dm = tdm1();
    SettingsStore& s = dm.settings();
    const QString user = QStringLiteral("Commun\\User");
    const bool noDuty = m_sel.SansPointDemande;
    // Without a duty point only the first page is left and the test room and noise-rating buttons
    // are off; with one, each activation brings the sound page to the front again, whatever page
    // was open.
    PageControl1->setTabVisible(1, !noDuty);
    PageControl1->setCurrentIndex(noDuty ? 0 : 1);
    BitBtn3->setEnabled(!noDuty);
    BitBtn4->setEnabled(!noDuty);
    // Read again at each activation and set before the first caption is looked up, so that all the
    // texts below come in the current language.
    dm.setLangueID(s.readInteger(user, QStringLiteral("Languageid"), 1));
    BitBtn6->setVisible(s.readString(user, QStringLiteral("UpdateFan"), QStringLiteral("no")) == QLatin1String("YES"));
    dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    caption(BitBtn1, QStringLiteral("txt0027"));
    caption(L(QStringLiteral("Label9")), QStringLiteral("txt0401"));
    caption(L(QStringLiteral("Label10")), QStringLiteral("txt0217"));
    if (auto t = dm.findText(QStringLiteral("txt0078")))
        PageControl1->setTabText(0, *t);
    if (auto t = dm.findText(QStringLiteral("txt0417")))
        PageControl1->setTabText(1, *t);
    caption(BitBtn5, QStringLiteral("txt0028"));
    // Label36, Label38, Label41 and Label42 get their caption without a figure here; showSound
    // sets them again with the total, so it has to run later.
    const std::pair<const char*, const char*> keys[] = {
        {"Label35", "txt0403"}, {"Label36", "txt0404"}, {"Label37", "txt0405"}, {"Label38", "txt0406"},
        {"Label39", "txt0407"}, {"Label41", "txt0408"}, {"Label40", "txt0049"}, {"Label42", "txt0050"}};
    for (const auto& [l, k] : keys)
        caption(L(QString::fromLatin1(l)), QString::fromLatin1(k));
    caption(BitBtn2, QStringLiteral("txt0409"));
    caption(BitBtn3, QStringLiteral("txt0234"));
    caption(BitBtn4, QStringLiteral("txt0235"));
}

// Each default is given twice: as the text of a missing setting and as the number for a text that
// does not convert. Nothing is kept between calls, so a changed setting counts at the next one.
std::pair<float, float> DetailForm::testRoom()
{
    TDM1& dm = tdm1();
    const QString room = dm.profile().title + QStringLiteral("\\SoundTestRoom");
    const float R = float(strToFloatDef(dm.settings().readString(room, QStringLiteral("R"), QStringLiteral("600000000")), 600000000.0));
    const float z = float(strToFloatDef(dm.settings().readString(room, QStringLiteral("z"), QStringLiteral("20,40")), 20.4));
    return {R, z};
}

void DetailForm::showSound(const SoundResult& sound, bool haveRecord)
{
    TDM1& dm = tdm1();
    m_sound = sound;
    const SoundGridTexts& g = m_sound.grids;
    // Same order as StringGrid1 to StringGrid5. Index 3, the sound pressure, is the row
    // BitBtn4Click takes from Detail; a change of order here has to be made there too.
    const std::array<std::array<QString, 9>, 5> rows = {g.header, g.lw, g.lwA, g.lp, g.lpA};
    for (int k = 0; k < 5; ++k)
        for (int c = 0; c < 9; ++c) {
            grids[size_t(k)]->setCell(c, 0, rows[size_t(k)][size_t(c)]);
            // The whole first grid and the last column of the others get the header look: k = 3
            // with c = 8 is navy, k = 3 with c = 2 white.
            colourCell(grids[size_t(k)], c, k == 0 || c == 8);
        }
    caption(L(QStringLiteral("Label36")), QStringLiteral("txt0404"), QStringLiteral(" : ") + g.totalLw);
    caption(L(QStringLiteral("Label38")), QStringLiteral("txt0406"), QStringLiteral(" : ") + g.totalLwA);
    caption(L(QStringLiteral("Label41")), QStringLiteral("txt0408"), QStringLiteral(" : ") + g.totalLp);
    caption(L(QStringLiteral("Label42")), QStringLiteral("txt0050"), QStringLiteral(" : ") + g.totalLpA);
    // Filled even while the check button is hidden, since BitBtn6Click only opens the window.
    // setCell takes the column first, the array the row first.
    TFrm_Verif& v = Frm_Verif(dm);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            v.StringGrid1->setCell(col, row, g.verif[size_t(row)][size_t(col)]);
    // Without a record there is no message. The flag is set before the message opens, so an
    // activation that comes before ShowMessage returns does not open a second one.
    if (!m_sound.power.ok && haveRecord && !m_soundMessageShown) {
        // Once per showing of the form, whatever the number of activations.
        m_soundMessageShown = true;
        ui::ShowMessage(this, dm.Text(QString::fromLatin1(TxtFanNoSoundData)));
    }
}

// Copies the widgets' texts, so it must follow the last change of a caption or cell. The label map
// is cleared first so that no name from an earlier form remains.
void DetailForm::writeState()
{
    fanunit::DetailTexts& t = m_sel.Detail;
    t.Label.clear();
    for (const auto& [name, l] : labels)
        t.Label[name] = l->text();
    for (int g = 0; g < 5; ++g)
        for (int c = 0; c < 9; ++c)
            t.StringGrid[size_t(g)][size_t(c)] = grids[size_t(g)]->cell(c, 0);
    t.codeid = codeid;
    t.Tnumb = Tnumb;
    t.RadioButton1 = m_soundAtC;
}

void DetailForm::BitBtn1Click()
{
    PlanOptions o;
    o.captionKey = tdm1().profile().rangeKey;
    o.rangeKey = tdm1().profile().rangeKey;
    // A code that names a path names no drawing.
    const QString code = DrawingCode(codeid) ? codeid : QString();
    // The function holds its own copy of the code and gives it for whatever index it is asked.
    o.planCode = [code](int) { return code; };
    TFrm_Plan f(tdm1(), o, this);
    f.move(0, 0);
    ui::ExecModal(f);
}

void DetailForm::BitBtn5Click()
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (quotation())
        quotation()(*this);
}

void DetailForm::BitBtn4Click()
{
    // The texts are read from Detail each time the function is called, hence the pointer. Only
    // columns 0 to 7 are passed; column 8, the one in header look, is left out.
    fanunit::FanUnitSelection* sel = &m_sel;
    TFrm_NR_Curves f(
        tdm1(), tdm1().profile().rangeKey,
        [sel] {
            // The sound pressure of the shown fan ("-" when it has none: no spectrum).
            std::array<QString, 8> s;
            for (int k = 0; k < 8; ++k)
                s[size_t(k)] = sel->Detail.StringGrid[3][size_t(k)];
            return s;
        },
        &natural::Spline, this);
    f.move(0, 0);
    ui::ExecModal(f);
}

void DetailForm::BitBtn3Click()
{
    {
        // The inner block destroys the test room window before FormActivate runs.
        TFrm_Test_Room f(tdm1(), {}, this);
        f.move(0, 0);
        ui::ExecModal(f);
    }
    FormActivate();
}

void DetailForm::BitBtn6Click() { ui::ExecModal(Frm_Verif(tdm1())); }

void DetailForm::BitBtn7Click()
{
    TFrm_Help_Unit f(tdm1(), this);
    f.resize(250, 150);
    ui::ExecModal(f);
}

void DetailForm::SpeedButton1Click()
{
    fanunit::TFrm_Tm f(tdm1(), this);
    ui::ExecModal(f);
}

} // namespace kv::rmtkpv
