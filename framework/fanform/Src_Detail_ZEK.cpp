/*
 * Shows one fan at its operating point, with its figures, chart and sound, and lets the user
 * change the external pressure. FormActivate loads the captions and the stored pressure,
 * RemplirDatas evaluates into m_eval and fills the labels, and DessinerCourbe draws from the same
 * m_eval. Typing starts a timer, and Timer1Timer then takes, refuses or resets the pressure.
 * Evaluations rewrite the shared st().FanEnCours, which FormCloseWork passes on together with the
 * label texts. Tag, airflow and internal pressure must be set before activation, because the
 * evaluation reads them from the form.
 */
#include "Src_Detail_ZEK.h"

#include <FanMessages.h>
#include <KvDrawing.h>
#include <KvHideWhile.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <Src_NR_Curves.h>
#include <testroom/Src_Test_Room.h>

#include <QCloseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <memory>

namespace kv {

namespace {

// How a sound grid's cells are painted: header cells white on navy; value cells navy on white
// but the unit column white on navy; Tahoma 8; the text's top 3 pixels below the cell's.
struct SoundCellStyle {
    bool heading = false;
    bool bold = true;
    bool middle = false;   // text centred on (left + right) / 2, else on left + 23
    bool edgeLine = false; // a vertical line on the cell's right edge
};

// Paints background and text itself without the base class, so a selected or focused cell looks
// like its neighbours.
class SoundCellDelegate : public QStyledItemDelegate {
public:
    SoundCellDelegate(SoundCellStyle style, QObject* parent) : QStyledItemDelegate(parent), m_style(style) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        p->save();
        const QRect r = opt.rect;
        const bool inverse = m_style.heading || idx.column() == 8;
        p->fillRect(r, inverse ? QColor(0, 0, 128) : QColor(Qt::white));
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSize(8);
        f.setBold(m_style.bold);
        p->setFont(f);
        p->setPen(inverse ? QColor(Qt::white) : QColor(0, 0, 128));
        const QString text = idx.data().toString();
        const QFontMetrics fm(f);
        // The cell's right edge is left + width (exclusive), as the painters count it.
        const int centre = m_style.middle ? (2 * r.left() + r.width()) / 2 : r.left() + 23;
        // drawText takes the baseline, so the ascent is added to bring the text's top to 3 pixels
        // below the cell's. Half the text width is taken off to centre it: in a cell starting at
        // 47 with middle off, the centre is 70, and a text 20 pixels wide starts at 60.
        p->drawText(QPoint(centre - fm.horizontalAdvance(text) / 2, r.top() + 3 + fm.ascent()), text);
        if (m_style.edgeLine) {
            p->setPen(QColor(Qt::black));
            // QRect::right() is left + width - 1, so the line falls on the last pixel column
            // inside the cell.
            p->drawLine(r.right(), r.top(), r.right(), r.bottom());
        }
        p->restore();
    }

private:
    SoundCellStyle m_style;
};

// One row of nine 47-pixel cells at y.
ui::StringGrid* soundGrid(QWidget* panel, const char* name, int y, SoundCellStyle style)
{
    auto* g = new ui::StringGrid(QString::fromLatin1(name), 9, 1, panel);
    // Nine cells take 423 pixels; the grid gets 2 more in width, and 2 more in height than its
    // 23-pixel row.
    g->setGeometry(0, y, 9 * 47 + 2, 25);
    for (int c = 0; c < 9; ++c)
        g->setColumnWidth(c, 47);
    g->setRowHeight(0, 23);
    // A view does not take ownership of its delegate, so the grid is made its parent and deletes
    // it.
    g->setItemDelegate(new SoundCellDelegate(style, g));
    return g;
}

} // namespace

TFrm_Detail_ZEK::TFrm_Detail_ZEK(TDM1& dm, FanFormHost host, QWidget* parent)
    : TFrm_Detail_ZEK(dm, std::move(host), false, parent)
{
}

// Both form kinds are built here; the flag picks the form name and whether the host's library is
// kept.
TFrm_Detail_ZEK::TFrm_Detail_ZEK(TDM1& dm, FanFormHost host, bool library, QWidget* parent)
    : ProgramForm(dm, library ? QStringLiteral("Frm_Detail_ZEKEBM") : QStringLiteral("Frm_Detail_ZEK"), 1018, 742,
                  parent),
      m_host(std::move(host))
{
    // evaluate() chooses its calculation by this pointer. Cleared, the plain form calculates from
    // the catalogue rows even when the host brings a library. m_host is the form's own copy, so
    // the caller's host is unchanged.
    if (!library)
        m_host.library = nullptr;
    // Re-activated after the test room, as the form's button does itself.
    build();
}

