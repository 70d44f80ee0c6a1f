/*
 * Builds the small modal forms that show one module line's stored figures, and recalculates the
 * heater's outlet temperature. OpenModuleForm picks the record by the line's module code, then
 * builds, fills and runs the matching form. Forms derived from OrnDetailForm stack their rows with
 * a running m_y and register captions, airflow pairs and units in lists; at activation these lists
 * drive the translation and the switch between m³/h and l/s. The heater form also writes back,
 * storing inlet, outlet and usable power in the composer state. A form must be filled before it
 * runs, because the heater's activation calculates from the labels.
 */
#include "OrnDetailForms.h"

#include <ComposerPressure.h>
#include <ComposerStart.h>
#include <ComposerState.h>
#include <DetailForms.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QPainter>
#include <QPixmap>

namespace orn {

using kv::floatToStrFixed;
using kv::roundHalfEven;
using kv::tryStrToFloat;
using kv::tryStrToInt;

namespace {
const QString kUser = QStringLiteral("Commun\\User");
// Captions run from 16 to 216, values from 220 to 300 and units start at 310, so the three columns
// do not overlap.
constexpr int kCapX = 16, kValX = 220, kUnitX = 310, kRowH = 24;

// Gives an empty text when the airflow is not a whole number, so an empty or decimal airflow shows
// a blank l/s value instead of a wrong one.
QString lsText(const QString& m3h) {
    int v = 0;
    return tryStrToInt(m3h, v) ? QString::number(kv::ComposerLsFromM3h(v)) : QString();
}
} // namespace

OrnDetailForm::OrnDetailForm(kv::TDM1& dm, const QString& objectName, const QString& captionKey, int height, QWidget* parent,
                             int width)
    : ProgramForm(dm, objectName, width, height, parent), m_dm(dm), m_key(captionKey) {}

// Adds one line of caption, value and optional unit, and moves m_y down by one row. The x offset
// shifts value and unit but not the caption, which lets a caller set m_y back and put a second
// column at the same height.
QLabel* OrnDetailForm::row(const QString& capName, const QString& key, const QString& design, const QString& valName,
                           const QString& unit, int x) {
    QLabel* cap = label(capName, design, kCapX, m_y, 200);
    m_caps.push_back({cap, key});
    QLabel* val = label(valName, QString(), kValX + x, m_y, 80);
    val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The unit's name is the value's name with its last letter replaced by b: "Label3a" gives
    // "Label3b". Value names must therefore end in a single letter.
    if (!unit.isEmpty()) m_units.push_back(label(valName.left(valName.size() - 1) + u'b', unit, kUnitX + x, m_y, 40));
    m_y += kRowH;
    return val;
}

// Adds an airflow row with two value labels in the same place, one for m³/h and one for l/s, of
// which RefreshUniteDebit shows one. No unit is passed to row, because the unit label here gets a
// name chosen by the caller.
QLabel* OrnDetailForm::flowRow(const QString& capName, const QString& valName, const QString& unitName, int x) {
    QLabel* val = row(capName, QStringLiteral("txt0110"), QStringLiteral("Débit d'air"), valName, QString(), x);
    // Placed by the value's own y, since row has already moved m_y to the next line.
    QLabel* ls = label(valName + QStringLiteral("LS"), QString(), val->x(), val->y(), 80);
    ls->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ls->hide();
    if (!unitName.isEmpty()) m_units.push_back(label(unitName, QStringLiteral("m³/h"), kUnitX + x, val->y(), 40));
    m_flows.push_back({val, ls});
    return val;
}

// The button is placed from the form's current size, so a constructor calls this after its last
// resize. FormActivate captions the button, so each form needs this call.
void OrnDetailForm::closeButton() {
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("&Fermer"), width() - 100, height() - 36, 84, 25);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Finds a value label by the object name given in the constructor. Callers use the result
// directly, so the names in a fill method must match those of its constructor exactly.
QLabel* OrnDetailForm::value(const QString& name) const { return findChild<QLabel*>(name); }

// Writes both units at once, so a later change of unit only has to swap the visible label. A name
// without an airflow row changes nothing.
void OrnDetailForm::setFlow(const QString& valName, const QString& m3h) {
    for (auto& f : m_flows)
        if (f.first->objectName() == valName) {
            f.first->setText(m3h);
            f.second->setText(lsText(m3h));
        }
}

void OrnDetailForm::FormActivate() {
    // The language is set first because the captions below are looked up in it.
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    captionWindow(m_key);
    for (const Cap& c : m_caps) caption(c.label, c.key);
    caption(BitBtn1, QStringLiteral("txt0029"), false);
    RefreshUniteDebit();
}

// Shows one label of each airflow pair according to the user's setting and rewrites the airflow
// units to match. It works in both directions, so it can be called repeatedly.
void OrnDetailForm::RefreshUniteDebit() {
    const bool ls = m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false);
    for (auto& f : m_flows) {
        f.first->setVisible(!ls);
        f.second->setVisible(ls);
    }
    // Airflow units are recognised by their text, so "m/s", "Pa" and "mm" in the same list stay
    // untouched.
    for (QLabel* u : m_units)
        if (u->text() == QStringLiteral("m³/h") || u->text() == QStringLiteral("l/s")) u->setText(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
}

// ---------------------------------------------------------------------------

TFrm_detail_clapet::TFrm_detail_clapet(kv::TDM1& dm, const QString& name, const QString& key, QWidget* parent)
    : OrnDetailForm(dm, name, key, 190, parent) {
    row(QStringLiteral("Label1"), QStringLiteral("txt0274"), QStringLiteral("Dimensions extérieures"), QStringLiteral("Label1a"));
    flowRow(QStringLiteral("Label2"), QStringLiteral("Label2a"), QStringLiteral("Label2b"));
    row(QStringLiteral("Label3"), QStringLiteral("txt0175"), QStringLiteral("Vitesse d'air"), QStringLiteral("Label3a"), QStringLiteral("m/s"));
    row(QStringLiteral("Label4"), QStringLiteral("txt0176"), QStringLiteral("Perte de charge"), QStringLiteral("Label4a"), QStringLiteral("Pa"));
    row(QStringLiteral("Label5"), QStringLiteral("txt0275"), QStringLiteral("Dimensions intérieures"), QStringLiteral("Label5a"));
    closeButton();
}

// The inner size comes first in the arguments, but the top row, Label1a, shows the outer size and
// Label5a the inner one. All arguments are texts, so the compiler does not notice a swapped pair.
void TFrm_detail_clapet::fill(const QString& dimInt, const QString& dimExt, const QString& debit, const QString& vitesse,
                              const QString& pdc) {
    value(QStringLiteral("Label1a"))->setText(dimExt);
    setFlow(QStringLiteral("Label2a"), debit);
    value(QStringLiteral("Label3a"))->setText(vitesse);
    value(QStringLiteral("Label4a"))->setText(pdc);
    value(QStringLiteral("Label5a"))->setText(dimInt);
}

// Wider than the other module forms: the extract column's units stand right of its values.
TFrm_detail_mk3::TFrm_detail_mk3(kv::TDM1& dm, QWidget* parent)
    : OrnDetailForm(dm, QStringLiteral("Frm_detail_mk3"), QStringLiteral("txt0360"), 220, parent, 450) {
    row(QStringLiteral("Label1"), QStringLiteral("txt0274"), QStringLiteral("Dimensions extérieures"), QStringLiteral("Label1a"));
    row(QStringLiteral("Label5"), QStringLiteral("txt0275"), QStringLiteral("Dimensions intérieures"), QStringLiteral("Label5a"));
    // Column heads: supply and extract side by side.
    QLabel* head1 = label(QStringLiteral("Label6"), QStringLiteral("Pulsion"), kValX, m_y, 80);
    QLabel* head2 = label(QStringLiteral("Label7"), QStringLiteral("Extraction"), kValX + 90, m_y, 80);
    head1->setAlignment(Qt::AlignRight);
    head2->setAlignment(Qt::AlignRight);
    // The heads are not made by row, so they are registered here to be translated with the other
    // captions.
    m_caps.push_back({head1, QStringLiteral("txt0358")});
    m_caps.push_back({head2, QStringLiteral("txt0359")});
    m_y += kRowH;
    // Keeps the height of the airflow row: after the supply value m_y is set back, and the extract
    // value lands on the same line, 90 further right. Speed and pressure drop below use the same
    // pattern.
    const int y = m_y;
    flowRow(QStringLiteral("Label2"), QStringLiteral("Label2a"), QString());
    m_y = y;
    flowRow(QStringLiteral("Label2x"), QStringLiteral("Label2b"), QStringLiteral("Label2c"), 90);
    // Removes the entry flowRow has just added for the extract column, so this must directly
    // follow that call. The label itself still exists and is hidden on the next line.
    m_caps.pop_back(); // one caption for both columns
    findChild<QLabel*>(QStringLiteral("Label2x"))->hide();
    const int yv = m_y;
    row(QStringLiteral("Label3"), QStringLiteral("txt0175"), QStringLiteral("Vitesse d'air"), QStringLiteral("Label3a"));
    m_y = yv;
    row(QStringLiteral("Label3x"), QString(), QString(), QStringLiteral("Label3c"), QStringLiteral("m/s"), 90);
    const int yp = m_y;
    row(QStringLiteral("Label4"), QStringLiteral("txt0176"), QStringLiteral("Perte de charge"), QStringLiteral("Label4a"));
    m_y = yp;
    row(QStringLiteral("Label4x"), QString(), QString(), QStringLiteral("Label4c"), QStringLiteral("Pa"), 90);
    for (const char* n : {"Label3x", "Label4x"}) findChild<QLabel*>(QLatin1String(n))->hide();
    // The second-column rows were added with an empty key; their entries are taken out so that
    // FormActivate does not look up a text for them.
    m_caps.erase(std::remove_if(m_caps.begin(), m_caps.end(), [](const Cap& c) { return c.key.isEmpty(); }), m_caps.end());
    // Units of the two columns sit after the extract column.
    for (QLabel* u : m_units) u->move(kUnitX + 90, u->y());
    resize(width() + 90, height());
    // The size is fixed at its new width before the Close button is placed from it.
    setFixedSize(size());
    closeButton();
}

// Sizes are given once for both sides, the airflow, speed and pressure drop once per side. Label2b
// is the extract airflow value here, not a unit label as in the damper form; the unit is Label2c.
void TFrm_detail_mk3::fill(const QString& dimInt, const QString& dimExt, const QString& debit, const QString& vitesse,
                           const QString& pdc, const QString& debitOut, const QString& vitesseOut, const QString& pdcOut) {
    value(QStringLiteral("Label1a"))->setText(dimExt);
    value(QStringLiteral("Label5a"))->setText(dimInt);
    setFlow(QStringLiteral("Label2a"), debit);
    setFlow(QStringLiteral("Label2b"), debitOut);
    value(QStringLiteral("Label3a"))->setText(vitesse);
    value(QStringLiteral("Label3c"))->setText(vitesseOut);
    value(QStringLiteral("Label4a"))->setText(pdc);
    value(QStringLiteral("Label4c"))->setText(pdcOut);
}

// ---------------------------------------------------------------------------

TFrm_detail_kw::TFrm_detail_kw(kv::TDM1& dm, QWidget* parent) : OrnDetailForm(dm, QStringLiteral("Frm_detail_kw"), QStringLiteral("txt0329"), 330, parent) {
    row(QStringLiteral("Label1"), QStringLiteral("txt0170"), QStringLiteral("Puissance totale"), QStringLiteral("Label1a"));
    row(QStringLiteral("Label3"), QStringLiteral("txt0330"), QStringLiteral("Etagement"), QStringLiteral("Label3a"));
    row(QStringLiteral("Label4"), QStringLiteral("txt0331"), QStringLiteral("Alimentation"), QStringLiteral("Label4a"));
    row(QStringLiteral("Label5"), QStringLiteral("txt0055"), QStringLiteral("Dimensions"), QStringLiteral("Label5a"));
    // The article code row is built and filled but hidden. Setting m_y back lets the airflow row
    // take its place, so no gap shows.
    const int yId = m_y;
    row(QStringLiteral("Label6"), QStringLiteral("txt0311"), QStringLiteral("Code article"), QStringLiteral("Label6a"));
    findChild<QLabel*>(QStringLiteral("Label6"))->hide();
    findChild<QLabel*>(QStringLiteral("Label6a"))->hide();
    m_y = yId;
    flowRow(QStringLiteral("Label2"), QStringLiteral("Label2a"), QStringLiteral("Label2b"));
    row(QStringLiteral("Label7"), QStringLiteral("txt0175"), QStringLiteral("Vitesse d'air"), QStringLiteral("Label7a"), QStringLiteral("m/s"));
    row(QStringLiteral("Label8"), QStringLiteral("txt0176"), QStringLiteral("Perte de charge"), QStringLiteral("Label8a"), QStringLiteral("Pa"));
    // The inlet line is built by hand because it holds an edit field and a button; it registers
    // its own caption and moves m_y itself.
    QLabel* tin = label(QStringLiteral("Label9"), QStringLiteral("Température d'entrée"), kCapX, m_y, 200);
    m_caps.push_back({tin, QStringLiteral("txt0332")});
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(kValX + 20, m_y, 60, 19);
    Edit1->setAlignment(Qt::AlignRight);
    label(QStringLiteral("Label9b"), QString::fromUtf8("° C"), kUnitX, m_y, 30);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("OK"));
    SpeedButton1->setGeometry(kUnitX + 32, m_y - 2, 40, 22);
    m_y += kRowH;
    LabelTout = row(QStringLiteral("Label10"), QStringLiteral("txt0333"), QStringLiteral("Température de sortie"), QStringLiteral("Label10a"));
    label(QStringLiteral("Label10b"), QString::fromUtf8("° C"), kUnitX, LabelTout->y(), 30);
    LabelUtil = label(QStringLiteral("Label11a"), QString(), kValX - 40, m_y, 120);
    LabelUtil->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // textEdited is sent for typing but not for setText, so filling the field or putting a stored
    // inlet back does not clear the outlet.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    closeButton();
}

