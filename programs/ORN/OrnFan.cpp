#include "OrnFan.h"

#include <ComposerPressure.h>
#include <ComposerStart.h>
#include <ComposerState.h>
#include <fanform/FanCatalogueRead.h>
#include <FanLibrary.h>
#include <KvDb.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <fanform/Src_Detail_ZEK.h>
#include <Src_Main.h>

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
} // namespace

void OpenFanModule(kv::TDM1& dm, QWidget* owner, int j) {
    kv::ComposerState& s = kv::ComposerOf(dm).S;
    const kv::composer::FanLineDuty duty = kv::composer::FanDutyOfLine(s, j);
    const QString code = fanOfModel(dm, dm.S.ModeleHR);
    // A model without its rows gives an incomplete catalogue: the form says so, no point.
    const kv::UnitFanRows rows = kv::ReadFanRows(dm, code, code);
    kv::FanHandOver hand;
    kv::FanFormHost host;
    host.state = &hand;
    host.catalogue = [rows] { return rows.catalogue; };
    const int tag = duty.afterMk3 ? 3 : 6;
    kv::TFrm_Detail_ZEK f(dm, host, owner);
    f.Tag = tag;
    f.setWindowTitle(dm.Text(QStringLiteral("txt0925")));
    f.Label11->setText(duty.airflow);
    int q = 0;
    f.Label11LS->setText(kv::tryStrToInt(duty.airflow, q) ? QString::number(kv::ComposerLsFromM3h(q)) : QString());
    f.Label44->setText(duty.pdcInt);
    f.exec();
    f.FormCloseWork();
    // Every evaluation leaves its record, reachable or not; only a reachable one confirms.
    s.Ventilo1 = f.DonneesVentilo();
    (duty.afterMk3 ? s.Ventilo2 : s.Ventilo3) = s.Ventilo1;
    s.RetourComposition = false;
    const bool chosen = tag == 6 ? hand.VentiloPulsionChoisi : hand.VentiloExtractionChoisi;
    if (auto* main = dynamic_cast<kv::TFrm_Main*>(owner)) {
        if (chosen && f.feasible()) main->setMarkerGreen(j);
        else s.FanConfirmed[size_t(j)] = false;
    }
}

} // namespace orn