void TFrm_Detail_ZEK::build()
{
    const int xc = 580, xv = 820, xu = 890;
    int y = 16;
    // Adds caption, value and, where named, unit on one line, then moves y down by 20. A widget
    // placed on the same line afterwards therefore uses y - 20: the Label1 row is built at 40 and
    // leaves y at 60, and Label11LS goes back to 40.
    auto row = [&](QLabel*& cap, const char* capName, QLabel*& val, const char* valName, const char* unitName,
                   const char* unit) {
        cap = label(QString::fromLatin1(capName), QString(), xc, y, 236);
        val = label(QString::fromLatin1(valName), QString(), xv, y, 66);
        val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (unitName)
            label(QString::fromLatin1(unitName), QString::fromUtf8(unit), xu, y, 100);
        y += 20;
    };
    Label9 = label(QStringLiteral("Label9"), QString(), xc, y, 236);
    Label19 = label(QStringLiteral("Label19"), QString(), xv - 60, y, 126);
    Label20 = label(QStringLiteral("Label20"), QString(), xu, y, 100);
    y += 24;
    row(Label1, "Label1", Label11, "Label11", nullptr, nullptr);
    // Lies exactly on Label11; RefreshUniteDebit shows one of the two according to the flow unit.
    Label11LS = label(QStringLiteral("Label11LS"), QString(), xv, y - 20, 66);
    Label11LS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label21 = label(QStringLiteral("Label21"), QStringLiteral("m³/h"), xu, y - 20, 60);
    Label2 = label(QStringLiteral("Label2"), QString(), xc, y, 236);
    // The starting text is set before textChanged is connected, so building the form does not
    // start the timer.
    EditPDCExterne = new QLineEdit(QStringLiteral("0"), this);
    EditPDCExterne->setObjectName(QStringLiteral("EditPDCExterne"));
    EditPDCExterne->setGeometry(xv, y - 2, 66, 20);
    EditPDCExterne->setAlignment(Qt::AlignRight);
    label(QStringLiteral("Label22"), QStringLiteral("Pa"), xu, y, 40);
    y += 22;
    row(Label10, "Label10", Label44, "Label44", "Label45", "Pa");
    row(Label32, "Label32", Label33, "Label33", "Label34", "Pa");
    row(Label29, "Label29", Label30, "Label30", "Label31", "Pa");
    row(Label6, "Label6", Label16, "Label16", "Label26", "RPM");
    row(Label3, "Label3", Label13, "Label13", "Label23", "V");
    // row() does not hand back its unit label, so this one is found by its object name. showResult
    // needs it to change the voltage unit.
    Label23 = findChild<QLabel*>(QStringLiteral("Label23"));
    row(Label4, "Label4", Label14, "Label14", "Label24", "W");
    row(Label5, "Label5", Label15, "Label15", "Label25", "A");
    row(Label7, "Label7", Label17, "Label17", "Label27", "%");
    row(Label12, "Label12", Label12c, "Label12c", nullptr, nullptr);
    Label12d = label(QStringLiteral("Label12d"), QStringLiteral("kW/(m³/s)"), xu, y - 20, 100);
    // Takes the same place as the caption Label12; TFrm_Detail_ZEKEBM shows this one and hides the
    // other.
    Label46 = label(QStringLiteral("Label46"), QStringLiteral("SFP"), xc, y - 20, 236);
    Label46->hide();
    row(Label8, "Label8", Label18, "Label18", "Label28", "%");
    // The row is hidden but must exist, because showResult and showFailure still write to Label18.
    for (QLabel* l : {Label8, Label18, findChild<QLabel*>(QStringLiteral("Label28"))})
        l->hide();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 10, 548, 677);

    // One of the two sound panels is built, and later code tells them apart by testing Panelson or
    // a grid pointer. Both builders create BitBtnWithColor5, so this has to come before the
    // connections below.
    if (m_host.soundPanel == FanSoundPanel::UnitSound)
        buildUnitSound();
    else
        buildGrids();

    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Plan"), 570, 705, 100, 25);
    BitBtnWithColor4 = button(QStringLiteral("BitBtnWithColor4"), QStringLiteral("NR"), 680, 705, 100, 25);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Room"), 790, 705, 100, 25);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("OK"), 900, 705, 100, 25);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Starting a running QTimer restarts it, so the check runs once, 250 ms after the last change,
    // and not on half-typed numbers.
    Timer1->setInterval(250);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(EditPDCExterne, &QLineEdit::textChanged, this, [this] { EditPDCExterneChange(); });
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor4, &QPushButton::clicked, this, [this] { BitBtnWithColor4Click(); });
    connect(BitBtnWithColor5, &QPushButton::clicked, this, [this] { BitBtnWithColor5Click(); });
    if (m_host.soundPanel == FanSoundPanel::UnitSound) {
        // The unit's sound has no test-room grids: neither the room nor the noise-rating chart.
        BitBtnWithColor3->hide();
        BitBtnWithColor4->hide();
        QPalette red = Label20->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        Label20->setPalette(red);
    }
    if (m_host.soundPanelHidden) {
        // Panelson is not built with the unit's sound panel, hence the test.
        if (Panelson)
            Panelson->hide();
        BitBtnWithColor3->hide();
        BitBtnWithColor4->hide();
    }
}