// Shows the stored heater record with the airflow passed in by the caller. The airflow and power
// labels are also the input of SpeedButton1Click, so their texts must stay readable as numbers.
void TFrm_detail_kw::fill(int line, long long airflow) {
    m_line = line;
    const kv::MyKW& k = kv::ComposerOf(m_dm).S.Resistances[size_t(line)];
    value(QStringLiteral("Label1a"))->setText(k.KWTotal);
    value(QStringLiteral("Label3a"))->setText(k.KWEtage);
    value(QStringLiteral("Label4a"))->setText(k.KWAlim);
    value(QStringLiteral("Label5a"))->setText(k.KWDim + QStringLiteral(" mm"));
    value(QStringLiteral("Label6a"))->setText(k.KWID);
    setFlow(QStringLiteral("Label2a"), QString::number(airflow));
    value(QStringLiteral("Label7a"))->setText(k.KWVitesse);
    value(QStringLiteral("Label8a"))->setText(k.KWPDC);
    Edit1->setText(k.KWTin);
    LabelTout->setText(k.KWTout);
    // "Max.50" is the exact text SpeedButton1Click stores when the outlet is capped; both places
    // must use the same spelling or the usable power will not show.
    LabelUtil->setText(k.KWTout == QLatin1String("Max.50") ? u'(' + k.KWUtil + QStringLiteral(" kW)") : QString());
}

