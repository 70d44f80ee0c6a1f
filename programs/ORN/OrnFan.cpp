#include "OrnFan.h"

#include <ComposerPressure.h>
#include <ComposerStart.h>
#include <ComposerState.h>
#include <fanform/FanCatalogueRead.h>
#include <FanLibrary.h>
#include <KvDb.h>
#include <KvControls.h>
#include <KvNumber.h>
#include <plan/Src_Plan.h>
#include <settingsforms/Src_Company.h>
#include <Src_DM1.h>
#include <Src_Main.h>

#include <QEvent>

namespace orn {

namespace {
// The fan code of a model (its ventraorn row); empty when the model has none.
QString fanOfModel(kv::TDM1& dm, const QString& model) {
    try {
        kv::db::Query q(dm.KalvorGroupSession, QStringLiteral("DatasORN"));
        q.setSql(QStringLiteral("SELECT \"VENTILO\" FROM \"ventraorn\" WHERE \"LIBELLE\" = :model"));
        q.setParam(QStringLiteral("model"), model);
        q.open();
        return q.eof() ? QString() : q.asString(QStringLiteral("VENTILO"));
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
    return {};
}

// The help on the sound units closes as soon as the user turns to another window.
class HelpUnit : public kv::TFrm_Help_Unit {
public:
    using kv::TFrm_Help_Unit::TFrm_Help_Unit;

protected:
    void changeEvent(QEvent* e) override {
        kv::TFrm_Help_Unit::changeEvent(e);
        if (e->type() != QEvent::ActivationChange) return;
        if (isActiveWindow()) m_wasActive = true;
        else if (m_wasActive && isVisible()) close();
    }

private:
    bool m_wasActive = false;
};
} // namespace

bool HasTwinFans(const QString& model) {
    return model == QLatin1String("ORN M6") || model == QLatin1String("ORN M8");
}

kv::FanFormVariant FanVariant(const QString& model) {
    kv::FanFormVariant v;
    kv::FanEvaluationOptions& o = v.calculation.evaluation;
    o.twinFans = HasTwinFans(model);
    o.dpDoubleOutlet = true;
    o.wattAAtLeastOne = true;
    o.voltageAsCurrent = true;
    v.calculation.soundBase = kv::RoomSoundBase::RoomSidePower;
    v.chart = kv::FanChartStyle::composerFanForm();
    v.availableKey = QStringLiteral("txt0219");
    v.soundTitleKey = QStringLiteral("txt0229");
    v.pressureKeys = {QStringLiteral("txt0225"), QStringLiteral("txt0226"), QStringLiteral("txt0227"),
                      QStringLiteral("txt0228")};
    v.refuseWithoutPointAtZero = true;
    return v;
}

void OpenFanModule(kv::TDM1& dm, QWidget* owner, int j) {
    kv::ComposerState& s = kv::ComposerOf(dm).S;
    const kv::composer::FanLineDuty duty = kv::composer::FanDutyOfLine(s, j);
    const QString code = fanOfModel(dm, dm.S.ModeleHR);
    // A model without its rows gives an incomplete catalogue: the form says so, no point.
    const kv::UnitFanRows rows = kv::ReadFanRows(dm, code, code);
    auto* main = dynamic_cast<kv::TFrm_Main*>(owner);
    kv::FanHandOver hand;
    // The form opens on the external pressure it was last left with on this air path.
    hand.pdcExt = s.FanPdcExt;
    kv::FanFormHost host;
    host.state = &hand;
    host.catalogue = [rows] { return rows.catalogue; };
    host.variant = FanVariant(dm.S.ModeleHR);
    host.openPlan = [&dm](QWidget* form) {
        // The drawing of the fan the form evaluated.
        const QString id = static_cast<kv::TFrm_Detail_ZEK*>(form)->DonneesVentilo().idmapping;
        kv::PlanOptions po;
        po.captionKey = QStringLiteral("txt0925");
        po.captionSuffix = QStringLiteral(" Serie");
        po.rangeKey = QStringLiteral("txt0925");
        po.rangeSuffix = QStringLiteral(" Serie");
        po.planCode = [id](int) { return id; };
        kv::TFrm_Plan p(dm, po, nullptr);
        kv::ui::ExecModal(p);
    };
    host.openHelp = [&dm](QWidget* form) {
        HelpUnit h(dm, form);
        kv::ui::ExecModal(h);
    };
    // The test room's new level difference changes the markers' figures: refresh them.
    host.testRoomCloseWork = [main] {
        if (main) main->MAJPanel();
    };
    const int tag = duty.afterMk3 ? 3 : 6;
    kv::TFrm_Detail_ZEK f(dm, host, owner);
    f.Tag = tag;
    f.setWindowTitle(dm.Text(QStringLiteral("txt0925")));
    f.Label11->setText(duty.airflow);
    int q = 0;
    f.Label11LS->setText(kv::tryStrToInt(duty.airflow, q) ? QString::number(kv::ComposerLsFromM3h(q)) : QString());
    f.Label44->setText(duty.pdcInt);
    kv::ui::ExecModal(f);
    f.FormCloseWork();
    s.FanPdcExt = hand.pdcExt;
    // Every evaluation leaves its record, reachable or not; only a reachable one confirms.
    s.Ventilo1 = f.DonneesVentilo();
    (duty.afterMk3 ? s.Ventilo2 : s.Ventilo3) = s.Ventilo1;
    s.RetourComposition = false;
    const bool chosen = tag == 6 ? hand.VentiloPulsionChoisi : hand.VentiloExtractionChoisi;
    // A fan that cannot reach the duty point (negative available pressure) shows point B's
    // figures: it confirms nothing, so that no document prints them as the unit's duty.
    const bool reachesA = kv::strToFloatDef(s.Ventilo1.padispo, -1) >= 0;
    if (main) {
        // Nor does one whose stored pressure was refused and emptied: the fan is shown without
        // external pressure, which the user has not chosen.
        if (chosen && f.feasible() && reachesA && !f.pressureReset()) main->setMarkerGreen(j);
        else s.FanConfirmed[size_t(j)] = false;
    }
}

} // namespace orn