// Stacks a header grid and four blocks of title, values and total, with sy as the running top. A
// block takes 18 + 27 + 22 = 67 pixels, so the four run from 51 to 319 inside the panel's 395. A
// further block must fit in what is left.
void TFrm_Detail_ZEK::buildGrids()
{
    Panelson = new QWidget(this);
    Panelson->setObjectName(QStringLiteral("Panelson"));
    Panelson->setGeometry(570, 300, 440, 395);
    int sy = 0;
    Label43 = label(QStringLiteral("Label43"), QStringLiteral("NIVEAU SONORE"), 0, sy, 380, 18, Panelson);
    BitBtnWithColor5 = button(QStringLiteral("BitBtnWithColor5"), QStringLiteral("?"), 400, sy, 24, 20, Panelson);
    sy += 24;
    // The library form centres on the cell's middle and draws no edge line.
    const bool library = isLibraryForm();
    auto grid = [&](const char* name, bool heading) {
        // The flags stand in the order of SoundCellStyle: heading, bold, middle, edgeLine.
        ui::StringGrid* g = soundGrid(Panelson, name, sy, {heading, true, library, !heading && !library});
        sy += 27;
        return g;
    };
    StringGrid1 = grid("StringGrid1", true);
    auto block = [&](QLabel*& title, const char* titleName, const char* design, ui::StringGrid*& g, const char* gridName,
                     QLabel*& total, const char* totalName) {
        title = label(QString::fromLatin1(titleName), QString::fromUtf8(design), 0, sy, 420, 16, Panelson);
        sy += 18;
        g = grid(gridName, false);
        total = label(QString::fromLatin1(totalName), QString(), 0, sy, 420, 16, Panelson);
        sy += 22;
    };
    block(Label35, "Label35", "Spectre de puissance sonore linéare", StringGrid2, "StringGrid2", Label36, "Label36");
    block(Label37, "Label37", "Spectre de puissance sonore pondérée A", StringGrid3, "StringGrid3", Label38, "Label38");
    block(Label39, "Label39", "Spectre de pression sonore pondérée", StringGrid4, "StringGrid4", Label41, "Label41");
    block(Label40, "Label40", "Spectre de pression sonore pondérée A", StringGrid5, "StringGrid5", Label42, "Label42");
}

// Builds the alternative to buildGrids: two blocks, each with its own heading grid, a value grid
// and a total in dBA. A block takes 18 + 25 + 25 + 24 = 92 pixels, so both end at 208 of the
// panel's 310.
void TFrm_Detail_ZEK::buildUnitSound()
{
    PanelSonCaisson = new QWidget(this);
    PanelSonCaisson->setObjectName(QStringLiteral("PanelSonCaisson"));
    PanelSonCaisson->setGeometry(570, 380, 440, 310);
    int sy = 0;
    Label56 = label(QStringLiteral("Label56"), QStringLiteral("NIVEAU SONORE"), 0, sy, 380, 18, PanelSonCaisson);
    // The same member as in buildGrids under another object name, so one connection in build()
    // serves both panels.
    BitBtnWithColor5 = button(QStringLiteral("BitBtn1"), QStringLiteral("?"), 400, sy, 24, 20, PanelSonCaisson);
    sy += 24;
    auto grid = [&](const char* name, bool heading) {
        // Bold follows heading here: the value cells are in normal weight, unlike those of
        // buildGrids.
        ui::StringGrid* g = soundGrid(PanelSonCaisson, name, sy, {heading, heading, true, false});
        sy += 25;
        return g;
    };
    auto block = [&](QLabel*& head, const char* headName, ui::StringGrid*& heading, const char* headingName,
                     ui::StringGrid*& values, const char* valuesName, QLabel*& totalCap, const char* totalCapName,
                     QLabel*& total, const char* totalName, QLabel*& unit, const char* unitName) {
        head = label(QString::fromLatin1(headName), QString(), 0, sy, 420, 16, PanelSonCaisson);
        sy += 18;
        heading = grid(headingName, true);
        values = grid(valuesName, false);
        totalCap = label(QString::fromLatin1(totalCapName), QString(), 0, sy, 300, 16, PanelSonCaisson);
        total = label(QString::fromLatin1(totalName), QString(), 300, sy, 60, 16, PanelSonCaisson);
        unit = label(QString::fromLatin1(unitName), QStringLiteral("dBA"), 364, sy, 40, 16, PanelSonCaisson);
        sy += 24;
    };
    block(Label48, "Label48", StringGrid6, "StringGrid6", StringGrid7, "StringGrid7", Label49, "Label49", Label52,
          "Label52", Label53, "Label53");
    block(Label50, "Label50", StringGrid9, "StringGrid9", StringGrid8, "StringGrid8", Label51, "Label51", Label54,
          "Label54", Label55, "Label55");
}

// Asks the host for the rows on first use and keeps them in m_cat, since one timer tick can
// evaluate the fan twice. Without a callback the form works with an empty catalogue.
const FanCatalogue& TFrm_Detail_ZEK::catalogue()
{
    if (!m_cat)
        m_cat = m_host.catalogue ? m_host.catalogue() : FanCatalogue{};
    return *m_cat;
}

// Read from the settings at each call, so a changed room counts from the next evaluation on.
double TFrm_Detail_ZEK::roomZ()
{
    const QString sec = tdm1().profile().title + QStringLiteral("\\SoundTestRoom");
    double z = 20.4;
    // z is set again on failure, so the result does not depend on what a failed conversion leaves
    // in it.
    if (!tryStrToFloat(tdm1().settings().readString(sec, QStringLiteral("z"), QStringLiteral("20,40")), z))
        z = 20.4;
    return z;
}

