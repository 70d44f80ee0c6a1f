/*
 * Offers the EC fans for selection: a table filter decides which rows count, an evaluation turns
 * them into candidates, and each column draws one of them. The series buttons and the designation
 * combo exclude each other, since each sets the whole filter of TblFAN_ECM1 before calling
 * refill(). The candidates and the no-duty flag live in the shared selection, which RemplirDatas
 * writes and DessinerCourbeMini reads. Unlike the AC list, a column here shows values of point A
 * or B depending on the fan.
 */
#include "Src_Choix_ECM.h"

#include "RmtkpvCharts.h"
#include "RmtkpvData.h"

#include <FanUnitCatalogue.h>
#include <FanUnitProgram.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace kv::rmtkpv {

namespace {
// Entry i labels RadioButtons[i] and belongs to entry i of seriesPrefixes(), so both lists change
// together.
const char* const kSeriesKeys[6] = {"txt0043", "txt0398", "txt0399", "txt0400", "txt0422", "txt0891"};
}

const std::array<const char*, 6>& TFrm_Choix_ECM::seriesPrefixes()
{
    // Static, so the returned reference stays valid for the whole run.
    static const std::array<const char*, 6> p = {"", "DD", "DS", "DP", "DF", "BW"};
    return p;
}

TFrm_Choix_ECM::TFrm_Choix_ECM(TDM1& dm, QWidget* parent)
    : DutyListForm(dm, false, QStringLiteral("Frm_Choix_ECM"), parent)
{
    auto* group = new QButtonGroup(this);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QRadioButton(PanelSeries);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        // Fills two columns of three from top to bottom: button index 4 has column 1 and row 1 and
        // lands at x 260, y 38.
        b->setGeometry(10 + 250 * (i / 3), 10 + 28 * (i % 3), 240, 20);
        b->setFont(bold);
        group->addButton(b);
        b->setChecked(i == 0);
        connect(b, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
        RadioButtons[size_t(i)] = b;
    }
    // Also fires when code moves the index, which RadioButton1Click depends on.
    connect(JvDBLookupCombo1, &QComboBox::currentIndexChanged, this, [this] { JvDBLookupCombo1Change(); });
}

void TFrm_Choix_ECM::setFilter(const QString& condition, const db::Params& params)
{
    db::Table& t = *tdm1().TblFAN_ECM1;
    // The filter is switched off first and on last, so the table never filters with a condition
    // and values that do not belong together.
    t.setFiltered(false);
    t.setFilter(condition + accessSuffix(acces()));
    t.setFilterParams(params);
    t.setFiltered(true);
}