void TFrm_detail_kw::FormActivate() {
    OrnDetailForm::FormActivate();
    SpeedButton1Click(); // the outlet always matches the inlet shown
}

// A typed inlet clears the outlet and usable power at once, so figures of the previous inlet do
// not stand beside the new one until OK is pressed.
void TFrm_detail_kw::Edit1Change() {
    LabelTout->clear();
    LabelUtil->clear();
}

namespace {
// The lower limit is accepted, the upper one refused: -100 passes, 50 does not. The value 50 is
// also written out in the outlet calculation and in "Max.50", so these must change together.
constexpr double kHeaterInletLowest = -100, kHeaterOutletHighest = 50;
} // namespace

// Checks the inlet, stores it, then calculates the outlet from the power and airflow labels and
// writes it to both the form and the heater record. A refused inlet leaves the record's inlet
// unchanged.
void TFrm_detail_kw::SpeedButton1Click() {
    kv::ComposerState& s = kv::ComposerOf(m_dm).S;
    const QString total = value(QStringLiteral("Label1a"))->text();
    double p = 0, q = 0, tin = 0;
    // Text that is not a number stays in the field for the user to correct, and nothing is stored.
    if (!tryStrToFloat(Edit1->text(), tin)) {
        LabelTout->clear();
        LabelUtil->clear();
        kv::ui::messageDlg(this, m_dm.Text(QStringLiteral("txt9504")).replace(QStringLiteral("%1"), Edit1->text()));
        return;
    }
    // A LigneKW above 0 decides which heater record is read and written; otherwise it is the line
    // given to fill.
    const int line = s.LigneKW > 0 ? s.LigneKW : m_line;
    kv::MyKW& k = s.Resistances[size_t(line)];
    // The heater warms the air to at most 50 °C: an inlet at or above it (or below the coldest
    // air the program rates) has no outlet. Refused, the stored inlet is put back.
    if (!(tin >= kHeaterInletLowest && tin < kHeaterOutletHighest)) {
        LabelTout->clear();
        LabelUtil->clear();
        const QString kept = k.KWTin;
        // The message names the field by its translated caption, without trailing colons and
        // spaces.
        QString name = findChild<QLabel*>(QStringLiteral("Label9"))->text().trimmed();
        while (name.endsWith(u':'))
            name.chop(1);
        kv::ui::messageDlg(this, m_dm.Text(QStringLiteral("txt9221"))
                                     .arg(name.trimmed(), QString::number(kHeaterInletLowest),
                                          QString::number(kHeaterOutletHighest), kept));
        double before = 0;
        Edit1->setText(kept);
        // Calculates again for the inlet put back. The stored value is checked first, because an
        // unreadable or out-of-range one would be refused again and repeat the message without
        // end.
        if (tryStrToFloat(kept, before) && before >= kHeaterInletLowest && before < kHeaterOutletHighest)
            SpeedButton1Click();
        return;
    }
    // The inlet is accepted from here on and is stored even if the outlet cannot be calculated
    // below.
    s.TinKW = float(tin);
    k.KWTin = Edit1->text();
    // Power and airflow come from the figures the form shows; without them nothing is computed.
    if (!tryStrToFloat(total.left(total.size() - 3), p) || !tryStrToFloat(value(QStringLiteral("Label2a"))->text(), q) || q <= 0) {
        // Reached when power or airflow is unreadable or the airflow is not above 0, which would
        // mean a division by zero. The power text loses its last three characters before it is
        // read, so it must end in a suffix of that length, such as " kW".
        LabelTout->clear();
        LabelUtil->clear();
        return;
    }
    const float P = float(p), Q = float(q), T = float(tin);
    // A power of 10 at an airflow of 1000 adds 8600 / 290, about 29.7, so an inlet of 20 gives an
    // outlet of about 49.7.
    const float tout = 860.0f * P / (0.29f * Q) + T;
    if (tout >= 50.0f) {
        // The same formula solved for the power that brings the air to exactly 50. With a power of
        // 20, an airflow of 1000 and an inlet of 20 the outlet would be about 79.3, so it is
        // capped and the usable power is 30 * 290 / 860, about 10.1.
        const QString util = floatToStrFixed((50.0f - T) * 0.29f * Q / 860.0f, 4, 1);
        LabelTout->setText(QStringLiteral("Max.50"));
        LabelUtil->setText(u'(' + util + QStringLiteral(" kW)"));
        k.KWTout = QStringLiteral("Max.50");
        k.KWUtil = util;
    } else {
        LabelTout->setText(floatToStrFixed(tout, 4, 1));
        LabelUtil->clear();
        k.KWTout = floatToStrFixed(tout, 4, 1);
        // Below the cap the full power is usable; it is stored without decimals and not shown on
        // the form.
        k.KWUtil = floatToStrFixed(P, 4, 0);
    }
}