// Runs on activation and again after the test room. The order at the end matters:
// RefreshUniteDebit sets the FacteurDebit that the chart uses, and RemplirDatas fills the m_eval
// that DessinerCourbe draws.
void TFrm_Detail_ZEK::FormActivate()
{
    tdm1().setLangueID(tdm1().settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    caption(BitBtnWithColor1, QStringLiteral("txt0027"));
    caption(Label1, QStringLiteral("txt0110"), QStringLiteral(" (A)"));
    caption(Label2, QStringLiteral("txt0254"), QStringLiteral(" (A)"));
    caption(Label9, QStringLiteral("txt0018"));
    const FanFormVariant& v = m_host.variant;
    caption(Label32, v.availableKey, QStringLiteral(" (B-A)"));
    if (Panelson) {
        caption(Label35, QStringLiteral("txt0221"));
        caption(Label36, QStringLiteral("txt0222"));
        caption(Label37, QStringLiteral("txt0223"));
        caption(Label38, QStringLiteral("txt0224"));
        caption(Label39, v.pressureKeys[0]);
        caption(Label41, v.pressureKeys[1]);
        caption(Label40, v.pressureKeys[2]);
        caption(Label42, v.pressureKeys[3]);
        caption(Label43, v.soundTitleKey, QStringLiteral(" (A)"));
    } else {
        caption(Label56, QStringLiteral("txt0229"), QStringLiteral(" (A)"));
    }
    caption(BitBtnWithColor2, QStringLiteral("txt0029"));
    caption(BitBtnWithColor3, QStringLiteral("txt0234"));
    caption(BitBtnWithColor4, QStringLiteral("txt0235"));
    caption(Label10, QStringLiteral("txt0253"), QStringLiteral(" (A)"));
    caption(Label12, QStringLiteral("txt0847"));
    // Tag 3 is the extraction path; another value counts as PULSION. showUnitSound reads this
    // string back to choose the path whose sound it updates, so it must be set before RemplirDatas
    // runs.
    if (m_host.fluxCourant)
        *m_host.fluxCourant = Tag == 3 ? QStringLiteral("EXTRACTION") : QStringLiteral("PULSION");
    // The stored pressure of the air path, unless the form comes back from its test room with
    // a pressure the user typed here (that one is kept).
    if (m_keepTypedPressure) {
    } else if (Tag == 3 && !st().pdcExt.PDCExtE.isEmpty()) {
        // The signal is not blocked: a text that differs from the field's starts the timer and
        // disables OK. The stored pressure is thus checked against the available one by
        // Timer1Timer, about 250 ms after the form is filled.
        EditPDCExterne->setText(st().pdcExt.PDCExtE);
        st().FanEnCours = st().FanExtraction;
    } else if (Tag == 6 && !st().pdcExt.PDCExtP.isEmpty()) {
        EditPDCExterne->setText(st().pdcExt.PDCExtP);
        st().FanEnCours = st().FanPulsion;
    }
    // The text that Timer1Timer goes back to when it refuses a pressure.
    m_acceptedPdc = EditPDCExterne->text();
    RefreshUniteDebit();
    RemplirDatas(EditPDCExterne->text().isEmpty() ? QStringLiteral("0") : EditPDCExterne->text());
    DessinerCourbe();
}

void TFrm_Detail_ZEK::changed()
{
    if (m_host.stateChanged)
        m_host.stateChanged();
}

// Calculates without changing the figures shown or m_eval, which lets Timer1Timer try the fan at
// "0" first. Airflow and internal pressure come from the label texts. Label11 holds m³/h even
// while it is hidden behind the l/s label, and showResult writes both labels back, so the next
// call starts from those texts.
FanFormEvaluation TFrm_Detail_ZEK::evaluate(const QString& pdcExt)
{
    const FanDuty duty{Label11->text(), Label44->text(), pdcExt};
    if (m_host.library) {
        const FanLibraryAir air = m_host.air ? m_host.air(Tag) : FanLibraryAir{};
        return EvaluateLibraryFan(*m_host.library, catalogue(), duty, air, roomZ());
    }
    return EvaluateCatalogueFan(catalogue(), duty, roomZ(), m_host.variant.calculation);
}

// Evaluates at the given pressure, shows the outcome and returns false when there is no operating
// point. The host is told after the display, when FanEnCours has its new content.
bool TFrm_Detail_ZEK::RemplirDatas(const QString& MaPDCExt)
{
    const QString pdcExt = MaPDCExt.isEmpty() ? QStringLiteral("0") : MaPDCExt;
    // Set before the evaluation because showResult and showFailure save this field, replace the
    // whole record and put it back.
    st().FanEnCours.PstatExtFan = pdcExt;
    m_eval = evaluate(pdcExt);
    if (!m_eval.feasible) {
        showFailure();
        changed();
        return false;
    }
    showResult();
    changed();
    return true;
}

void TFrm_Detail_ZEK::showResult()
{
    const FanDisplay& d = m_eval.eval.display;
    Label11->setText(d.debit);
    Label19->setText(d.nom);
    Label20->setText(d.idventilo);
    Label44->setText(d.pdcInt);
    Label30->setText(d.padyn);
    Label33->setText(d.padispo);
    caption(Label6, QStringLiteral("txt0214"), d.suffix);
    caption(Label3, QStringLiteral("txt0047"), d.suffix);
    caption(Label4, QStringLiteral("txt0213"), d.suffix);
    caption(Label5, QStringLiteral("txt0048"), d.suffix);
    caption(Label7, QStringLiteral("txt0215"), d.suffix);
    caption(Label8, QStringLiteral("txt0216"), d.suffix);
    caption(Label29, QStringLiteral("txt0218"), d.suffix);
    // The title label belongs to whichever sound panel was built; the other pointer must not be
    // used.
    caption(Panelson ? Label43 : Label56, QStringLiteral("txt0229"), d.suffix);
    Label16->setText(d.rpm);
    Label14->setText(d.watt);
    Label17->setText(d.nstatMot);
    Label15->setText(d.amp);
    Label18->setText(d.nTotFan);
    Label13->setText(d.voltage);
    // An empty unit leaves the one already shown.
    if (Label23 && !d.voltUnit.isEmpty())
        Label23->setText(d.voltUnit);
    Label12c->setText(d.sfp);
    Label11LS->setText(QString::number(lsFromM3h(m_eval.eval.numbers.m3hA)));
    // fanDetail replaces the whole record, so the external pressure is carried across the
    // assignment.
    const QString ext = st().FanEnCours.PstatExtFan;
    st().FanEnCours = m_eval.eval.fanDetail;
    st().FanEnCours.PstatExtFan = ext;
    // Must follow the assignment above: showSound writes the band levels and the total into
    // FanEnCours, and they would be overwritten otherwise.
    showSound();
    // The unit's sound and the spectrum grids have separate results, so the flag and the message
    // key are both taken from the one on display.
    const bool soundOk = hasUnitSound() ? m_eval.eval.sound.ok : m_eval.soundOk;
    const QString soundKey = hasUnitSound() ? m_eval.eval.sound.failureKey : m_eval.soundFailureKey;
    if (!soundOk && !m_soundReported) {
        // A catalogue fan without usable sound data is said once per showing.
        m_soundReported = true;
        ui::ShowMessage(this, tdm1().Text(soundKey.isEmpty() ? QString::fromLatin1(TxtFanNoSoundData) : soundKey));
    }
}

// Airflow, internal pressure and the fan's name keep their texts, so the duty can be evaluated
// again. With say false the caller gives its own message.
void TFrm_Detail_ZEK::showFailure(bool say)
{
    // No operating point, or the library failed: say so and leave no figure of this fan behind.
    for (QLabel* l : {Label33, Label30, Label16, Label13, Label14, Label15, Label17, Label18, Label12c})
        l->setText(m_host.failedValue);
    const QString ext = st().FanEnCours.PstatExtFan;
    // Empties the record so that the previous point's figures are not handed on; the external
    // pressure survives.
    st().FanEnCours = MyFan{};
    st().FanEnCours.PstatExtFan = ext;
    showSound();
    if (!say)
        return;
    ui::ShowMessage(this, tdm1().Text(m_eval.failureKey.isEmpty() ? QString::fromLatin1(TxtFanPointUnreachable)
                                                                  : m_eval.failureKey));
}

// Relies on showSound having tested hasUnitSound(), since unitSound is dereferenced here.
void TFrm_Detail_ZEK::showUnitSound()
{
    // The unit's sound arrays take this fan's sound (or lose it), then the panel shows them.
    const QString flux = m_host.fluxCourant ? *m_host.fluxCourant
                                            : (Tag == 3 ? QStringLiteral("EXTRACTION") : QStringLiteral("PULSION"));
    if (m_eval.feasible)
        ApplyFanSound(*m_host.unitSound, m_eval.eval.sound, flux, roomZ());
    else
        ClearFanSound(*m_host.unitSound, flux, roomZ());
    // Reads the arrays that were just applied or cleared, so it has to come after them.
    const SoundPanel p = DisplaySoundLevelCalculationOnScreen(*m_host.unitSound, flux);
    for (int c = 0; c < 9; ++c) {
        StringGrid6->setCell(c, 0, p.heading[size_t(c)]);
        StringGrid9->setCell(c, 0, p.heading[size_t(c)]);
    }
    // Without rows the headings alone are refreshed; value cells and totals keep their content.
    if (!p.hasRows)
        return;
    auto row = [&](const SoundPanelRow& r, ui::StringGrid* g, QLabel* total, QLabel* head, QLabel* totalCap) {
        // Columns 0 to 7 take the eight bands and column 8 the unit.
        for (int c = 0; c < 8; ++c)
            g->setCell(c, 0, r.cells[size_t(c)]);
        g->setCell(8, 0, r.unit);
        total->setText(r.total);
        const QString key = tdm1().Text(r.rowKey);
        head->setText(tdm1().Text(QStringLiteral("txt0895")) + QStringLiteral(" (") + key + QStringLiteral(")"));
        totalCap->setText(tdm1().Text(QStringLiteral("txt0896")) + QStringLiteral(" (") + key + QStringLiteral(")"));
    };
    row(p.row1, StringGrid7, Label52, Label48, Label49);
    row(p.row2, StringGrid8, Label54, Label50, Label51);
}

// Shows the sound of m_eval on the panel that was built. With the spectrum grids it also copies
// the levels into the records, so it must run after FanEnCours has been replaced.
void TFrm_Detail_ZEK::showSound()
{
    if (!Panelson) {
        if (hasUnitSound())
            showUnitSound();
        return;
    }
    const SoundGridTexts& g = m_eval.grids;
    for (int c = 0; c < 9; ++c)
        StringGrid1->setCell(c, 0, g.header[size_t(c)]);
    auto fill = [&](ui::StringGrid* grid, const std::array<QString, 9>& cells, QLabel* total, const QString& key,
                    const QString& value) {
        // Without usable sound the cells are emptied and the total's label falls back to its bare
        // caption, so no level of an earlier point stays visible.
        if (!m_eval.soundOk) {
            grid->clearCells();
            caption(total, key);
            return;
        }
        for (int c = 0; c < 9; ++c)
            grid->setCell(c, 0, cells[size_t(c)]);
        total->setText(tdm1().Text(key) + QStringLiteral(" : ") + value);
    };
    fill(StringGrid2, g.lw, Label36, QStringLiteral("txt0222"), g.totalLw);
    fill(StringGrid3, g.lwA, Label38, QStringLiteral("txt0224"), g.totalLwA);
    fill(StringGrid4, g.lp, Label41, m_host.variant.pressureKeys[1], g.totalLp);
    fill(StringGrid5, g.lpA, Label42, m_host.variant.pressureKeys[3], g.totalLpA);
    MyFan& f = st().FanEnCours;
    // The bands are separate named fields; the two pointer arrays list them in the column order of
    // the grid, from 63 to 8000, so that one loop can fill both records.
    QString* dbL[8] = {&f.dbL63, &f.dbL125, &f.dbL250, &f.dbL500, &f.dbL1000, &f.dbL2000, &f.dbL4000, &f.dbL8000};
    TZEK_fans& d = m_eval.eval.donnees;
    QString* recordDbL[8] = {&d.dbL63, &d.dbL125, &d.dbL250, &d.dbL500, &d.dbL1000, &d.dbL2000, &d.dbL4000, &d.dbL8000};
    // FanEnCours is what the form hands on, and donnees is what the chart is drawn from. Both get
    // the same text, or an empty one without sound, which removes older levels. The ninth cell of
    // lw is not copied.
    for (int j = 0; j < 8; ++j)
        *dbL[j] = *recordDbL[j] = m_eval.soundOk ? g.lw[size_t(j)] : QString();
    // The total comes from the A-weighted pressure spectrum of StringGrid5, while the bands above
    // come from the linear power spectrum of StringGrid2.
    f.dbATot = d.dbATot = m_eval.soundOk ? g.totalLpA : QString();
}

// Draws m_eval as it stands, so it is called after an evaluation has been stored.
void TFrm_Detail_ZEK::DessinerCourbe()
{
    QImage img(Image1->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    // The kv:: prefix is needed to reach the free function, because the method's own name hides
    // it.
    m_chartInfo = kv::DessinerCourbe(p, img.size(), m_eval.eval.donnees, FacteurDebit, m_host.variant.chart);
    // Painting has to be finished before the image is copied and turned into a pixmap.
    p.end();
    m_chart = img;
    Image1->setPixmap(QPixmap::fromImage(img));
    // Registers a function that can draw the chart again at another size. It holds its own copies
    // of the fan data, factor and style, so it uses neither m_eval nor the form, and a later
    // evaluation does not alter a drawing already handed over.
    ui::keepDrawing(Image1, [fan = std::make_shared<TZEK_fans>(m_eval.eval.donnees), coeff = FacteurDebit,
                             style = m_host.variant.chart](QPainter& again, const QSize& size) {
        kv::DessinerCourbe(again, size, *fan, coeff, style);
    });
}

// Label11 is hidden and not converted, because evaluate() reads its m³/h. The factor is the m³/h
// in one unit shown: 1 l/s is 3.6 m³/h, so 10 l/s are 36.
void TFrm_Detail_ZEK::RefreshUniteDebit()
{
    const bool ls = tdm1().S.DebitLS;
    Label11->setVisible(!ls);
    Label11LS->setVisible(ls);
    Label21->setText(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
    FacteurDebit = ls ? 3.6f : 1.0f;
}

// OK stays disabled until the tick has judged the text, and FormCloseWork refuses to close a
// visible form meanwhile.
void TFrm_Detail_ZEK::EditPDCExterneChange()
{
    BitBtnWithColor2->setEnabled(false);
    Timer1->start();
}

// Takes off the " (A)" that FormActivate appends, so messages name the pressure without the mark.
QString TFrm_Detail_ZEK::pressureCaption() const
{
    QString name = Label2->text();
    name.remove(QStringLiteral(" (A)"));
    return name.trimmed();
}

// Judges the typed pressure: reset, refuse, show without a point, or take it. With 120 Pa
// available, 150 typed and 80 evaluated last, 150 is refused and the field returns to 80. If the
// last one was 140, that no longer fits either, so the field is emptied and the fan shown at 0.
void TFrm_Detail_ZEK::Timer1Timer()
{
    // BitBtnWithColor3Click also calls this directly, while the timer still runs; stopping it
    // prevents a second check.
    Timer1->stop();
    const QString typed = EditPDCExterne->text().isEmpty() ? QStringLiteral("0") : EditPDCExterne->text();
    double pressure = 0;
    const bool number = tryStrToFloat(typed, pressure);
    // The available pressure with no external pressure bounds what the duct system may take.
    const FanFormEvaluation atZero = evaluate(QStringLiteral("0"));
    // Taken from the display text, so the limit compared is the figure the user reads.
    const QString available = atZero.feasible ? atZero.eval.display.padispo.trimmed() : QString();
    // No external pressure is always taken: it is the point the fan is evaluated at anyway.
    const bool aboveAvailable = number && atZero.feasible && pressure > 0 && pressure > strToFloatDef(available, 0);
    // The pressure the form last evaluated is kept on a refusal only while the fan still has it
    // available: a unit changed since the fan was confirmed (a module added) can leave the
    // stored pressure above what the fan now reaches, and keeping it would keep the refusal.
    const QString kept = m_acceptedPdc.isEmpty() ? QStringLiteral("0") : m_acceptedPdc;
    // Without a point at zero there is no limit to compare with, and a kept pressure of 0 or less
    // counts as fitting.
    const bool keptFits = !atZero.feasible || strToFloatDef(kept, 0) <= 0 ||
                          strToFloatDef(kept, 0) <= strToFloatDef(available, 0);
    if (aboveAvailable && !keptFits) {
        // Answered with the pressure and that it is above the available pressure; the field is
        // emptied and the fan shown without external pressure, and the fan is not taken until
        // a pressure it reaches is typed.
        const bool nothingLeft = strToFloatDef(available, 0) < 0;
        // The four-argument arg() replaces the places in one pass, so a typed text containing "%2"
        // is not filled in itself.
        const QString message =
            tdm1()
                .Text(QString::fromLatin1(nothingLeft ? TxtFanPressureResetNoneAvailable : TxtFanPressureReset))
                .arg(pressureCaption(), typed, tdm1().Text(QStringLiteral("txt0317")), available);
        // With signals on, clearing the field would start the timer again and lead to a second
        // check.
        EditPDCExterne->blockSignals(true);
        EditPDCExterne->clear();
        EditPDCExterne->blockSignals(false);
        m_acceptedPdc = EditPDCExterne->text();
        // Stays set until the last branch takes a pressure.
        m_pressureReset = true;
        // The fan at zero is shown before the message opens, so the figures behind it already
        // match the emptied field.
        RemplirDatas(QStringLiteral("0"));
        DessinerCourbe();
        ui::ShowMessage(this, message);
    } else if (!number || pressure < 0 || aboveAvailable) {
        // Refused: the field gets back the pressure the form last evaluated, and the figures
        // shown (which are those of that pressure) stay.
        QString message;
        // With a point at zero the message can name the available pressure; otherwise it tells
        // unreadable text from a negative number.
        if (atZero.feasible) {
            const bool nothingLeft = strToFloatDef(available, 0) < 0;
            message = tdm1()
                          .Text(QString::fromLatin1(nothingLeft ? TxtFanPressureNoneAvailable : TxtFanPressureOutOfRange))
                          .arg(pressureCaption(), EditPDCExterne->text(), available, kept);
        } else if (!number) {
            message = pressureCaption() + QStringLiteral(": ") +
                      tdm1().Text(QStringLiteral("txt9068")).replace(QStringLiteral("%1"), typed);
        } else {
            // aboveAvailable needs a point at zero, so a number that gets here without one is
            // negative.
            message = tdm1().Text(QString::fromLatin1(TxtFanPressureNegative)).arg(pressureCaption(), kept);
        }
        ui::ShowMessage(this, message);
        EditPDCExterne->blockSignals(true);
        // Puts back the text as it was: an empty field returns empty, though the message names it
        // as 0.
        EditPDCExterne->setText(m_acceptedPdc);
        EditPDCExterne->blockSignals(false);
    } else if (!atZero.feasible && m_host.variant.refuseWithoutPointAtZero) {
        // No point even without external pressure: no typed pressure is accepted, and the
        // form shows the fan without one.
        m_eval = atZero;
        // No message from showFailure, because the one below also names the typed pressure.
        showFailure(false);
        changed();
        DessinerCourbe();
        ui::ShowMessage(this, pressureCaption() + QStringLiteral(": ") + typed + QStringLiteral(" Pa ") +
                                  tdm1().Text(QStringLiteral("txt0317")));
        EditPDCExterne->blockSignals(true);
        EditPDCExterne->clear();
        EditPDCExterne->blockSignals(false);
        m_acceptedPdc = EditPDCExterne->text();
    } else {
        // The return value is not used: without an operating point RemplirDatas gives its own
        // message, and the typed text still becomes the last evaluated one.
        RemplirDatas(typed);
        DessinerCourbe();
        m_acceptedPdc = EditPDCExterne->text();
        m_pressureReset = false;
    }
    // Whatever the tick found, the form can be closed again.
    BitBtnWithColor2->setEnabled(true);
}

// Hands the figures shown to FanFormClose once and returns whether the form may close. closeEvent
// and OpenFanForm both call it, and m_closed turns the later call into a plain true. The pending
// check counts for a visible form; once hidden, the call goes through.
bool TFrm_Detail_ZEK::FormCloseWork()
{
    if (isVisible() && !BitBtnWithColor2->isEnabled())
        return false;
    if (m_closed)
        return true;
    m_closed = true;
    FanFormTexts t;
    t.feasible = m_eval.feasible;
    t.nom = m_eval.eval.donnees.nom;
    t.label11 = Label11->text();
    t.label44 = Label44->text();
    t.pdcExt = EditPDCExterne->text().isEmpty() ? QStringLiteral("0") : EditPDCExterne->text();
    t.label33 = Label33->text();
    t.label16 = Label16->text();
    t.label14 = Label14->text();
    t.label15 = Label15->text();
    t.label13 = Label13->text();
    const MyFan& f = st().FanEnCours;
    const QString* dbL[8] = {&f.dbL63, &f.dbL125, &f.dbL250, &f.dbL500, &f.dbL1000, &f.dbL2000, &f.dbL4000, &f.dbL8000};
    const QString* dbA[8] = {&f.dbA63, &f.dbA125, &f.dbA250, &f.dbA500, &f.dbA1000, &f.dbA2000, &f.dbA4000, &f.dbA8000};
    // StringGrid2 supplies the linear levels and StringGrid5 the A-weighted ones; column 8 is left
    // out.
    for (int j = 0; j < 8; ++j) {
        // The unit's sound panel has no spectrum grids: the record keeps its own.
        t.grid2[size_t(j)] = StringGrid2 ? StringGrid2->cell(j, 0) : *dbL[j];
        t.grid5[size_t(j)] = StringGrid5 ? StringGrid5->cell(j, 0) : *dbA[j];
    }
    t.dbATot = f.dbATot;
    FanFormClose(st(), Tag, t);
    changed();
    return true;
}

// An ignored close event keeps the window open until the typed pressure has been judged.
void TFrm_Detail_ZEK::closeEvent(QCloseEvent* e)
{
    if (!FormCloseWork()) {
        e->ignore();
        return;
    }
    ProgramForm::closeEvent(e);
}

void TFrm_Detail_ZEK::BitBtnWithColor1Click()
{
    if (!m_host.openPlan)
        return;
    // Hidden while the plan window runs, shown again when it closes.
    ui::hideWhile(this, [this] { m_host.openPlan(this); });
}

void TFrm_Detail_ZEK::BitBtnWithColor3Click()
{
    // A pressure still being typed is checked before the form leaves for the room.
    if (Timer1->isActive())
        Timer1Timer();
    {
        // The inner block destroys the room form before this form is activated again.
        TFrm_Test_Room f(tdm1(), m_host.testRoomCloseWork, this);
        f.resize(800, 600);
        ui::ExecModal(f);
    }
    // The chart, the sound and the rows with the new room, at the pressure the form shows.
    m_keepTypedPressure = true;
    // With m_keepTypedPressure set, the stored pressure of the air path does not replace the one
    // in the field. The flag is cleared straight after, so an ordinary activation loads the stored
    // one again.
    FormActivate();
    m_keepTypedPressure = false;
}

void TFrm_Detail_ZEK::BitBtnWithColor4Click()
{
    // The chart takes its levels from StringGrid4, which the unit's sound panel does not have.
    if (!StringGrid4)
        return;
    // The callback reads the grid when the chart asks, not when it is created. It captures this
    // form, which outlives the local chart window because ExecModal returns before the function
    // ends.
    TFrm_NR_Curves f(
        tdm1(), m_host.rangeKey.isEmpty() ? tdm1().profile().rangeKey : m_host.rangeKey,
        [this] {
            std::array<QString, 8> s;
            for (int j = 0; j < 8; ++j)
                s[size_t(j)] = StringGrid4->cell(j, 0);
            return s;
        },
        &Spline, this);
    f.setWindowSize(800, 600);
    ui::ExecModal(f);
}

void TFrm_Detail_ZEK::BitBtnWithColor5Click()
{
    if (m_host.openHelp)
        m_host.openHelp(this);
}

// The base constructor has already built the widgets, so they can be shown and hidden here.
TFrm_Detail_ZEKEBM::TFrm_Detail_ZEKEBM(TDM1& dm, FanFormHost host, QWidget* parent)
    : TFrm_Detail_ZEK(dm, std::move(host), true, parent)
{
    BitBtnWithColor1->hide(); // no plan window
    Label46->show();
    Label12->hide();
}

// The figures start at "0" for this showing; the base then replaces them with results or the
// host's failed value. The zeros must therefore be set before the base call.
void TFrm_Detail_ZEKEBM::FormActivate()
{
    for (QLabel* l : {Label33, Label30, Label16, Label13, Label14, Label15, Label17, Label12c})
        l->setText(QStringLiteral("0"));
    TFrm_Detail_ZEK::FormActivate();
}

// Runs the form modally for one air path and returns whether that path's fan is chosen: tag 6
// reads the PULSION flag, another tag the extraction flag.
bool OpenFanForm(TDM1& dm, const FanFormHost& host, QWidget* owner, int tag, const QString& captionKey,
                 const QString& airflowM3h, const QString& pdcInt)
{
    // The host's library decides the form class. The unique_ptr deletes the form on return instead
    // of leaving it to its owner.
    std::unique_ptr<TFrm_Detail_ZEK> f(host.library ? new TFrm_Detail_ZEKEBM(dm, host, owner)
                                                    : new TFrm_Detail_ZEK(dm, host, owner));
    // Tag and the label texts are set before ExecModal because FormActivate picks the stored
    // pressure by Tag and evaluates from the labels.
    f->Tag = tag;
    f->setWindowTitle(dm.Text(captionKey));
    f->Label11->setText(airflowM3h);
    int q = 0;
    // An airflow that is no integer leaves the l/s label empty until showResult fills it.
    f->Label11LS->setText(tryStrToInt(airflowM3h, q) ? QString::number(lsFromM3h(q)) : QString());
    f->Label44->setText(pdcInt);
    ui::ExecModal(*f);
    f->FormCloseWork(); // a form closed without its close event still hands back
    // Read after FormCloseWork, so that it includes the hand-over. Without a state it is a default
    // FanHandOver; the reference keeps the temporary alive to the end of the function.
    const FanHandOver& st = host.state ? *host.state : FanHandOver{};
    return tag == 6 ? st.VentiloPulsionChoisi : st.VentiloExtractionChoisi;
}

} // namespace kv