void TFrm_Choix_ECM::FormActivate()
{
    TDM1& dm = tdm1();
    const QString a = acces();
    // The query has a single column, which therefore serves as both the designation and the shown
    // text.
    fillDesignations(QStringLiteral("SELECT LIBELLE FROM FAN_ECM %1 ORDER BY LIBELLE").arg(accessCondition(a)));
    // Every activation (also the return from a detail form) lists with the access class only.
    setFilter(QStringLiteral("BMG<>'X'"), {});
    // Comes before the captions, which are then looked up in the stored language, or in language 1
    // if none is stored.
    dm.setLangueID(dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    setWindowTitle(dm.profile().title + QStringLiteral(" - ZEK"));
    caption(Label121, QStringLiteral("txt0110"));
    caption(Label122, QStringLiteral("txt0211"));
    // Only the airflow and pressure captions are fixed here, as those values are taken from point
    // A for each fan. The captions below them depend on the fan and are set in DessinerCourbeMini.
    for (Column& c : columns) {
        caption(c.cap[0], QStringLiteral("txt0110"), QStringLiteral(" (A)"));
        caption(c.cap[1], QStringLiteral("txt0211"), QStringLiteral(" (A)"));
    }
    if (auto t = dm.findText(QStringLiteral("txt0388")))
        BitBtn7->setToolTip(*t);
    if (auto t = dm.findText(QStringLiteral("txt0389")))
        BitBtn6->setToolTip(*t);
    caption(BitBtn1, QStringLiteral("txt0252"));
    for (int i = 0; i < 6; ++i)
        if (auto t = dm.findText(QString::fromLatin1(kSeriesKeys[i])))
            RadioButtons[size_t(i)]->setText(*t);
    RefreshUniteDebit();
    RemplirDatas();
    Button1Click();
}

void TFrm_Choix_ECM::RadioButton1Click()
{
    {
        // Back to the empty designation first (which lists that way itself when one was chosen).
        JvDBLookupCombo1->setCurrentIndex(0);
    }
    // Index and filter are set after the combo is back at its first entry. Moving the combo can
    // run JvDBLookupCombo1Change at once, and its filter without a series must not be the last one
    // set.
    tdm1().TblFAN_ECM1->setIndexName(QStringLiteral("LIBELLE"));
    int marked = 0;
    for (int i = 0; i < 6; ++i)
        if (RadioButtons[size_t(i)]->isChecked())
            marked = i;
    // The first button lists without a name condition. The others compare as many leading
    // characters of LIBELLE as their prefix has: "BW" keeps the names whose first two characters
    // are BW.
    if (marked == 0)
        setFilter(QStringLiteral("BMG<>'X'"), {});
    else
        setFilter(QStringLiteral("substr(LIBELLE, 1, length(:serie)) = :serie and BMG<>'X'"),
                  {{QStringLiteral("serie"), QString::fromLatin1(seriesPrefixes()[size_t(marked)])}});
    refill();
}

void TFrm_Choix_ECM::JvDBLookupCombo1Change()
{
    tdm1().TblFAN_ECM1->setIndexName(QStringLiteral("LIBELLE"));
    // The first entry stands for no designation. Any later one must match LIBELLE exactly, and the
    // marked series button then has no part in the filter.
    if (JvDBLookupCombo1->currentIndex() > 0)
        setFilter(QStringLiteral("LIBELLE = :libelle and BMG<>'X'"),
                  {{QStringLiteral("libelle"), JvDBLookupCombo1->currentData().toString()}});
    else
        setFilter(QStringLiteral("BMG<>'X'"), {});
    refill();
}

void TFrm_Choix_ECM::RemplirDatas()
{
    TDM1& dm = tdm1();
    fanunit::FanUnitSelection& sel = selection();
    // Stored before the candidates are drawn, since the columns hide their values when this is
    // true.
    sel.SansPointDemande = noDuty();
    // The evaluation also receives the text a that evaluateList supplies, which the AC list
    // ignores. Fan rows are read again only after the table has reported a change; ReadEcTables is
    // called each time. The second lambda leaves the selection without candidates.
    evaluateList(
        [&](const fanunit::Duty& duty, const QString& a) {
            fanunit::Evaluation<fanunit::TECM_fans> e = fanunit::RemplirDatasEc(
                fanunit::Program().profile, m_fanRows.rows(this, *dm.TblFAN_ECM1, &fanunit::ReadEcFans), fanunit::ReadEcTables(dm), duty, a);
            sel.ECM_fans = std::move(e.fans);
            return e.badCatalogueUnits;
        },
        [&] { sel.ECM_fans.clear(); });
}

void TFrm_Choix_ECM::FormClose()
{
    tdm1().TblNSTATRPMZEK1->close();
}

void TFrm_Choix_ECM::closeEvent(QCloseEvent* e)
{
    FormClose();
    DutyListForm::closeEvent(e);
}

void TFrm_Choix_ECM::DessinerCourbeMini(int panel, int position)
{
    Column& c = columns[size_t(panel)];
    fanunit::FanUnitSelection& sel = selection();
    // Null means that the column is already blank, either past the end of the list or because the
    // fan cannot serve the duty.
    const fanunit::TECM_fans* found = columnFan(panel, position, sel.ECM_fans);
    if (!found)
        return;
    const fanunit::TECM_fans& r = *found;
    const bool duty = !sel.SansPointDemande;
    TDM1& dm = tdm1();
    c.but->setText(r.nom);
    c.but->show();
    c.data->setVisible(duty);
    double q = 0;
    c.val[0]->setText(dm.S.DebitLS && tryStrToFloat(r.m3h_A, q) ? QString::number(lsFromM3h(q)) : r.m3h_A);
    c.val[1]->setText(r.pa_A);
    double padispo = 0;
    tryStrToFloat(r.padispo, padispo);
    // The same rule as in EcSoundPoint: 0 or more takes power, speed and efficiencies from point
    // A, a negative value from point B. With a padispo of -12 the captions end in (B) and the
    // speed shown is rpmB.
    const bool atA = padispo >= 0;
    const QString s = atA ? QStringLiteral(" (A)") : QStringLiteral(" (B)");
    // Key k goes to caption 2 + k, so the order must follow c.val[2] to c.val[8] below.
    const char* keys[7] = {"txt0047", "txt0213", "txt0048", "txt0214", "txt0215", "txt0446", "txt0447"};
    for (int k = 0; k < 7; ++k)
        c.cap[size_t(2 + k)]->setText(dm.Text(QString::fromLatin1(keys[k])) + s);
    c.val[2]->setText(fanunit::EcVoltageText(r.TensionAlim));
    c.val[3]->setText(atA ? r.watt_A : r.watt_B);
    c.val[4]->setText(r.amp);
    c.val[5]->setText(atA ? r.rpmA : r.rpmB);
    c.val[6]->setText(atA ? r.NstatMot_A : r.NstatMot_B);
    c.val[7]->setText(atA ? r.NAerStat_A : r.NAerStat_B);
    c.val[8]->setText(atA ? r.NAerTot_A : r.NAerTot_B);
    c.val[9]->setText(r.id);
    c.cap[9]->setText(r.test);
    c.notest->setText(r.test);

    MiniCurveData d;
    d.fan = &r.splineM3HPAOut;
    d.system = &r.courbesystOut;
    d.m3h_A = r.m3h_A;
    d.pa_A = r.pa_A;
    d.m3h_B = r.m3h_B;
    d.pa_B = r.pa_B;
    d.padispo = r.padispo;
    d.test = r.test;
    d.id = r.id;
    d.graphmin = r.graphmin;
    d.graphmax = r.graphmax;
    // The duty texts are taken now and not inside the drawing, so a later repaint still shows the
    // duty of this fill even if the edits have changed.
    d.edit1 = airflowText();
    d.edit2 = pressureText();
    d.duty = duty;
    d.coeff = CoeffDebit;
    d.ls = dm.S.DebitLS;
    d.accesC = Rmtkpv(dm).AccesBMG == QLatin1String("C");
    // The drawing kept with a copy of its record (the list may be filled anew).
    paintColumn(panel, [d, own = std::make_shared<const fanunit::TECM_fans>(r)](QPainter& p, const QSize& size) mutable {
        // The pointers captured in d lead into sel.ECM_fans, which a refill replaces. They are
        // moved to the copy's curves before each drawing; the copy lives as long as the lambda
        // that holds it.
        d.fan = &own->splineM3HPAOut;
        d.system = &own->courbesystOut;
        DrawMiniCurve(p, size, d);
    });
}

} // namespace kv::rmtkpv