// ---------------------------------------------------------------------------

TFrm_Detail_GD::TFrm_Detail_GD(kv::TDM1& dm, QWidget* parent) : OrnDetailForm(dm, QStringLiteral("Frm_Detail_GD"), QStringLiteral("txt0337"), 190, parent) {
    flowRow(QStringLiteral("Label6"), QStringLiteral("Label6a"), QStringLiteral("Label6b"));
    row(QStringLiteral("Label1"), QStringLiteral("txt0338"), QStringLiteral("Dimension du silencieux"), QStringLiteral("Label1a"), QStringLiteral("mm"));
    row(QStringLiteral("Label2"), QStringLiteral("txt0339"), QStringLiteral("Nombre de silencieux"), QStringLiteral("Label2a"));
    row(QStringLiteral("Label3"), QStringLiteral("txt0175"), QStringLiteral("Vitesse d'air"), QStringLiteral("Label3a"), QStringLiteral("m/s"));
    row(QStringLiteral("Label4"), QStringLiteral("txt0176"), QStringLiteral("Perte de charge"), QStringLiteral("Label4a"), QStringLiteral("Pa"));
    closeButton();
}

// The airflow goes through setFlow because it has a second label in l/s; the other figures have
// one label each and are shown as stored.
void TFrm_Detail_GD::fill(const QString& debit, const QString& dim, const QString& qty, const QString& vitesse, const QString& pdc) {
    setFlow(QStringLiteral("Label6a"), debit);
    value(QStringLiteral("Label1a"))->setText(dim);
    value(QStringLiteral("Label2a"))->setText(qty);
    value(QStringLiteral("Label3a"))->setText(vitesse);
    value(QStringLiteral("Label4a"))->setText(pdc);
}

