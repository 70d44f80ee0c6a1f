/*
 * Narrows the AC fan table, evaluates what is left and draws the candidates in columns. The radio
 * buttons and the designation combo each replace the filter of the shared table TblFAN_AC1 and
 * then call refill(), so the last one used decides what is listed. RemplirDatas stores the
 * evaluated records in the shared selection, and DessinerCourbeMini takes one record per column
 * from there. FormActivate starts again from the access class alone.
 */
#include "Src_Choix_AC.h"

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
// The position ties these entries to the Series buttons, so prefixes, text keys and the button
// names in the constructor must keep the same order. "D" also begins the other four prefixes, so
// the first button takes in their fans as well.
const char* const kSeriesPrefix[5] = {"D", "DD", "DS", "DP", "DF"};
const char* const kSeriesKeys[5] = {"txt0043", "txt0398", "txt0399", "txt0400", "txt0422"};
const char* const kSupplyKeys[5] = {"txt0043", "txt0414", "txt0423", "txt0369", "txt0370"};
} // namespace

TFrm_Choix_AC::TFrm_Choix_AC(TDM1& dm, QWidget* parent) : DutyListForm(dm, true, QStringLiteral("Frm_Choix_AC"), parent)
{
    QFont bold = font();
    bold.setBold(true);
    // Each call makes its own QButtonGroup. All the radio buttons share the parent PanelSeries,
    // and without separate groups Qt would allow only one marked button among all of them instead
    // of one per column.
    auto group = [&](auto& buttons, const QStringList& names, int x, int w) {
        auto* g = new QButtonGroup(this);
        for (size_t i = 0; i < buttons.size(); ++i) {
            auto* b = new QRadioButton(PanelSeries);
            b->setObjectName(names[int(i)]);
            b->setGeometry(x, 4 + 19 * int(i), w, 18);
            b->setFont(bold);
            g->addButton(b);
            b->setChecked(i == 0);
            connect(b, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
            buttons[i] = b;
        }
    };
    group(Series, {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton13"}, 6, 160);
    group(Poles, {"RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"}, 172, 150);
    group(Supply, {"RadioButton9", "RadioButton10", "RadioButton14", "RadioButton11", "RadioButton12"}, 328, 176);
    // This signal also comes when code changes the index, unlike the buttons' clicked, which
    // setChecked() does not emit. RadioButton1Click has to allow for that.
    connect(JvDBLookupCombo1, &QComboBox::currentIndexChanged, this, [this] { JvDBLookupCombo1Change(); });
}

void TFrm_Choix_AC::setFilter(const QString& condition, const db::Params& params)
{
    db::Table& t = *Rmtkpv(tdm1()).TblFAN_AC1;
    // Filtering stays off while the condition and its values are exchanged, so a new condition is
    // never active with the values of the previous one.
    t.setFiltered(false);
    t.setFilter(condition + accessSuffix(acces()));
    t.setFilterParams(params);
    t.setFiltered(true);
}

std::pair<QString, db::Params> TFrm_Choix_AC::buttonFilter() const
{
    db::Params params;
    int series = 0;
    for (int i = 0; i < 5; ++i)
        if (Series[size_t(i)]->isChecked())
            series = i;
    // The bound text gives both the prefix and its length: "DD" compares the first two characters
    // of LIBELLE, "D" only the first. A row whose BMG is NULL does not pass BMG<>'X' either, as
    // SQL comparisons with NULL are not true.
    QString f = QStringLiteral("substr(LIBELLE, 1, length(:serie)) = :serie and BMG<>'X'");
    params[QStringLiteral("serie")] = QString::fromLatin1(kSeriesPrefix[series]);
    const char* poles[4] = {"", "6", "4", "2"};
    // Starts at 1 because the first button sets no condition on the poles. Only the first
    // character of POLES is compared.
    for (int i = 1; i < 4; ++i)
        if (Poles[size_t(i)]->isChecked()) {
            f += QStringLiteral(" and substr(POLES, 1, 1) = :poles");
            params[QStringLiteral("poles")] = QString::fromLatin1(poles[i]);
        }
    // The first supply button adds nothing. coalesce makes a NULL SPEED count as an empty one. The
    // voltage pairs need their brackets because "and" binds tighter than "or": without them a 230
    // V row would pass whatever its series, poles or TRI.
    if (Supply[1]->isChecked())
        f += QStringLiteral(" and TRI=0 and coalesce(SPEED, '')=''");
    else if (Supply[2]->isChecked())
        f += QStringLiteral(" and coalesce(SPEED, '')<>''");
    else if (Supply[3]->isChecked())
        f += QStringLiteral(" and TRI=1 and (TENSION='220 V' or TENSION='230 V')");
    else if (Supply[4]->isChecked())
        f += QStringLiteral(" and TRI=1 and (TENSION='380 V' or TENSION='400 V')");
    return {f, params};
}

void TFrm_Choix_AC::FormActivate()
{
    TDM1& dm = tdm1();
    const QString a = acces();
    // The FAN text: designation, supply and speed variant, two blanks apart (an empty part as empty text).
    fillDesignations(QStringLiteral("SELECT LIBELLE, (coalesce(LIBELLE, '') || '  ' || coalesce(TENSION, '') || '  ' || "
                                    "coalesce(SPEED, '')) AS FAN FROM FAN_AC %1 ORDER BY FAN")
                         .arg(accessCondition(a)));
    // Every activation (also the return from a detail form) lists with the access class only.
    setFilter(QStringLiteral("BMG<>'X'"), {});
    // Language number and table index are set before the first text is looked up; without a stored
    // number, language 1 is used.
    dm.setLangueID(dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    setWindowTitle(dm.profile().title + QStringLiteral(" - AC"));
    caption(Label121, QStringLiteral("txt0110"));
    caption(Label122, QStringLiteral("txt0211"));
    // The order must match c.val[0] to c.val[8] as DessinerCourbeMini fills them. The tenth
    // caption is left out because that method writes the record's test text there.
    const char* rows[9] = {"txt0110", "txt0211", "txt0047", "txt0213", "txt0048", "txt0214", "txt0215", "txt0446", "txt0447"};
    for (Column& c : columns)
        for (int r = 0; r < 9; ++r)
            caption(c.cap[size_t(r)], QString::fromLatin1(rows[r]), QStringLiteral(" (C)"));
    caption(BitBtn1, QStringLiteral("txt0252"));
    BitBtn6->setToolTip(QString());
    BitBtn7->setToolTip(QString());
    // A key that findText does not find leaves the button's label as it was.
    for (int i = 0; i < 5; ++i) {
        if (auto t = dm.findText(QString::fromLatin1(kSeriesKeys[i])))
            Series[size_t(i)]->setText(*t);
        if (auto t = dm.findText(QString::fromLatin1(kSupplyKeys[i])))
            Supply[size_t(i)]->setText(*t);
    }
    if (auto t = dm.findText(QStringLiteral("txt0043")))
        Poles[0]->setText(*t);
    const char* poles[3] = {"6 ", "4 ", "2 "};
    if (auto t = dm.findText(QStringLiteral("txt0367")))
        for (int i = 0; i < 3; ++i)
            Poles[size_t(i + 1)]->setText(QString::fromLatin1(poles[i]) + *t);
    RefreshUniteDebit();
    RemplirDatas();
    Button1Click();
}

void TFrm_Choix_AC::RadioButton1Click()
{
    // Has to come before the button filter is set. If a designation was chosen, the index change
    // runs JvDBLookupCombo1Change inside this call, which sets its own wide filter and would
    // otherwise overwrite the one from the buttons.
    JvDBLookupCombo1->setCurrentIndex(0); // lists that way itself when a fan was chosen
    Rmtkpv(tdm1()).TblFAN_AC1->setIndexName(QStringLiteral("LIBELLE"));
    const auto [f, params] = buttonFilter();
    setFilter(f, params);
    refill();
}

void TFrm_Choix_AC::JvDBLookupCombo1Change()
{
    // A chosen designation replaces the button filter and is not combined with it. The filter
    // compares LIBELLE alone, so entries that differ only in TENSION or SPEED lead to the same
    // list. Entry 0, and an index of -1 in an empty combo, list without a designation.
    Rmtkpv(tdm1()).TblFAN_AC1->setIndexName(QStringLiteral("LIBELLE"));
    if (JvDBLookupCombo1->currentIndex() > 0)
        setFilter(QStringLiteral("LIBELLE = :libelle and BMG<>'X'"),
                  {{QStringLiteral("libelle"), JvDBLookupCombo1->currentData().toString()}});
    else
        setFilter(QStringLiteral("BMG<>'X'"), {});
    refill();
}

void TFrm_Choix_AC::RemplirDatas()
{
    TDM1& dm = tdm1();
    fanunit::FanUnitSelection& sel = selection();
    // Set before the evaluation, because DessinerCourbeMini reads this flag to decide whether a
    // column shows its values.
    sel.SansPointDemande = noDuty();
    // The first lambda evaluates and returns the units with bad catalogue data; the second empties
    // the candidates. The fan rows come from the cache while the table is unchanged, whereas
    // ReadAcMotors is called at each evaluation.
    evaluateList(
        [&](const fanunit::Duty& duty, const QString&) {
            fanunit::Evaluation<fanunit::ZOR_fans> e = fanunit::RemplirDatasAcFans(
                fanunit::Program().profile, m_fanRows.rows(this, *Rmtkpv(dm).TblFAN_AC1, &fanunit::ReadAcFans), fanunit::ReadAcMotors(dm), duty);
            sel.AC_fans = std::move(e.fans);
            return e.badCatalogueUnits;
        },
        [&] { sel.AC_fans.clear(); });
}

void TFrm_Choix_AC::FormClose()
{
    if (Rmtkpv(tdm1()).TBLNSTATRPMAC1)
        Rmtkpv(tdm1()).TBLNSTATRPMAC1->close();
}

void TFrm_Choix_AC::closeEvent(QCloseEvent* e)
{
    FormClose();
    DutyListForm::closeEvent(e);
}

void TFrm_Choix_AC::DessinerCourbeMini(int panel, int position)
{
    Column& c = columns[size_t(panel)];
    fanunit::FanUnitSelection& sel = selection();
    // The record is looked up through the test and id of the entry at this position. On null the
    // column has already been blanked, so nothing of the previous fan remains. The pointer leads
    // into sel.AC_fans and must not be kept beyond this call, as a refill replaces that vector.
    const fanunit::ZOR_fans* found = columnFan(panel, position, sel.AC_fans);
    if (!found)
        return;
    const fanunit::ZOR_fans& r = *found;
    const bool duty = !sel.SansPointDemande;
    TDM1& dm = tdm1();
    c.but->setText(r.speed.isEmpty() ? r.nom : r.nom + QStringLiteral(" (S") + r.speed + u')');
    c.but->show();
    c.data->setVisible(duty);
    double q = 0;
    // Converted only when l/s is chosen and the text is a number; otherwise the stored text is
    // shown unchanged.
    c.val[0]->setText(dm.S.DebitLS && tryStrToFloat(r.m3h_C, q) ? QString::number(lsFromM3h(q)) : r.m3h_C);
    c.val[1]->setText(r.pa_C);
    c.val[2]->setText(r.tri ? QStringLiteral("3 x ") + r.tension : r.tension);
    c.val[3]->setText(r.watt_C);
    c.val[4]->setText(r.amp_C);
    c.val[5]->setText(r.rpmC);
    c.val[6]->setText(r.NstatMot_C);
    c.val[7]->setText(r.NAerStat_C);
    c.val[8]->setText(r.NAerTot_C);
    c.val[9]->setText(r.id);
    c.cap[9]->setText(r.test);
    c.notest->setText(r.test);

    AcMiniCurveData d;
    pointAtAcCurves(d, r);
    d.m3h_A = r.m3h_A;
    d.pa_A = r.pa_A;
    d.m3h_C = r.m3h_C;
    d.pa_C = r.pa_C;
    d.padispo = r.padispo;
    d.test = r.test;
    d.id = r.id;
    d.duty = duty;
    d.coeff = CoeffDebit;
    d.ls = dm.S.DebitLS;
    d.accesC = Rmtkpv(dm).AccesBMG == QLatin1String("C");
    // The drawing kept with a copy of its record (the list may be filled anew).
    paintColumn(panel, [d, own = std::make_shared<const fanunit::ZOR_fans>(r)](QPainter& p, const QSize& size) mutable {
        // The captured d still points at the list's record, so each run first points it at the
        // copy, which lives as long as the drawing. This write is why the lambda is mutable. The
        // shared_ptr lets copies of the std::function use one record.
        pointAtAcCurves(d, *own);
        DrawAcMiniCurve(p, size, d);
    });
}

} // namespace kv::rmtkpv
