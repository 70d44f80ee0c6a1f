#include "Src_Detail_ZEK.h"

#include "HsgtSeams.h"
#include "Src_Plan.h"

#include <fanform/FanCatalogueRead.h>
#include <KvControls.h>
#include <KvNumber.h>

namespace hsgt {

HsgtFanRecords::HsgtFanRecords(HsgtDm& dm, HsgtState& st) : recordsDm(dm), recordsSt(st) { load(); }

void HsgtFanRecords::load()
{
    hand.FanPulsion = recordsSt.FanPulsion;
    hand.FanExtraction = recordsSt.FanExtraction;
    hand.FanEnCours = recordsSt.FanDetail;
    hand.pdcExt.PDCExtP = recordsDm.PDCExtP();
    hand.pdcExt.PDCExtE = recordsDm.PDCExtE();
    hand.VentiloPulsionChoisi = recordsSt.VentiloPulsionChoisi;
    hand.VentiloExtractionChoisi = recordsSt.VentiloExtractionChoisi;
}

void HsgtFanRecords::store()
{
    recordsSt.FanPulsion = hand.FanPulsion;
    recordsSt.FanExtraction = hand.FanExtraction;
    recordsSt.FanDetail = hand.FanEnCours;
    recordsDm.PDCExtP() = hand.pdcExt.PDCExtP;
    recordsDm.PDCExtE() = hand.pdcExt.PDCExtE;
    recordsSt.VentiloPulsionChoisi = hand.VentiloPulsionChoisi;
    recordsSt.VentiloExtractionChoisi = hand.VentiloExtractionChoisi;
}

kv::FanFormHost TFrm_Detail_ZEK::host(HsgtDm& dm, HsgtState& st, HsgtFanRecords& records)
{
    kv::FanFormHost h;
    h.state = &records.hand;
    h.catalogue = [&dm] { return kv::ReadUnitFanRows(dm.tdm1(), dm.ModeleHR()).catalogue; };
    h.soundPanel = kv::FanSoundPanel::UnitSound;
    h.unitSound = &st.sound;
    h.fluxCourant = &st.FluxCourant;
    h.failedValue = QString(); // the value labels are emptied without an operating point
    h.stateChanged = [&records] { records.store(); };
    h.openPlan = [&dm](QWidget* form) {
        auto* f = static_cast<kv::TFrm_Detail_ZEK*>(form);
        TFrm_Plan p(dm, f->DonneesVentilo().idventilo, nullptr);
        kv::ui::ExecModal(p);
    };
    h.openHelp = [&dm](QWidget* form) { OpenSettingsForm(form, dm, SettingsForm::HelpUnit); };
    return h;
}

TFrm_Detail_ZEK::TFrm_Detail_ZEK(HsgtDm& dm, HsgtState& st, QWidget* parent)
    : HsgtFanRecords(dm, st), kv::TFrm_Detail_ZEK(dm.tdm1(), host(dm, st, *this), parent)
{
    setWindowTitle(QStringLiteral("Tarnex Serie"));
}

void TFrm_Detail_ZEK::FormActivate()
{
    load(); // the records as the program holds them now
    kv::TFrm_Detail_ZEK::FormActivate();
}

bool OpenFanForm(HsgtDm& dm, HsgtState& st, QWidget* owner, int tag, const QString& caption,
                 const QString& airflowM3h, const QString& pdcInt)
{
    TFrm_Detail_ZEK f(dm, st, owner);
    f.Tag = tag;
    f.setWindowTitle(caption);
    f.Label11->setText(airflowM3h);
    int q = 0;
    f.Label11LS->setText(kv::tryStrToInt(airflowM3h, q) ? QString::number(kv::lsFromM3h(q)) : QString());
    f.Label44->setText(pdcInt);
    kv::ui::ExecModal(f);
    f.FormCloseWork(); // a form closed without its close event (a test, a failed showing) still hands back
    return tag == 6 ? st.VentiloPulsionChoisi : st.VentiloExtractionChoisi;
}

} // namespace hsgt