// ---------------------------------------------------------------------------

TFrm_detail_ms::TFrm_detail_ms(kv::TDM1& dm, QWidget* parent) : OrnDetailForm(dm, QStringLiteral("Frm_detail_ms"), QStringLiteral("txt0327"), 300, parent) {
    // The section drawn in outline: the front face and its depth.
    QPixmap pm(300, 200);
    // A new pixmap has undefined content, so it is filled before drawing.
    pm.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter p(&pm);
        p.setPen(QPen(Qt::black, 1));
        // The front face runs from (40, 40) to (220, 170). Three of its corners are joined to
        // points 40 further right and 30 higher, which gives the depth; the lower left corner has
        // no such line because the face would hide it.
        p.drawRect(40, 40, 180, 130);
        p.drawLine(40, 40, 80, 10);
        p.drawLine(220, 40, 260, 10);
        p.drawLine(220, 170, 260, 140);
        p.drawLine(80, 10, 260, 10);
        p.drawLine(260, 10, 260, 140);
    }
    auto* pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("Image1"));
    pic->setGeometry(50, 20, 300, 200);
    pic->setPixmap(pm);
    // The dimension labels use the form's coordinates, not the picture's: the picture starts at
    // (50, 20), so its point (220, 170) lies at (270, 190). They are created after the picture and
    // therefore lie above it.
    auto red = [this](const QString& name, int x, int y) {
        QLabel* l = label(name, QString(), x, y, 60);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(pal);
        return l;
    };
    LabelH = red(QStringLiteral("LabelH"), 40, 115);    // height at the left edge
    LabelL = red(QStringLiteral("LabelL"), 160, 44);    // width along the top
    LabelP = red(QStringLiteral("LabelP"), 300, 175);   // depth at the bottom right
    label(QStringLiteral("Label22"), QStringLiteral("22"), 170, 115, 30);
    closeButton();
}

void TFrm_detail_ms::fill(const QString& h, const QString& l, const QString& p) {
    LabelH->setText(h);
    LabelL->setText(l);
    LabelP->setText(p);
}

// ---------------------------------------------------------------------------

void OpenModuleForm(kv::TDM1& dm, QWidget* owner, int j) {
    // The module code of line j decides which record array is read and which form opens; a code
    // not handled below opens nothing. The index must be a valid composer line.
    kv::ComposerState& s = kv::ComposerOf(dm).S;
    const QString code = s.Lignes[size_t(j)].sing;
    // Runs a filled form modally, so the forms can be local objects that are released when the
    // branch ends.
    auto run = [owner](kv::ProgramForm& f) {
        kv::ui::centreOnOwner(&f, owner);
        f.exec();
    };
    if (code == QLatin1String("G4") || code == QLatin1String("F7") || code == QLatin1String("FCA")) {
        const kv::MyEU& e = s.Filtres[size_t(j)];
        kv::TFrm_detail_filtre f(dm, owner);
        f.addCloseButton();
        f.Label1a->setText(e.ClasseEU);
        f.Label2a->setText(e.TypeEU);
        f.Label3a->setText(e.MarqueEU);
        f.Label4a->setText(e.DimEU);
        f.Label5a->setText(e.qteEU);
        f.Label6a->setText(e.debitEU);
        f.Label6aLS->setText(lsText(e.debitEU));
        f.Label7a->setText(e.VitesseEU);
        f.Label8a->setText(e.PDCEU);
        // No final pressure drop here; the carbon filter shows its volume and contact time.
        for (QLabel* l : {f.Label9, f.Label9a, f.Label9b}) l->hide();
        if (code == QLatin1String("FCA")) {
            double qty = 0, supply = 0;
            tryStrToFloat(e.qteEU, qty);
            // The volume follows from the number of filters: 16 give 16 * 2.1 / 480 = 0.07 m³.
            const double volume = qty * 2.1 / 480.0;
            const bool haveSupply = tryStrToFloat(s.DebitPulsion, supply) && supply > 0;
            // The two carbon rows start where the final pressure drop, hidden above, would stand.
            const int y = f.Label9->y();
            // Builds a caption, value and unit in the columns of the form's existing rows, naming
            // the last two with the suffixes a and b like the others.
            auto carbon = [&](const char* cap, const char* key, const QString& v, const char* unit, int yy) {
                QLabel* c = f.label(QString::fromLatin1(cap), dm.Text(QString::fromLatin1(key)), f.Label1->x(), yy, f.Label1->width());
                QLabel* a = f.label(QString::fromLatin1(cap) + u'a', v, f.Label1a->x(), yy, f.Label1a->width());
                a->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                f.label(QString::fromLatin1(cap) + u'b', QString::fromUtf8(unit), f.Label6b->x(), yy, 60);
                c->show();
            };
            carbon("Label10", "txt0375", floatToStrFixed(volume, 6, 2), "m³", y);
            // A supply of 0 has no contact time.
            carbon("Label11", "txt0376", haveSupply ? floatToStrFixed(volume / (supply / 3600.0), 6, 3) : QStringLiteral("-"), "s", y + 26);
        }
        run(f);
        return;
    }
    if (code == QLatin1String("CT") || code == QLatin1String("MK2")) {
        // Both codes use the same record type and the same fill; they differ in the array read and
        // the form class.
        const kv::MyCT& c = (code == QLatin1String("CT") ? s.Clapets : s.ClapetsMK2)[size_t(j)];
        std::unique_ptr<TFrm_detail_clapet> f;
        if (code == QLatin1String("CT")) f = std::make_unique<TFrm_detail_clapet>(dm, owner);
        else f = std::make_unique<TFrm_detail_MK2>(dm, owner);
        f->fill(c.DimIntCT, c.DimExtCT, c.debitCT, c.VitesseCT, c.PDCCT);
        run(*f);
        return;
    }
    if (code == QLatin1String("MK3")) {
        // The supply side of a mixing box is kept in Clapets, like a plain damper, and the extract
        // side in ClapetsMK3. The sizes shown come from the supply record.
        const kv::MyCT &a = s.Clapets[size_t(j)], &b = s.ClapetsMK3[size_t(j)];
        TFrm_detail_mk3 f(dm, owner);
        f.fill(a.DimIntCT, a.DimExtCT, a.debitCT, a.VitesseCT, a.PDCCT, b.debitCT, b.VitesseCT, b.PDCCT);
        run(f);
        return;
    }
    if (code == QLatin1String("KW")) {
        TFrm_detail_kw f(dm, owner);
        // The airflow is worked out from the line's position, not read from the heater record. It
        // is rounded to a whole number, a half going to the even one (1250.5 gives 1250), and that
        // number is what the outlet calculation reads back.
        f.fill(j, roundHalfEven(kv::composer::AirflowOfLine(s, j).q));
        run(f);
        return;
    }
    if (code == QLatin1String("GD")) {
        const kv::MyGD& g = s.SilencieuxGD[size_t(j)];
        TFrm_Detail_GD f(dm, owner);
        f.fill(g.GDDebit, g.GDDim, g.GDQty, g.GDVitesse, g.GDPDC);
        run(f);
        return;
    }
    if (code == QLatin1String("MS")) {
        // The three dimensions are copied as stored texts; this form calculates nothing from them.
        const kv::MyMS& m = s.SectionsMS[size_t(j)];
        TFrm_detail_ms f(dm, owner);
        f.fill(m.DimH, m.DimL, m.DimP);
        run(f);
    }
}

} // namespace orn
